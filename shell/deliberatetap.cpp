#include "shell/deliberatetap.h"

DeliberateTap::Outcome DeliberateTap::press(bool inside, double time)
{
    if (!inside) {
        m_armed = false;
        return Outcome::Ignored;
    }
    if (!armed(time)) {
        m_armed = true;
        m_armedAt = time;
        return Outcome::Armed;
    }
    // The second half of a quick double tap, or a press the same touch delivered twice.
    if (time - m_armedAt < minimumPause)
        return Outcome::Ignored;
    m_armed = false;
    return Outcome::Triggered;
}
