#pragma once

#include "shell/session/userinfo.h"

#include <QDateTime>
#include <QString>

// The selected participant from startSession to stopSession. The session folder is
// made when the session begins and removed at its end if no file was written into it,
// so browsing participants leaves no empty folders behind.
class Session
{
public:
    enum class Folder { Create, DoNotCreate };

    Session(const UserInfo &user, const QDateTime &startTime, Folder folder = Folder::Create);
    ~Session();

    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    const UserInfo &user() const { return m_user; }
    QDateTime startTime() const { return m_startTime; }
    QString folderPath() const { return m_folderPath; }

    static QString folderPathFor(const QString &dataFolder, const UserInfo &user,
                                 const QDateTime &startTime);

private:
    UserInfo m_user;
    QDateTime m_startTime;
    QString m_folderPath;
    bool m_ownsFolder = false;
};
