#pragma once

#include "processing/gamedataprocessor.h"
#include "processing/towerrecord.h"

// What the two tower games' processors share: one record per puzzle, one summary row
// per file with the fourteen puzzle groups.
class TowerDataProcessor : public GameDataProcessor
{
    Q_OBJECT

public:
    using GameDataProcessor::GameDataProcessor;

protected:
    // Reads the data file and appends its row to the `gameId` summary file. A file
    // without records fails with `emptyMessage` as its error string.
    bool processTowerFile(DataFileReader &reader, TowerRecord::Layout layout, const QString &gameId,
                          const QString &emptyMessage);
};
