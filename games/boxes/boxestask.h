#pragma once

#include <QList>
#include <QMap>
#include <QObject>

class BoxesTrial;

// One number of boxes, played for as many trials as there are boxes. The boxes always
// stand at the same screen locations for a given count.
class BoxesTask : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int numBoxes READ numBoxes CONSTANT)
    Q_PROPERTY(BoxesTrial *currentTrial READ currentTrial NOTIFY currentTrialChanged)

public:
    explicit BoxesTask(QObject *parent = nullptr);
    BoxesTask(int numBoxes, QObject *parent);

    int numBoxes() const { return m_numBoxes; }
    // The trial at currentTrialIndex(), or none.
    BoxesTrial *currentTrial() const;
    int currentTrialIndex() const { return m_currentTrialIndex; }
    const QList<BoxesTrial *> &trials() const { return m_trials; }
    void setTrials(const QList<BoxesTrial *> &trials);

    // Moves on to the next trial; false (and index -1) when the task has none left.
    bool nextTrial();
    // Whether Jack was found at `box` in a trial played before `trial` in this task.
    bool isBetweenTrialError(int box, const BoxesTrial *trial) const;

    // Screen location indices (0 to 8) of the boxes, by number of boxes.
    static const QMap<int, QList<int>> &boxPositions();

signals:
    void currentTrialChanged();

private:
    int m_numBoxes = 0;
    QList<BoxesTrial *> m_trials;
    int m_currentTrialIndex = 0;
};
