#pragma once

#include "shell/screencontroller.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class GameDataProcessor;

// Behind the Process Data screen (and the command-line processor): runs a batch of
// game data files through their games' processors into the summary files of one run,
// reporting progress and collecting the failures.
class ProcessDataController : public ScreenController
{
    Q_OBJECT
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged)
    Q_PROPERTY(int percentComplete READ percentComplete WRITE setPercentComplete NOTIFY
                   percentCompleteChanged)
    Q_PROPERTY(QString processLog READ processLog WRITE setProcessLog NOTIFY processLogChanged)

public:
    // One file of the last run that gave no row.
    struct Failure
    {
        QString fileName;
        QString message;
        bool processorFound = true;
    };

    explicit ProcessDataController(QObject *parent = nullptr);

    bool processing() const { return m_processing; }
    void setProcessing(bool processing);
    int percentComplete() const { return m_percentComplete; }
    void setPercentComplete(int percent);
    QString processLog() const { return m_processLog; }
    void setProcessLog(const QString &log);

    // Runs one batch; true when every file gave a summary row.
    Q_INVOKABLE bool processFiles(const QStringList &files, const QString &outputDir);
    Q_INVOKABLE void openOutputFolder();

    QString outputFolder() const { return m_outputFolder; }
    QDateTime processTime() const { return m_processTime; }
    QList<Failure> failures() const { return m_failures; }
    // The summary files of the current or last run that exist on disk.
    QStringList summaryFiles() const;

    // "<outputDir>/Processed <MMM d, yyyy>": the runs of one day share it.
    static QString outputFolderFor(const QString &outputDir, const QDate &date);
    // The processor of a file's game, from the first of the four parts of its name;
    // none for any other name.
    std::unique_ptr<GameDataProcessor> processorForFile(const QString &filePath);

signals:
    void processingChanged();
    void percentCompleteChanged();
    void processLogChanged();

private:
    bool m_processing = false;
    int m_percentComplete = 0;
    QString m_processLog;
    QString m_outputFolder;
    QDateTime m_processTime;
    QList<Failure> m_failures;
};
