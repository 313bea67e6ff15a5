#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;
class SummaryFiles;

// One game's summary file of a run, held open while the run lasts. Rows go in whole
// or not at all: a write that fails part way is cut back to where the file ended.
class SummaryFile
{
public:
    ~SummaryFile();

    QString path() const { return m_path; }
    bool isOpen() const;
    // Rows appended by this run.
    int rowCount() const { return m_rowCount; }

    // Appends finished rows (each ending in a line end) in one write. False when they
    // could not be written; the file then holds exactly what it held before.
    bool appendRows(const QString &rows);

private:
    friend class SummaryFiles;
    SummaryFile(SummaryFiles &owner, const QString &path);
    bool open(const QString &columnLine);
    bool writeWhole(const QByteArray &bytes);

    SummaryFiles &m_owner;
    QString m_path;
    std::unique_ptr<QFile> m_file;
    qint64 m_size = 0;
    int m_rowCount = 0;
    // A failed write that could not be cut back leaves a partial row at the end;
    // nothing more may follow it.
    bool m_broken = false;
};

// The summary files of one processing run, one per game, named after the run's
// output folder and start time (and, for other tables of the run, a prefix of their
// own in place of "summary"). A game's file is opened when its first row is due
// and stays open until the run ends; a run that appends to an existing file (one of
// the same second) writes no second column line.
class SummaryFiles
{
public:
    SummaryFiles(const QString &outputFolder, const QDateTime &processTime,
                 const QString &prefix = QStringLiteral("summary"));
    ~SummaryFiles();

    SummaryFiles(const SummaryFiles &) = delete;
    SummaryFiles &operator=(const SummaryFiles &) = delete;

    // The game's summary file, "<output folder>/summary <game id> <yyyy-MM-dd
    // hh-mm-ss>.csv", open for appending, or none when it cannot be opened
    // (the next call tries again). A file this call creates gets the column line.
    SummaryFile *open(const QString &gameId, const QString &columnLine);

    // The files that received at least one row in this run, in the order opened.
    QStringList filesWithRows() const;

    // Closes every file; later calls to open() open them again.
    void close();

    // Test seam: the `nth` write from now on (1 for the next) puts only `bytesKept`
    // bytes of its data into the file and then fails, as a disk that fills up would.
    void failWrite(int nth, qint64 bytesKept);

private:
    friend class SummaryFile;
    qint64 write(QFile &file, const QByteArray &bytes);

    QString m_outputFolder;
    QDateTime m_processTime;
    QString m_stamp; // the process time as the names write it
    QString m_prefix;
    QHash<QString, SummaryFile *> m_byGame;
    QList<SummaryFile *> m_files;
    int m_writesUntilFailure = 0;
    qint64 m_bytesKept = 0;
};
