#pragma once

#include <QObject>
#include <QTimer>

// A single-shot timer that fires at a due time on a monotonic clock rather than "some
// milliseconds after whenever start() ran". Chained on a grid (each phase starts at the
// grid end of the one before, gridDue), a series of intervals never accumulates the
// lateness of the event loop. A phase that starts late still lasts its whole interval
// less at most lateStartTolerance, so after a stall the run is behind its grid and
// catches up by at most that tolerance a phase, never by cutting a phase short. It is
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
    Q_PROPERTY(double gridStart READ gridStart NOTIFY dueTimeChanged)
    Q_PROPERTY(double gridDue READ gridDue NOTIFY dueTimeChanged)
    Q_PROPERTY(double firedTime READ firedTime NOTIFY triggered)
    Q_PROPERTY(double lateStartTolerance READ lateStartToleranceMs CONSTANT)

public:
    // How much shorter than asked a phase that started late may be: the most a late
    // run makes up per phase.
    static constexpr double lateStartTolerance = 1.0;
    // How long putting a phase's picture up may take before the phase counts as held
    // up: a few milliseconds of work belong to every phase alike (show and hide), and
    // counting them as lateness would let the run fall behind its grid for good.
    static constexpr double heldUpTolerance = 5.0;

    // The clock time a phase scheduled to start at `scheduled` is timed from when it
    // actually starts at `actual`: it ends at the later of its scheduled end and its
    // actual start plus its interval less the tolerance. So no phase is more than the
    // tolerance shorter than asked, and lateness shrinks by up to the tolerance a phase
    // instead of moving the rest of the run.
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
    // Where the running phase lies on the grid: its scheduled start and end. The next
    // phase of a chain starts at gridDue(), whenever this one really ended.
    double gridStart() const { return m_gridStart; }
    double gridDue() const { return m_gridStart + m_interval; }
    // Clock time at which the last triggered() was emitted.
    double firedTime() const { return m_firedTime; }

    // Milliseconds on the monotonic clock all precise timers share, with sub-millisecond
    // resolution (MonotonicClock: the game clock and frame swaps are on it too).
    Q_INVOKABLE double now() const { return clock(); }
    static double clock();

    // Due `interval` ms after the clock time `base` (typically the previous gridDue),
    // or, when `base` lies more than lateStartTolerance in the past, `interval` less
    // that tolerance after now: the interval is never cut short by more than that.
    Q_INVOKABLE void startAt(double base);
    // The running interval's phase has only now really begun (what it shows is up):
    // when that took more than heldUpTolerance since it was started and left it more than
    // lateStartTolerance behind its grid, it is timed from now.
    Q_INVOKABLE void confirmStart();
    // The running phase really began at clock time `at` (its picture reached the screen
    // late): when that leaves it more than lateStartTolerance behind, it is timed from
    // `at`.
    Q_INVOKABLE void confirmStartAt(double at);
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
    double m_gridStart = 0;
    double m_begunAt = 0;
    double m_dueTime = 0;
    double m_firedTime = 0;
    QTimer m_timer;
};
