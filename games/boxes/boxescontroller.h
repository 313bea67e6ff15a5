#pragma once

#include "games/boxes/boxeslogger.h"
#include "games/boxes/boxestask.h"
#include "games/boxes/boxestrial.h"
#include "shell/screencontroller.h"

#include <QList>
#include <QSet>

// Builds the fixed list of tasks of a game or a practice run and steps the screen
// through their trials. A game trial's record is written the moment Jack is found, so
// a run interrupted on the closing dialog of a trial still has that trial in its file.
class BoxesController : public GameController<BoxesLogger>
{
    Q_OBJECT
    Q_PROPERTY(BoxesTask *currentTask READ currentTask NOTIFY currentTaskChanged)
    Q_PROPERTY(BoxesTrial *currentTrial READ currentTrial NOTIFY currentTrialChanged)
    Q_PROPERTY(bool practiceMode READ practiceMode WRITE setPracticeMode NOTIFY practiceModeChanged)

public:
    explicit BoxesController(QObject *parent = nullptr);
    ~BoxesController() override;

    // The "Boxes" 1.0 QML module; the screens import it once the controller exists.
    static void registerQmlTypes();

signals:
    void currentTaskChanged();
    void currentTrialChanged();
    void practiceModeChanged();

public:
    Q_INVOKABLE void startGame();
    Q_INVOKABLE void startPractice();
    // Leaves the current trial; false when the run is over.
    Q_INVOKABLE bool nextTrial();

    BoxesTask *currentTask() const;
    BoxesTrial *currentTrial() const { return m_currentTrial; }
    bool practiceMode() const { return m_practiceMode; }
    void setPracticeMode(bool practiceMode);

    const QList<BoxesTask *> &tasks() const { return m_tasks; }
    int currentTaskIndex() const { return m_currentTaskIndex; }

    // A task to build: its number of boxes, its repeat flag and, for each trial, the
    // new box (counted from 1) in which Jack is found.
    struct TaskPlan
    {
        int numBoxes;
        bool isRepeatTrial;
        QList<int> jackInNewBox;
    };
    static const QList<TaskPlan> &gamePlan();
    static const QList<TaskPlan> &practicePlan();

private:
    void buildRun(const QList<TaskPlan> &plan, bool practice);
    void setCurrentTaskIndex(int index);
    void setCurrentTrial(BoxesTrial *trial);
    // Writes the trial's record unless it was written already.
    void recordTrial(BoxesTrial *trial);

    QList<BoxesTask *> m_tasks;
    int m_currentTaskIndex = -1;
    BoxesTrial *m_currentTrial = nullptr;
    bool m_practiceMode = false;
    QSet<const BoxesTrial *> m_recorded;
};
