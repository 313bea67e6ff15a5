#include "processing/summaryfiles.h"

#include "processing/processinglog.h"

#include <QLocale>
#include <QTextCodec>

SummaryFile::SummaryFile(const QString &path, WriteFault *fault) : m_file(path, fault) {}

SummaryFile::~SummaryFile() = default;

bool SummaryFile::open(const QString &columnLine)
{
    qCDebug(lcProcessing) << "Trying to create file" << m_file.path();
    m_rowCount = 0;
    // A file of the same name is there already when another run of the same second
    // finished first: this run's rows follow its rows.
    if (!m_file.open(true))
        return false;
    if (m_file.existed())
        return true;
    if (m_file.write(QTextCodec::codecForLocale()->fromUnicode(columnLine) + '\n'))
        return true;
    // A file without its column line must not take rows: the next file of this game
    // starts it afresh.
    m_file.discard();
    return false;
}

bool SummaryFile::appendRows(const QString &rows)
{
    if (!m_file.write(QTextCodec::codecForLocale()->fromUnicode(rows)))
        return false;
    m_rowCount += rows.count(QLatin1Char('\n'));
    return true;
}

SummaryFiles::SummaryFiles(const QString &outputFolder, const QDateTime &processTime,
                           const QString &prefix)
    : m_outputFolder(outputFolder),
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
            QStringLiteral("%1/%2 %3 %4.csv").arg(m_outputFolder, m_prefix, gameId, m_stamp),
            m_fault);
        m_byGame.insert(gameId, file);
        m_files.append(file);
    }
    if (file->isOpen())
        return file;
    // A file that broke (a partial row that could not be cut back) is not opened again:
    // that would throw away the rows it holds.
    if (file->rowCount() == 0 && file->open(columnLine))
        return file;
    m_openError = QStringLiteral("%1: %2").arg(m_outputFolder, file->errorString());
    return nullptr;
}

QStringList SummaryFiles::filesWithRows() const
{
    return m_finished;
}

QList<SummaryFiles::Failure> SummaryFiles::close()
{
    QList<Failure> failures;
    for (SummaryFile *file : qAsConst(m_files)) {
        if (file->rowCount() == 0) {
            file->m_file.discard();
            continue;
        }
        if (!file->m_file.commit())
            failures.append({file->path(), file->m_file.errorString()});
        else if (!m_finished.contains(file->path()))
            m_finished.append(file->path());
        file->m_rowCount = 0;
    }
    return failures;
}

void SummaryFiles::discard()
{
    for (SummaryFile *file : qAsConst(m_files)) {
        file->m_file.discard();
        file->m_rowCount = 0;
    }
}

void SummaryFiles::failWrite(int nth, qint64 bytesKept)
{
    m_fault->writesUntilFailure = nth;
    m_fault->bytesKept = bytesKept;
}
