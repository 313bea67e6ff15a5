#pragma once

// The one clock every time of a run is taken on: milliseconds with sub-millisecond
// resolution on the system's monotonic clock, from an arbitrary zero shared by the whole
// process. Frame swaps, input events, the stimulus timers and the game clock all meet
// on it, so their differences are exact whatever thread read them.
namespace MonotonicClock {
double now();
} // namespace MonotonicClock
