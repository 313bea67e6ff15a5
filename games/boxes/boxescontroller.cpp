#include "games/boxes/boxescontroller.h"

#include <QLoggingCategory>
#include <QtQml>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.games.debug=false" silences it.
Q_LOGGING_CATEGORY(lcGames, "zuvuzizov.games")
} // namespace

namespace {

// Jack in the k-th distinct new box opened.
QList<bool> scheduleForNewBox(int k)
{
    QList<bool> schedule;
    for (int i = 1; i < k; ++i)
        schedule.append(false);
    schedule.append(true);
    return schedule;
}

} // namespace

BoxesController::BoxesController(QObject *parent)
    : GameController(QStringLiteral("boxesController"), QStringLiteral("boxes"), parent)
{
    registerQmlTypes();
}

BoxesController::~BoxesController() = default;

void BoxesController::registerQmlTypes()
{
    static const bool registered = [] {
        qmlRegisterType<BoxesTrial>("Boxes", 1, 0, "BoxesTrial");
        qmlRegisterType<BoxesTask>("Boxes", 1, 0, "BoxesTask");
        return true;
    }();
    Q_UNUSED(registered)
}

const QList<BoxesController::TaskPlan> &BoxesController::gamePlan()
{
    static const QList<TaskPlan> plan{
        {2, false, {1, 1}},
        {2, true, {2, 1}},
        {3, false, {1, 2, 1}},
        {3, true, {2, 2, 1}},
        {4, false, {2, 3, 2, 1}},
        {4, true, {4, 3, 2, 1}},
        {5, false, {3, 2, 3, 2, 1}},
        {5, true, {2, 4, 3, 1, 1}},
        {6, false, {4, 5, 3, 2, 2, 1}},
        {6, true, {6, 3, 4, 3, 1, 1}},
    };
    return plan;
}

const QList<BoxesController::TaskPlan> &BoxesController::practicePlan()
{
    static const QList<TaskPlan> plan{{3, false, {2, 2, 1}}};
    return plan;
}

BoxesTask *BoxesController::currentTask() const
{
    return m_tasks.value(m_currentTaskIndex, nullptr);
}

void BoxesController::setPracticeMode(bool practiceMode)
{
    if (m_practiceMode == practiceMode)
        return;
    m_practiceMode = practiceMode;
    emit practiceModeChanged();
}

void BoxesController::startGame()
{
    buildRun(gamePlan(), false);
}

void BoxesController::startPractice()
{
    buildRun(practicePlan(), true);
}

void BoxesController::buildRun(const QList<TaskPlan> &plan, bool practice)
{
    qDeleteAll(m_tasks);
    m_tasks.clear();
    m_recorded.clear();
    m_currentTrial = nullptr;
    setPracticeMode(practice);

    for (const TaskPlan &taskPlan : plan) {
        auto *task = new BoxesTask(taskPlan.numBoxes, this);
        QList<BoxesTrial *> trials;
        for (int k : taskPlan.jackInNewBox) {
            auto *trial = new BoxesTrial(scheduleForNewBox(k), task, taskPlan.isRepeatTrial);
            connect(trial, &BoxesTrial::jackFound, this, [this, trial] {
                if (!m_practiceMode)
                    recordTrial(trial);
            });
            trials.append(trial);
        }
        task->setTrials(trials);
        m_tasks.append(task);
    }

    // Announced even when the index already was 0: a run interrupted in its first task
    // is followed by a fresh start at the first trial.
    setCurrentTaskIndex(0);
}

// Announces the task and then its current trial. Every caller changes the index or
// starts a run, so the task is always announced.
void BoxesController::setCurrentTaskIndex(int index)
{
    qCDebug(lcGames) << "SetCurrentTaskIndex old" << m_currentTaskIndex << "new" << index;
    m_currentTaskIndex = index;
    qCDebug(lcGames) << "emitting current task changed";
    emit currentTaskChanged();
    // The screen sets up the new task's badges in its handler of the signal above, which
    // runs before it hears of the trial below. No event processing in between: a queued
    // second tap on a closing dialog would otherwise re-enter nextTrial() and skip a trial.
    qCDebug(lcGames) << "setting current trial";
    BoxesTask *task = currentTask();
    setCurrentTrial(task ? task->currentTrial() : nullptr);
}

void BoxesController::setCurrentTrial(BoxesTrial *trial)
{
    qCDebug(lcGames) << "BoxesController::setCurrentTrial" << trial;
    if (trial == m_currentTrial)
        return;
    m_currentTrial = trial;
    emit currentTrialChanged();
}

void BoxesController::recordTrial(BoxesTrial *trial)
{
    if (m_recorded.contains(trial))
        return;
    m_recorded.insert(trial);
    gameLogger()->logTrial(*trial);
}

bool BoxesController::nextTrial()
{
    // Normally written when Jack was found; a trial left before that is written here.
    if (!m_practiceMode && m_currentTrial)
        recordTrial(m_currentTrial);
    qCDebug(lcGames) << "BoxesController::nextTrial" << m_currentTaskIndex;

    BoxesTask *task = currentTask();
    if (!task) {
        setCurrentTrial(nullptr);
        return false;
    }
    if (task->nextTrial()) {
        qCDebug(lcGames) << "Advancing to next trial in task";
        setCurrentTrial(task->currentTrial());
        return true;
    }
    if (m_currentTaskIndex + 1 < m_tasks.size()) {
        qCDebug(lcGames) << "Advancing to next task";
        setCurrentTaskIndex(m_currentTaskIndex + 1);
        return true;
    }
    setCurrentTaskIndex(-1);
    return false;
}
