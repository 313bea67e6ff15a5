#pragma once

#include "shell/trialstopwatch.h"

#include <QList>
#include <QObject>
#include <QVariantList>

class BoxesTask;

// One search for Jack among the boxes of a task. Jack is not placed in advance: the
// schedule says on which distinct new box he turns up, so whatever order the child
// searches in, he is found in a box that has not held him before. Error counts are
// derived from the moves each time they are asked for.
class BoxesTrial : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int numBoxes READ numBoxes CONSTANT)
    Q_PROPERTY(QList<int> moveSequence READ moveSequence NOTIFY moveSequenceChanged)
    Q_PROPERTY(int withinTrialErrors READ withinTrialErrors NOTIFY withinTrialErrorsChanged)
    Q_PROPERTY(int betweenTrialErrors READ betweenTrialErrors NOTIFY betweenTrialErrorsChanged)
    Q_PROPERTY(BoxesTask *task READ task CONSTANT)
    // The scenes know the property by this spelling; the C++ getter is spelled right.
    Q_PROPERTY(QVariantList boxIndicies READ boxIndices CONSTANT)
    Q_PROPERTY(bool isRepeatTrial READ isRepeatTrial CONSTANT)

public:
    explicit BoxesTrial(QObject *parent = nullptr);
    // `task` is also the parent.
    BoxesTrial(const QList<bool> &jackSchedule, BoxesTask *task, bool isRepeatTrial);

signals:
    void moveSequenceChanged();
    void withinTrialErrorsChanged();
    void betweenTrialErrorsChanged();
    // The move that found Jack; the trial takes no moves after it.
    void jackFound();

public:
    // Opens the box at location `box`; true when Jack is in it.
    Q_INVOKABLE bool addMove(int box);
    Q_INVOKABLE void startTrialTimer();

    int numBoxes() const;
    QList<int> moveSequence() const { return m_moveSequence; }
    int withinTrialErrors() const;
    int betweenTrialErrors() const;
    // Distinct boxes opened that had not held Jack earlier in the task.
    int newBoxCount() const;
    BoxesTask *task() const { return m_task; }
    QVariantList boxIndices() const;
    bool isRepeatTrial() const { return m_isRepeatTrial; }
    QList<bool> jackSchedule() const { return m_jackSchedule; }
    bool isFound() const { return m_found; }
    // Milliseconds from startTrialTimer() to the move that found Jack; 0 until then.
    qint64 foundTime() const { return m_foundTime; }

private:
    QList<bool> m_jackSchedule;
    BoxesTask *m_task = nullptr;
    bool m_isRepeatTrial = false;
    QList<int> m_moveSequence;
    TrialStopwatch m_trialTimer;
    qint64 m_foundTime = 0;
    bool m_found = false;
};
