#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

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
    QDir().mkpath(m_dataFolder);
    if (!m_lock.tryLock(100))
        return false;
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
