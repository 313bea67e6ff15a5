#include "shell/session/session.h"

#include "shell/session/dataaccess.h"
#include "shell/session/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

Session::Session(const UserInfo &user, const QDateTime &startTime, Folder folder)
    : m_user(user), m_startTime(startTime),
      m_folderPath(folderPathFor(Settings().dataFolder(), m_user, m_startTime)),
      m_settingsFile(m_folderPath, m_user.userId, m_startTime)
{
    if (folder == Folder::Create) {
        m_ownsFolder = true;
        DataAccess::makeFolder(m_folderPath);
    }
}

Session::~Session()
{
    if (!m_ownsFolder)
        return;
    QDir dir(m_folderPath);
    if (!dir.exists())
        return;
    QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // The settings alone are no reason to keep a session in which nothing was played.
    if (entries == QStringList{SessionSettingsFile::fileName()} &&
        QFileInfo(m_settingsFile.path()).isFile() && dir.remove(SessionSettingsFile::fileName()))
        entries.clear();
    if (entries.isEmpty())
        dir.rmdir(m_folderPath);
}

bool Session::recordSettings(const SessionSettings &settings, const QDateTime &time)
{
    return m_settingsFile.record(settings, time);
}

bool Session::recordRunTiming(const QString &dataFileName, const RunTiming &timing)
{
    return m_settingsFile.recordRun(dataFileName, timing);
}

QString Session::folderPathFor(const QString &dataFolder, const UserInfo &user,
                               const QDateTime &startTime)
{
    // Cleaned, so that the path shown to the researcher and every file path joined to
    // it hold single separators whatever the data folder ends in.
    return QDir::cleanPath(dataFolder + QLatin1Char('/') +
                           QLocale::c().toString(startTime, QStringLiteral("yyyy-MM-dd hh-mm-ss")) +
                           QStringLiteral(" UID-") + QString::number(user.userId)) +
           QLatin1Char('/');
}
