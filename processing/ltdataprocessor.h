#pragma once

#include "processing/towerdataprocessor.h"

// Sleepy Squirrels: moves, errors, first-move time, time and outcome of every puzzle.
class LTDataProcessor : public TowerDataProcessor
{
    Q_OBJECT

public:
    using TowerDataProcessor::TowerDataProcessor;

    bool processFile(const QString &filePath, bool flag) override;

    static QString columnLine();
};
