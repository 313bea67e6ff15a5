#pragma once

#include "processing/outputfile.h"
#include <QObject>

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class GameDataProcessor;
class QLockFile;
class RunExtras;
class SummaryFiles;

// The processing run behind the Process Data screen and the command-line processor:
// runs a batch of game data files through their games' processors into the summary
// files of one run, reporting progress and collecting the failures.
class ProcessBatch : public QObject
{
    Q_OBJECT

public:
    // One file of the last run that gave no row.
    struct Failure
    {
        QString fileName;
        QString message;
        bool processorFound = true;
    };

    // A path of the last run whose file holds the same bytes as a file already processed
    // in it (a copy, a symbolic or hard link, or one file listed twice); it was not
    // processed again.
    struct Duplicate
    {
        QString fileName;
        QString sameAs;
    };

    // How long the batch may keep the event loop waiting: about a frame.
    static constexpr int EventInterval = 15; // milliseconds
    // The lock file a run holds in its output folder from reading the summary files
    // already there (those of a run of the same second) until its own have their
    // final names; a second run waits for it. Hidden, so no file list shows it.
    static constexpr const char *OutputFolderLockName = ".zuvuzizov-processing.lock";

    explicit ProcessBatch(QObject *parent = nullptr);
    ~ProcessBatch() override;

    bool processing() const { return m_processing; }
    void setProcessing(bool processing);
    int percentComplete() const { return m_percentComplete; }
    void setPercentComplete(int percent);
    QString processLog() const { return m_processLog; }
    void setProcessLog(const QString &log);

    // Runs one batch; true when every file gave a summary row. Each game's summary
    // file stays open for the run. Each file is processed once: a path that leads to a
    // file with the same content as one already processed in the run (a copy, a link,
    // or the file listed twice) is left out and counted among the duplicates.
    bool processFiles(const QStringList &files, const QString &outputDir);
    // The same, with files that were found but cannot be processed (their names are
    // not valid text): each is named in the outcome with its reason.
    bool processFiles(const QStringList &files, const QString &outputDir,
                      const QList<Failure> &notProcessed);
    // Stops the current run after the file at hand. A stopped run writes nothing:
    // its summary files, tables and reports never take their final names.
    void stop();
    bool stopped() const { return m_stopped; }

    // The folder that the tables name each file's path from (the folder given to the
    // command line); empty, the default, takes the deepest folder holding every file of
    // the run.
    void setSourceFolder(const QString &folder) { m_sourceFolder = folder; }
    // The deepest folder that holds every one of the folders (absolute paths).
    static QString commonFolder(const QStringList &folders);

    QString outputFolder() const { return m_outputFolder; }
    QDateTime processTime() const { return m_processTime; }
    // Files of the last run that gave their rows.
    int doneCount() const { return m_doneCount; }
    int failedCount() const { return m_failures.size(); }
    int duplicateCount() const { return m_duplicates.size(); }
    QList<Failure> failures() const { return m_failures; }
    QList<Duplicate> duplicates() const { return m_duplicates; }
    // The summary files that received rows in the current or last run.
    QStringList summaryFiles() const { return m_summaryFileList; }

    bool writeReports() const { return m_writeReports; }
    void setWriteReports(bool on);
    bool writeTrialTables() const { return m_writeTrialTables; }
    void setWriteTrialTables(bool on);
    QStringList extraFiles() const { return m_extraFileList; }
    // What the last run could not add to a report or a per-trial table (the file name,
    // or the report's), each also in the log.
    QList<Failure> extraFailures() const { return m_extraFailures; }

    // Test seam: in the next run, the `nth` write of its outputs (summary files, tables
    // and reports together) puts only `bytesKept` bytes into its file and fails, as a
    // disk that fills up would.
    void injectWriteFault(int nth, qint64 bytesKept);
    // Test seam: runs after each file of a run with the number of files done, where a
    // run may be stopped or killed.
    void setBetweenFiles(std::function<void(int)> hook);

    // "<outputDir>/Processed <MMM d, yyyy>": the runs of one day share it.
    static QString outputFolderFor(const QString &outputDir, const QDate &date);
    // The processor of a file's game, from the first of the four parts of its name;
    // none for any other name.
    std::unique_ptr<GameDataProcessor> processorForFile(const QString &filePath);

signals:
    void processingChanged();
    void percentCompleteChanged();
    void processLogChanged();
    void outputFolderChanged();
    void doneCountChanged();
    void failedCountChanged();
    void duplicateCountChanged();
    void summaryFilesChanged();
    void writeReportsChanged();
    void writeTrialTablesChanged();
    void extraFilesChanged();
    void stoppedChanged();
    // The run waits for another one writing into the same output folder.
    void waitingForOutputFolder(const QString &message);

private:
    void appendToLog(const QString &line);
    void startOutcome(const QString &outputFolder);
    void finishOutcome();
    void stopOutcome();
    bool processOne(const QString &path, QHash<QByteArray, QString> *seen);
    // Waits, letting events run, until no other run writes into the output folder;
    // false when this object went away meanwhile. A stop ends the wait.
    bool lockOutputFolder();
    // Writes the reports; false when the controller went away meanwhile.
    bool finishExtras(double filesShare);

    bool m_processing = false;
    int m_percentComplete = 0;
    QString m_processLog;
    QString m_outputFolder;
    QDateTime m_processTime;
    int m_doneCount = 0;
    QList<Failure> m_failures;
    QList<Duplicate> m_duplicates;
    QStringList m_summaryFileList;
    std::unique_ptr<SummaryFiles> m_summaryFiles;
    bool m_writeReports = false;
    bool m_writeTrialTables = false;
    std::unique_ptr<RunExtras> m_extras;
    QList<Failure> m_extraFailures;
    QStringList m_extraFileList;
    int m_faultyWrite = 0;
    qint64 m_faultyWriteKeeps = 0;
    WriteFault m_writeFault;
    bool m_stopRequested = false;
    bool m_stopped = false;
    std::function<void(int)> m_betweenFiles;
    std::unique_ptr<QLockFile> m_folderLock;
    QString m_sourceFolder;
};
