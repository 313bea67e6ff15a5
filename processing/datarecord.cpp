/*
 * Maps the seven fields of a record line, by position, onto a DataRecord; ResponseTime is read
 * only after a response and otherwise stays 0.
 */
#include "processing/datarecord.h"

#include "processing/recordfields.h"

DataRecord parseDataRecord(const QString &line)
{
    const RecordFields fields(line, 7);
    DataRecord record;
    record.gameTime = fields.toLongLong(0);
    record.item = fields.toInt(1);
    record.stimulus = fields.text(2);
    record.isTarget = fields.toBool(3);
    record.responded = fields.toBool(4);
    record.responseType = fields.text(5);
    if (record.responded)
        record.responseTime = fields.toInt(6);
    return record;
}
