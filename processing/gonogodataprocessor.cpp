/*
 * Turns a Go or No Go data file into one summary row. The row holds the baseline's response time,
 * spread, targets and omissions, then for blocks 1 to 3 the response time, spread, targets, hits,
 * commissions and omissions, then whether the file ended validly. process() reads the records
 * grouped by section name, and computeSectionStats counts each group. Only a file with baseline
 * records appends a row to the "gonogo" summary file, headed by columnLine().
 */
#include "processing/gonogodataprocessor.h"

#include "logging/gameloggerfunctions.h"
#include "processing/recordblock.h"
#include "processing/sectionline.h"
#include "processing/summaryfiles.h"

#include <QCoreApplication>

QString GoNoGoDataProcessor::columnLine()
{
    QString line =
        commonColumns() + QStringLiteral(",BaseRT,BaseRTSD,BaseNumTargets,BaseOmissions");
    // These six columns per block must stay in the same order as the six values process() appends
    // per block.
    for (int block = 1; block <= 3; ++block) {
        line += QStringLiteral(",Block%1RT,Block%1RTSD,Block%1NumTargets,Block%1Hits,"
                               "Block%1Commissions,Block%1Omissions")
                    .arg(block);
    }
    return line + QStringLiteral(",ValidEnd");
}

SectionStats GoNoGoDataProcessor::computeSectionStats(const QList<DataRecord> &records)
{
    SectionStats stats;
    // A block with no records is marked invalid. Only the baseline's validity is checked, so a
    // missing block 1, 2 or 3 still writes its zero counts.
    stats.valid = !records.isEmpty();
    // Only the response times of hits feed meanRT and rtSD. For example, 10 targets with 8
    // answered and 3 answered non-targets give numTargets 10, hits 8, omissions 2 and commissions
    // 3. An unanswered non-target counts nowhere.
    QList<int> hitTimes;
    for (const DataRecord &record : records) {
        if (record.isTarget) {
            ++stats.numTargets;
            if (record.responded) {
                ++stats.hits;
                hitTimes.append(record.responseTime);
            } else {
                ++stats.omissions;
            }
        } else if (record.responded) {
            ++stats.commissions;
        }
    }
    stats.meanRT = mean(hitTimes);
    stats.rtSD = standardDeviation(hitTimes);
    return stats;
}

bool GoNoGoDataProcessor::process(DataFileReader &reader, Output output)
{
    const DataFileHeader header = openRecords(reader);

    RecordBlock block(reader);
    const QHash<QString, QList<DataRecord>> sections = readSections(block, &parseDataRecord);
    const bool validEnd = block.validEnd();

    const SectionStats baseline = computeSectionStats(sections.value(QStringLiteral("baseline")));
    // CheckOnly always returns false here. The error string is set only when a summary row was
    // wanted and the baseline is missing.
    if (sections.isEmpty() || output == Output::CheckOnly || !baseline.valid) {
        if (output == Output::SummaryRow && !baseline.valid)
            setErrorString(
                QCoreApplication::translate("GoNoGoDataProcessor", "No baseline data in file"));
        return false;
    }

    const QChar comma(QLatin1Char(','));
    QString row = commonValues(header) + comma + formatDouble(baseline.meanRT) + comma +
                  formatDouble(baseline.rtSD) + comma + QString::number(baseline.numTargets) +
                  comma + QString::number(baseline.omissions);
    // Blocks are looked up by the section names "1", "2" and "3"; a name absent from the file
    // gives default stats.
    for (const QString &name : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        const SectionStats stats = computeSectionStats(sections.value(name));
        row += comma + formatDouble(stats.meanRT) + comma + formatDouble(stats.rtSD) + comma +
               QString::number(stats.numTargets) + comma + QString::number(stats.hits) + comma +
               QString::number(stats.commissions) + comma + QString::number(stats.omissions);
    }
    row += comma + boolToString(validEnd) + QLatin1Char('\n');

    // Only a file with a row to write opens the summary file for this game.
    appendRows(openSummaryFile(QStringLiteral("gonogo"), columnLine()), row);
    return true;
}
