#include "processing/datarecord.h"

#include "logging/gameloggerfunctions.h"
#include "processing/errors.h"

#include <QVector>

DataRecord parseDataRecord(const QString &line)
{
    const QVector<QStringRef> parts = line.splitRef(QLatin1Char(','));
    if (parts.size() != 7)
        throw Errors::DataError;

    DataRecord record;
    bool ok = false;
    record.gameTime = parts.at(0).toLongLong(&ok, 10);
    if (!ok)
        throw Errors::DataError;
    record.item = parts.at(1).toInt(&ok, 10);
    if (!ok)
        throw Errors::DataError;
    record.stimulus = parts.at(2).toString();
    record.isTarget = stringToBool(parts.at(3).toString());
    record.responded = stringToBool(parts.at(4).toString());
    record.responseType = parts.at(5).toString();
    if (record.responded) {
        record.responseTime = parts.at(6).toInt(&ok, 10);
        if (!ok)
            throw Errors::DataError;
    }
    return record;
}
