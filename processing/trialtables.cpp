#include "processing/trialtables.h"

#include "processing/cellvalue.h"
#include "processing/gameregistry.h"
#include "processing/gamerun.h"
#include "processing/printablename.h"

#include <QFileInfo>
#include <QLocale>

namespace {

// The column between the participant and the record, where the game has one.
QString contextColumn(const QString &gameId)
{
    const GameDescriptor *game = GameRegistry::find(gameId);
    if (game && game->context == GameDescriptor::Context::Condition)
        return QStringLiteral("Condition");
    if (game && game->context == GameDescriptor::Context::Section)
        return QStringLiteral("Section");
    return QString();
}

} // namespace

TrialTables::TrialTables(const QString &outputFolder, const QDateTime &processTime,
                         WriteFault *fault)
    : m_files(outputFolder, processTime, QStringLiteral("trials"))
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

QString TrialTables::columnLine(const QString &gameId)
{
    QStringList columns{QStringLiteral("File"),      QStringLiteral("Participant"),
                        QStringLiteral("Flags"),     QStringLiteral("Date of Birth"),
                        QStringLiteral("Gender"),    QStringLiteral("Handedness"),
                        QStringLiteral("Test Date"), QStringLiteral("Test Time")};
    const QString context = contextColumn(gameId);
    if (!context.isEmpty())
        columns.append(context);
    const GameDescriptor *game = GameRegistry::find(gameId);
    return (columns + (game ? game->recordColumns : QStringList())).join(QLatin1Char(','));
}

QString TrialTables::rows(const GameRun &run)
{
    const QLocale c = QLocale::c();
    const QString date = QStringLiteral("yyyy-MM-dd");
    const UserInfo &user = run.header.user;
    const QChar comma(QLatin1Char(','));
    // The file name escaped as the command line shows it: a name may hold anything.
    const QString common = csvField(printableName(run.fileName)) + comma +
                           QString::number(user.userId) + comma + csvField(user.flags) + comma +
                           c.toString(user.birthDate, date) + comma + csvField(user.gender) +
                           comma + csvField(user.handedness) + comma +
                           c.toString(run.header.testDate, date) + comma + csvField(run.testTime);
    const GameDescriptor *game = GameRegistry::find(run.gameId);
    const bool condition = game && game->context == GameDescriptor::Context::Condition;
    const bool sections = game && game->hasSections();
    QString text;
    for (const GameRunRecord &record : run.records) {
        text += common;
        if (condition)
            text += comma + csvField(run.condition);
        else if (sections)
            text += comma + csvField(record.section);
        // The processors accepted the line, so it has the game's fields; each is
        // quoted on its own where it needs it.
        for (const QStringRef &field : record.line.splitRef(comma))
            text += comma + csvField(field.toString());
        text += QLatin1Char('\n');
    }
    return text;
}

bool TrialTables::append(const GameRun &run)
{
    SummaryFile *file = m_files.open(run.gameId, columnLine(run.gameId));
    if (!file) {
        m_error = m_files.openError();
        return false;
    }
    if (run.records.isEmpty() || file->appendRows(rows(run)))
        return true;
    m_error = QFileInfo(file->path()).path() + QStringLiteral(": ") + file->errorString();
    return false;
}
