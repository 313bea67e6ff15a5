/*
 * Turns the summary rows a game wrote for one run into rows of the long runs table, one row per
 * summary value. measures() maps each value to its column name, puzzle and task from the game's
 * column line, continuing tower puzzle groups past the line; rows() then gives each measure the
 * run's facts through TrialTables::csvLine with the runs table's columns.
 */
#include "processing/runstable.h"

#include "processing/gamedataprocessor.h"
#include "processing/gameregistry.h"
#include "processing/gamerun.h"
#include "processing/trialcolumns.h"
#include "processing/trialtables.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The columns every summary row starts with: the participant's, not the run's measures.
int commonCount()
{
    // The number of leading columns every game's line and row share; these are skipped before
    // measures are read.
    return GameDataProcessor::commonColumns().split(QLatin1Char(',')).size();
}

// A tower game's per-puzzle column, "Moves_L3": its name and puzzle (from 1); the
// puzzle is 0 for any other column.
SummaryMeasure named(const QString &column)
{
    static const QRegularExpression group(QStringLiteral("^(.+)_L(\\d+)$"));
    const QRegularExpressionMatch match = group.match(column);
    SummaryMeasure measure;
    measure.name = match.hasMatch() ? match.captured(1) : column;
    // The +1 turns the 0-based suffix into puzzles from 1, e.g. "Moves_L3" gives name "Moves" and
    // puzzle 4, while "ValidEnd" keeps its name with puzzle 0.
    measure.puzzle = match.hasMatch() ? match.captured(2).toInt() + 1 : 0;
    return measure;
}

} // namespace

QString RunsTable::fileName(const QDateTime &processTime)
{
    return QStringLiteral("runs %1.csv")
        .arg(QLocale::c().toString(processTime, QStringLiteral("yyyy-MM-dd hh-mm-ss")));
}

QList<SummaryMeasure> RunsTable::measures(const QString &columnLine, const QString &rows,
                                          bool perTask)
{
    QList<SummaryMeasure> names;
    for (const QString &column : columnLine.split(QLatin1Char(',')).mid(commonCount()))
        names.append(named(column));
    // A tower file with more puzzles than the game has writes longer rows: the groups
    // past the column line continue its numbering, and the last value is still ValidEnd.
    QList<SummaryMeasure> group;
    // `group` holds the names of the first puzzle, the pattern repeated past the line; lastPuzzle
    // is the highest puzzle the line names.
    int lastPuzzle = 0;
    for (const SummaryMeasure &name : qAsConst(names)) {
        if (name.puzzle == 1)
            group.append(name);
        lastPuzzle = qMax(lastPuzzle, name.puzzle);
    }

    QList<SummaryMeasure> measures;
    int task = 0;
    for (const QString &row : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        ++task;
        const QStringList values = row.split(QLatin1Char(',')).mid(commonCount());
        for (int i = 0; i < values.size(); ++i) {
            // A skipped empty value still advances i, so later values keep their positions.
            if (values.at(i).isEmpty())
                continue;
            SummaryMeasure measure;
            // Counts positions from the slot of the line's last column; e.g. names Moves_L0,
            // Time_L0, Moves_L1, Time_L1, ValidEnd and a 7-value row: values 0 to 3 take their
            // names, 4 (extra 0) is Moves puzzle 3, 5 is Time puzzle 3, and 6, the last, is
            // ValidEnd.
            const int extra = i - (names.size() - 1);
            if (i + 1 == values.size() && values.size() > names.size() && !names.isEmpty()) {
                measure = names.last();
            } else if (i < names.size() && (values.size() <= names.size() || extra < 0)) {
                measure = names.at(i);
            } else if (!group.isEmpty()) {
                measure = group.at(extra % group.size());
                measure.puzzle = lastPuzzle + extra / group.size() + 1;
            } else {
                continue; // no column line names it, and no group to continue
            }
            // Tasks count the non-empty rows from 1 and are kept only for games with a row per
            // task.
            measure.task = perTask ? task : 0;
            measure.value = values.at(i);
            measures.append(measure);
        }
    }
    return measures;
}

QStringList RunsTable::measureNames()
{
    QStringList names;
    for (const GameDescriptor &game : GameRegistry::games()) {
        const QStringList columns = game.summaryColumnLine().split(QLatin1Char(','));
        for (const QString &column : columns.mid(commonCount())) {
            const QString name = named(column).name;
            if (!names.contains(name))
                names.append(name);
        }
    }
    return names;
}

QString RunsTable::rows(const GameRun &run, const std::optional<SessionSettings> &settings,
                        const std::optional<RunTiming> &timing, const QString &summaryRows)
{
    const GameDescriptor *game = GameRegistry::find(run.gameId);
    // A game id not in the registry gives no rows.
    if (!game)
        return QString();
    const QList<TrialColumn> columns = TrialColumns::forTable(TrialColumns::runsTable());
    const QHash<QString, int> noFields;
    QString text;
    // Games whose records have a NumBoxes column write a summary row per task, so their measures
    // carry the row's number.
    const bool perTask = game->recordColumns.contains(QLatin1String("NumBoxes"));
    for (const SummaryMeasure &measure :
         measures(game->summaryColumnLine(), summaryRows, perTask)) {
        TrialRow row;
        row.run = &run;
        row.settings = &settings;
        row.timing = &timing;
        row.fieldIndex = &noFields;
        row.taskIndex = measure.task;
        row.puzzle = measure.puzzle;
        row.measure = measure.name;
        row.measureValue = measure.value;
        text += TrialTables::csvLine(row, columns);
    }
    return text;
}
