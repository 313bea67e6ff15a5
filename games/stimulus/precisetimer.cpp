#include "games/stimulus/precisetimer.h"

#include "shell/monotonicclock.h"

namespace {

// How long before its due time the event loop is asked to wake the timer. The
// remainder is waited out actively; a few milliseconds cover the event loop's rounding
// of timeouts to milliseconds and a late wake-up on a busy machine.
constexpr double wakeEarlyMs = 3.0;

} // namespace

PreciseTimer::PreciseTimer(QObject *parent) : QObject(parent)
{
    clock();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PreciseTimer::onTimeout);
}

void PreciseTimer::setInterval(int interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    emit intervalChanged();
}

double PreciseTimer::clock()
{
    return MonotonicClock::now();
}

void PreciseTimer::startAt(double base)
{
    m_gridStart = base;
    m_begunAt = clock();
    m_startTime = anchor(base, m_begunAt);
    m_dueTime = m_startTime + m_interval;
    emit dueTimeChanged();
    setRunning(true);
    arm();
}

void PreciseTimer::confirmStart()
{
    if (!m_running)
        return;
    const double now = clock();
    if (now - m_begunAt > heldUpTolerance)
        confirmStartAt(now);
}

void PreciseTimer::confirmStartAt(double at)
{
    if (!m_running)
        return;
    const double started = anchor(m_startTime, at);
    if (started == m_startTime)
        return;
    m_startTime = started;
    m_dueTime = m_startTime + m_interval;
    emit dueTimeChanged();
    arm();
}

void PreciseTimer::start()
{
    startAt(clock());
}

void PreciseTimer::stop()
{
    m_timer.stop();
    setRunning(false);
}

void PreciseTimer::arm()
{
    const double remaining = m_dueTime - clock();
    const int wait = remaining > wakeEarlyMs ? static_cast<int>(remaining - wakeEarlyMs) : 0;
    m_timer.start(wait);
}

void PreciseTimer::onTimeout()
{
    if (!m_running)
        return;
    double remaining = m_dueTime - clock();
    if (remaining > 2 * wakeEarlyMs) {
        // Woken far too early (a coarse timer): go back to sleep.
        arm();
        return;
    }
    while (remaining > 0)
        remaining = m_dueTime - clock();
    m_firedTime = clock();
    setRunning(false);
    emit triggered();
}

void PreciseTimer::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged();
}
