#include "processing/datarecord.h"

#include "logging/gameloggerfunctions.h"
#include "processing/errors.h"

#include <QVector>

qint64 recordLongLong(const QStringRef &field)
{
    bool ok = false;
    const qint64 value = field.toLongLong(&ok, 10);
    if (!ok)
        throw Errors::DataError;
    return value;
}

int recordInt(const QStringRef &field)
{
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    if (!ok)
        throw Errors::DataError;
    return value;
}

DataRecord parseDataRecord(const QString &line)
{
    const QVector<QStringRef> parts = line.splitRef(QLatin1Char(','));
    if (parts.size() != 7)
        throw Errors::DataError;

    DataRecord record;
    record.gameTime = recordLongLong(parts.at(0));
    record.item = recordInt(parts.at(1));
    record.stimulus = parts.at(2).toString();
    record.isTarget = stringToBool(parts.at(3).toString());
    record.responded = stringToBool(parts.at(4).toString());
    record.responseType = parts.at(5).toString();
    if (record.responded)
        record.responseTime = recordInt(parts.at(6));
    return record;
}
