#include "logging/gamelogger.h"

#include "logging/datafilesync.h"
#include "shell/session/dataaccess.h"
#include "shell/session/headervalue.h"
#include "shell/session/session.h"
#include "shell/session/settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.logging.debug=false" silences it.
Q_LOGGING_CATEGORY(lcLogging, "zuvuzizov.logging")
} // namespace

GameLogger::GameLogger(const QString &gameName, QObject *parent)
    : QObject(parent), m_gameName(gameName)
{
}

GameLogger::~GameLogger()
{
    qCDebug(lcLogging) << "Deleting game logger" << m_gameName;
}

QString GameLogger::fileName(const QString &gameName, const QDateTime &time, int userId)
{
    // The system locale would write "p. m." or "下午" into the name, which readers of
    // the four-part name cannot parse.
    return QStringLiteral("%1 %2 UID-%3.csv")
        .arg(gameName, QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd h-mm-ss-AP")))
        .arg(userId);
}

QIODevice *GameLogger::newDataFile(const QString &path)
{
    auto *file = new QFile(path);
    // NewOnly guards against a file appearing between the check and the open.
    if (file->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::NewOnly))
        DataAccess::restrict(*file);
    return file;
}

bool GameLogger::initialize(const Session *session)
{
    qCDebug(lcLogging) << "GameLogger::initialize" << m_gameName;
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
    const QString folder = m_session->folderPath();
    // Two runs begun within one second would share a name; a data file is never
    // overwritten, so the run takes the next free second instead.
    QDateTime stamp = m_clock();
    const QDir folderDir(folder);
    QString name = QDir::cleanPath(folderDir.filePath(fileName(m_gameName, stamp, user.userId)));
    while (QFileInfo::exists(name)) {
        stamp = stamp.addSecs(1);
        name = QDir::cleanPath(folderDir.filePath(fileName(m_gameName, stamp, user.userId)));
    }

    m_completeWritten = false;
    m_writeFailed = false;
    m_filePath.clear();
    m_problem.clear();

    Settings settings;
    const QDateTime now = m_clock();
    const QStringList header = {
        QStringLiteral("Game Name,") + m_gameName,
        QStringLiteral("Version,2.0 b") + QString::number(settings.build()),
        QStringLiteral("Participant,") + QString::number(user.userId),
        QStringLiteral("Flags,") + user.flags,
        QStringLiteral("Date of Birth,") +
            (user.birthDate.isValid()
                 ? QLocale::c().toString(user.birthDate, QStringLiteral("yyyy-MM-dd"))
                 : QString()),
        QStringLiteral("Gender,") + user.gender,
        QStringLiteral("Handedness,") + user.handedness,
        QStringLiteral("Test Date,") +
            QLocale::c().toString(now.date(), QStringLiteral("yyyy-MM-dd")),
        QStringLiteral("Test Time,") +
            QLocale::c().toString(now.time(), QStringLiteral("h:mm AP"))};
    // The participant's record is checked when the session starts; this is the last
    // guard, for every header value whatever its source: a line break or comma in a
    // value would forge or break the lines a reader files the run by.
    for (const QString &line : header + extraHeaderLines()) {
        const int comma = line.indexOf(QLatin1Char(','));
        const QString value = line.mid(comma + 1);
        if (comma < 0 || !HeaderValue::isSafe(value)) {
            m_problem = tr("the header value \"%1\" holds a comma, a line break or a control "
                           "character")
                            .arg(HeaderValue::escaped(value.left(60)));
            qCDebug(lcLogging) << "GameLogger: no file made:" << m_problem;
            return false;
        }
    }

    // The folder may have gone since the session began (another copy of the program
    // removed it as empty, or the researcher tidied up).
    DataAccess::makeFolder(folder);
    qCDebug(lcLogging) << "about to open file" << name;
    m_file = m_deviceFactory(name);
    m_file->setParent(this);
    if (!m_file->isOpen()) {
        qCDebug(lcLogging) << "GameLogger: cannot create" << name << m_file->errorString();
        m_problem = m_file->errorString();
        return false;
    }
    m_filePath = name;
    m_bytesWritten = 0;
    if (auto *file = qobject_cast<QFileDevice *>(m_file)) {
        m_sync = new DataFileSync(file->handle(), name, this);
        // Reported after the line that failed to reach the disk, on this thread.
        connect(m_sync, &DataFileSync::failed, this, [this, name](const QString &reason) {
            if (name != m_filePath || m_writeFailed)
                return;
            m_writeFailed = true;
            m_problem = reason;
            qCDebug(lcLogging) << "GameLogger: a line did not reach the disk:" << reason;
        });
    }
    for (const QString &line : header)
        writeLine(line);
    return true;
}

void GameLogger::writeHeader()
{
    writeCommonHeader();
    if (m_opened) {
        const QStringList lines = extraHeaderLines();
        for (const QString &line : lines)
            writeLine(line);
    }
    writeDataMarker();
    if (m_opened)
        writeLine(columnLine());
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

void GameLogger::logGameComplete(bool completed)
{
    writeGameComplete(completed);
}

void GameLogger::logPresentStimulus(double, bool, int, const QString &) {}

void GameLogger::amendOnset(double) {}

void GameLogger::logResponse(double, int) {}

void GameLogger::logStartSection(const QString &) {}

void GameLogger::close()
{
    m_opened = false;
    if (m_sync) {
        // Its last sync runs on; it goes once done (or with the logger, which waits).
        connect(m_sync, &DataFileSync::finished, m_sync, &QObject::deleteLater);
        m_sync->finish();
        m_sync = nullptr;
    }
    delete m_file;
    m_file = nullptr;
    // On a full disk the file is made but nothing reaches it: an empty file would pass
    // for a run that was recorded, so it goes, and the run counts as having none.
    if (m_writeFailed && !m_filePath.isEmpty() && QFileInfo(m_filePath).size() == 0 &&
        QFile::remove(m_filePath)) {
        qCDebug(lcLogging) << "GameLogger: removed the empty file" << m_filePath;
        m_filePath.clear();
    }
}

void GameLogger::writeLine(const QString &line)
{
    if (!hasFile())
        return;
    // Written straight to the file, never through a buffer that outlives the run: a
    // line that could not be written must not surface in the next run's file.
    const QByteArray bytes = line.toUtf8() + '\n';
    bool written = m_file->write(bytes) == bytes.size();
    if (auto *file = qobject_cast<QFileDevice *>(m_file))
        written = file->flush() && written;
    if (!written && !m_writeFailed) {
        m_writeFailed = true;
        m_problem = m_file->errorString();
    }
    if (written && m_sync) {
        m_bytesWritten += bytes.size();
        m_sync->written(m_bytesWritten);
    }
}

void GameLogger::writeGameComplete(bool completed)
{
    if (!hasFile() || m_completeWritten)
        return;
    m_completeWritten = true;
    writeLine(QStringLiteral("Game Complete,") +
              (completed ? QStringLiteral("true") : QStringLiteral("false")));
}

bool GameLogger::hasFile() const
{
    return m_file && m_file->isOpen();
}
