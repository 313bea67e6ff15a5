/*
 * Holds one attempt's state machine and counters. startTrialTimer sets it running, and tryMove
 * judges each move against the game's accepts and isGoal and may call finish. finish freezes the
 * time and outcome before attemptEnded, on which the controller writes the record.
 */
#include "games/towers/towertrial.h"

#include <QLoggingCategory>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.games.debug=false" silences it.
Q_LOGGING_CATEGORY(lcGames, "zuvuzizov.games")
} // namespace

// failedBeforeEnd is the outcome until finish sets the real one.
TowerTrial::TowerTrial(int trialNumber, int targetMoves, int maxMoves, bool failedBeforeEnd,
                       QObject *parent)
    : QObject(parent), m_trialNumber(trialNumber), m_targetMoves(targetMoves), m_maxMoves(maxMoves),
      m_failedTask(failedBeforeEnd)
{
}

void TowerTrial::setFailedTask(bool failed)
{
    if (m_failedTask == failed)
        return;
    m_failedTask = failed;
    emit failedTaskChanged();
}

void TowerTrial::setMoves(int moves)
{
    if (m_moves == moves)
        return;
    m_moves = moves;
    emit movesChanged();
}

void TowerTrial::setErrors(int errors)
{
    if (m_errors == errors)
        return;
    m_errors = errors;
    emit errorsChanged();
}

QVector<int> TowerTrial::pieces(int treeNumber) const
{
    return isTree(treeNumber) ? m_placement[treeNumber - 1] : QVector<int>();
}

void TowerTrial::setStartPlacement(const Placement &placement)
{
    m_start = placement;
    m_placement = placement;
}

void TowerTrial::startTrialTimer()
{
    if (m_state == State::Ended)
        return;
    if (m_state == State::Running) {
        // The screen laid the start placement out again: so does the trial, or the two
        // would judge different trees.
        m_placement = m_start;
        m_firstMoveTimed = false;
        m_firstMoveTime = 0;
        m_trialTime = 0;
        setMoves(0);
        setErrors(0);
    }
    m_trialTimer.start();
    if (m_state != State::Running) {
        m_state = State::Running;
        emit runningChanged();
    }
}

qint64 TowerTrial::stopTrialTimer()
{
    // After an end, or before any start, the stored time is returned unchanged.
    if (m_state == State::Running)
        m_trialTime = m_trialTimer.elapsed();
    return m_trialTime;
}

void TowerTrial::treePressed()
{
    if (m_state != State::Running || m_firstMoveTimed)
        return;
    m_firstMoveTimed = true;
    m_firstMoveTime = m_trialTimer.elapsed();
    qCDebug(lcGames) << "First move time set to" << m_firstMoveTime;
}

bool TowerTrial::tryMove(int fromTree, int toTree)
{
    if (m_state != State::Running || !isTree(fromTree) || !isTree(toTree) ||
        m_placement[fromTree - 1].isEmpty())
        return false;

    QVector<int> &from = m_placement[fromTree - 1];
    // The piece leaves its tree before accepts is asked. So a move back to its own tree is judged
    // on that tree without it, and counts as a legal move.
    const int piece = from.takeLast();
    QVector<int> &to = m_placement[toTree - 1];
    if (!accepts(toTree, to, piece)) {
        from.append(piece);
        setErrors(m_errors + 1);
        return false;
    }
    to.append(piece);
    setMoves(m_moves + 1);
    // Only legal moves count toward the limit: with 9 allowed, the ninth legal move ends the
    // attempt, failed unless it reached the goal.
    if (isGoal(m_placement) || m_moves >= m_maxMoves)
        finish();
    return true;
}

void TowerTrial::endAttempt()
{
    // Does nothing before a start or after an end, so a repeated skip cannot end an attempt twice.
    if (m_state == State::Running)
        finish();
}

void TowerTrial::finish()
{
    // Times and flags are final before anyone hears of the end.
    m_trialTime = m_trialTimer.elapsed();
    m_state = State::Ended;
    setFailedTask(!isGoal(m_placement));
    emit runningChanged();
    emit attemptEnded();
}
