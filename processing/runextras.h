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

class TrialTables;
struct WriteFault;

// What a processing run may write besides its summary files: a PDF report per
// participant and a per-trial table per game. Only files that gave their summary rows
// are added, so a file that failed is in neither.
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

    // Adds a file that gave its summary rows; false with `failure` filled when it could
    // not be read again or its per-trial rows could not be written.
    bool add(const QString &path, const QString &gameId, Failure *failure);

    // The reports finish() will write: one per participant added.
    int reportCount() const { return m_sections.size(); }

    // Writes the participant reports, one after another, and gives the tables their
    // final names. `between` runs after each report with the number written so far;
    // when it returns false the rest is left unwritten and nothing more is touched.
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

private:
    Options m_options;
    QString m_outputFolder;
    QDateTime m_processTime;
    std::unique_ptr<TrialTables> m_tables;
    // Per participant, each file's section with the file's header (records dropped).
    QMap<int, QList<QPair<GameRun, ReportSection>>> m_sections;
    QStringList m_files;
    WriteFault *m_fault = nullptr;
    QHash<QString, SessionRecord> m_sessionRecords;
};
