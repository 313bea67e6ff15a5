#pragma once

#include "processing/errors.h"

#include <QByteArray>
#include <QFile>
#include <QString>

class QTextCodec;

// Reads a game data file line by line. Lines may end in LF or CR LF; the line end is
// not part of a line. Unlike a text stream it also tells whether the last line read
// had its line end: the loggers flush every line with its end, so a final line
// without one is a write cut short by a crash or power cut.
class DataFileReader
{
public:
    // No line of a game data file comes near this; a longer one is junk, and
    // refusing it keeps a stray huge file from eating the memory.
    static constexpr int MaxLineLength = 1 << 20;

    DataFileReader();

    // False when the path is not a readable regular file.
    bool open(const QString &path);

    // The next line, decoded with the locale's codec; an empty text at the end. A line
    // longer than MaxLineLength throws `tooLongError`.
    QString readLine(Errors::ErrorCode tooLongError);
    // Reads past the next line without keeping it, however long it is.
    QString readIgnoredLine();

    // True when nothing is left to read, as a text stream's atEnd.
    bool atEnd();
    // Whether the line read last ended with a line end.
    bool lastLineTerminated() const { return m_lastTerminated; }

private:
    enum class LineStatus { Complete, TooLong };
    LineStatus nextLine(QByteArray *line, bool keep);
    bool fill();

    QFile m_file;
    QTextCodec *m_codec = nullptr;
    QByteArray m_buffer;
    int m_pos = 0;
    bool m_eof = false;
    bool m_lastTerminated = false;
};
