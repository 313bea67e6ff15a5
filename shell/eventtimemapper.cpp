/*
 * Keeps the smallest arrival-minus-timestamp lag as the offset, and restarts it when a lag exceeds
 * the estimate by more than jumpMs.
 */
#include "shell/eventtimemapper.h"

#include <algorithm>

double EventTimeMapper::map(quint64 timestamp, double arrivedAt)
{
    if (timestamp == 0)
        return arrivedAt;
    const double lag = arrivedAt - static_cast<double>(timestamp);
    if (!m_valid || lag < m_offset || lag > m_offset + jumpMs) {
        m_offset = lag;
        m_valid = true;
    }
    return std::min(arrivedAt, static_cast<double>(timestamp) + m_offset);
}
