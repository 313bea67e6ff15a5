#pragma once

#include "shell/session/session.h"

#include <QString>
#include <QStringList>

#include <memory>

class GameLogger;

// Plays shell events on a logger from short lines: "S section", "P time target item
// stimulus" (target 1 or 0 is the screen's flag), "R time" (the child's touch),
// "K time B|G|code" (a researcher key), "C true|false" (the game's end).
void playScript(GameLogger &logger, const QStringList &script);

// A fresh settings store, a data folder of its own under the test's home and a session
// in it, for tests that drive a game logger directly.
class LoggerSession
{
public:
    LoggerSession(int userId, const QString &folderName);
    ~LoggerSession();

    const Session *session() const { return m_session.get(); }
    QString dataFolder() const { return m_dataFolder; }

    // A logger of the game with its data file opened and its frame written.
    template<typename Logger> std::unique_ptr<Logger> startedLogger(const QString &gameId) const
    {
        auto logger = std::make_unique<Logger>(gameId);
        logger->initialize(session());
        logger->writeHeader();
        return logger;
    }

private:
    QString m_dataFolder;
    std::unique_ptr<Session> m_session;
};
