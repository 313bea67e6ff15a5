/*
 * Computes the Farm Animals measures of one data file and appends them as one row of the "cpt"
 * summary file. process() opens the summary file, reads the header and every record through
 * RecordBlock, reduces the records with measure() and writes the row. measure() and clampedZ() are
 * static and keep no state, so they work on records alone.
 */
#include "processing/cptdataprocessor.h"

#include "logging/gameloggerfunctions.h"
#include "processing/datarecord.h"
#include "processing/recordblock.h"
#include "processing/summaryfiles.h"

#include <QCoreApplication>

#include <boost/math/distributions/normal.hpp>

#include <cmath>

QString CPTDataProcessor::columnLine()
{
    // The names after the common columns must stay in the order in which process() writes the
    // values.
    return commonColumns() +
           QStringLiteral(",NumStimuli,Hits,Commissions,Omissions,MeanHitRT,RTSD,DPrime,Beta,"
                          "ValidEnd");
}

double CPTDataProcessor::clampedZ(double rate)
{
    // No non-targets make the false-alarm rate 0 / 0; it counts as the floor.
    if (std::isnan(rate))
        rate = 0.001;
    // Clamping keeps the quantile finite: a rate of 1.0 becomes 0.999 (z about 3.09) and a rate of
    // 0 becomes 0.001 (z about -3.09).
    double r = rate <= 0.999 ? rate : 0.999;
    r = r > 0.001 ? r : 0.001;
    static const boost::math::normal standardNormal(0, 1);
    return boost::math::quantile(standardNormal, r);
}

CPTMeasures CPTDataProcessor::measure(const QList<DataRecord> &records)
{
    CPTMeasures m;
    QList<int> hitTimes;
    for (const DataRecord &record : records) {
        if (record.isTarget) {
            ++m.targets;
            if (record.responded) {
                ++m.hits;
                hitTimes.append(record.responseTime);
            } else {
                ++m.omissions;
            }
        } else if (record.responded) {
            ++m.commissions;
        }
    }
    // Every record counts as a stimulus, while a non-target left alone adds to no count, so
    // numStimuli minus targets is the number of non-targets.
    m.numStimuli = records.size();
    m.meanHitRT = mean(hitTimes);
    m.rtSD = standardDeviation(hitTimes);
    if (m.targets == 0)
        return m;
    const double hitRate = double(m.hits) / m.targets;
    const double falseAlarmRate = double(m.commissions) / (m.numStimuli - m.targets);
    const double zHit = clampedZ(hitRate);
    const double zFalseAlarm = clampedZ(falseAlarmRate);
    m.dPrime = zHit - zFalseAlarm;
    // Worked example: 8 hits of 10 targets and 2 commissions on 20 non-targets give z of 0.842 and
    // -1.282, so d' is about 2.12 and beta is -0.5 × (-0.440) × 2.124, about 0.47.
    m.beta = -0.5 * (zHit + zFalseAlarm) * (zHit - zFalseAlarm);
    return m;
}

bool CPTDataProcessor::process(DataFileReader &reader, Output)
{
    // The summary file comes first for this game, so it exists even when the file fails.
    SummaryFile &summary = openSummaryFile(QStringLiteral("cpt"), columnLine());

    const DataFileHeader header = openRecords(reader);
    RecordBlock block(reader);
    const QList<DataRecord> records = block.readAll(&parseDataRecord);
    const bool validEnd = block.validEnd();

    const CPTMeasures m = measure(records);
    // Without targets the file yields no row, only the error string; the summary file opened above
    // stays.
    if (m.targets == 0) {
        setErrorString(QCoreApplication::translate("CPTDataProcessor", "No Data in file"));
        return false;
    }

    const QChar comma(QLatin1Char(','));
    const QString row = commonValues(header) + comma + QString::number(m.numStimuli) + comma +
                        QString::number(m.hits) + comma + QString::number(m.commissions) + comma +
                        QString::number(m.omissions) + comma + formatDouble(m.meanHitRT) + comma +
                        formatDouble(m.rtSD) + comma + formatDouble(m.dPrime) + comma +
                        formatDouble(m.beta) + comma + boolToString(validEnd) + QLatin1Char('\n');
    appendRows(summary, row);
    return true;
}
