#pragma once

#include <QtGlobal>

// Maps an input event's own timestamp (whole milliseconds on the window system's clock,
// whatever its zero) onto the monotonic clock. The offset between the two clocks is the
// smallest observed difference between an event's arrival and its timestamp: the event
// that waited least in the queues shows the clocks' true distance. An event is never
// placed after its own arrival, and a timestamp that jumps (a wrapped 32-bit server
// time, another clock) starts the estimate afresh.
class EventTimeMapper
{
public:
    // An offset this much smaller than the current estimate means the clocks jumped.
    static constexpr double jumpMs = 10000;

    // The monotonic time of an event stamped `timestamp` that arrived at `arrivedAt`;
    // `arrivedAt` itself for an event without a timestamp (0).
    double map(quint64 timestamp, double arrivedAt);

private:
    bool m_valid = false;
    double m_offset = 0;
};
