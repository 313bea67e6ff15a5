#pragma once

#include "processing/towerdataprocessor.h"

// Monkey Towers: moves, errors, time and outcome of every puzzle.
class MTDataProcessor : public TowerDataProcessor
{
    Q_OBJECT

public:
    using TowerDataProcessor::TowerDataProcessor;

    // A file without a record gives false with an empty error string.
    bool processFile(const QString &filePath, bool flag) override;

    static QString columnLine();
};
