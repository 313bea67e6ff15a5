#pragma once

#include "processing/gamedataprocessor.h"

// Monkey Towers: moves, errors, time and outcome of every puzzle.
class MTDataProcessor : public GameDataProcessor
{
    Q_OBJECT

public:
    using GameDataProcessor::GameDataProcessor;

    // A file without a record gives false with an empty error string.
    bool processFile(const QString &filePath, bool flag) override;

    static QString columnLine();

private:
    bool process(const QString &filePath);
};
