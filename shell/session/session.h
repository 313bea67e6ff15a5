#pragma once

#include "shell/session/runtiming.h"
#include "shell/session/sessionsettings.h"
#include "shell/session/userinfo.h"

#include <QDateTime>
#include <QString>

// The selected participant from startSession to stopSession. The session folder is
// made when the session begins and removed at its end if no file was written into it,
// so browsing participants leaves no empty folders behind. The settings the session's
// games run under are kept beside the data files ("session settings.json"); a folder
// that holds nothing else is removed all the same.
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

    // Records the settings in force from `time` on in the session folder, when they
    // differ from the last ones recorded. False when the file could not be written.
    bool recordSettings(const SessionSettings &settings, const QDateTime &time);
    // Records how the run that wrote `dataFileName` was shown, beside its settings, by
    // the file's name. False when the file could not be written.
    bool recordRunTiming(const QString &dataFileName, const RunTiming &timing);
    const SessionSettingsFile &settingsFile() const { return m_settingsFile; }

    static QString folderPathFor(const QString &dataFolder, const UserInfo &user,
                                 const QDateTime &startTime);

private:
    UserInfo m_user;
    QDateTime m_startTime;
    QString m_folderPath;
    bool m_ownsFolder = false;
    SessionSettingsFile m_settingsFile;
};
