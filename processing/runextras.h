#pragma once

#include "processing/gamerun.h"
#include "processing/reportmodel.h"
#include "processing/sessionrecord.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class TrialTables;
struct WriteFault;

// What a processing run may write besides its summary files: a PDF report per
// participant and a per-trial table per game. Only files that gave their summary rows
// are added, so a file that failed is in neither; the report of its participant lists
// it with the reason.
class RunExtras
{
public:
    struct Options
    {
        bool reports = false;
        bool trialTables = false;
    };

    // Something the run could not write: a file left out, or a report.
    struct Failure
    {
        QString fileName;
        QString message;
    };

    RunExtras(const Options &options, const QString &outputFolder, const QDateTime &processTime,
              WriteFault *fault = nullptr);
    ~RunExtras();

    // Adds a file that gave its summary rows (`summaryRows`, as the summary file has
    // them); false with `failure` filled when it could not be read again or its per-trial
    // rows could not be written.
    bool add(const QString &path, const QString &gameId, Failure *failure,
             const QString &summaryRows = QString());

    // A file of the run that gave no summary rows, with the processing error message.
    // It is listed in the report of its participant (from the file's header, else the
    // "UID-<id>" of its name); `path` may be empty for a file that cannot be opened by
    // name. A file whose participant cannot be known is left out.
    void addFailed(const QString &path, const QString &fileName, const QString &reason);
    // The participant of a failed file, as addFailed finds it; false when unknown.
    static bool participantOf(const QString &path, const QString &fileName, int *userId);

    // The threads that draw the reports; 0, the default, one per core.
    void setReportThreads(int threads) { m_reportThreads = threads; }

    // The folder that the tables name each file's path from.
    void setSourceFolder(const QString &folder) { m_sourceFolder = folder; }

    // The reports finish() will write: one per participant added or with a failed file.
    int reportCount() const { return participants().size(); }

    // Writes the participant reports, drawn side by side on the threads given (each
    // report is independent; the files and their bytes are those of one thread), and
    // gives the tables their final names. `between` runs on the calling thread after
    // each report, in report order, with the number written so far; when it returns
    // false the reports not yet begun are left unwritten and nothing more is touched.
    // A write fault injected for a test counts writes in order: the reports are then
    // drawn one at a time.
    QList<Failure> finish(const std::function<bool(int)> &between = {});
    // Removes the tables of a run that is stopped: none takes its final name.
    void discard();

    // The reports and tables written, reports first (after a finish() cut short, the
    // reports written until then).
    QStringList files() const { return m_files; }

    // "report UID-<id> <yyyy-MM-dd hh-mm-ss>.pdf"
    static QString reportFileName(int userId, const QDateTime &processTime);

    // The settings record of the session folder holding the data file at `path`, read
    // once per folder.
    const SessionRecord &sessionRecord(const QString &path);
    // The session settings records found damaged since the last call (the record's
    // path and why), once per folder.
    QList<Failure> takeRecordFailures() { return std::exchange(m_recordFailures, {}); }

private:
    // The participants with a report, in id order.
    QList<int> participants() const;

    Options m_options;
    QString m_outputFolder;
    QDateTime m_processTime;
    std::unique_ptr<TrialTables> m_tables;
    // Per participant, each file's section with the file's header (records dropped).
    QMap<int, QList<QPair<GameRun, ReportSection>>> m_sections;
    // Per participant, the files that failed, for the reports of those with sections.
    QMap<int, QList<FailedFile>> m_failed;
    QStringList m_files;
    WriteFault *m_fault = nullptr;
    QHash<QString, SessionRecord> m_sessionRecords;
    QList<Failure> m_recordFailures;
    QString m_sourceFolder;
    int m_reportThreads = 0;
};
