#pragma once

// The researcher's two taps on a small corner, told apart from a child's hands: the first
// tap only arms it (the screen then says "tap again"), and the second counts only when it
// comes after a pause a hand flood never leaves, before the arming runs out, and with no
// touch or key anywhere else in between. A fast double tap arms and waits for one more tap.
class DeliberateTap
{
public:
    enum class Outcome { Ignored, Armed, Triggered };

    static constexpr double minimumPause = 500; // ms between the two taps
    static constexpr double armedFor = 3000;    // ms the first tap stays good for

    // A press anywhere in the window, or a key (never inside), at `time` ms on a monotonic
    // clock.
    Outcome press(bool inside, double time);

    bool armed(double now) const { return m_armed && now - m_armedAt <= armedFor; }
    void disarm() { m_armed = false; }

private:
    bool m_armed = false;
    double m_armedAt = 0;
};
