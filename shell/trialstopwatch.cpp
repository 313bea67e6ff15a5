#include "shell/trialstopwatch.h"

#include "shell/frameclock.h"
#include "shell/inputclock.h"

#include <cmath>

void TrialStopwatch::start()
{
    m_change = FrameClock::instance()->markChange();
}

qint64 TrialStopwatch::elapsed() const
{
    if (m_change == 0)
        return 0;
    const FrameClock *frames = FrameClock::instance();
    // Before its frame has come, the trial cannot have been seen: nothing has elapsed.
    const double shown = frames->shownAt(m_change).value_or(-1);
    if (shown < 0)
        return 0;
    const double input = InputClock::instance()->eventTime();
    return input > shown ? std::llround(input - shown) : 0;
}
