#pragma once

#include "processing/towerdataprocessor.h"

// Monkey Towers: moves, errors, time and outcome of every puzzle.
class MTDataProcessor : public TowerDataProcessor
{
    Q_OBJECT

public:
    using TowerDataProcessor::TowerDataProcessor;

    static QString columnLine();

protected:
    // A file without a record gives false with an empty error string. The flag is not used.
    bool process(DataFileReader &reader, bool flag) override;
};
