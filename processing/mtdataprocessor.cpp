#include "processing/mtdataprocessor.h"

namespace {
constexpr TowerRecord::Layout layout = TowerRecord::Layout::WithoutFirstMoveTime;
}

QString MTDataProcessor::columnLine()
{
    return commonColumns() + towerColumns(layout);
}

bool MTDataProcessor::processFile(const QString &filePath, bool)
{
    return guarded("MTDataProcessor", [&] {
        return processTowerFile(filePath, layout, QStringLiteral("monkeytowers"), QString());
    });
}
