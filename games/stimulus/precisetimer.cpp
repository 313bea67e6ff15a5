#include "games/stimulus/precisetimer.h"

#include <chrono>
#include <cmath>

namespace {

using Clock = std::chrono::steady_clock;

// How long before its due time the event loop is asked to wake the timer. The
// remainder is waited out actively; a whole millisecond covers the event loop's
// rounding of timeouts to milliseconds.
constexpr double wakeEarlyMs = 1.0;

const Clock::time_point &clockEpoch()
{
    static const Clock::time_point epoch = Clock::now();
    return epoch;
}

} // namespace

PreciseTimer::PreciseTimer(QObject *parent) : QObject(parent)
{
    clockEpoch();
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
    return std::chrono::duration<double, std::milli>(Clock::now() - clockEpoch()).count();
}

void PreciseTimer::startAt(double base)
{
    m_startTime = anchor(base, clock());
    m_dueTime = m_startTime + m_interval;
    emit dueTimeChanged();
    setRunning(true);
    arm();
}

void PreciseTimer::confirmStart()
{
    if (!m_running)
        return;
    const double started = anchor(m_startTime, clock());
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
