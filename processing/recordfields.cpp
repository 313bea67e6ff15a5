/*
 * Splits a record line at its commas once, then converts single fields on request, throwing
 * Errors::DataError for a wrong field count or a number that does not read.
 */
#include "processing/recordfields.h"

#include "logging/gameloggerfunctions.h"
#include "processing/errors.h"

RecordFields::RecordFields(const QString &line, int count)
    : m_fields(line.splitRef(QLatin1Char(',')))
{
    // A trailing comma adds an empty last field and so changes the count.
    if (m_fields.size() != count)
        throw Errors::DataError;
}

int RecordFields::toInt(int index) const
{
    bool ok = false;
    const int value = m_fields.at(index).toInt(&ok, 10);
    if (!ok)
        throw Errors::DataError;
    return value;
}

qint64 RecordFields::toLongLong(int index) const
{
    bool ok = false;
    const qint64 value = m_fields.at(index).toLongLong(&ok, 10);
    if (!ok)
        throw Errors::DataError;
    return value;
}

bool RecordFields::toBool(int index) const
{
    // Never throws: any text other than the one stringToBool accepts reads as false.
    return stringToBool(m_fields.at(index).toString());
}
