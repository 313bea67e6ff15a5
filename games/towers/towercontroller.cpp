/*
 * Runs a tower game's sequence of trials. start builds the puzzles through the game's factory
 * methods and makes the first one current. The screen then calls finishAttempt after each attempt
 * and continueRun after the dialog, and stopGame closes the run. Records go through writeRecord,
 * whose logged flag keeps each trial to one line whether the write comes from attemptEnded,
 * nextTrial or stopGame.
 */
#include "games/towers/towercontroller.h"

#include "games/towers/towerlogger.h"
#include "games/towers/towertrial.h"

TowerController::TowerController(const QString &contextPropertyName, TowerLogger *logger,
                                 QObject *parent)
    : ScreenController(contextPropertyName, parent)
{
    adoptLogger(logger);
}

TowerLogger *TowerController::towerLogger() const
{
    return static_cast<TowerLogger *>(logger());
}

TowerTrial *TowerController::currentTowerTrial() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_trials.size() ? m_trials.at(m_currentIndex)
                                                                   : nullptr;
}

void TowerController::setPracticeMode(bool practiceMode)
{
    if (m_practiceMode == practiceMode)
        return;
    m_practiceMode = practiceMode;
    emit practiceModeChanged();
}

void TowerController::startGame()
{
    start(false);
}

void TowerController::startPractice()
{
    start(true);
}

void TowerController::start(bool practice)
{
    const QList<TowerTrial *> old = m_trials;
    m_trials.clear();
    m_stopped = false;
    setPracticeMode(practice);
    m_trials = practice ? makePracticeTrials(this) : makeGameTrials(this);
    for (TowerTrial *trial : qAsConst(m_trials)) {
        // Written as soon as the attempt ends, so an interruption during the dialog
        // that follows cannot lose it.
        connect(trial, &TowerTrial::attemptEnded, this, [this, trial] { writeRecord(trial); });
    }
    emit trialsChanged();
    if (m_currentIndex != 0) {
        m_currentIndex = 0;
        emit currentTrialChanged();
    } else {
        // Same index, new trial object: the screen must still hear of it.
        emit currentTrialChanged();
    }
    // Deleted only now, so no binding reads a trial that is gone.
    qDeleteAll(old);
}

bool TowerController::nextTrial()
{
    TowerTrial *current = currentTowerTrial();
    if (!current)
        return false;
    writeRecord(current);
    // Past the last index the current trial becomes -1: with 14 trials, leaving index 13 returns
    // false.
    if (m_currentIndex >= m_trials.size() - 1) {
        setCurrentIndex(-1);
        return false;
    }
    setCurrentIndex(m_currentIndex + 1);
    return true;
}

bool TowerController::shouldEndGame() const
{
    const TowerTrial *current = currentTowerTrial();
    if (!current)
        return false;
    // The last puzzle always ends the run, whatever its outcome.
    if (m_currentIndex == m_trials.size() - 1)
        return true;
    if (m_currentIndex == 0)
        return false;
    // The stop rule only applies when the previous trial shares the current one's trialNumber.
    // With levels in pairs, as in Monkey Towers, the first puzzle of a level never ends the run
    // early.
    const TowerTrial *previous = m_trials.at(m_currentIndex - 1);
    return previous->trialNumber() == current->trialNumber() && previous->failedTask() &&
           current->failedTask();
}

void TowerController::stopGame()
{
    // A trial never started is still written here, as not solved, since isSolved needs an ended
    // attempt.
    for (TowerTrial *trial : qAsConst(m_trials))
        writeRecord(trial);
    if (!m_practiceMode)
        towerLogger()->logGameComplete(true);
    m_stopped = true;
}

bool TowerController::finishAttempt()
{
    TowerTrial *current = currentTowerTrial();
    if (!current)
        return false;
    // For an attempt that has already ended, this only returns the final time.
    current->stopTrialTimer();
    attemptFinished(current);
    if (!shouldEndGame())
        return false;
    stopGame();
    return true;
}

bool TowerController::continueRun()
{
    if (advance())
        return true;
    stopGame();
    return false;
}

void TowerController::attemptFinished(TowerTrial *) {}

bool TowerController::advance()
{
    return nextTrial();
}

void TowerController::writeRecord(TowerTrial *trial)
{
    // Practice runs never log, and a trial is marked only after its line is written.
    if (m_practiceMode || trial->isLogged())
        return;
    towerLogger()->logTrial(*trial);
    trial->setLogged();
}

void TowerController::setCurrentIndex(int index)
{
    if (m_currentIndex == index)
        return;
    m_currentIndex = index;
    emit currentTrialChanged();
}
