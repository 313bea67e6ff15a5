#include "processing/summaryfiles.h"

#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QTextCodec>

SummaryFile::SummaryFile(SummaryFiles &owner, const QString &path) : m_owner(owner), m_path(path) {}

SummaryFile::~SummaryFile() = default;

bool SummaryFile::isOpen() const
{
    return m_file && m_file->isOpen() && !m_broken;
}

bool SummaryFile::open(const QString &columnLine)
{
    qDebug() << "Trying to create file" << m_path;
    m_file = std::make_unique<QFile>(m_path);
    m_broken = false;
    // Unbuffered: each row is one write, whose result is known at once. Never
    // truncate: a file that appears between the test and the opening (another run in
    // the same second) is appended to like any existing one.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (!m_file->exists() && m_file->open(mode | QIODevice::NewOnly)) {
        m_size = 0;
        if (writeWhole(QTextCodec::codecForLocale()->fromUnicode(columnLine) + '\n'))
            return true;
        // A file without its column line must not take rows: take it away, so that the
        // next file of this game starts it afresh.
        m_file->close();
        m_file->remove();
        m_file.reset();
        return false;
    }
    if (m_file->exists() && m_file->open(mode | QIODevice::Append)) {
        m_size = m_file->size();
        return true;
    }
    m_file.reset();
    return false;
}

bool SummaryFile::writeWhole(const QByteArray &bytes)
{
    if (!isOpen())
        return false;
    const qint64 written = m_owner.write(*m_file, bytes);
    if (written == bytes.size()) {
        m_size += written;
        return true;
    }
    if (written > 0 && !m_file->resize(m_size)) {
        qDebug() << "SummaryFile: cannot cut back a partial row in" << m_path
                 << m_file->errorString();
        m_broken = true;
    }
    return false;
}

bool SummaryFile::appendRows(const QString &rows)
{
    if (!writeWhole(QTextCodec::codecForLocale()->fromUnicode(rows)))
        return false;
    m_rowCount += rows.count(QLatin1Char('\n'));
    return true;
}

SummaryFiles::SummaryFiles(const QString &outputFolder, const QDateTime &processTime,
                           const QString &prefix)
    : m_outputFolder(outputFolder), m_processTime(processTime),
      m_stamp(QLocale::c().toString(processTime, QStringLiteral("yyyy-MM-dd hh-mm-ss"))),
      m_prefix(prefix)
{
}

SummaryFiles::~SummaryFiles()
{
    qDeleteAll(m_files);
}

SummaryFile *SummaryFiles::open(const QString &gameId, const QString &columnLine)
{
    SummaryFile *file = m_byGame.value(gameId);
    if (!file) {
        file = new SummaryFile(
            *this,
            QStringLiteral("%1/%2 %3 %4.csv").arg(m_outputFolder, m_prefix, gameId, m_stamp));
        m_byGame.insert(gameId, file);
        m_files.append(file);
    }
    if (file->m_broken)
        return nullptr;
    if (file->isOpen() || file->open(columnLine))
        return file;
    return nullptr;
}

QStringList SummaryFiles::filesWithRows() const
{
    QStringList paths;
    for (const SummaryFile *file : m_files) {
        if (file->rowCount() > 0)
            paths.append(file->path());
    }
    return paths;
}

void SummaryFiles::close()
{
    for (SummaryFile *file : qAsConst(m_files)) {
        if (file->m_file)
            file->m_file->close();
    }
}

void SummaryFiles::failWrite(int nth, qint64 bytesKept)
{
    m_writesUntilFailure = nth;
    m_bytesKept = bytesKept;
}

qint64 SummaryFiles::write(QFile &file, const QByteArray &bytes)
{
    if (m_writesUntilFailure > 0 && --m_writesUntilFailure == 0) {
        const qint64 kept = qBound(qint64(0), m_bytesKept, qint64(bytes.size()) - 1);
        return kept > 0 ? file.write(bytes.constData(), kept) : -1;
    }
    return file.write(bytes);
}
