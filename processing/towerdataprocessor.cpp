#include "processing/towerdataprocessor.h"

#include "processing/recordblock.h"
#include "shell/session.h"

#include <QFile>

bool TowerDataProcessor::processTowerFile(const QString &filePath, TowerRecord::Layout layout,
                                          const QString &gameId, const QString &emptyMessage)
{
    DataFileReader reader;
    const std::unique_ptr<Session> session = openRecords(reader, filePath);

    QList<TowerRecord> records;
    RecordBlock block(reader);
    QString line;
    while (block.next(&line))
        records.append(parseTowerRecord(line, layout));

    if (records.isEmpty()) {
        setErrorString(emptyMessage);
        return false;
    }

    std::unique_ptr<QFile> summary =
        openSummaryFile(gameId, commonColumns() + towerColumns(layout));
    appendRows(*summary, commonValues(*session) + towerValues(records, layout, block.validEnd()) +
                             QLatin1Char('\n'));
    return true;
}
