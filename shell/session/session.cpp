#include "shell/session/session.h"

#include "shell/session/settings.h"

#include <QDir>
#include <QLocale>

Session::Session(const UserInfo &user, const QDateTime &startTime, Folder folder)
    : m_user(user), m_startTime(startTime)
{
    Settings settings;
    m_folderPath = folderPathFor(settings.dataFolder(), m_user, m_startTime);
    if (folder == Folder::Create) {
        m_ownsFolder = true;
        QDir().mkpath(m_folderPath);
    }
}

Session::~Session()
{
    if (!m_ownsFolder)
        return;
    QDir dir(m_folderPath);
    if (dir.exists() && dir.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
        dir.rmdir(m_folderPath);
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
