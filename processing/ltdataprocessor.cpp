/*
 * Sleepy Squirrels summaries: the shared tower processing in the layout with first-move time,
 * written to the "londontowers" summary file. columnLine() uses the same layout, so the header
 * matches the rows.
 */
#include "processing/ltdataprocessor.h"

namespace {
constexpr TowerRecord::Layout layout = TowerRecord::Layout::WithFirstMoveTime;
}

QString LTDataProcessor::columnLine()
{
    return commonColumns() + towerColumns(layout);
}

bool LTDataProcessor::process(DataFileReader &reader, Output)
{
    return processTowerFile(reader, layout, QStringLiteral("londontowers"),
                            QStringLiteral("No data in file"));
}
