#pragma once

#include "processing/summaryfiles.h"
#include "shell/session/runtiming.h"
#include "shell/session/sessionsettings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct GameRun;
struct TrialColumn;
struct TrialRow;

// The per-trial tables of one processing run: one CSV file per game, "trials <game id>
// <yyyy-MM-dd hh-mm-ss>.csv", with one row per trial of every file processed, the
// long table "trials all <stamp>.csv" with the columns every game shares and the game,
// the runs table "runs <stamp>.csv" with the summary measures of every file (RunsTable),
// "codebook <stamp>.csv", which describes every column of every table written, and
// "datapackage.json", which describes every table of the folder for loaders and
// validators (DataPackage).
// Each row stands alone: the file, the participant, the run's version, ending, recorded
// settings and timing, the trial's place in the run, then the record's own columns. A
// value that was not measured is an empty field. Fields that need it are quoted, so
// that the tables read as they are into R or pandas. The columns are those of
// TrialColumns, which the codebook describes.
class TrialTables
{
public:
    TrialTables(const QString &outputFolder, const QDateTime &processTime,
                WriteFault *fault = nullptr);

    // Appends the rows of one file to its game's table, to the long table and, from
    // `summaryRows` (the file's rows as its summary file has them), to the runs table,
    // each in one write; false when a table could not be opened or written (that table
    // then holds what it held before). `settings` and `timing`: those the run's session
    // folder records for it, if any.
    bool append(const GameRun &run, const std::optional<SessionSettings> &settings = {},
                const std::optional<RunTiming> &timing = {},
                const QString &summaryRows = QString());

    // Why the last append failed: the folder and the system's reason.
    QString errorString() const { return m_error; }

    // The tables that received rows and took their final names, in the order opened,
    // then the runs table, the codebook and the data package.
    QStringList files() const;
    // Gives the tables their final names and writes the codebook and the data package;
    // returns the files that could not be finished.
    QList<SummaryFiles::Failure> close();
    void discard();

    // A table's column line: a game id, or TrialColumns::allTable().
    static QString columnLine(const QString &table);
    // The run's rows in `table`, each ending in a line end.
    static QString rows(const GameRun &run, const std::optional<SessionSettings> &settings = {},
                        const std::optional<RunTiming> &timing = {},
                        const QString &table = QString());
    // The codebook of the tables named (game ids, TrialColumns::allTable()): one line per
    // column of each, headed by its own column line.
    static QString codebook(const QStringList &tables);
    // "codebook <yyyy-MM-dd hh-mm-ss>.csv"
    static QString codebookFileName(const QDateTime &processTime);
    // A field as CSV writes it: a formula-like value marked as text (cellValue), then
    // quoted, with doubled quotes, when it holds a comma, a quote or a line break.
    static QString csvField(const QString &value);
    // One row of a table with `columns`, its fields as csvField() writes them, ending in
    // a line end.
    static QString csvLine(const TrialRow &row, const QList<TrialColumn> &columns);

private:
    SummaryFile *appendTo(const QString &table, const QString &rows);
    bool appendRuns(const QString &rows);

    SummaryFiles m_files;
    QString m_outputFolder;
    QDateTime m_processTime;
    WriteFault *m_fault = nullptr;
    QStringList m_tables; // the tables rows went to, in the order opened
    QString m_codebook;   // the codebook's path once written
    std::unique_ptr<OutputFile> m_runs;
    bool m_runsHaveRows = false;
    QString m_runsPath; // the runs table's path once it has its final name
    QString m_package;  // the data package's path once written
    QString m_error;
};
