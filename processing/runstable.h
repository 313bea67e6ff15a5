#pragma once

#include "shell/session/runtiming.h"
#include "shell/session/sessionsettings.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct GameRun;

// One value of a run's summary rows, named as the summary's column line names it.
struct SummaryMeasure
{
    int task = 0;   // Jack in the Box: the completed task (the summary row), from 1
    int puzzle = 0; // tower games: from 1 for the column group _L0
    QString name;   // the column, without a tower game's _L<n>
    QString value;  // as the summary file has it
};

// The runs table of a processing run, "runs <yyyy-MM-dd hh-mm-ss>.csv": the run's facts
// (file, participant, test time, ending, settings and timing as the per-trial tables
// have them) on every row, then one measure of the run's summary per row. A long table:
// the games' measures differ in number and kind, and a run of Jack in the Box has a
// summary row per task, so no fixed set of wide columns would hold every run.
namespace RunsTable {

// "runs <yyyy-MM-dd hh-mm-ss>.csv"
QString fileName(const QDateTime &processTime);
// The measures of a run's summary `rows` (each ending in a line end) under the game's
// summary `columnLine`; empty values (the groups of puzzles never reached) are left out.
// `perTask`: the game writes one summary row per task.
QList<SummaryMeasure> measures(const QString &columnLine, const QString &rows, bool perTask);
// Every measure name of every game's summary, each once.
QStringList measureNames();
// The run's rows of the runs table, each ending in a line end.
QString rows(const GameRun &run, const std::optional<SessionSettings> &settings,
             const std::optional<RunTiming> &timing, const QString &summaryRows);

} // namespace RunsTable
