/*
 * Writes a run's trials to CSV tables in one output folder, all named by the process time stamp:
 * one table per game, one shared by every game, a runs table of summary measures, then a codebook
 * and a data package. append() builds a TrialRun, formats its rows once per table through
 * appendTo(), which opens the table in m_files with its column line as header, and sends the
 * summary rows to a runs file opened on first use. close() comes after the last append: it
 * finishes the tables, commits the runs file only if it got rows, then writes the codebook and the
 * package from what exists on disk. discard() drops what is not yet committed.
 */
#include "processing/trialtables.h"

#include "processing/cellvalue.h"
#include "processing/datapackage.h"
#include "processing/gameregistry.h"
#include "processing/gamerun.h"
#include "processing/outputfile.h"
#include "processing/runstable.h"
#include "processing/trialcolumns.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

TrialTables::TrialTables(const QString &outputFolder, const QDateTime &processTime,
                         WriteFault *fault)
    : m_files(outputFolder, processTime, QStringLiteral("trials")), m_outputFolder(outputFolder),
      m_processTime(processTime), m_fault(fault)
{
    // The fault goes to the trial files only when given; the runs file and the codebook take
    // m_fault as it is.
    if (fault)
        m_files.setWriteFault(fault);
}

// Values come in column order, each quoted as needed, so columns with values 1, "a,b" and empty
// give `1,"a,b",` and a newline.
QString TrialTables::csvLine(const TrialRow &row, const QList<TrialColumn> &columns)
{
    QString text;
    for (int i = 0; i < columns.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += csvField(columns.at(i).value(row));
    }
    return text + QLatin1Char('\n');
}

// Only a value holding a comma, quote, CR or LF is quoted, with inner quotes doubled: `say "hi"`
// becomes `"say ""hi"""`.
QString TrialTables::csvField(const QString &value)
{
    const QString text = cellValue(value);
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r')) {
            QString quoted = text;
            quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
            return QLatin1Char('"') + quoted + QLatin1Char('"');
        }
    }
    return text;
}

namespace {

// A run with no rows gives an empty string, which appendTo() treats as nothing to append while
// still opening the table.
QString formatRows(const TrialRun &trials, const QList<TrialColumn> &columns)
{
    QString text;
    for (const TrialRow &row : trials.rows)
        text += TrialTables::csvLine(row, columns);
    return text;
}

// The C locale keeps the digits and the format the same on every system, and hyphens stand between
// the time parts.
QString stamp(const QDateTime &processTime)
{
    return QLocale::c().toString(processTime, QStringLiteral("yyyy-MM-dd hh-mm-ss"));
}

// close() and tablesOfCodebook() use this path to check whether a table's file exists under this
// stamp.
QString tableFile(const QString &folder, const QString &table, const QString &stamp)
{
    if (table == TrialColumns::runsTable())
        return QStringLiteral("%1/runs %2.csv").arg(folder, stamp);
    return QStringLiteral("%1/trials %2 %3.csv").arg(folder, table, stamp);
}

// The tables an earlier run of the same second listed in its codebook, where their
// tables are there: that run's rows share the tables of this one.
QStringList tablesOfCodebook(const QString &path, const QString &folder, const QString &stamp)
{
    // A missing or unreadable codebook gives no tables.
    QFile file(path);
    QStringList tables;
    if (!file.open(QIODevice::ReadOnly))
        return tables;
    // Reads at most 1 << 22 bytes (4 MiB) of the codebook.
    const QList<QByteArray> lines = file.read(1 << 22).split('\n');
    // Starts at 1 to skip the header; the table name is the text before the first comma, as
    // codebook() writes it.
    for (int i = 1; i < lines.size(); ++i) {
        const QString table = QString::fromUtf8(lines.at(i).left(lines.at(i).indexOf(',')));
        // Only a name of lowercase ASCII letters counts, so a quoted or otherwise odd first field
        // is skipped.
        const bool name =
            !table.isEmpty() && std::all_of(table.cbegin(), table.cend(), [](QChar c) {
                return c >= QLatin1Char('a') && c <= QLatin1Char('z');
            });
        if (name && !tables.contains(table) && QFileInfo::exists(tableFile(folder, table, stamp)))
            tables.append(table);
    }
    return tables;
}

} // namespace

// Names are joined as they are, without the quoting codebook() applies to them.
QString TrialTables::columnLine(const QString &table)
{
    QStringList names;
    for (const TrialColumn &column : TrialColumns::forTable(table))
        names.append(column.name);
    return names.join(QLatin1Char(','));
}

// An empty table means the run's own game table.
QString TrialTables::rows(const GameRun &run, const std::optional<SessionSettings> &settings,
                          const std::optional<RunTiming> &timing, const QString &table)
{
    const TrialRun trials(run, settings, timing);
    return formatRows(trials, TrialColumns::forTable(table.isEmpty() ? run.gameId : table));
}

// One line per column of each table, in the order given, the table name first so
// tablesOfCodebook() can read it back.
QString TrialTables::codebook(const QStringList &tables)
{
    QStringList names;
    for (const TrialColumn &column : TrialColumns::codebookColumns())
        names.append(csvField(column.name));
    QString text = names.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const QString &table : tables) {
        for (const TrialColumn &column : TrialColumns::forTable(table)) {
            text += QStringList{table,
                                csvField(column.name),
                                column.type,
                                column.unit,
                                csvField(column.allowed),
                                column.mayBeMissing ? TrialColumns::missingValue()
                                                    : QStringLiteral("none"),
                                csvField(column.meaning)}
                        .join(QLatin1Char(',')) +
                    QLatin1Char('\n');
        }
    }
    return text;
}

