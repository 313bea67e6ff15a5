#include "logging/gamelogger.h"

#include "shell/session.h"
#include "shell/settings.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {

QString dataFileName(const QString &folder, const QString &gameName, const QDateTime &time,
                     int userId)
{
    return QStringLiteral("%1/%2 %3 UID-%4.csv")
        .arg(folder, gameName, time.toString(QStringLiteral("yyyy-MM-dd h-mm-ss-AP")))
        .arg(userId);
}

} // namespace

GameLogger::GameLogger(const QString &gameName, QObject *parent)
    : QObject(parent), m_gameName(gameName)
{
}

GameLogger::~GameLogger()
{
    qDebug() << "Deleting game logger" << m_gameName;
    m_stream.setDevice(nullptr);
}

bool GameLogger::initialize(const Session *session)
{
    qDebug() << "GameLogger::initialize" << m_gameName;
    m_session = session;
    m_opened = writeCommonHeader();
    return m_opened;
}

bool GameLogger::writeCommonHeader()
{
    if (m_file)
        return true;
    if (!m_session)
        return false;

    const UserInfo &user = m_session->user();
    // Two runs begun within one second would share a name; a data file is never
    // overwritten, so the run takes the next free second instead.
    QDateTime stamp = m_clock();
    QString name = dataFileName(m_session->folderPath(), m_gameName, stamp, user.userId);
    while (QFileInfo::exists(name)) {
        stamp = stamp.addSecs(1);
        name = dataFileName(m_session->folderPath(), m_gameName, stamp, user.userId);
    }

    m_file = new QFile(name, this);
    qDebug() << "about to open file" << name;
    // NewOnly guards against a file appearing between the check and the open.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::NewOnly))
        return false;
    m_filePath = name;
    m_stream.setDevice(m_file);

    Settings settings;
    const QDateTime now = m_clock();
    writeLine(QStringLiteral("Game Name,") + m_gameName);
    writeLine(QStringLiteral("Version,2.0 b") + QString::number(settings.build()));
    writeLine(QStringLiteral("Participant,") + QString::number(user.userId));
    writeLine(QStringLiteral("Flags,") + user.flags);
    writeLine(QStringLiteral("Date of Birth,") +
              (user.birthDate.isValid() ? user.birthDate.toString(QStringLiteral("yyyy-MM-dd"))
                                        : QString()));
    writeLine(QStringLiteral("Gender,") + user.gender);
    writeLine(QStringLiteral("Handedness,") + user.handedness);
    writeLine(QStringLiteral("Test Date,") + now.toString(QStringLiteral("yyyy-MM-dd")));
    writeLine(QStringLiteral("Test Time,") + now.toString(QStringLiteral("h:mm AP")));
    return true;
}

void GameLogger::writeDataMarker()
{
    if (m_opened)
        writeLine(QStringLiteral("***DATA***"));
}

void GameLogger::writeSection(const QString &sectionName)
{
    if (m_opened)
        writeLine(QStringLiteral("Section,") + sectionName);
}

void GameLogger::close()
{
    m_opened = false;
    m_stream.setDevice(nullptr);
    delete m_file;
    m_file = nullptr;
}

void GameLogger::writeLine(const QString &line)
{
    if (!hasFile())
        return;
    m_stream << line << '\n';
    m_stream.flush();
    m_file->flush();
}

void GameLogger::writeGameComplete(bool completed)
{
    if (hasFile())
        writeLine(QStringLiteral("Game Complete,") + (completed ? QStringLiteral("true")
                                                                 : QStringLiteral("false")));
}

bool GameLogger::hasFile() const
{
    return m_stream.device() != nullptr && m_file && m_file->isOpen();
}
