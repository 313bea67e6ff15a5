#pragma once

#include <QObject>
#include <QTimer>

// A single-shot timer that fires at a due time on a monotonic clock rather than "some
// milliseconds after whenever start() ran". Chained from the due time of the previous
// firing (startAt), a series of intervals never accumulates the sub-millisecond lateness
// of the event loop. A phase that starts more than lateStartTolerance behind its
// scheduled start (the program was stalled) is timed from its actual start instead, so
// it still lasts its whole interval and the schedule after it moves by the stall. It is
// armed with a precise Qt timer a little before the due time and waits out the last
// fraction of a millisecond itself, because the event loop only wakes at whole
// milliseconds and often a little late.
class PreciseTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(double startTime READ startTime NOTIFY dueTimeChanged)
    Q_PROPERTY(double dueTime READ dueTime NOTIFY dueTimeChanged)
    Q_PROPERTY(double firedTime READ firedTime NOTIFY triggered)
    Q_PROPERTY(double lateStartTolerance READ lateStartToleranceMs CONSTANT)

public:
    // How far behind its scheduled start a phase may begin and still keep the schedule.
    static constexpr double lateStartTolerance = 1.0;

    // The clock time a phase scheduled to start at `scheduled` is timed from when it
    // actually starts at `actual`: it ends at the later of its scheduled end and its
    // actual start plus its interval less the tolerance. So no phase is more than the
    // tolerance shorter than asked, a stall moves the rest of the run by the stall, and
    // lateness within the tolerance never adds up into drift.
    static double anchor(double scheduled, double actual)
    {
        return qMax(scheduled, actual - lateStartTolerance);
    }

    explicit PreciseTimer(QObject *parent = nullptr);

    double lateStartToleranceMs() const { return lateStartTolerance; }

    int interval() const { return m_interval; }
    void setInterval(int interval);
    bool isRunning() const { return m_running; }
    // Clock time (ms, see now()) the running interval is timed from (see startAt).
    double startTime() const { return m_startTime; }
    // Clock time at which the timer is or was due: startTime() + interval().
    double dueTime() const { return m_dueTime; }
    // Clock time at which the last triggered() was emitted.
    double firedTime() const { return m_firedTime; }

    // Milliseconds on the monotonic clock all precise timers share, with sub-millisecond
    // resolution. Its zero is arbitrary (the first use in the process).
    Q_INVOKABLE double now() const { return clock(); }
    static double clock();

    // Due `interval` ms after the clock time `base` (typically the previous dueTime),
    // or after now when `base` lies more than lateStartTolerance in the past: the
    // interval is never cut short by more than that tolerance.
    Q_INVOKABLE void startAt(double base);
    // The running interval's phase has only now really begun (what it shows is up):
    // when that is more than lateStartTolerance after startTime(), it is timed from now.
    Q_INVOKABLE void confirmStart();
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
    double m_startTime = 0;
    double m_dueTime = 0;
    double m_firedTime = 0;
    QTimer m_timer;
};
