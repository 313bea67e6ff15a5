#include "processing/datafilereader.h"

#include <QFileInfo>
#include <QTextCodec>

#include <cstring>

namespace {
constexpr int ChunkSize = 64 * 1024;
}

DataFileReader::DataFileReader() : m_codec(QTextCodec::codecForLocale()) {}

bool DataFileReader::open(const QString &path)
{
    m_file.setFileName(path);
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    m_lastTerminated = false;
    // A folder, a device or a pipe is not a data file, and reading a pipe could block.
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    return m_file.open(QIODevice::ReadOnly);
}

bool DataFileReader::fill()
{
    if (m_eof)
        return false;
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    const int old = m_buffer.size();
    m_buffer.resize(old + ChunkSize);
    const qint64 got = m_file.read(m_buffer.data() + old, ChunkSize);
    if (got <= 0) {
        m_buffer.resize(old);
        m_eof = true;
        return false;
    }
    m_buffer.resize(old + int(got));
    return true;
}

bool DataFileReader::atEnd()
{
    if (m_pos < m_buffer.size())
        return false;
    return !fill();
}

DataFileReader::LineStatus DataFileReader::nextLine(QByteArray *line, bool keep)
{
    bool tooLong = false;
    line->clear();
    int searchFrom = m_pos;
    for (;;) {
        const char *start = m_buffer.constData() + searchFrom;
        const void *newline = std::memchr(start, '\n', size_t(m_buffer.size() - searchFrom));
        if (newline) {
            const int end = int(static_cast<const char *>(newline) - m_buffer.constData());
            if (!tooLong && end - m_pos > MaxLineLength)
                tooLong = true;
            if (!tooLong && keep)
                *line = m_buffer.mid(m_pos, end - m_pos);
            m_pos = end + 1;
            m_lastTerminated = true;
            break;
        }
        if (m_buffer.size() - m_pos > MaxLineLength) {
            // Past any real line: drop what we have and only look for its end.
            tooLong = true;
            m_pos = m_buffer.size();
        }
        searchFrom = m_buffer.size();
        const int keptBefore = m_pos;
        if (!fill()) {
            if (!tooLong && keep)
                *line = m_buffer.mid(m_pos);
            m_pos = m_buffer.size();
            m_lastTerminated = false;
            break;
        }
        // fill() moves the unread part to the front of the buffer.
        searchFrom -= keptBefore;
    }
    if (line->endsWith('\r'))
        line->chop(1);
    return tooLong ? LineStatus::TooLong : LineStatus::Complete;
}

QString DataFileReader::readLine(Errors::ErrorCode tooLongError)
{
    QByteArray line;
    if (nextLine(&line, true) == LineStatus::TooLong)
        throw tooLongError;
    return m_codec->toUnicode(line);
}

QString DataFileReader::readIgnoredLine()
{
    QByteArray line;
    if (nextLine(&line, true) == LineStatus::TooLong)
        return QString();
    return m_codec->toUnicode(line);
}
