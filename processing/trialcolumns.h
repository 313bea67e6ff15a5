#pragma once

#include "shell/session/runtiming.h"
#include "shell/session/sessionsettings.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct GameRun;
struct GameRunRecord;

// One row of a per-trial table before it is written: a record of a run with the
// positions that let it stand alone.
struct TrialRow
{
    const GameRun *run = nullptr;
    const GameRunRecord *record = nullptr;
    const std::optional<SessionSettings> *settings = nullptr;
    const std::optional<RunTiming> *timing = nullptr;
    const QHash<QString, int> *fieldIndex = nullptr;
    QStringList fields; // the record's own fields

    int trialIndex = 0;  // from 1, among the run's rows
    int taskIndex = 0;   // Jack in the Box: from 1
    int trialInTask = 0; // Jack in the Box: from 1
    int puzzle = 0;      // tower games: the record's place in the puzzle list, from 1
    // Jack in the Box: whether the found time is above the run's outlier limit; empty
    // when not judged (a trial of an unfinished task, or too few found times).
    std::optional<bool> outlier;
    // The runs table: a measure of the run's summary and its value as the summary file
    // writes it.
    QString measure;
    QString measureValue;

    // The record's field under the data file's column `column`; empty when it has none.
    QString field(const QString &column) const;
};

// A run's rows: every record line except a tower puzzle the game wrote without playing.
struct TrialRun
{
    TrialRun(const GameRun &run, const std::optional<SessionSettings> &settings,
             const std::optional<RunTiming> &timing = {});
    TrialRun(const TrialRun &) = delete;
    TrialRun &operator=(const TrialRun &) = delete;

    const GameRun &run;
    std::optional<SessionSettings> settings;
    std::optional<RunTiming> timing;
    QHash<QString, int> fieldIndex;
    QList<TrialRow> rows;
};

// A column of a per-trial table: its name and how it reads, as the codebook says it,
// and how its value is taken from a row. Tables and codebook both come from here.
struct TrialColumn
{
    QString name;
    QString type;    // integer, number, boolean, text, date, date-time
    QString unit;    // ms, px, Hz, or empty
    QString allowed; // the values it can take, or their form
    bool mayBeMissing = false;
    QString meaning;
    // The value, unquoted; empty for a missing value.
    std::function<QString(const TrialRow &)> value;
    // True when `allowed` lists, "; " between them, every value the column ever holds.
    bool closed = false;

    // The values a closed column holds; empty for any other.
    QStringList allowedValues() const;
};

namespace TrialColumns {

// The table of every game's rows, "trials all <stamp>.csv".
QString allTable();
// The table of the runs' summary measures, "runs <stamp>.csv".
QString runsTable();
// The columns of the codebook itself.
QList<TrialColumn> codebookColumns();
// The columns of a table: a game id, allTable() for the columns every game shares,
// headed by the game, or runsTable().
QList<TrialColumn> forTable(const QString &table);
// A column that may be missing is an empty field; the codebook calls it so.
QString missingValue();

} // namespace TrialColumns
