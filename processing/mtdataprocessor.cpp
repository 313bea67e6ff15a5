/*
 * Monkey Towers summaries: the shared tower processing in the layout without first-move time,
 * written to the "monkeytowers" summary file. columnLine() uses the same layout, so the header
 * matches the rows.
 */
#include "processing/mtdataprocessor.h"

#include <QCoreApplication>

namespace {
constexpr TowerRecord::Layout layout = TowerRecord::Layout::WithoutFirstMoveTime;
}

QString MTDataProcessor::columnLine()
{
    return commonColumns() + towerColumns(layout);
}

bool MTDataProcessor::process(DataFileReader &reader, Output)
{
    return processTowerFile(reader, layout, QStringLiteral("monkeytowers"),
                            QCoreApplication::translate("MTDataProcessor", "No data in file"));
}
