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

// Where one task of a run stands among its records.
struct BoxesTaskSpan
{
    int firstRecord = 0; // index of its first record
    int size = 0;        // its records
    int numBoxes = 0;
    bool complete() const { return size == numBoxes; }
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
    // The tasks of a run from the number of boxes of each record, in play order: a task
    // is complete once it has one record per box; only the last may be unfinished (an
    // interrupted run). The summary, the report and the per-trial table all group by
    // this one rule. Throws Errors::TaskPatternError where a record's number of boxes is
    // not that of the unfinished task before it, or is below 1: such a file is refused
    // rather than split, so that no task mixes box counts and no task is guessed.
    static QList<BoxesTaskSpan> tasks(const QList<int> &numBoxes);
    static QList<BoxesTaskSpan> tasks(const QList<BoxesRecord> &records);
    // The tasks completed in play order, measured; an unfinished last task is left out.
    // Throws as tasks() does.
    static QList<BoxesTaskMeasures> completedTasks(const QList<BoxesRecord> &records);

protected:
    // True when at least one task row was written; a file without a complete task
    // fails with "No complete task in file". Output::CheckOnly is not offered: the row is always
    // written.
    bool process(DataFileReader &reader, Output) override;
};
