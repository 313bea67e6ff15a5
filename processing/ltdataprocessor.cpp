#include "processing/ltdataprocessor.h"

namespace {
constexpr TowerRecord::Layout layout = TowerRecord::Layout::WithFirstMoveTime;
}

QString LTDataProcessor::columnLine()
{
    return commonColumns() + towerColumns(layout);
}

bool LTDataProcessor::processFile(const QString &filePath, bool)
{
    return guarded("LTDataProcessor", [&] {
        return processTowerFile(filePath, layout, QStringLiteral("londontowers"),
                                QStringLiteral("No data in file"));
    });
}
