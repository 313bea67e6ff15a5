#pragma once

#include "processing/gamedataprocessor.h"

// One record line of the Jack in the Box game:
// NumBoxes,Sequence,FoundTime,WithinConditionErrors,BetweenConditionErrors
struct BoxesRecord
{
    int numBoxes = 0;
    QString sequence; // kept as written, not checked
    int foundTime = 0;
    int withinErrors = 0;
    int betweenErrors = 0;
};

// The measures of one completed task (one number of boxes).
struct BoxesTaskMeasures
{
    int numBoxes = 0;
    qint64 withinErrors = 0;
    qint64 betweenErrors = 0;
    double meanRT = 0;
    double rtSD = 0;
};

// Jack in the Box: one summary row per completed task (one number of boxes).
class BoxesDataProcessor : public GameDataProcessor
{
    Q_OBJECT

public:
    using GameDataProcessor::GameDataProcessor;

    static QString columnLine();
    // Throws Errors::DataError for a line without five fields or with an unreadable
    // count or time.
    static BoxesRecord parseBoxesRecord(const QString &line);
    // The tasks completed in play order: a task is complete once it has one record per
    // box; an unfinished last task (an interrupted run) is left out.
    static QList<BoxesTaskMeasures> completedTasks(const QList<BoxesRecord> &records);

protected:
    // True when at least one task row was written; a file without a complete task
    // fails with "No complete task in file". Output::CheckOnly is not offered: the row is always
    // written.
    bool process(DataFileReader &reader, Output) override;
};
