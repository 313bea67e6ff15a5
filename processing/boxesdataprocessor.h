#pragma once

#include "processing/gamedataprocessor.h"

// Jack in the Box: one summary row per completed task (one number of boxes).
class BoxesDataProcessor : public GameDataProcessor
{
    Q_OBJECT

public:
    using GameDataProcessor::GameDataProcessor;

    // True when at least one task row was written; a file without a complete task
    // gives false with an empty error string.
    bool processFile(const QString &filePath, bool flag) override;

    static QString columnLine();

private:
    bool process(const QString &filePath);
};
