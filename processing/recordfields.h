#pragma once

#include <QString>
#include <QStringRef>
#include <QVector>
#include <QtGlobal>

// The comma-separated fields of one record line, read by position. Every processor
// parses its records through this, so a field count or a number that does not read
// fails the same way in every game: Errors::DataError.
class RecordFields
{
public:
    // Throws DataError unless the line has exactly `count` fields (empty ones count).
    RecordFields(const QString &line, int count);

    // A decimal number; throws DataError for anything else or a value out of range.
    int toInt(int index) const;
    qint64 toLongLong(int index) const;
    // The field as written.
    QString text(int index) const { return m_fields.at(index).toString(); }
    // As stringToBool: only the exact text "true" reads as true.
    bool toBool(int index) const;

private:
    QVector<QStringRef> m_fields;
};
