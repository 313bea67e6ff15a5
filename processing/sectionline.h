#pragma once

#include "processing/errors.h"
#include "processing/recordblock.h"

#include <QHash>
#include <QList>
#include <QString>

// Section lines ("Section,<name>") split the records of the Go or No Go and Boys and
// Girls games into blocks.
bool isSectionLine(const QString &line);

// The name of a section line; throws Errors::DataError unless the line has exactly
// two comma-separated fields.
QString parseSectionName(const QString &line);

// Reads a record block that starts with a section line into a table from section name
// to that section's records in file order; a repeated name adds to its list. Throws
// DataError when the first line is not a section line or a line does not parse.
template<typename Record>
QHash<QString, QList<Record>> readSections(RecordBlock &block,
                                           Record (*parseRecord)(const QString &))
{
    QHash<QString, QList<Record>> sections;
    QString line;
    if (!block.next(&line) || !isSectionLine(line))
        throw Errors::DataError;
    QString current = parseSectionName(line);
    sections[current];
    while (block.next(&line)) {
        if (isSectionLine(line)) {
            current = parseSectionName(line);
            sections[current];
        } else {
            sections[current].append(parseRecord(line));
        }
    }
    return sections;
}
