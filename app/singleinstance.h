#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

// One copy of the program per user account. Two copies would share the participant
// database, the settings and, within one second, a session folder, each undoing or
// removing what the other wrote. The lock file lives in the per-user data folder and
// is released on any exit, a crash included (a lock whose process is gone is stale).
// The first copy listens on a local socket so that a second one can bring it forward.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only running copy; it then holds the lock until it ends.
    // False when another copy holds it, or when the lock cannot be made at all
    // (`folderProblem` then says why).
    bool acquire();
    // Why the data folder cannot hold the lock (read-only, full, not a folder), in
    // words for the researcher with the folder and the system's reason; empty when the
    // lock was taken or another copy holds it.
    QString folderProblem() const { return m_folderProblem; }
    // Asks the copy holding the lock to bring its window forward; false when it
    // could not be reached.
    bool notifyRunningCopy() const;

signals:
    // Another copy was started and asked this one to come forward.
    void raiseRequested();

private:
    QString serverName() const;
    // Empty when a file can be made and written in the data folder; otherwise the
    // system's reason.
    QString writeProblem() const;

    QString m_dataFolder;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
    QString m_folderProblem;
};
