#include "processing/runextras.h"

#include "processing/errors.h"
#include "processing/reportwriter.h"
#include "processing/trialtables.h"

#include <QCoreApplication>
#include <QLocale>

RunExtras::RunExtras(const Options &options, const QString &outputFolder,
                     const QDateTime &processTime)
    : m_options(options), m_outputFolder(outputFolder), m_processTime(processTime)
{
    if (m_options.trialTables)
        m_tables = std::make_unique<TrialTables>(outputFolder, processTime);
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
    if (m_tables && !m_tables->append(run)) {
        failure->message =
            QCoreApplication::translate("RunExtras", "Error writing per-trial table.");
        return false;
    }
    if (m_options.reports) {
        run.records.clear(); // the section holds what the report needs
        m_sections[run.header.user.userId].append({run, section});
    }
    return true;
}

QList<RunExtras::Failure> RunExtras::finish(const std::function<bool()> &between)
{
    QList<Failure> failures;
    QStringList reports;
    for (auto it = m_sections.cbegin(); it != m_sections.cend(); ++it) {
        const QString name = reportFileName(it.key(), m_processTime);
        const QString path = m_outputFolder + QLatin1Char('/') + name;
        QString error;
        if (ReportWriter::write(ReportModel::participantReport(it.value()), path, &error))
            reports.append(path);
        else
            failures.append({name, QCoreApplication::translate(
                                       "RunExtras", "Error writing participant report: %1")
                                       .arg(error)});
        if (between && !between())
            return failures;
    }
    m_sections.clear();
    m_files = reports;
    if (m_tables) {
        m_tables->close();
        m_files += m_tables->files();
    }
    return failures;
}
