#include "processing/trialtables.h"

#include "processing/cellvalue.h"
#include "processing/gameregistry.h"
#include "processing/gamerun.h"
#include "processing/outputfile.h"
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
    if (fault)
        m_files.setWriteFault(fault);
}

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

QString formatRows(const TrialRun &trials, const QList<TrialColumn> &columns)
{
    QString text;
    for (const TrialRow &row : trials.rows) {
        for (int i = 0; i < columns.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            text += TrialTables::csvField(columns.at(i).value(row));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QString stamp(const QDateTime &processTime)
{
    return QLocale::c().toString(processTime, QStringLiteral("yyyy-MM-dd hh-mm-ss"));
}

// The tables an earlier run of the same second listed in its codebook, where their
// tables are there: that run's rows share the tables of this one.
QStringList tablesOfCodebook(const QString &path, const QString &folder, const QString &stamp)
{
    QFile file(path);
    QStringList tables;
    if (!file.open(QIODevice::ReadOnly))
        return tables;
    const QList<QByteArray> lines = file.read(1 << 22).split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QString table = QString::fromUtf8(lines.at(i).left(lines.at(i).indexOf(',')));
        const bool name =
            !table.isEmpty() && std::all_of(table.cbegin(), table.cend(), [](QChar c) {
                return c >= QLatin1Char('a') && c <= QLatin1Char('z');
            });
        if (name && !tables.contains(table) &&
            QFileInfo::exists(QStringLiteral("%1/trials %2 %3.csv").arg(folder, table, stamp)))
            tables.append(table);
    }
    return tables;
}

} // namespace

QString TrialTables::columnLine(const QString &table)
{
    QStringList names;
    for (const TrialColumn &column : TrialColumns::forTable(table))
        names.append(column.name);
    return names.join(QLatin1Char(','));
}

QString TrialTables::rows(const GameRun &run, const std::optional<SessionSettings> &settings,
                          const std::optional<RunTiming> &timing, const QString &table)
{
    const TrialRun trials(run, settings, timing);
    return formatRows(trials, TrialColumns::forTable(table.isEmpty() ? run.gameId : table));
}

QString TrialTables::codebook(const QStringList &tables)
{
    QString text = QStringLiteral("Table,Column,Type,Unit,Allowed values,Missing value,Meaning\n");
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
    m_error = QFileInfo(file->path()).path() + QStringLiteral(": ") + file->errorString();
    return nullptr;
}

bool TrialTables::append(const GameRun &run, const std::optional<SessionSettings> &settings,
                         const std::optional<RunTiming> &timing)
{
    const TrialRun trials(run, settings, timing);
    for (const QString &table : {run.gameId, TrialColumns::allTable()}) {
        if (!appendTo(table, formatRows(trials, TrialColumns::forTable(table))))
            return false;
    }
    return true;
}

QStringList TrialTables::files() const
{
    QStringList files = m_files.filesWithRows();
    if (!m_codebook.isEmpty())
        files.append(m_codebook);
    return files;
}

QList<SummaryFiles::Failure> TrialTables::close()
{
    QList<SummaryFiles::Failure> failures = m_files.close();
    const QString runStamp = stamp(m_processTime);
    const QStringList written = m_files.filesWithRows();
    const auto tablePath = [&](const QString &table) {
        return QStringLiteral("%1/trials %2 %3.csv").arg(m_outputFolder, table, runStamp);
    };
    QStringList tables;
    for (const QString &table : qAsConst(m_tables)) {
        if (table != TrialColumns::allTable() && written.contains(tablePath(table)))
            tables.append(table);
    }
    if (tables.isEmpty())
        return failures;
    const QString path = m_outputFolder + QLatin1Char('/') + codebookFileName(m_processTime);
    for (const QString &table : tablesOfCodebook(path, m_outputFolder, runStamp)) {
        if (table != TrialColumns::allTable() && !tables.contains(table))
            tables.append(table);
    }
    if (written.contains(tablePath(TrialColumns::allTable())))
        tables.append(TrialColumns::allTable());
    QString error;
    if (OutputFile::writeWhole(path, codebook(tables).toUtf8(), &error, m_fault))
        m_codebook = path;
    else
        failures.append({path, error});
    return failures;
}
