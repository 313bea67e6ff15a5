#pragma once

#include <QObject>
#include <QTimer>

// A single-shot timer that fires at a due time on a monotonic clock rather than "some
// milliseconds after whenever start() ran". Chained from the due time of the previous
// firing (startAt), a series of intervals never accumulates the lateness of the event
// loop. It is armed with a precise Qt timer a little before the due time and waits out
// the last fraction of a millisecond itself, because the event loop only wakes at
// whole milliseconds and often a little late.
class PreciseTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(double dueTime READ dueTime NOTIFY dueTimeChanged)
    Q_PROPERTY(double firedTime READ firedTime NOTIFY triggered)

public:
    explicit PreciseTimer(QObject *parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int interval);
    bool isRunning() const { return m_running; }
    // Clock time (ms, see now()) at which the timer is or was due.
    double dueTime() const { return m_dueTime; }
    // Clock time at which the last triggered() was emitted.
    double firedTime() const { return m_firedTime; }

    // Milliseconds on the monotonic clock all precise timers share, with sub-millisecond
    // resolution. Its zero is arbitrary (the first use in the process).
    Q_INVOKABLE double now() const { return clock(); }
    static double clock();

    // Due `interval` ms after the clock time `base` (typically the previous dueTime).
    // A base in the past is fine: a due time already passed fires at once.
    Q_INVOKABLE void startAt(double base);
    // Due `interval` ms from now.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

signals:
    void intervalChanged();
    void runningChanged();
    void dueTimeChanged();
    void triggered();

private:
    void arm();
    void onTimeout();
    void setRunning(bool running);

    int m_interval = 0;
    bool m_running = false;
    double m_dueTime = 0;
    double m_firedTime = 0;
    QTimer m_timer;
};
