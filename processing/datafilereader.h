#pragma once

#include "processing/errors.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;
class QTextCodec;

// Reads a game data file line by line. Lines may end in LF or CR LF; the line end is
// not part of a line. Unlike a text stream it also tells whether the last line read
// had its line end: the loggers flush every line with its end, so a final line
// without one is a write cut short by a crash or power cut.
//
// Opening costs one open and one status call: a batch reads thousands of files, and
// every extra look at the path shows in its time.
class DataFileReader
{
public:
    // No line of a game data file comes near this; a longer one is junk, and
    // refusing it keeps a stray huge file from eating the memory.
    static constexpr int MaxLineLength = 1 << 20;
    // What one read asks for; lines longer than this are put together across reads.
    static constexpr int ChunkSize = 64 * 1024;

    DataFileReader();
    ~DataFileReader();

    DataFileReader(const DataFileReader &) = delete;
    DataFileReader &operator=(const DataFileReader &) = delete;

    // False when the path is not a readable regular file. A folder, a device or a pipe
    // is refused without blocking.
    bool open(const QString &path);
    bool isOpen() const;

    // Tells two paths to one file apart from two files: the device and inode where the
    // platform has them, else the canonical path. Empty unless open.
    QByteArray identity() const { return m_identity; }
    // A digest of the whole file's bytes, read apart from the lines so that the reading
    // position stays where it is: two files with one digest hold the same run. Empty
    // unless open or when the file cannot be read.
    QByteArray contentDigest();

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
    // Finds the next line in the buffer: its start and length there (valid until the
    // next read).
    LineStatus nextLine(int *start, int *length);
    bool fill();
    qint64 readChunk(char *into, qint64 size);
    void close();

    int m_fd = -1;
    std::unique_ptr<QFile> m_file; // where there is no POSIX descriptor
    QTextCodec *m_codec = nullptr;
    QByteArray m_identity;
    QByteArray m_buffer;
    int m_readSize = ChunkSize; // a small file is read into a buffer of its own size
    int m_pos = 0;
    bool m_eof = false;
    bool m_lastTerminated = false;
};
