/*
 * Replays short text steps on a GameLogger, and sets up a cleared settings store, an empty data
 * folder and a Session for tests that drive a logger directly. The destructor releases the session
 * before it deletes the folder.
 */
#include "loggerscript.h"

#include "logging/gamelogger.h"
#include "logging/gameloggerfunctions.h"
#include "shell/session/settings.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>

void playScript(GameLogger &logger, const QStringList &script)
{
    for (const QString &step : script) {
        const QStringList f = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // value(0) gives an empty kind for a blank step, and that falls through to qFatal.
        const QString kind = f.value(0);
        if (kind == QLatin1String("S")) {
            logger.logStartSection(f.at(1));
        } else if (kind == QLatin1String("P")) {
            // The target flag is true only for the text "1"; any other text is false.
            logger.logPresentStimulus(f.at(1).toLongLong(), f.at(2) == QLatin1String("1"),
                                      f.at(3).toInt(), f.at(4));
        } else if (kind == QLatin1String("R")) {
            // A touch has no key, so it is logged with the key -1.
            logger.logResponse(f.at(1).toLongLong(), -1);
        } else if (kind == QLatin1String("K")) {
            const QString key = f.at(2);
            // B and G map to their Qt key codes; anything else is read as a number, so "K 500 66"
            // logs code 66, and non-numeric text gives 0.
            const int code = key == QLatin1String("B")   ? int(Qt::Key_B)
                             : key == QLatin1String("G") ? int(Qt::Key_G)
                                                         : key.toInt();
            logger.logResponse(f.at(1).toLongLong(), code);
        } else if (kind == QLatin1String("C")) {
            logger.logGameComplete(stringToBool(f.at(1)));
        } else {
            qFatal("unknown script step \"%s\"", qPrintable(step));
        }
    }
}

LoggerSession::LoggerSession(int userId, const QString &folderName)
    : m_dataFolder(QDir::home().filePath(folderName))
{
    // The default settings store is wiped before the data folder is set, so settings from an
    // earlier test cannot leak in.
    QSettings().clear();
    QDir(m_dataFolder).removeRecursively();
    Settings().setDataFolder(m_dataFolder);
    UserInfo user;
    user.userId = userId;
    m_session = std::make_unique<Session>(user, QDateTime::currentDateTime());
}

LoggerSession::~LoggerSession()
{
    // The session is released before the folder it writes into is removed.
    m_session.reset();
    QDir(m_dataFolder).removeRecursively();
}
