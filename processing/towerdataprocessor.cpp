/*
 * Reads a tower game's data file and appends one summary row, with the per-puzzle columns and
 * values of the given layout after the common ones.
 */
#include "processing/towerdataprocessor.h"

#include "processing/summaryfiles.h"

bool TowerDataProcessor::processTowerFile(DataFileReader &reader, TowerRecord::Layout layout,
                                          const QString &gameId, const QString &emptyMessage)
{
    const DataFileHeader header = openRecords(reader);
    RecordBlock block(reader);
    const QList<TowerRecord> records =
        block.readAll([layout](const QString &line) { return parseTowerRecord(line, layout); });

    if (records.isEmpty()) {
        setErrorString(emptyMessage);
        return false;
    }

    // Reached only when there are records, so a file without any never opens the summary file.
    appendRows(openSummaryFile(gameId, commonColumns() + towerColumns(layout)),
               commonValues(header) + towerValues(records, layout, block.validEnd()) +
                   QLatin1Char('\n'));
    return true;
}
