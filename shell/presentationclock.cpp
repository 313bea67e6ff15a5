/*
 * Pairs each picture a presenter puts up with a FrameClock change id. Once that change's swap is
 * known, it compares the delay from mark to swap with the median of recent delays and emits
 * pictureHeldUp when the delay runs over by more than the tolerance. Inputs are judged by the
 * InputClock's event time against the current change's swap time, and early ones are counted once
 * per event while a run is active. beginRun and endRun bracket the run whose timing the FrameClock
 * reports.
 */
#include "shell/presentationclock.h"

#include "shell/frameclock.h"
#include "shell/inputclock.h"

#include <algorithm>

PresentationClock::PresentationClock(FrameClock *frames, InputClock *inputs, QObject *parent)
    : QObject(parent), m_frames(frames), m_inputs(inputs)
{
    // Each swap retries the check, since the current picture's frame may not have been swapped yet
    // when pictureShown ran.
    connect(m_frames, &FrameClock::swapped, this, &PresentationClock::checkCurrentShown);
}

void PresentationClock::pictureShown(double scheduledAt)
{
    m_current = m_frames->markChange(scheduledAt);
    m_currentTaken = false;
    m_currentChecked = false;
    checkCurrentShown();
}

void PresentationClock::checkCurrentShown()
{
    if (m_currentChecked || m_current == 0)
        return;
    const FrameClock::Change change = m_frames->change(m_current);
    if (change.swapped < 0)
        return;
    m_currentChecked = true;
    const double delay = change.swapped - change.marked;
    // The median is taken before this delay joins the list. For example, recent delays 10, 12 and
    // 30 give 12, so a new delay of 20 is 8 over (above 5) and emits shownFrom = swap − 12.
    QVector<double> sorted = m_delays;
    std::sort(sorted.begin(), sorted.end());
    // The usual delay (none known yet: every millisecond of the first frame counts).
    const double usual = sorted.isEmpty() ? 0 : sorted.at(sorted.size() / 2);
    m_delays.append(delay);
    // Only the last 15 delays are kept, so the usual delay follows the machine's recent behaviour.
    if (m_delays.size() > 15)
        m_delays.removeFirst();
    if (delay - usual > heldUpToleranceMs)
        emit pictureHeldUp(change.swapped - usual);
}

bool PresentationClock::inputBeforePicture()
{
    return inputBefore(m_current);
}

bool PresentationClock::inputBefore(int id)
{
    if (id == 0)
        return false;
    const double shown = shownAt(id);
    // A change with no swap yet (shown < 0) also counts as seen too late for this input.
    if (shown >= 0 && m_inputs->eventTime() >= shown)
        return false;
    countInputBeforePicture();
    return true;
}

double PresentationClock::timeSincePicture() const
{
    const double shown = shownAt(m_current);
    return shown < 0 ? -1 : m_inputs->eventTime() - shown;
}

int PresentationClock::takeOnset()
{
    // A fresh change is marked when there is none yet or when the current one was already handed
    // out, so no two logged onsets share an id.
    if (m_current == 0 || m_currentTaken)
        m_current = m_frames->markChange();
    m_currentTaken = true;
    return m_current;
}

double PresentationClock::shownAt(int id) const
{
    return id == 0 ? -1 : m_frames->shownAt(id).value_or(-1);
}

double PresentationClock::inputTime() const
{
    return m_inputs->eventTime();
}

void PresentationClock::countInputBeforePicture()
{
    const double input = m_inputs->eventTime();
    // The same event asked about twice has the same event time, so it is counted once.
    if (!m_runActive || input == m_lastCountedInput)
        return;
    m_lastCountedInput = input;
    ++m_inputsBeforePicture;
}

void PresentationClock::beginRun()
{
    m_frames->watchWindows();
    m_runActive = true;
    m_runStart = m_frames->now();
    m_runFirstChange = m_frames->nextChange();
    m_inputsBeforePicture = 0;
    m_lastCountedInput = -1;
}

RunTiming PresentationClock::endRun(double nominalRefreshMs)
{
    RunTiming timing = m_frames->timingSince(m_runFirstChange, m_runStart, nominalRefreshMs);
    timing.inputsBeforePicture = m_inputsBeforePicture;
    m_runActive = false;
    return timing;
}
