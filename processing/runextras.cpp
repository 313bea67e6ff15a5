#include "processing/runextras.h"

#include "processing/errors.h"
#include "processing/reportwriter.h"
#include "processing/trialtables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

RunExtras::RunExtras(const Options &options, const QString &outputFolder,
                     const QDateTime &processTime, WriteFault *fault)
    : m_options(options), m_outputFolder(outputFolder), m_processTime(processTime), m_fault(fault)
{
    if (m_options.trialTables)
        m_tables = std::make_unique<TrialTables>(outputFolder, processTime, fault);
}

RunExtras::~RunExtras() = default;

QString RunExtras::reportFileName(int userId, const QDateTime &processTime)
{
    return QStringLiteral("report UID-%1 %2.pdf")
        .arg(userId)
        .arg(QLocale::c().toString(processTime, QStringLiteral("yyyy-MM-dd hh-mm-ss")));
}

bool RunExtras::add(const QString &path, const QString &gameId, Failure *failure)
{
    GameRun run;
    ReportSection section;
    try {
        run = GameRun::read(path, gameId);
        if (m_options.reports)
            section = ReportModel::section(run);
    } catch (Errors::ErrorCode code) {
        // The file was read a moment ago; it has changed since.
        failure->message = Errors::errorMessages().value(code);
        return false;
    }
    const bool tableWritten =
        !m_tables || m_tables->append(run, sessionRecord(path).settingsFor(run));
    if (!tableWritten)
        failure->message =
            QCoreApplication::translate("RunExtras", "Error writing per-trial table: %1")
                .arg(m_tables->errorString());
    // The report does not depend on the table: it still has the file's section.
    if (m_options.reports) {
        run.records.clear(); // the section holds what the report needs
        m_sections[run.header.user.userId].append({run, section});
    }
    return tableWritten;
}

const SessionRecord &RunExtras::sessionRecord(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    auto it = m_sessionRecords.find(folder);
    if (it == m_sessionRecords.end())
        it = m_sessionRecords.insert(folder, SessionRecord::read(folder));
    return it.value();
}

QList<RunExtras::Failure> RunExtras::finish(const std::function<bool(int)> &between)
{
    QList<Failure> failures;
    QStringList reports;
    int written = 0;
    for (auto it = m_sections.cbegin(); it != m_sections.cend(); ++it) {
        const QString name = reportFileName(it.key(), m_processTime);
        const QString path = m_outputFolder + QLatin1Char('/') + name;
        QString error;
        if (ReportWriter::write(ReportModel::participantReport(it.value()), path, &error, m_fault))
            reports.append(path);
        else
            failures.append({name, QCoreApplication::translate(
                                       "RunExtras", "Error writing participant report: %1")
                                       .arg(error)});
        if (between && !between(++written)) {
            m_files = reports;
            return failures;
        }
    }
    m_sections.clear();
    m_files = reports;
    if (m_tables) {
        const QList<SummaryFiles::Failure> tableFailures = m_tables->close();
        for (const SummaryFiles::Failure &failure : tableFailures)
            failures.append(
                {QFileInfo(failure.path).fileName(),
                 QCoreApplication::translate("RunExtras", "Error writing per-trial table: %1")
                     .arg(failure.reason)});
        m_files += m_tables->files();
    }
    return failures;
}

void RunExtras::discard()
{
    m_sections.clear();
    if (m_tables)
        m_tables->discard();
}
