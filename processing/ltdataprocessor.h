#pragma once

#include "processing/towerdataprocessor.h"

// Sleepy Squirrels: moves, errors, first-move time, time and outcome of every puzzle.
class LTDataProcessor : public TowerDataProcessor
{
    Q_OBJECT

public:
    using TowerDataProcessor::TowerDataProcessor;

    static QString columnLine();

protected:
    // A file without a record fails with "No data in file". Output::CheckOnly is not offered: the
    // row is always written.
    bool process(DataFileReader &reader, Output) override;
};
