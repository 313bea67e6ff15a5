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
    return commonColumns() +
           QStringLiteral(",NumStimuli,Hits,Commissions,Omissions,MeanHitRT,RTSD,DPrime,Beta,"
                          "ValidEnd");
}

double CPTDataProcessor::clampedZ(double rate)
{
    // No non-targets make the false-alarm rate 0 / 0; it counts as the floor.
    if (std::isnan(rate))
        rate = 0.001;
    double r = rate <= 0.999 ? rate : 0.999;
    r = r > 0.001 ? r : 0.001;
    static const boost::math::normal standardNormal(0, 1);
    return boost::math::quantile(standardNormal, r);
}

bool CPTDataProcessor::process(DataFileReader &reader, bool)
{
    // The summary file comes first for this game, so it exists even when the file fails.
    SummaryFile &summary = openSummaryFile(QStringLiteral("cpt"), columnLine());

    const DataFileHeader header = openRecords(reader);
    RecordBlock block(reader);
    const QList<DataRecord> records = block.readAll(&parseDataRecord);
    const bool validEnd = block.validEnd();

    int targets = 0;
    int hits = 0;
    int omissions = 0;
    int commissions = 0;
    QList<int> hitTimes;
    for (const DataRecord &record : qAsConst(records)) {
        if (record.isTarget) {
            ++targets;
            if (record.responded) {
                ++hits;
                hitTimes.append(record.responseTime);
            } else {
                ++omissions;
            }
        } else if (record.responded) {
            ++commissions;
        }
    }

    if (targets == 0) {
        setErrorString(QCoreApplication::translate("CPTDataProcessor", "No Data in file"));
        return false;
    }

    const int numStimuli = records.size();
    const double hitRate = double(hits) / targets;
    const double falseAlarmRate = double(commissions) / (numStimuli - targets);
    const double zHit = clampedZ(hitRate);
    const double zFalseAlarm = clampedZ(falseAlarmRate);
    const double dPrime = zHit - zFalseAlarm;
    const double beta = -0.5 * (zHit + zFalseAlarm) * (zHit - zFalseAlarm);

    const QChar comma(QLatin1Char(','));
    const QString row = commonValues(header) + comma + QString::number(numStimuli) + comma +
                        QString::number(hits) + comma + QString::number(commissions) + comma +
                        QString::number(omissions) + comma + formatDouble(mean(hitTimes)) + comma +
                        formatDouble(standardDeviation(hitTimes)) + comma + formatDouble(dPrime) +
                        comma + formatDouble(beta) + comma + boolToString(validEnd) +
                        QLatin1Char('\n');
    appendRows(summary, row);
    return true;
}
