#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryFile>

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent), m_dataFolder(QDir(dataFolder).absolutePath()),
      m_lock(QDir(dataFolder).filePath(QStringLiteral("zuvuzizov.lock")))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName() const
{
    // Named after the data folder, so another account (or a test's own folder) never
    // reaches this copy.
    const QByteArray hash =
        QCryptographicHash::hash(m_dataFolder.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("zuvuzizov-") + QString::fromLatin1(hash.left(16));
}

bool SingleInstance::acquire()
{
    m_folderProblem.clear();
    QDir().mkpath(m_dataFolder);
    if (!m_lock.tryLock(100)) {
        // A read-only or full folder refuses the lock file just as a running copy
        // does (or keeps a stale one that cannot be removed); only a try to write tells
        // the two apart.
        const QString reason = writeProblem();
        if (!reason.isEmpty() || m_lock.error() != QLockFile::LockFailedError) {
            m_folderProblem =
                tr("Zuvuzizov cannot start: its data folder %1 cannot be written (%2). The "
                   "folder holds the participant list. Make it writable or free space on its "
                   "drive, then start Zuvuzizov again.")
                    .arg(QDir::toNativeSeparators(m_dataFolder),
                         reason.isEmpty() ? tr("the lock file cannot be made") : reason);
        }
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left behind by a crashed copy would block the name.
    QLocalServer::removeServer(serverName());
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            socket->deleteLater();
            emit raiseRequested();
        }
    });
    m_server->listen(serverName());
    return true;
}

bool SingleInstance::notifyRunningCopy() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    return socket.waitForConnected(1000);
}

QString SingleInstance::writeProblem() const
{
    const QFileInfo folder(m_dataFolder);
    if (!folder.exists())
        return tr("it does not exist and cannot be created");
    if (!folder.isDir())
        return tr("it is a file, not a folder");
    QTemporaryFile probe(QDir(m_dataFolder).filePath(QStringLiteral(".zuvuzizov-XXXXXX")));
    if (!probe.open())
        return probe.errorString();
    // Larger than the lock file, so a disk too full for the lock fails here too.
    const QByteArray bytes(4096, 'x');
    if (probe.write(bytes) != bytes.size() || !probe.flush())
        return probe.errorString();
    return QString();
}
