/*
 * Converts steady-clock time into double milliseconds since a process-wide zero, taken the first
 * time epoch() runs.
 */
#include "shell/monotonicclock.h"

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

const Clock::time_point &epoch()
{
    static const Clock::time_point zero = Clock::now();
    return zero;
}
} // namespace

double MonotonicClock::now()
{
    return std::chrono::duration<double, std::milli>(Clock::now() - epoch()).count();
}
