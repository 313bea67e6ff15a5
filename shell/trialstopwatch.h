#pragma once

#include <QtGlobal>

// Times a trial as the child lived it: from the frame swap that first showed the trial
// to the input being handled (its event's own time), whatever the GUI thread was doing
// in between.
class TrialStopwatch
{
public:
    // The trial has just been put up on the screen.
    void start();
    bool isStarted() const { return m_change != 0; }
    // Whole milliseconds from the trial's first frame to the input being handled (to now
    // when none is); 0 before the start or for an input from before that frame.
    qint64 elapsed() const;

private:
    int m_change = 0;
};
