#pragma once

#include "processing/chosenfiles.h"
#include "processing/processbatch.h"
#include "shell/screencontroller.h"

#include <QString>
#include <QStringList>

// Behind the Process Data screen: the files the screen has chosen, and the batch that
// processes them, whose state and outcome it shows.
class ProcessDataController : public ScreenController
{
    Q_OBJECT
    Q_PROPERTY(bool processing READ processing NOTIFY processingChanged)
    Q_PROPERTY(int percentComplete READ percentComplete NOTIFY percentCompleteChanged)
    Q_PROPERTY(QString processLog READ processLog NOTIFY processLogChanged)
    // The files the screen has chosen to process.
    Q_PROPERTY(ChosenFiles *chosenFiles READ chosenFiles CONSTANT)
    // The outcome of the current or last run, for the screen to show once it is over.
    Q_PROPERTY(QString outputFolder READ outputFolder NOTIFY outputFolderChanged)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY doneCountChanged)
    Q_PROPERTY(int failedCount READ failedCount NOTIFY failedCountChanged)
    Q_PROPERTY(int duplicateCount READ duplicateCount NOTIFY duplicateCountChanged)
    Q_PROPERTY(QStringList summaryFiles READ summaryFiles NOTIFY summaryFilesChanged)
    // Optional outputs of a run: a PDF report per participant and a per-trial table per
    // game. Off, a run writes its summary files only.
    Q_PROPERTY(bool writeReports READ writeReports WRITE setWriteReports NOTIFY writeReportsChanged)
    Q_PROPERTY(bool writeTrialTables READ writeTrialTables WRITE setWriteTrialTables NOTIFY
                   writeTrialTablesChanged)
    // The reports and per-trial tables the current or last run wrote.
    Q_PROPERTY(QStringList extraFiles READ extraFiles NOTIFY extraFilesChanged)
    // Whether the last run was stopped before its end (and so wrote nothing).
    Q_PROPERTY(bool stopped READ stopped NOTIFY stoppedChanged)

public:
    explicit ProcessDataController(QObject *parent = nullptr);

    ProcessBatch &batch() { return m_batch; }
    static QString outputFolderFor(const QString &outputDir, const QDate &date)
    {
        return ProcessBatch::outputFolderFor(outputDir, date);
    }
    ChosenFiles *chosenFiles() { return &m_chosenFiles; }

    bool processing() const { return m_batch.processing(); }
    int percentComplete() const { return m_batch.percentComplete(); }
    QString processLog() const { return m_batch.processLog(); }
    QString outputFolder() const { return m_batch.outputFolder(); }
    QDateTime processTime() const { return m_batch.processTime(); }
    int doneCount() const { return m_batch.doneCount(); }
    int failedCount() const { return m_batch.failedCount(); }
    int duplicateCount() const { return m_batch.duplicateCount(); }
    QStringList summaryFiles() const { return m_batch.summaryFiles(); }
    bool writeReports() const { return m_batch.writeReports(); }
    void setWriteReports(bool on) { m_batch.setWriteReports(on); }
    bool writeTrialTables() const { return m_batch.writeTrialTables(); }
    void setWriteTrialTables(bool on) { m_batch.setWriteTrialTables(on); }
    QStringList extraFiles() const { return m_batch.extraFiles(); }
    bool stopped() const { return m_batch.stopped(); }

    // See ProcessBatch::processFiles.
    Q_INVOKABLE bool processFiles(const QStringList &files, const QString &outputDir)
    {
        return m_batch.processFiles(files, outputDir);
    }
    // Runs the chosen files, with those of the chosen folders that cannot be processed.
    Q_INVOKABLE bool processChosenFiles(const QString &outputDir);
    Q_INVOKABLE void openOutputFolder();
    // Stops the current run after the file at hand; it then writes nothing.
    Q_INVOKABLE void stop() { m_batch.stop(); }
    // The window wants to close during a run: the screen asks whether to stop it.
    Q_INVOKABLE void askToStop();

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
    void stopAsked();

private:
    ChosenFiles m_chosenFiles;
    ProcessBatch m_batch;
};
