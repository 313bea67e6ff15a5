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

QList<BoxesTaskMeasures> BoxesDataProcessor::completedTasks(const QList<BoxesRecord> &records)
{
    QList<BoxesTaskMeasures> tasks;
    QList<BoxesRecord> task;
    for (const BoxesRecord &record : records) {
        task.append(record);
        if (task.size() != task.first().numBoxes)
            continue;
        BoxesTaskMeasures done;
        done.numBoxes = task.first().numBoxes;
        QList<int> foundTimes;
        for (const BoxesRecord &trial : qAsConst(task)) {
            done.withinErrors += trial.withinErrors;
            done.betweenErrors += trial.betweenErrors;
            foundTimes.append(trial.foundTime);
        }
        done.meanRT = mean(foundTimes);
        done.rtSD = standardDeviation(foundTimes);
        tasks.append(done);
        task.clear();
    }
    return tasks;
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
