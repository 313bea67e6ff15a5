#include "processing/boxesdataprocessor.h"

#include "processing/recordblock.h"
#include "processing/recordfields.h"
#include "processing/summaryfiles.h"

#include <QCoreApplication>

namespace {

// NumBoxes,Sequence,FoundTime,WithinConditionErrors,BetweenConditionErrors
struct BoxesRecord
{
    int numBoxes = 0;
    QString sequence; // kept as written, not checked
    int foundTime = 0;
    int withinErrors = 0;
    int betweenErrors = 0;
};

BoxesRecord parseBoxesRecord(const QString &line)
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

} // namespace

QString BoxesDataProcessor::columnLine()
{
    return commonColumns() + QStringLiteral(",NumBoxes,WithinErrors,BetweenErrors,MeanRT,RTSD");
}

bool BoxesDataProcessor::process(DataFileReader &reader, bool)
{
    const DataFileHeader header = openRecords(reader);
    RecordBlock block(reader);
    const QList<BoxesRecord> records = block.readAll(&parseBoxesRecord);

    SummaryFile &summary = openSummaryFile(QStringLiteral("boxes"), columnLine());

    // A task is complete once it has one record per box; an unfinished last task (an
    // interrupted run) gives no row.
    const QString common = commonValues(header);
    const QChar comma(QLatin1Char(','));
    QString rows;
    QList<BoxesRecord> task;
    for (const BoxesRecord &record : qAsConst(records)) {
        task.append(record);
        if (task.size() != task.first().numBoxes)
            continue;
        qint64 within = 0;
        qint64 between = 0;
        QList<int> foundTimes;
        for (const BoxesRecord &trial : qAsConst(task)) {
            within += trial.withinErrors;
            between += trial.betweenErrors;
            foundTimes.append(trial.foundTime);
        }
        rows += common + comma + QString::number(task.first().numBoxes) + comma +
                QString::number(within) + comma + QString::number(between) + comma +
                formatDouble(mean(foundTimes)) + comma +
                formatDouble(standardDeviation(foundTimes)) + QLatin1Char('\n');
        task.clear();
    }
    if (rows.isEmpty()) {
        setErrorString(
            QCoreApplication::translate("BoxesDataProcessor", "No complete task in file"));
        return false;
    }
    appendRows(summary, rows);
    return true;
}
