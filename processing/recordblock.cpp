/*
 * Hands out record lines one at a time from a DataFileReader. At the end it records whether the
 * block stopped at a "Game Complete" line and whether that line's value was valid.
 */
#include "processing/recordblock.h"

#include "logging/gameloggerfunctions.h"

#include <QVector>

bool RecordBlock::isGameCompleteLine(const QString &line)
{
    return line.startsWith(QLatin1String("Game Complete"));
}

bool RecordBlock::next(QString *line)
{
    // Once the block has ended, later calls return false without reading further.
    if (m_done)
        return false;
    if (m_reader.atEnd()) {
        m_done = true;
        return false;
    }
    *line = m_reader.readLine(Errors::DataError);
    if (isGameCompleteLine(*line)) {
        m_done = true;
        m_reachedGameComplete = true;
        const QVector<QStringRef> parts = line->splitRef(QLatin1Char(','));
        // The line needs exactly two comma-separated fields: "Game Complete,true" is a valid end,
        // while "Game Complete,true,x" or "Game Complete" alone is not.
        m_validEnd = parts.size() == 2 && stringToBool(parts.at(1).toString());
        return false;
    }
    if (m_reader.atEnd() && (!m_reader.lastLineTerminated() || line->isEmpty())) {
        m_done = true;
        return false;
    }
    return true;
}
