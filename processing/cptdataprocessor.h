#pragma once

#include "processing/gamedataprocessor.h"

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

protected:
    // The flag is not used.
    bool process(DataFileReader &reader, bool flag) override;
};
