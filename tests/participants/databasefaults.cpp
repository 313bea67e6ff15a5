/*
 * Drives faults into the database behind a UserDatabase model: a second SQLite connection, under
 * the fixed name in Other, can run statements or hold an exclusive lock on the model's current
 * file, and the model can be reopened read-only, on a damaged file made in the scratch folder, or
 * back on the path it had at construction. execute opens that connection on first use and again
 * whenever the model's path has changed. closeOther rolls back any open transaction, drops the
 * connection and clears the lock flag; each reopen method calls it first, so the second connection
 * is gone before the model reopens.
 */
#include "databasefaults.h"

#include "participants/userdatabase.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {
const char *const Other = "faults";
}

// m_path keeps the model's path at construction; restore returns to it even after
// reopenOnBrokenFile moved the model to a scratch file.
DatabaseFaults::DatabaseFaults(UserDatabase *model, const QString &scratchFolder, QObject *parent)
    : QObject(parent), m_model(model), m_path(model->path()), m_scratch(scratchFolder)
{
}

DatabaseFaults::~DatabaseFaults()
{
    closeOther();
}

void DatabaseFaults::closeOther()
{
    // Nothing to do when the named connection was never added.
    if (!QSqlDatabase::contains(QLatin1String(Other)))
        return;
    {
        // The handle lives in an inner block so it is destroyed before removeDatabase, which warns
        // while a handle to the connection is still alive.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(Other), false);
        if (db.isOpen())
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(Other));
    m_otherPath.clear();
    m_locked = false;
}

bool DatabaseFaults::execute(const QString &statement)
{
    // An empty m_otherPath or a changed model path opens a fresh connection on the current file,
    // so statements reach the file the model uses now.
    if (m_otherPath != m_model->path()) {
        closeOther();
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(Other));
        db.setDatabaseName(m_model->path());
        if (!db.open())
            return false;
        m_otherPath = m_model->path();
    }
    QSqlQuery query(QSqlDatabase::database(QLatin1String(Other)));
    if (!query.exec(statement)) {
        qWarning() << "DatabaseFaults:" << statement << query.lastError().text();
        return false;
    }
    return true;
}

bool DatabaseFaults::lock()
{
    // m_locked records whether BEGIN EXCLUSIVE succeeded, so unlock rolls back only a transaction
    // this object opened.
    m_locked = execute(QStringLiteral("BEGIN EXCLUSIVE"));
    return m_locked;
}

void DatabaseFaults::unlock()
{
    if (m_locked)
        execute(QStringLiteral("ROLLBACK"));
    m_locked = false;
}

void DatabaseFaults::lockWhenFailureClears()
{
    // The connection handle is shared with the lambda so it can disconnect itself: the lambda runs
    // on each failureChanged but acts once, on the first change that leaves failure empty.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_model, &UserDatabase::failureChanged, this, [this, connection] {
        if (!m_model->failure().isEmpty())
            return;
        disconnect(*connection);
        lock();
    });
}

bool DatabaseFaults::reopenReadOnly()
{
    closeOther();
    return m_model->reopen(m_model->path(), UserDatabase::Access::ReadOnly);
}

QString DatabaseFaults::reopenOnBrokenFile(const QString &kind)
{
    closeOther();
    const QString path = m_scratch + QStringLiteral("/") + kind + QStringLiteral(".sqlite");
    QFile::remove(path);
    if (kind == QLatin1String("garbage")) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // Forty copies of this text give a file that SQLite cannot read as a database.
        file.write(QByteArray("Not a participant database at all.\n").repeated(40));
    } else {
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("broken"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery query(db);
            if (kind == QLatin1String("foreignTable")) {
                query.exec(QStringLiteral("CREATE TABLE users (name TEXT, email TEXT)"));
                query.exec(QStringLiteral("INSERT INTO users VALUES ('ann', 'ann@example.org')"));
            } else {
                // Any kind other than garbage and foreignTable gets a users table with only id,
                // userid and flags columns and one row.
                query.exec(QStringLiteral("CREATE TABLE users (id INTEGER PRIMARY KEY, userid "
                                          "INTEGER, flags TEXT)"));
                query.exec(QStringLiteral("INSERT INTO users (userid, flags) VALUES (5, 'x')"));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("broken"));
    }
    // The path is returned whether or not the reopen succeeds; the caller reads the model's own
    // state for the outcome.
    m_model->reopen(path, UserDatabase::Access::ReadWrite);
    return path;
}

bool DatabaseFaults::restore()
{
    closeOther();
    return m_model->reopen(m_path, UserDatabase::Access::ReadWrite);
}

QString DatabaseFaults::fileHex(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The raw bytes as hex, so a test can compare file contents exactly; a file that cannot be
    // opened gives a null string.
    return QString::fromLatin1(file.readAll().toHex());
}
