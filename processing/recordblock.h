#pragma once

#include "processing/datafilereader.h"

#include <QList>
#include <QString>

// The record lines of a data file after its column line: every line up to the first
// one that begins with "Game Complete", or to the end of the file. A file cut off
// without its "Game Complete" line keeps its last complete record; only a final
// fragment without its line end (the remains of an interrupted write) or a final
// empty line is left out.
class RecordBlock
{
public:
    explicit RecordBlock(DataFileReader &reader) : m_reader(reader) {}

    // The next record line; false once the block has ended. A line longer than any
    // record throws DataError.
    bool next(QString *line);

    // Every record line of the block, parsed by `parse` in file order. `parse` throws
    // DataError for a line that is not a record.
    template<typename Parse> auto readAll(Parse parse) -> QList<decltype(parse(QString()))>
    {
        QList<decltype(parse(QString()))> records;
        QString line;
        while (next(&line))
            records.append(parse(line));
        return records;
    }

    // True only when the block ended at a "Game Complete" line whose one value is "true".
    bool validEnd() const { return m_validEnd; }
    // True when the block ended at a "Game Complete" line, whatever its value.
    bool reachedGameComplete() const { return m_reachedGameComplete; }

    static bool isGameCompleteLine(const QString &line);

private:
    DataFileReader &m_reader;
    bool m_done = false;
    bool m_validEnd = false;
    bool m_reachedGameComplete = false;
};