QString TrialTables::codebookFileName(const QDateTime &processTime)
{
    return QStringLiteral("codebook %1.csv").arg(stamp(processTime));
}

// The table is recorded even with no rows, so close() can weigh it; a failed open or append leaves
// m_error set and gives null.
SummaryFile *TrialTables::appendTo(const QString &table, const QString &rows)
{
    SummaryFile *file = m_files.open(table, columnLine(table));
    if (!file) {
        m_error = m_files.openError();
        return nullptr;
    }
    if (!m_tables.contains(table))
        m_tables.append(table);
    if (rows.isEmpty() || file->appendRows(rows))
        return file;
    // The error names the folder that holds the table, then the file's error.
    m_error = QFileInfo(file->path()).path() + QStringLiteral(": ") + file->errorString();
    return nullptr;
}

// The runs file is opened once and kept; the header is written only when the file did not exist
// before.
bool TrialTables::appendRuns(const QString &rows)
{
    if (!m_runs) {
        m_runs = std::make_unique<OutputFile>(
            m_outputFolder + QLatin1Char('/') + RunsTable::fileName(m_processTime), m_fault);
        // Another run of the same second wrote it first: this run's rows follow its rows.
        if (!m_runs->open(true) ||
            (!m_runs->existed() &&
             !m_runs->write(columnLine(TrialColumns::runsTable()).toUtf8() + '\n'))) {
            m_error = m_outputFolder + QStringLiteral(": ") + m_runs->errorString();
            m_runs->discard();
            // Discarding and resetting lets the next call open it afresh.
            m_runs.reset(); // the next file tries again
            return false;
        }
    }
    if (!m_runs->write(rows.toUtf8())) {
        m_error = m_outputFolder + QStringLiteral(": ") + m_runs->errorString();
        return false;
    }
    // Only a successful write marks the runs file for commit in close().
    m_runsHaveRows = true;
    return true;
}

// The game table comes before the shared one, and the first failure stops the loop, so a failed
// game table leaves the shared table without this run.
bool TrialTables::append(const GameRun &run, const std::optional<SessionSettings> &settings,
                         const std::optional<RunTiming> &timing, const QString &summaryRows)
{
    const TrialRun trials(run, settings, timing);
    for (const QString &table : {run.gameId, TrialColumns::allTable()}) {
        if (!appendTo(table, formatRows(trials, TrialColumns::forTable(table))))
            return false;
    }
    // A run with no summary rows succeeds without touching the runs file.
    const QString runs = RunsTable::rows(run, settings, timing, summaryRows);
    return runs.isEmpty() || appendRuns(runs);
}

// m_tables and paths set by close() are kept.
void TrialTables::discard()
{
    m_files.discard();
    if (m_runs)
        m_runs->discard();
    m_runs.reset();
    m_runsHaveRows = false;
}

QStringList TrialTables::files() const
{
    QStringList files = m_files.filesWithRows();
    for (const QString &path : {m_runsPath, m_codebook, m_package}) {
        if (!path.isEmpty())
            files.append(path);
    }
    return files;
}

// Only the tables closed here, the runs file and a codebook and package that were written count as
// this run's output.
QList<SummaryFiles::Failure> TrialTables::close()
{
    QList<SummaryFiles::Failure> failures = m_files.close();
    const QString runStamp = stamp(m_processTime);
    QStringList written = m_files.filesWithRows();
    if (m_runs) {
        // A runs file opened but never given rows is discarded rather than committed.
        if (!m_runsHaveRows)
            m_runs->discard();
        else if (m_runs->commit())
            m_runsPath = m_runs->path();
        else
            failures.append({m_runs->path(), m_runs->errorString()});
        m_runs.reset();
        m_runsHaveRows = false;
    }
    if (!m_runsPath.isEmpty())
        written.append(m_runsPath);
    const auto tablePath = [&](const QString &table) {
        return tableFile(m_outputFolder, table, runStamp);
    };
    QStringList tables;
    // Game tables that received rows, the shared table left to be added last.
    for (const QString &table : qAsConst(m_tables)) {
        if (table != TrialColumns::allTable() && written.contains(tablePath(table)))
            tables.append(table);
    }
    // With no game table and no runs file written, neither codebook nor package is written.
    if (tables.isEmpty() && m_runsPath.isEmpty())
        return failures;
    const QString path = m_outputFolder + QLatin1Char('/') + codebookFileName(m_processTime);
    // Tables another run of the same second listed stay described, since their rows share these
    // files.
    for (const QString &table : tablesOfCodebook(path, m_outputFolder, runStamp)) {
        if (table != TrialColumns::allTable() && !tables.contains(table))
            tables.append(table);
    }
    // The shared and runs tables go last, and only if their files exist.
    for (const QString &table : {TrialColumns::allTable(), TrialColumns::runsTable()}) {
        if (!tables.contains(table) && QFileInfo::exists(tablePath(table)))
            tables.append(table);
    }
    QString error;
    if (OutputFile::writeWhole(path, codebook(tables).toUtf8(), &error, m_fault))
        m_codebook = path;
    else
        failures.append({path, error});

    // Every table of this run that has its final name, the codebook with them.
    QList<DataPackage::Table> described;
    // The package describes only tables whose file exists, and the codebook only if it was
    // written; it is written even when the codebook failed.
    for (const QString &table : qAsConst(tables)) {
        if (QFileInfo::exists(tablePath(table)))
            described.append({tablePath(table), table});
    }
    if (!m_codebook.isEmpty())
        described.append({m_codebook, DataPackage::codebookTable()});
    const QString package = m_outputFolder + QLatin1Char('/') + DataPackage::fileName();
    if (DataPackage::write(m_outputFolder, described, &error, m_fault))
        m_package = package;
    else
        failures.append({package, error});
    return failures;
}
