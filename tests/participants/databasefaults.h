#pragma once

#include <QObject>
#include <QString>

class UserDatabase;

// Puts the window's participant model into the situations a researcher meets on a
// shared or damaged machine: another program holding the lock, a read-only database,
// a file of another layout, rows written by an older version or another copy.
class DatabaseFaults : public QObject
{
    Q_OBJECT

public:
    DatabaseFaults(UserDatabase *model, const QString &scratchFolder, QObject *parent = nullptr);
    ~DatabaseFaults() override;

    // The model's own file, as the shell opened it.
    Q_INVOKABLE QString databasePath() const { return m_path; }
    // Runs `statement` on a second connection to the model's current file.
    Q_INVOKABLE bool execute(const QString &statement);
    // A second connection takes the write lock (BEGIN EXCLUSIVE) until unlock().
    Q_INVOKABLE bool lock();
    Q_INVOKABLE void unlock();
    // Takes the lock the moment the model's failure clears: right after a write that
    // succeeded, before anything reads the table again.
    Q_INVOKABLE void lockWhenFailureClears();
    // Reopens the model on its file with SQLite's read-only open option: file modes do
    // not bind a test running as root.
    Q_INVOKABLE bool reopenReadOnly();
    // Writes a file of the given kind ("garbage", "foreignTable", "missingColumns")
    // and reopens the model on it; returns its path.
    Q_INVOKABLE QString reopenOnBrokenFile(const QString &kind);
    // Back to the shell's own file, read-write.
    Q_INVOKABLE bool restore();
    Q_INVOKABLE QString fileHex(const QString &path) const;

private:
    void closeOther();

    UserDatabase *m_model;
    QString m_path;
    QString m_scratch;
    QString m_otherPath;
    bool m_locked = false;
};
