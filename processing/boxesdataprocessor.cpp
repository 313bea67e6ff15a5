#include "processing/boxesdataprocessor.h"

#include "processing/recordblock.h"
#include "shell/session.h"

#include <QFile>
#include <QVector>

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
    const QVector<QStringRef> parts = line.splitRef(QLatin1Char(','));
    if (parts.size() != 5)
        throw Errors::DataError;
    BoxesRecord record;
    bool ok[4] = {};
    record.numBoxes = parts.at(0).toInt(&ok[0], 10);
    record.sequence = parts.at(1).toString();
    record.foundTime = parts.at(2).toInt(&ok[1], 10);
    record.withinErrors = parts.at(3).toInt(&ok[2], 10);
    record.betweenErrors = parts.at(4).toInt(&ok[3], 10);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
        throw Errors::DataError;
    return record;
}

} // namespace

QString BoxesDataProcessor::columnLine()
{
    return commonColumns() + QStringLiteral(",NumBoxes,WithinErrors,BetweenErrors,MeanRT,RTSD");
}

bool BoxesDataProcessor::processFile(const QString &filePath, bool)
{
    return guarded("BoxesDataProcessor", [&] { return process(filePath); });
}

bool BoxesDataProcessor::process(const QString &filePath)
{
    DataFileReader reader;
    const std::unique_ptr<Session> session = openRecords(reader, filePath);

    QList<BoxesRecord> records;
    RecordBlock block(reader);
    QString line;
    while (block.next(&line))
        records.append(parseBoxesRecord(line));

    std::unique_ptr<QFile> summary = openSummaryFile(QStringLiteral("boxes"), columnLine());

    // A task is complete once it has one record per box; an unfinished last task (an
    // interrupted run) gives no row.
    const QString common = commonValues(*session);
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
    if (rows.isEmpty())
        return false;
    appendRows(*summary, rows);
    return true;
}
