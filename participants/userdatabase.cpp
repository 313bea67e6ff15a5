#include "participants/userdatabase.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const int FirstColumnRole = Qt::UserRole + 1;
const char *const SelectAll = "SELECT * FROM users ORDER BY id DESC";
} // namespace

UserDatabase::UserDatabase(const QString &path, QObject *parent)
    : QSqlQueryModel(parent), m_path(path)
{
}

bool UserDatabase::init()
{
    qDebug() << "CreateConnection";
    // A second model in one process (tests) replaces the earlier default connection.
    if (QSqlDatabase::contains(QSqlDatabase::defaultConnection)) {
        clear();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(m_path);
    if (db.open()) {
        qDebug() << "CreateConnection success";
        QSqlQuery query(db);
        m_tablesReady = query.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY,userid INTEGER,birthdate "
            "TEXT,gender TEXT,handedness TEXT,flags TEXT)"));
        if (!m_tablesReady)
            qDebug() << query.lastError().text();
        qDebug() << "CreateTables" << m_tablesReady;
    } else {
        qDebug() << db.lastError().text();
    }
    if (!m_tablesReady)
        return false;

    refresh();
    const QSqlRecord columns = record();
    for (int i = 0; i < columns.count(); ++i)
        m_roleNames.insert(FirstColumnRole + i, columns.fieldName(i).toLatin1());
    return true;
}

void UserDatabase::refresh()
{
    setQuery(QLatin1String(SelectAll), QSqlDatabase::database());
}

QVariant UserDatabase::data(const QModelIndex &index, int role) const
{
    if (!m_roleNames.contains(role))
        return QVariant();
    const QModelIndex cell = this->index(index.row(), role - FirstColumnRole);
    return QSqlQueryModel::data(cell, Qt::DisplayRole);
}

bool UserDatabase::setData(const QModelIndex &index, const QVariant &value, int role)
{
    bool result = false;
    const QByteArray column = m_roleNames.value(role);
    if (!column.isEmpty()) {
        if (!m_transactionOpen) {
            QSqlDatabase::database().transaction();
            m_transactionOpen = true;
        }
        const QModelIndex keyCell = this->index(index.row(), 0);
        qDebug() << "Primary key index" << keyCell;
        const int rowId = data(keyCell, FirstColumnRole).toInt();
        qDebug() << "rowid" << rowId;
        // The column name comes from our own role table, never from the caller.
        QSqlQuery query;
        result = query.prepare(QStringLiteral("UPDATE users SET %1=:newValue WHERE id=:rowid")
                                   .arg(QString::fromLatin1(column)));
        if (result) {
            query.bindValue(QStringLiteral(":newValue"), value);
            query.bindValue(QStringLiteral(":rowid"), rowId);
            result = query.exec();
        }
    }
    qDebug() << "setData" << index << value << column << "Success?" << result;
    return result;
}

Qt::ItemFlags UserDatabase::flags(const QModelIndex &) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> UserDatabase::roleNames() const
{
    return m_roleNames;
}

bool UserDatabase::commit()
{
    m_transactionOpen = false;
    return QSqlDatabase::database().commit();
}

bool UserDatabase::rollback()
{
    m_transactionOpen = false;
    return QSqlDatabase::database().rollback();
}

bool UserDatabase::addUser()
{
    QSqlQuery query;
    bool result = query.exec(QStringLiteral("SELECT MAX(userid) FROM users"));
    if (result) {
        query.next();
        const int maxUserId = query.value(0).toInt();
        qDebug() << "Max user id" << maxUserId;
        result = query.prepare(QStringLiteral("INSERT INTO users (userid) VALUES(:userid)"));
        if (result) {
            query.bindValue(QStringLiteral(":userid"), maxUserId + 1);
            result = query.exec();
        }
    }
    qDebug() << "addUser" << result << query.lastError();
    return result;
}

bool UserDatabase::removeRow(int row)
{
    qDebug() << "Remove Row:" << row;
    const int rowId = data(index(row, 0), FirstColumnRole).toInt();
    QSqlQuery query;
    if (!query.prepare(QStringLiteral("DELETE FROM users WHERE id=:userid")))
        return false;
    query.bindValue(QStringLiteral(":userid"), rowId);
    const bool result = query.exec();
    qDebug() << "Success" << result;
    return result;
}

UserInfo UserDatabase::getUserInfo(int id)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM users WHERE id=:userid"));
    query.bindValue(QStringLiteral(":userid"), id);
    if (!query.exec()) {
        qDebug() << query.lastError().text();
        return UserInfo();
    }
    UserInfo info;
    if (!query.next())
        return info;
    const QString birthText = query.value(QStringLiteral("birthdate")).toString();
    const QDate birthDate = QDate::fromString(birthText, QStringLiteral("yyyy-MM-dd"));
    qDebug() << "Fetched user info" << id << birthText << birthDate;
    info.userId = query.value(QStringLiteral("userid")).toInt();
    info.birthDate = birthDate;
    info.gender = query.value(QStringLiteral("gender")).toString();
    info.handedness = query.value(QStringLiteral("handedness")).toString();
    info.flags = query.value(QStringLiteral("flags")).toString();
    return info;
}
