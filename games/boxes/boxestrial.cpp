/*
 * Records the boxes opened in one trial, decides when Jack appears and derives the error counts
 * from the move list. addMove is the one path for moves: it takes the counts before and after the
 * append so that only changed counts are emitted, then checks the schedule. Between-trial checks
 * go through the owning task, and a trial without a task counts none.
 */
#include "games/boxes/boxestrial.h"

#include "games/boxes/boxestask.h"

#include <QLoggingCategory>
#include <QSet>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.games.debug=false" silences it.
Q_LOGGING_CATEGORY(lcGames, "zuvuzizov.games")
} // namespace

BoxesTrial::BoxesTrial(QObject *parent) : QObject(parent) {}

BoxesTrial::BoxesTrial(const QList<bool> &jackSchedule, BoxesTask *task, bool isRepeatTrial)
    : QObject(task), m_jackSchedule(jackSchedule), m_task(task), m_isRepeatTrial(isRepeatTrial)
{
}

int BoxesTrial::numBoxes() const
{
    return m_task ? m_task->numBoxes() : 0;
}

int BoxesTrial::withinTrialErrors() const
{
    // Counts repeated opens: moves 5, 1, 5 hold two distinct boxes, giving 3 - 2 = 1.
    const QSet<int> distinct(m_moveSequence.cbegin(), m_moveSequence.cend());
    return m_moveSequence.size() - distinct.size();
}

int BoxesTrial::betweenTrialErrors() const
{
    if (!m_task)
        return 0;
    int errors = 0;
    // Repeats count too, so opening an earlier Jack box twice adds two.
    for (int box : m_moveSequence) {
        if (m_task->isBetweenTrialError(box, this))
            ++errors;
    }
    return errors;
}

int BoxesTrial::newBoxCount() const
{
    const QSet<int> distinct(m_moveSequence.cbegin(), m_moveSequence.cend());
    int count = 0;
    // A box that held Jack earlier in the task is not new; without a task every distinct box is.
    for (int box : distinct) {
        if (!m_task || !m_task->isBetweenTrialError(box, this))
            ++count;
    }
    return count;
}

QVariantList BoxesTrial::boxIndices() const
{
    QVariantList indices;
    if (!m_task)
        return indices;
    const QList<int> positions = BoxesTask::boxPositions().value(m_task->numBoxes());
    for (int position : positions)
        indices.append(position);
    return indices;
}

bool BoxesTrial::addMove(int box)
{
    // The record of a found trial is written at once; a later move (a stray click)
    // would make the trial disagree with its record and move the box the next trials
    // take as this one's Jack.
    if (m_found) {
        qCDebug(lcGames) << "BoxesTrial::addMove ignored: Jack was already found" << box;
        return false;
    }

    const int betweenBefore = betweenTrialErrors();
    const int withinBefore = withinTrialErrors();
    m_moveSequence.append(box);
    emit moveSequenceChanged();
    if (betweenTrialErrors() != betweenBefore)
        emit betweenTrialErrorsChanged();
    if (withinTrialErrors() != withinBefore)
        emit withinTrialErrorsChanged();

    const int newBoxes = newBoxCount();
    // The count of new boxes indexes the schedule. With {false, true}, the first new box reads
    // index 0 and gives no Jack, and the second reads index 1 and finds him. Reopening a box
    // leaves the count unchanged, and a count past the schedule's end reads false.
    const bool jack = newBoxes > 0 && m_jackSchedule.value(newBoxes - 1, false);
    qCDebug(lcGames) << "BoxesTrial::addMove" << box << jack;
    if (jack) {
        m_foundTime = m_trialTimer.elapsed();
        m_found = true;
        emit jackFound();
    }
    return jack;
}

void BoxesTrial::startTrialTimer()
{
    qCDebug(lcGames) << "BoxesTrial::startTrialTimer";
    m_trialTimer.start();
}

#include "moc_boxestrial.cpp"
