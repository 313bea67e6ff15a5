/*
 * Reads a game data file through its own byte buffer. open() sets up a POSIX descriptor on Unix or
 * an unbuffered QFile elsewhere, and fill() appends chunks read through readChunk(). nextLine()
 * then finds each line end in that buffer, so readLine() and readIgnoredLine() decode only the
 * bytes of one line. open() must come before any read; it resets the buffer, position and end
 * flag, so one reader serves file after file. contentDigest() reads the file apart from this
 * buffer and leaves the line position as it was.
 */
#include "processing/datafilereader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

DataFileReader::DataFileReader() : m_codec(QTextCodec::codecForLocale()) {}

DataFileReader::~DataFileReader()
{
    close();
}

void DataFileReader::close()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
    m_fd = -1;
    m_file.reset();
}

bool DataFileReader::open(const QString &path)
{
    close();
    m_identity.clear();
    m_buffer.clear();
    m_pos = 0;
    m_readSize = ChunkSize;
    m_eof = false;
    m_lastTerminated = false;
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // Non-blocking, so that opening a pipe named like a data file does not wait for a
    // writer; the status of the open file then refuses anything but a regular file.
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        // EINTR only means that a signal broke the call, so it is retried; O_CLOEXEC keeps the
        // descriptor out of any child process.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    // One read takes a small file whole, the one after it sees the end.
    m_readSize = int(qBound<qint64>(1024, qint64(status.st_size) + 1, ChunkSize));
    m_identity = QByteArray::number(quint64(status.st_dev)) + ':' +
                 QByteArray::number(quint64(status.st_ino));
    return true;
#else
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    m_file = std::make_unique<QFile>(path);
    // Unbuffered, since fill() keeps its own buffer.
    if (!m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_file.reset();
        return false;
    }
    m_identity = info.canonicalFilePath().toUtf8();
    return true;
#endif
}

bool DataFileReader::isOpen() const
{
    return m_fd >= 0 || m_file;
}

qint64 DataFileReader::readChunk(char *into, qint64 size)
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0) {
        ssize_t got;
        do {
            got = ::read(m_fd, into, size_t(size));
        } while (got < 0 && errno == EINTR);
        return got;
    }
#endif
    return m_file ? m_file->read(into, size) : -1;
}

QByteArray DataFileReader::contentDigest()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
#ifdef Q_OS_UNIX
    if (m_fd >= 0) {
        off_t offset = 0;
        for (;;) {
            ssize_t got;
            do {
                // pread() takes an explicit offset and leaves the descriptor's position alone, so
                // the lines still to be read are not disturbed.
                got = ::pread(m_fd, chunk.data(), size_t(chunk.size()), offset);
            } while (got < 0 && errno == EINTR);
            if (got < 0)
                return QByteArray();
            if (got == 0)
                return hash.result();
            hash.addData(chunk.constData(), int(got));
            offset += got;
        }
    }
#endif
    if (!m_file)
        return QByteArray();
    // A QFile has one position, so it is saved here and restored after hashing; a failed read or
    // seek gives an empty digest.
    const qint64 position = m_file->pos();
    if (!m_file->seek(0))
        return QByteArray();
    qint64 got;
    while ((got = m_file->read(chunk.data(), chunk.size())) > 0)
        hash.addData(chunk.constData(), int(got));
    if (!m_file->seek(position) || got < 0)
        return QByteArray();
    return hash.result();
}

bool DataFileReader::fill()
{
    if (m_eof)
        return false;
    // Dropping the consumed bytes first keeps the buffer no larger than the unread part plus one
    // read.
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    const int old = m_buffer.size();
    m_buffer.resize(old + m_readSize);
    const qint64 got = readChunk(m_buffer.data() + old, m_readSize);
    // Only the first read of a file uses the size-based request set by open().
    m_readSize = ChunkSize;
    // A read error ends the file just as the end does, and the unused space is cut off again.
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
    // Not const: finding the end may mean reading another chunk.
    return !fill();
}

DataFileReader::LineStatus DataFileReader::nextLine(int *start, int *length)
{
    bool tooLong = false;
    int searchFrom = m_pos;
    for (;;) {
        const char *from = m_buffer.constData() + searchFrom;
        const void *newline = std::memchr(from, '\n', size_t(m_buffer.size() - searchFrom));
        if (newline) {
            const int end = int(static_cast<const char *>(newline) - m_buffer.constData());
            if (end - m_pos > MaxLineLength)
                tooLong = true;
            *start = m_pos;
            *length = end - m_pos;
            m_pos = end + 1;
            m_lastTerminated = true;
            break;
        }
        if (m_buffer.size() - m_pos > MaxLineLength) {
            // Past any real line: drop what we have and only look for its end.
            tooLong = true;
            m_pos = m_buffer.size();
        }
        // Bytes already searched are not searched again once the buffer grows.
        searchFrom = m_buffer.size();
        const int keptBefore = m_pos;
        // When no more bytes come, the rest of the buffer is the last line, without a line end; it
        // is empty when nothing was left.
        if (!fill()) {
            *start = m_pos;
            *length = m_buffer.size() - m_pos;
            m_pos = m_buffer.size();
            m_lastTerminated = false;
            break;
        }
        // fill() moves the unread part to the front of the buffer.
        searchFrom -= keptBefore;
    }
    if (tooLong) {
        *length = 0;
        return LineStatus::TooLong;
    }
    // Only the one CR before the end is dropped, so "a\r\n" gives "a"; a last, unterminated "a\r"
    // loses its CR too.
    if (*length > 0 && m_buffer.at(*start + *length - 1) == '\r')
        --*length;
    return LineStatus::Complete;
}

QString DataFileReader::readLine(Errors::ErrorCode tooLongError)
{
    int start = 0;
    int length = 0;
    if (nextLine(&start, &length) == LineStatus::TooLong)
        throw tooLongError;
    return m_codec->toUnicode(m_buffer.constData() + start, length);
}

QString DataFileReader::readIgnoredLine()
{
    int start = 0;
    int length = 0;
    // A too-long line is still consumed up to its end, and it reads as empty instead of throwing.
    if (nextLine(&start, &length) == LineStatus::TooLong)
        return QString();
    return m_codec->toUnicode(m_buffer.constData() + start, length);
}
