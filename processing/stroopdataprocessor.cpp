/*
 * Turns one Boys and Girls data file into one row of the "stroop" summary file. process opens that
 * file first, then reads the header and the records grouped by section through parseStroopRecord.
 * computeStroopStats then measures the "baseline" and "normal" sections, and spanSeconds gives
 * each section's duration. The row holds the baseline group, then the normal group, then ValidEnd,
 * in the order columnLine names them.
 */
#include "processing/stroopdataprocessor.h"

#include "logging/gameloggerfunctions.h"
#include "processing/recordblock.h"
#include "processing/recordfields.h"
#include "processing/sectionline.h"
#include "processing/summaryfiles.h"

#include <QCoreApplication>

QString StroopDataProcessor::columnLine()
{
    // Eleven columns after the common ones: five per section, baseline before normal, then
    // ValidEnd; process must append its values in this same order.
    return commonColumns() +
           QStringLiteral(",BaselineNumStimuli,BaselineNumberCorrect,BaselineMeanRTCorrectTrials,"
                          "BaselineRTSD,BaselineTotalGameTime,NumStimuli,NumberCorrect,"
                          "MeanRTCorrectTrials,RTSD,TotalGameTime,ValidEnd");
}

StroopRecord StroopDataProcessor::parseStroopRecord(const QString &line)
{
    const RecordFields fields(line, 6);
    StroopRecord record;
    record.gameTime = fields.toLongLong(0);
    record.item = fields.toInt(1);
    record.stimulus = fields.text(2);
    record.response = fields.text(3);
    // Matched in any letter case, so "Correct" counts; any other word, the empty one included, is
    // an incorrect answer.
    record.correct = fields.text(4).toLower() == QLatin1String("correct");
    // Only a correct answer reads ResponseTime; other records keep 0, and an unreadable time in
    // their field does not throw.
    if (record.correct)
        record.responseTime = fields.toInt(5);
    return record;
}

double StroopDataProcessor::spanSeconds(qint64 firstTime, qint64 lastTime, int lastResponseTime)
{
    // In a damaged file the sum can need more than 64 bits. Split into 32-bit halves,
    // the parts add up without overflow, and the one rounding to double gives what the
    // exact sum would.
    const auto low = [](qint64 value) {
        return value & 0xffffffff;
    };
    const auto high = [&](qint64 value) {
        // Subtracting the low half leaves an exact multiple of 2^32, so the division is exact for
        // negative values too: -1 splits into high -1 and low 4294967295.
        return (value - low(value)) / 4294967296LL;
    };
    const qint64 highs = high(lastTime) - high(firstTime);
    const qint64 lows = low(lastTime) - low(firstTime) + lastResponseTime;
    // Example: first 1000, last 5000 and last response 700 give highs 0 and lows 4700, so 4.7
    // seconds.
    return (double(highs) * 4294967296.0 + double(lows)) / 1000;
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
    // First and last record by file position, not by earliest and latest time; an incorrect last
    // answer adds a response time of 0.
    stats.totalGameTime =
        spanSeconds(records.first().gameTime, records.last().gameTime, records.last().responseTime);
    return stats;
}

bool StroopDataProcessor::process(DataFileReader &reader, Output)
{
    // The summary file comes first for this game, so it exists even when the file fails.
    SummaryFile &summary = openSummaryFile(QStringLiteral("stroop"), columnLine());

    const DataFileHeader header = openRecords(reader);

    RecordBlock block(reader);
    const QHash<QString, QList<StroopRecord>> sections = readSections(block, &parseStroopRecord);
    const bool validEnd = block.validEnd();

    const StroopSectionStats baseline =
        computeStroopStats(sections.value(QStringLiteral("baseline")));
    const StroopSectionStats normal = computeStroopStats(sections.value(QStringLiteral("normal")));
    // Only two empty sections fail; with one section present, the other's columns are written as
    // zeros.
    if (!baseline.valid && !normal.valid) {
        setErrorString(QCoreApplication::translate("StroopDataProcessor", "No data in file"));
        return false;
    }

    const QChar comma(QLatin1Char(','));
    QString row = commonValues(header);
    for (const StroopSectionStats &stats : {baseline, normal}) {
        row += comma + QString::number(stats.numStimuli) + comma +
               QString::number(stats.numCorrect) + comma + formatDouble(stats.meanRT) + comma +
               formatDouble(stats.rtSD) + comma + QString::number(stats.totalGameTime, 'f', 3);
    }
    row += comma + boolToString(validEnd) + QLatin1Char('\n');
    appendRows(summary, row);
    return true;
}
