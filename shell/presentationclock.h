#pragma once

#include "shell/session/runtiming.h"

#include <QObject>
#include <QVector>

class FrameClock;
class InputClock;

// The onsets and responses of a game run on the times the child lived: a picture counts
// from the frame swap that first showed it, an input from its event's own time. The
// presenters tell it when they put a picture up and ask it about the input they handle;
// the shell takes the onsets it logs from here and the run's timing record at its end.
class PresentationClock : public QObject
{
    Q_OBJECT

public:
    PresentationClock(FrameClock *frames, InputClock *inputs, QObject *parent = nullptr);

    // A picture has just been put up; `scheduledAt` is when it was due on the monotonic
    // clock (-1: it had no schedule).
    Q_INVOKABLE void pictureShown(double scheduledAt = -1);
    // Whether the input being handled happened before the current picture reached the
    // screen: the child cannot have answered a picture not yet seen. Such an input is
    // counted once in the run's timing record.
    Q_INVOKABLE bool inputBeforePicture();
    // Milliseconds from the current picture's onset to the input being handled; -1 while
    // the picture has not reached the screen.
    Q_INVOKABLE double timeSincePicture() const;

    // The change id of the picture put up last, for the logged onset; a new change of
    // its own when that picture was logged already (a caller without a presenter).
    int takeOnset();
    // When change `id` reached the screen, or -1 while its frame is still to come.
    double shownAt(int id) const;
    // Monotonic time of the input being handled (now, when none is).
    double inputTime() const;
    // Whether the input being handled came before change `id` reached the screen (or
    // before a frame showed it at all); such an input is counted, once.
    bool inputBefore(int id);

    void beginRun();
    bool runActive() const { return m_runActive; }
    // The run's timing record; the run ends.
    RunTiming endRun(double nominalRefreshMs);

    // How much later than usual a picture's first frame may come before its
    // presentation is timed from that frame.
    static constexpr double heldUpToleranceMs = 5;

signals:
    // The current picture reached the screen much later than pictures usually do (the
    // first frame of a run, a stalled renderer): its presentation counts from
    // `shownFrom`, so the child still sees it for its whole time.
    void pictureHeldUp(double shownFrom);

private:
    void checkCurrentShown();
    void countInputBeforePicture();

private:
    FrameClock *m_frames;
    InputClock *m_inputs;
    int m_current = 0;
    bool m_currentTaken = true;
    bool m_currentChecked = true;
    // Recent delays from putting a picture up to its frame reaching the screen.
    QVector<double> m_delays;
    bool m_runActive = false;
    double m_runStart = 0;
    int m_runFirstChange = 0;
    int m_inputsBeforePicture = 0;
    double m_lastCountedInput = -1;
};
