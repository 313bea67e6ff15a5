#pragma once

#include "processing/gamedataprocessor.h"

// Sleepy Squirrels: moves, errors, first-move time, time and outcome of every puzzle.
class LTDataProcessor : public GameDataProcessor
{
    Q_OBJECT

public:
    using GameDataProcessor::GameDataProcessor;

    bool processFile(const QString &filePath, bool flag) override;

    static QString columnLine();

private:
    bool process(const QString &filePath);
};
