#pragma once

#include "processing/datarecord.h"
#include "processing/gamedataprocessor.h"

// The measures of one Go or No Go block.
struct SectionStats
{
    bool valid = false;
    double meanRT = 0;
    double rtSD = 0;
    int numTargets = 0;
    int hits = 0;
    int omissions = 0;
    int commissions = 0;
};

// Go or No Go: response times and errors of the baseline and of each of the three
// go/no-go blocks.
class GoNoGoDataProcessor : public GameDataProcessor
{
    Q_OBJECT

public:
    using GameDataProcessor::GameDataProcessor;

    static QString columnLine();
    static SectionStats computeSectionStats(const QList<DataRecord> &records);

protected:
    // With Output::CheckOnly the file is read and checked but no row is written.
    bool process(DataFileReader &reader, Output output) override;
};
