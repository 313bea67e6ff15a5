#pragma once

#include "processing/outputfile.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class SummaryFiles;

// One game's summary file of a run, held open while the run lasts. Rows go in whole
// or not at all: a write that fails part way is cut back to where the file ended. The
// file is written under a temporary name and takes its final name when the run ends.
class SummaryFile
{
public:
    ~SummaryFile();

    // The final path.
    QString path() const { return m_file.path(); }
    bool isOpen() const { return m_file.isOpen(); }
    // Rows appended by this run.
    int rowCount() const { return m_rowCount; }
    // Why the last open or write failed, as the system says it.
    QString errorString() const { return m_file.errorString(); }

    // Appends finished rows (each ending in a line end) in one write. False when they
    // could not be written; the file then holds exactly what it held before.
    bool appendRows(const QString &rows);

private:
    friend class SummaryFiles;
    SummaryFile(const QString &path, WriteFault *fault);
    bool open(const QString &columnLine);

    OutputFile m_file;
    int m_rowCount = 0;
};

// The summary files of one processing run, one per game, named after the run's
// output folder and start time (and, for other tables of the run, a prefix of their
// own in place of "summary"). A game's file is opened when its first row is due
// and stays open until the run ends; a run that appends to an existing file (one of
// the same second) writes no second column line.
class SummaryFiles
{
public:
    // A file that could not be given its final name.
    struct Failure
    {
        QString path;
        QString reason;
    };

    SummaryFiles(const QString &outputFolder, const QDateTime &processTime,
                 const QString &prefix = QStringLiteral("summary"));
    ~SummaryFiles();

    SummaryFiles(const SummaryFiles &) = delete;
    SummaryFiles &operator=(const SummaryFiles &) = delete;

    // The game's summary file, "<output folder>/summary <game id> <yyyy-MM-dd
    // hh-mm-ss>.csv", open for appending, or none when it cannot be opened
    // (the next call tries again). A file this call creates gets the column line.
    SummaryFile *open(const QString &gameId, const QString &columnLine);
    // Why the last open() failed: the folder and the system's reason.
    QString openError() const { return m_openError; }

    // The files that received at least one row in this run and took their final name,
    // in the order opened.
    QStringList filesWithRows() const;

    // Gives every file that received rows its final name and removes the others; the
    // files that could not be finished are returned (and have no rows). Later calls to
    // open() start the files again.
    QList<Failure> close();
    // Removes every file of the run still unfinished: nothing of it takes a final name.
    void discard();

    // Test seam: the `nth` write from now on (1 for the next) puts only `bytesKept`
    // bytes of its data into the file and then fails, as a disk that fills up would.
    void failWrite(int nth, qint64 bytesKept);
    // Shares a seam with other files of the run instead.
    void setWriteFault(WriteFault *fault) { m_fault = fault; }

private:
    QString m_outputFolder;
    QString m_stamp; // the process time as the names write it
    QString m_prefix;
    QHash<QString, SummaryFile *> m_byGame;
    QList<SummaryFile *> m_files;
    QStringList m_finished;
    QString m_openError;
    WriteFault m_ownFault;
    WriteFault *m_fault = &m_ownFault;
};
