#include "processing/mtdataprocessor.h"

#include "processing/recordblock.h"
#include "processing/towerrecord.h"
#include "shell/session.h"

#include <QFile>

namespace {
constexpr TowerRecord::Layout layout = TowerRecord::Layout::WithoutFirstMoveTime;
}

QString MTDataProcessor::columnLine()
{
    return commonColumns() + towerColumns(layout);
}

bool MTDataProcessor::processFile(const QString &filePath, bool)
{
    return guarded("MTDataProcessor", [&] { return process(filePath); });
}

bool MTDataProcessor::process(const QString &filePath)
{
    DataFileReader reader;
    openDataFile(reader, filePath);
    const std::unique_ptr<Session> session = readHeader(reader);
    skipColumnLine(reader);

    QList<TowerRecord> records;
    RecordBlock block(reader);
    QString line;
    while (block.next(&line))
        records.append(parseTowerRecord(line, layout));

    if (records.isEmpty())
        return false;

    std::unique_ptr<QFile> summary = openSummaryFile(QStringLiteral("monkeytowers"), columnLine());
    appendRows(*summary, commonValues(*session) + towerValues(records, layout, block.validEnd()) +
                             QLatin1Char('\n'));
    return true;
}
