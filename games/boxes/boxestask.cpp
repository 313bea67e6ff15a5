/*
 * Holds a task's box count and its trials, steps through them by index and answers whether a box
 * held Jack in an earlier trial of the task. The controller fills the trials with setTrials and
 * drives nextTrial, and each trial asks isBetweenTrialError about its own moves.
 */
#include "games/boxes/boxestask.h"

#include "games/boxes/boxestrial.h"

#include <QLoggingCategory>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.games.debug=false" silences it.
Q_LOGGING_CATEGORY(lcGames, "zuvuzizov.games")
} // namespace

BoxesTask::BoxesTask(QObject *parent) : QObject(parent) {}

BoxesTask::BoxesTask(int numBoxes, QObject *parent) : QObject(parent), m_numBoxes(numBoxes) {}

const QMap<int, QList<int>> &BoxesTask::boxPositions()
{
    // Keyed by box counts 2 to 6; any other count gets an empty list from value().
    static const QMap<int, QList<int>> positions{
        {2, {2, 3}},          {3, {5, 1, 4}},          {4, {2, 3, 5, 6}},
        {5, {0, 4, 5, 6, 7}}, {6, {0, 2, 3, 4, 5, 8}},
    };
    return positions;
}

BoxesTrial *BoxesTask::currentTrial() const
{
    return m_trials.value(m_currentTrialIndex, nullptr);
}

void BoxesTask::setTrials(const QList<BoxesTrial *> &trials)
{
    m_trials = trials;
}

// With three trials the index goes 0, 1, 2, and the next call sets -1; an empty list goes straight
// to -1. Only the first move to -1 emits.
bool BoxesTask::nextTrial()
{
    // -1 means the task has run out; it does not start over.
    if (m_currentTrialIndex < 0 || m_currentTrialIndex >= m_trials.size() - 1) {
        if (m_currentTrialIndex != -1) {
            m_currentTrialIndex = -1;
            emit currentTrialChanged();
        }
        return false;
    }
    ++m_currentTrialIndex;
    emit currentTrialChanged();
    return true;
}

bool BoxesTask::isBetweenTrialError(int box, const BoxesTrial *trial) const
{
    // A trial that is not in this task gives -1, so no earlier trial is checked and the answer is
    // false.
    const int position = m_trials.indexOf(const_cast<BoxesTrial *>(trial));
    for (int i = 0; i < position; ++i) {
        const QList<int> moves = m_trials.at(i)->moveSequence();
        if (moves.isEmpty()) {
            qCDebug(lcGames) << "ERROR sequence for previous trials should never be empty";
            continue;
        }
        // A trial ends with the move that found Jack.
        if (moves.last() == box)
            return true;
    }
    return false;
}

#include "moc_boxestask.cpp"
