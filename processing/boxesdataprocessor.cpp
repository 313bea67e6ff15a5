/*
 * Turns one Jack in the Box data file into rows of the "boxes" summary. Each record line becomes a
 * BoxesRecord. tasks() groups the records into tasks by their number of boxes, and
 * completedTasks() sums the errors of each finished task and takes the mean and SD of its found
 * times. process() writes one row per finished task, after the common columns.
 */
#include "processing/boxesdataprocessor.h"

#include "processing/recordblock.h"
#include "processing/recordfields.h"
#include "processing/summaryfiles.h"

#include <QCoreApplication>

BoxesRecord BoxesDataProcessor::parseBoxesRecord(const QString &line)
{
    const RecordFields fields(line, 5);
    BoxesRecord record;
    record.numBoxes = fields.toInt(0);
    record.sequence = fields.text(1);
    record.foundTime = fields.toInt(2);
    record.withinErrors = fields.toInt(3);
    record.betweenErrors = fields.toInt(4);
    return record;
}

QList<BoxesTaskSpan> BoxesDataProcessor::tasks(const QList<int> &numBoxes)
{
    QList<BoxesTaskSpan> tasks;
    for (int i = 0; i < numBoxes.size(); ++i) {
        const int boxes = numBoxes.at(i);
        if (boxes < 1)
            throw Errors::TaskPatternError;
        // A new span starts when there is none yet or the last one is full; it starts at size 0,
        // and the increment below counts the current record in. Example: counts [2,2,3,3,3,4] give
        // {0,2,2}, {2,3,3} and an unfinished {5,1,4}, while [2,3] throws because 3 arrives while
        // the 2-box task still lacks a record.
        if (tasks.isEmpty() || tasks.last().complete()) {
            tasks.append({i, 0, boxes});
        } else if (boxes != tasks.last().numBoxes) {
            // The game plays every box of a task before the next task begins.
            throw Errors::TaskPatternError;
        }
        ++tasks.last().size;
    }
    return tasks;
}

QList<BoxesTaskSpan> BoxesDataProcessor::tasks(const QList<BoxesRecord> &records)
{
    QList<int> numBoxes;
    numBoxes.reserve(records.size());
    for (const BoxesRecord &record : records)
        numBoxes.append(record.numBoxes);
    return tasks(numBoxes);
}

QList<BoxesTaskMeasures> BoxesDataProcessor::completedTasks(const QList<BoxesRecord> &records)
{
    QList<BoxesTaskMeasures> measured;
    for (const BoxesTaskSpan &task : tasks(records)) {
        // Only the last span can be incomplete, because tasks() throws otherwise, so at most one
        // span is skipped here.
        if (!task.complete())
            continue;
        BoxesTaskMeasures done;
        done.numBoxes = task.numBoxes;
        QList<int> foundTimes;
        // A span's records are contiguous, from firstRecord for size records, so they are summed
        // in play order.
        for (int i = task.firstRecord; i < task.firstRecord + task.size; ++i) {
            const BoxesRecord &trial = records.at(i);
            done.withinErrors += trial.withinErrors;
            done.betweenErrors += trial.betweenErrors;
            foundTimes.append(trial.foundTime);
        }
        done.meanRT = mean(foundTimes);
        done.rtSD = standardDeviation(foundTimes);
        measured.append(done);
    }
    return measured;
}

QString BoxesDataProcessor::columnLine()
{
    return commonColumns() + QStringLiteral(",NumBoxes,WithinErrors,BetweenErrors,MeanRT,RTSD");
}

bool BoxesDataProcessor::process(DataFileReader &reader, Output)
{
    const DataFileHeader header = openRecords(reader);
    RecordBlock block(reader);
    const QList<BoxesRecord> records = block.readAll(&parseBoxesRecord);

    SummaryFile &summary = openSummaryFile(QStringLiteral("boxes"), columnLine());

    const QString common = commonValues(header);
    const QChar comma(QLatin1Char(','));
    QString rows;
    // All rows are gathered into one string first and appended only after the empty check. A file
    // without a finished task therefore adds nothing to the summary.
    for (const BoxesTaskMeasures &task : completedTasks(records)) {
        rows += common + comma + QString::number(task.numBoxes) + comma +
                QString::number(task.withinErrors) + comma + QString::number(task.betweenErrors) +
                comma + formatDouble(task.meanRT) + comma + formatDouble(task.rtSD) +
                QLatin1Char('\n');
    }
    if (rows.isEmpty()) {
        setErrorString(
            QCoreApplication::translate("BoxesDataProcessor", "No complete task in file"));
        return false;
    }
    appendRows(summary, rows);
    return true;
}
