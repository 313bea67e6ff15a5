#include "processing/stroopdataprocessor.h"

#include "logging/gameloggerfunctions.h"
#include "processing/datarecord.h"
#include "processing/recordblock.h"
#include "processing/sectionline.h"
#include "shell/session.h"

#include <QCoreApplication>
#include <QFile>
#include <QVector>

QString StroopDataProcessor::columnLine()
{
    return commonColumns() +
           QStringLiteral(",BaselineNumStimuli,BaselineNumberCorrect,BaselineMeanRTCorrectTrials,"
                          "BaselineRTSD,BaselineTotalGameTime,NumStimuli,NumberCorrect,"
                          "MeanRTCorrectTrials,RTSD,TotalGameTime,ValidEnd");
}

StroopRecord StroopDataProcessor::parseStroopRecord(const QString &line)
{
    const QVector<QStringRef> parts = line.splitRef(QLatin1Char(','));
    if (parts.size() != 6)
        throw Errors::DataError;

    StroopRecord record;
    record.gameTime = recordLongLong(parts.at(0));
    record.item = recordInt(parts.at(1));
    record.stimulus = parts.at(2).toString();
    record.response = parts.at(3).toString();
    record.correct = parts.at(4).toString().toLower() == QLatin1String("correct");
    if (record.correct)
        record.responseTime = recordInt(parts.at(5));
    return record;
}

StroopSectionStats StroopDataProcessor::computeStroopStats(const QList<StroopRecord> &records)
{
    StroopSectionStats stats;
    if (records.isEmpty())
        return stats;
    stats.valid = true;
    stats.numStimuli = records.size();
    QList<int> correctTimes;
    for (const StroopRecord &record : records) {
        if (record.correct) {
            ++stats.numCorrect;
            correctTimes.append(record.responseTime);
        }
    }
    stats.meanRT = mean(correctTimes);
    stats.rtSD = standardDeviation(correctTimes);
    // Whole milliseconds first, then seconds; the wide type keeps absurd times in a
    // damaged file from overflowing.
    const __int128 span =
        __int128(records.last().gameTime) + records.last().responseTime - records.first().gameTime;
    stats.totalGameTime = double(span) / 1000;
    return stats;
}

bool StroopDataProcessor::processFile(const QString &filePath, bool)
{
    return guarded("StroopDataProcessor", [&] { return process(filePath); });
}

bool StroopDataProcessor::process(const QString &filePath)
{
    // The summary file comes first for this game, so it exists even when the file fails.
    std::unique_ptr<QFile> summary = openSummaryFile(QStringLiteral("stroop"), columnLine());

    DataFileReader reader;
    const std::unique_ptr<Session> session = openRecords(reader, filePath);

    RecordBlock block(reader);
    const QHash<QString, QList<StroopRecord>> sections = readSections(block, &parseStroopRecord);
    const bool validEnd = block.validEnd();

    const StroopSectionStats baseline =
        computeStroopStats(sections.value(QStringLiteral("baseline")));
    const StroopSectionStats normal = computeStroopStats(sections.value(QStringLiteral("normal")));
    if (!baseline.valid && !normal.valid) {
        setErrorString(QCoreApplication::translate("StroopDataProcessor", "No data in file"));
        return false;
    }

    const QChar comma(QLatin1Char(','));
    QString row = commonValues(*session);
    for (const StroopSectionStats &stats : {baseline, normal}) {
        row += comma + QString::number(stats.numStimuli) + comma +
               QString::number(stats.numCorrect) + comma + formatDouble(stats.meanRT) + comma +
               formatDouble(stats.rtSD) + comma + QString::number(stats.totalGameTime, 'f', 3);
    }
    row += comma + boolToString(validEnd) + QLatin1Char('\n');
    appendRows(*summary, row);
    return true;
}
