#pragma once

#include "processing/gamedataprocessor.h"

// Jack in the Box: one summary row per completed task (one number of boxes).
class BoxesDataProcessor : public GameDataProcessor
{
    Q_OBJECT

public:
    using GameDataProcessor::GameDataProcessor;

    static QString columnLine();

protected:
    // True when at least one task row was written; a file without a complete task
    // fails with "No complete task in file". The flag is not used.
    bool process(DataFileReader &reader, bool flag) override;
};
