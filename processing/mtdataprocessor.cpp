#include "processing/mtdataprocessor.h"

namespace {
constexpr TowerRecord::Layout layout = TowerRecord::Layout::WithoutFirstMoveTime;
}

QString MTDataProcessor::columnLine()
{
    return commonColumns() + towerColumns(layout);
}

bool MTDataProcessor::process(DataFileReader &reader, bool)
{
    return processTowerFile(reader, layout, QStringLiteral("monkeytowers"), QString());
}
