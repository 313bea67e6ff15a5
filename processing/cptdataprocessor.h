#pragma once

#include "processing/datarecord.h"
#include "processing/gamedataprocessor.h"

// The measures of one Farm Animals run.
struct CPTMeasures
{
    int numStimuli = 0;
    int targets = 0;
    int hits = 0;
    int commissions = 0;
    int omissions = 0;
    double meanHitRT = 0;
    double rtSD = 0;
    double dPrime = 0;
    double beta = 0;
};

// Farm Animals: hits, commissions, omissions, hit response times, d' and beta.
class CPTDataProcessor : public GameDataProcessor
{
    Q_OBJECT

public:
    using GameDataProcessor::GameDataProcessor;

    static QString columnLine();
    // The standard normal quantile of a rate held inside [0.001, 0.999], so a perfect
    // or an empty score still gives finite measures; not-a-number (0 / 0) becomes 0.001.
    static double clampedZ(double rate);
    // The run's measures; d' and beta are meaningful only when there are targets.
    static CPTMeasures measure(const QList<DataRecord> &records);

protected:
    bool process(DataFileReader &reader, Output) override;
};
