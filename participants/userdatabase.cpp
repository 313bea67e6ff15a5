/*
 * Keeps the participant table of a SQLite file as a list model for views. init opens the file on
 * the default connection, checkLayout admits only the six-column users table or an empty file, and
 * refresh reads every row into the model. Views read cells through role names mapped to columns,
 * and column edits pass valueProblem before any statement runs. setData and updateUser gather
 * updates into one transaction that commit applies or rolls back whole, while addUser, removeRow
 * and readUserInfo act at once. Problems that make the file unusable stay in m_problem; the last
 * failed action is published through setFailure.
 */
#include "participants/userdatabase.h"

#include "shell/session/dataaccess.h"
#include "shell/session/headervalue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.participants.debug=false" silences it.
Q_LOGGING_CATEGORY(lcParticipants, "zuvuzizov.participants")
} // namespace

namespace {
// Role FirstColumnRole + i names column i of Columns, so FirstColumnRole + 2 reads birthdate.
const int FirstColumnRole = Qt::UserRole + 1;
// Newest rows first, since id grows with each insert.
const char *const SelectAll = "SELECT * FROM users ORDER BY id DESC";
// Run only in a file that holds no tables at all.
const char *const CreateTable =
    "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY,userid INTEGER,birthdate "
    "TEXT,gender TEXT,handedness TEXT,flags TEXT)";
// checkLayout compares the table's columns with this list position by position, and the role
// numbers follow the same order.
const QStringList Columns = {QStringLiteral("id"),         QStringLiteral("userid"),
                             QStringLiteral("birthdate"),  QStringLiteral("gender"),
                             QStringLiteral("handedness"), QStringLiteral("flags")};
// Long enough to ride out another copy's short write, short enough that a lock held
// for seconds never freezes the window (the driver's own default is five seconds).
const int BusyTimeoutMs = 250;

// What a failed statement means for the researcher, from SQLite's result code as the
// driver reports it (or, where an error carries none, its text).
QString reasonFor(const QSqlError &error)
{
    // An error without a code has empty native text, which converts to 0 and matches none of the
    // codes below, so the text checks decide.
    const int code = error.nativeErrorCode().toInt();
    const QString text = error.databaseText();
    if (code == 5 || code == 6 || text.contains(QLatin1String("locked")))
        return QCoreApplication::translate("UserDatabase",
                                           "the database is locked by another program");
    if (code == 8 || text.contains(QLatin1String("readonly")))
        return QCoreApplication::translate("UserDatabase", "the database is read-only");
    if (code == 13)
        return QCoreApplication::translate("UserDatabase", "the disk is full");
    if (code == 26)
        return QCoreApplication::translate("UserDatabase", "the file is not a database");
    if (code == 11)
        return QCoreApplication::translate("UserDatabase", "the database file is damaged");
    if (code == 14)
        return QCoreApplication::translate("UserDatabase", "the database file cannot be opened");
    if (code == 10)
        return QCoreApplication::translate("UserDatabase",
                                           "the database file could not be read or written");
    // Anything else shows the database's own text, or the whole error text when that is empty.
    return QCoreApplication::translate("UserDatabase", "the database reported \"%1\"")
        .arg(text.isEmpty() ? error.text() : text);
}

// Wraps a reason into the message shown for a failed edit or commit.
QString savingFailed(const QString &reason)
{
    return QCoreApplication::translate("UserDatabase",
                                       "The participant list could not be saved: %1")
        .arg(reason);
}

// What the researcher calls each column that can hold a problem, in table order.
const QList<QPair<QString, const char *>> CheckedColumns = {
    {QStringLiteral("userid"), QT_TRANSLATE_NOOP("UserDatabase", "User ID")},
    {QStringLiteral("flags"), QT_TRANSLATE_NOOP("UserDatabase", "Flags")},
    {QStringLiteral("birthdate"), QT_TRANSLATE_NOOP("UserDatabase", "Birth Date")},
    {QStringLiteral("gender"), QT_TRANSLATE_NOOP("UserDatabase", "Gender")},
    {QStringLiteral("handedness"), QT_TRANSLATE_NOOP("UserDatabase", "Handedness")}};

// The smallest and largest user ID: it is written and read back as a 32-bit integer.
const qlonglong MaxUserId = std::numeric_limits<int>::max();
} // namespace

UserDatabase::UserDatabase(const QString &path, QObject *parent)
    : UserDatabase(path, Access::ReadWrite, parent)
{
}

// The constructor opens nothing; the file is read by init, reopen or reload.
UserDatabase::UserDatabase(const QString &path, Access access, QObject *parent)
    : QSqlQueryModel(parent), m_path(path), m_access(access)
{
    // The layout check admits only these columns, in this order. Views read the role
    // names once, so they are there from the start, also for a file opened later.
    for (int i = 0; i < Columns.size(); ++i)
        m_roleNames.insert(FirstColumnRole + i, Columns.at(i).toLatin1());
}

// Used in every message, so paths show with the platform's separators.
QString UserDatabase::fileName() const
{
    return QDir::toNativeSeparators(m_path);
}

// Returns true only when the file opened and its layout was accepted; availableChanged is emitted
// either way, and m_problem is cleared only on success.
bool UserDatabase::init()
{
    qCDebug(lcParticipants) << "CreateConnection";
    // Opening again (a second model in one process, or reload) reuses the default
    // connection: removing it would leave the model's query on a deleted driver.
    clear();
    // database() with open set to false hands back the existing connection without opening it.
    QSqlDatabase db = QSqlDatabase::contains(QSqlDatabase::defaultConnection)
                          ? QSqlDatabase::database(QSqlDatabase::defaultConnection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // Closed so that the new name and options take effect at the next open; a transaction of the
    // previous file ends with the close, so its flags are cleared.
    db.close();
    m_tablesReady = false;
    m_transactionOpen = false;
    m_transactionFailed = false;

    // SQLite would make a new file readable by everyone (and its journals after it):
    // the list of children is made private first.
    if (m_access != Access::ReadOnly && !QFileInfo::exists(m_path)) {
        QFile file(m_path);
        // NewOnly makes this do nothing when another process created the file in the meantime.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            DataAccess::restrict(file);
    }
    db.setDatabaseName(m_path);
    // For a read-only open the options become "QSQLITE_BUSY_TIMEOUT=250;QSQLITE_OPEN_READONLY".
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    if (m_access == Access::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (db.open()) {
        qCDebug(lcParticipants) << "CreateConnection success";
        m_tablesReady = checkLayout();
        qCDebug(lcParticipants) << "CreateTables" << m_tablesReady;
    } else {
        qCDebug(lcParticipants) << db.lastError().text();
        // The open failure becomes the lasting problem that later actions republish through
        // setFailure.
        setProblem(tr("The participant list cannot be opened: %1 (%2).")
                       .arg(fileName(), reasonFor(db.lastError())));
    }
    if (!m_tablesReady) {
        emit availableChanged();
        return false;
    }

    m_problem.clear();
    refresh();
    emit availableChanged();
    return true;
}

// Accepts the file only when it holds our participant table or nothing at all; a file
// of another program, or a table of another shape, is reported and left untouched.
bool UserDatabase::checkLayout()
{
    // Runs on the default connection that init has just opened.
    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery query(db);
    // Lists the file's own tables, leaving out SQLite's internal ones.
    if (!query.exec(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"))) {
        qCDebug(lcParticipants) << query.lastError().text();
        setProblem(tr("The participant list cannot be read from %1: %2.")
                       .arg(fileName(), reasonFor(query.lastError())));
        return false;
    }
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();

    // Matched without regard to case, as SQLite treats table names.
    const auto users = std::find_if(tables.cbegin(), tables.cend(), [](const QString &name) {
        return name.compare(QLatin1String("users"), Qt::CaseInsensitive) == 0;
    });
    // With no users table, an empty file gets one made by CreateTable, while a file holding other
    // tables is refused and left as it is.
    if (users == tables.cend()) {
        if (!tables.isEmpty()) {
            setProblem(tr("The participant list cannot be used: %1 holds the tables of "
                          "another program (%2), not a participant list.")
                           .arg(fileName(), tables.join(QStringLiteral(", "))));
            return false;
        }
        if (!query.exec(QLatin1String(CreateTable))) {
            qCDebug(lcParticipants) << query.lastError().text();
            setProblem(tr("The participant list cannot be created in %1: %2.")
                           .arg(fileName(), reasonFor(query.lastError())));
            return false;
        }
        return true;
    }

    // table_info gives one row per column with its name, declared type and primary key position in
    // pk.
    if (!query.exec(QStringLiteral("PRAGMA table_info(users)"))) {
        setProblem(tr("The participant list cannot be read from %1: %2.")
                       .arg(fileName(), reasonFor(query.lastError())));
        return false;
    }
    QStringList names;
    bool keyIsRowId = false;
    while (query.next()) {
        const QString name = query.value(QStringLiteral("name")).toString();
        names << name;
        // The id column must be declared INTEGER and be the first primary key column, as
        // CreateTable makes it.
        if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            keyIsRowId = query.value(QStringLiteral("pk")).toInt() == 1 &&
                         query.value(QStringLiteral("type"))
                                 .toString()
                                 .compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
    }
    // A table with a seventh column such as notes fails the count; six columns in another order
    // fail the comparison, which ignores case.
    bool sameColumns = names.size() == Columns.size() && keyIsRowId;
    for (int i = 0; sameColumns && i < names.size(); ++i)
        sameColumns = names.at(i).compare(Columns.at(i), Qt::CaseInsensitive) == 0;
    if (!sameColumns) {
        setProblem(tr("The participant list cannot be used: %1 holds a table \"users\" "
                      "with the columns %2, not a participant list.")
                       .arg(fileName(), names.join(QStringLiteral(", "))));
        return false;
    }
    return true;
}

bool UserDatabase::reopen(const QString &path, Access access)
{
    m_path = path;
    m_access = access;
    // The failure of the previous file is cleared first, so after the call only the new file's own
    // problem stands.
    setFailure(QString());
    return init();
}

// Reads the same file again with the same access, for example after another copy of the program
// has changed it.
bool UserDatabase::reload()
{
    return reopen(m_path, m_access);
}

// Stores the problem without a signal; actions on an unusable file republish it through
// setFailure.
void UserDatabase::setProblem(const QString &problem)
{
    qCDebug(lcParticipants) << "UserDatabase:" << problem;
    m_problem = problem;
}

// failureChanged is emitted only when the text changes, so a repeated identical failure does not
// emit it again; an empty text clears the failure.
void UserDatabase::setFailure(const QString &failure)
{
    if (!failure.isEmpty())
        qCDebug(lcParticipants) << "UserDatabase:" << failure;
    if (failure == m_failure)
        return;
    m_failure = failure;
    emit failureChanged();
}

void UserDatabase::refresh()
{
    // An unusable file keeps the empty model it was given by init.
    if (!m_tablesReady)
        return;
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(QLatin1String(SelectAll))) {
        // Keep showing what was read last rather than an empty list.
        setFailure(tr("The participant list could not be read again: %1")
                       .arg(reasonFor(query.lastError())));
        return;
    }
    // The model takes over the query's results.
    setQuery(query);
    // Read every row now: a half-read result keeps a read lock that would block the
    // writes of another copy of the program.
    while (canFetchMore())
        fetchMore();
}

// The role picks the column and the index's own column is ignored: FirstColumnRole + 5 reads the
// flags of that row, and any role outside m_roleNames gives an empty value.
QVariant UserDatabase::data(const QModelIndex &index, int role) const
{
    if (!m_roleNames.contains(role))
        return QVariant();
    const QModelIndex cell = this->index(index.row(), role - FirstColumnRole);
    return QSqlQueryModel::data(cell, Qt::DisplayRole);
}

// Returns an empty string for an acceptable value, otherwise the message shown to the researcher.
QString UserDatabase::valueProblem(const QString &column, const QVariant &value) const
{
    const bool empty = value.isNull() || value.toString().isEmpty();
    if (column == QLatin1String("userid")) {
        if (empty)
            return tr("Enter a User ID: a participant needs one before a game can be played.");
        bool isNumber = false;
        qlonglong number = 0;
        // Text is trimmed and must be digits only, so " 42 " is accepted while "+5", "-3" and
        // digit strings too long for 64 bits are refused.
        if (value.type() == QVariant::String) {
            const QString text = value.toString().trimmed();
            number = text.toLongLong(&isNumber);
            isNumber =
                isNumber && QRegularExpression(QStringLiteral("^[0-9]+$")).match(text).hasMatch();
        } else {
            // A number must be whole: 42.0 is accepted, 42.5 is refused.
            const double real = value.toDouble(&isNumber);
            isNumber = isNumber && real == static_cast<double>(static_cast<qlonglong>(real));
            number = static_cast<qlonglong>(real);
        }
        if (!isNumber || number < 1 || number > MaxUserId)
            return tr("The User ID must be a whole number from 1 to %1.").arg(MaxUserId);
        return QString();
    }
    if (column == QLatin1String("birthdate")) {
        // A birth date may be left empty.
        if (empty)
            return QString();
        const QString text = value.toString();
        // The shape is checked before the calendar: "2003-02-30" has the right shape but is
        // rejected as no real date.
        if (!QRegularExpression(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"))
                 .match(text)
                 .hasMatch())
            return tr("Enter the birth date as %1, for example 2003-01-08.")
                .arg(birthDatePattern());
        const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return tr("%1 is not a date on the calendar: check the month and the day.").arg(text);
        // Compared with today's date, so a birth date of today is accepted.
        if (date > QDate::currentDate())
            return tr("%1 lies in the future: enter the day the participant was born.").arg(text);
        return QString();
    }
    if (column == QLatin1String("gender") || column == QLatin1String("handedness")) {
        const QString text = value.toString();
        // Empty is always allowed; other values must match exactly, so "M" is refused for gender.
        const QStringList allowed = column == QLatin1String("gender")
                                        ? QStringList{QString(), "m", "f"}
                                        : QStringList{QString(), "r", "l"};
        if (!empty && !allowed.contains(text))
            return tr("%1 is not a stored code for %2.").arg(text, fieldLabel(column));
        return QString();
    }
    if (column == QLatin1String("flags")) {
        // The flags go unquoted into a comma-separated line of every game data file.
        const QString text = value.toString();
        if (!HeaderValue::isSafe(text))
            return tr("Commas, line breaks and control characters cannot be used in Flags: "
                      "they would make this participant's game data files unreadable when "
                      "they are processed.");
        // The summaries copy the flags into files researchers open in a spreadsheet,
        // which would run such a value as a formula. A leading "-" stays allowed: old
        // values such as "-" and "-1" are in use.
        if (text.startsWith(QLatin1Char('=')) || text.startsWith(QLatin1Char('+')) ||
            text.startsWith(QLatin1Char('@')))
            return tr("Flags cannot begin with =, + or @: a spreadsheet opening the summary "
                      "files would run the value as a formula.");
        return QString();
    }
    // The row id is the key every edit and delete targets, so it cannot be set.
    if (column == QLatin1String("id"))
        return tr("The row number of a participant cannot be changed.");
    // Any name outside the known columns is refused here, which keeps updateColumn's statement to
    // those column names.
    return tr("The participant list has no column \"%1\".").arg(column);
}

QString UserDatabase::birthDatePattern()
{
    //: The letters for year, month and day in a typed date; also the editor's field hint.
    return tr("yyyy-mm-dd");
}

// Gives the translated label, or the column name itself for a column not in CheckedColumns, such
// as id.
QString UserDatabase::fieldLabel(const QString &column)
{
    for (const auto &checked : CheckedColumns) {
        if (checked.first == column)
            return tr(checked.second);
    }
    return column;
}

// Opens at most one transaction; m_transactionOpen is set even when BEGIN fails, so the following
// commit rolls back and reports the stored failure.
bool UserDatabase::beginEdit()
{
    if (m_transactionOpen)
        return true;
    QSqlQuery query(QSqlDatabase::database());
    m_transactionOpen = true;
    m_transactionFailed = !query.exec(QStringLiteral("BEGIN"));
    if (m_transactionFailed)
        m_transactionFailure = savingFailed(reasonFor(query.lastError()));
    return !m_transactionFailed;
}

// Leaves the transaction flags to its callers; on failure it stores the message in
// m_transactionFailure and returns false.
bool UserDatabase::updateColumn(int id, const QString &column, const QVariant &value)
{
    // Checked first: an unknown column fails here before its name is put into the statement.
    const QString problem = valueProblem(column, value);
    if (!problem.isEmpty()) {
        m_transactionFailure = savingFailed(problem);
        return false;
    }
    // The column name comes from our own column list, never from the caller.
    QSqlQuery query(QSqlDatabase::database());
    if (!query.prepare(
            QStringLiteral("UPDATE users SET %1=:newValue WHERE id=:rowid").arg(column))) {
        m_transactionFailure = savingFailed(reasonFor(query.lastError()));
        return false;
    }
    query.bindValue(QStringLiteral(":newValue"), value);
    query.bindValue(QStringLiteral(":rowid"), id);
    if (!query.exec()) {
        m_transactionFailure = savingFailed(reasonFor(query.lastError()));
        return false;
    }
    // A row deleted meanwhile updates 0 rows, and the edit counts as failed.
    if (query.numRowsAffected() != 1) {
        m_transactionFailure =
            savingFailed(QStringLiteral("this participant is no longer in the list (it may have "
                                        "been deleted in another copy of the program)"));
        return false;
    }
    return true;
}

// Each edit joins the open transaction, which stays open until commit or rollback is called. A
// role without a column returns false and changes no failure.
bool UserDatabase::setData(const QModelIndex &index, const QVariant &value, int role)
{
    bool result = false;
    const QByteArray column = m_roleNames.value(role);
    if (!column.isEmpty() && !m_tablesReady) {
        setFailure(m_problem);
    } else if (!column.isEmpty()) {
        // Once a column has failed, later edits in the transaction skip the database and republish
        // the same stored failure.
        beginEdit();
        // After a failure the rest of the transaction is refused: its commit rolls back.
        if (!m_transactionFailed) {
            const QModelIndex keyCell = this->index(index.row(), 0);
            qCDebug(lcParticipants) << "Primary key index" << keyCell;
            // The row's key is read from column 0, the id, through its role.
            const int rowId = data(keyCell, FirstColumnRole).toInt();
            qCDebug(lcParticipants) << "rowid" << rowId;
            result = updateColumn(rowId, QString::fromLatin1(column), value);
            m_transactionFailed = !result;
        }
        if (!result)
            setFailure(m_transactionFailure);
    }
    qCDebug(lcParticipants) << "setData" << index << value << column << "Success?" << result;
    return result;
}

// Every value is checked before BEGIN, so a bad value starts no transaction. An edit already begun
// through setData is committed together with these updates.
bool UserDatabase::updateUser(int id, const QVariantMap &values)
{
    qCDebug(lcParticipants) << "UserDatabase::updateUser" << id << values;
    if (!m_tablesReady) {
        setFailure(m_problem);
        return false;
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString problem = valueProblem(it.key(), it.value());
        if (!problem.isEmpty()) {
            setFailure(savingFailed(problem));
            return false;
        }
    }
    // When BEGIN fails, commit still runs and reports the stored failure.
    if (beginEdit()) {
        // Table order, whatever order the caller's map has.
        for (const QString &column : Columns) {
            if (values.contains(column) && !updateColumn(id, column, values.value(column))) {
                m_transactionFailed = true;
                break;
            }
        }
    }
    // Commits on success; after any failed column it rolls back everything and publishes the
    // failure.
    return commit();
}

// Every cell is offered for editing; values are checked when they are set.
Qt::ItemFlags UserDatabase::flags(const QModelIndex &) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> UserDatabase::roleNames() const
{
    return m_roleNames;
}

// Returns false when no transaction is open. The flags are reset before any statement runs, so the
// next edit starts a fresh transaction whatever the outcome.
bool UserDatabase::commit()
{
    if (!m_transactionOpen)
        return false;
    const bool failed = m_transactionFailed;
    const QString failure = m_transactionFailure;
    m_transactionOpen = false;
    m_transactionFailed = false;
    m_transactionFailure.clear();
    QSqlQuery query(QSqlDatabase::database());
    if (failed) {
        // All or nothing: what went through before the failure goes back too.
        query.exec(QStringLiteral("ROLLBACK"));
        setFailure(failure);
        return false;
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const QString reason = reasonFor(query.lastError());
        // A refused commit leaves the transaction open in SQLite.
        query.exec(QStringLiteral("ROLLBACK"));
        setFailure(savingFailed(reason));
        return false;
    }
    setFailure(QString());
    return true;
}

// Discards the open transaction without publishing any failure, and returns whether ROLLBACK ran.
bool UserDatabase::rollback()
{
    if (!m_transactionOpen)
        return false;
    m_transactionOpen = false;
    m_transactionFailed = false;
    m_transactionFailure.clear();
    QSqlQuery query(QSqlDatabase::database());
    return query.exec(QStringLiteral("ROLLBACK"));
}

// The new participant gets one more than the largest usable user ID: with stored IDs 3, "abc" and
// 5000000000 the largest counted is 3, so the new one is 4. In an empty table MAX gives null, read
// as 0, so the first participant gets 1.
bool UserDatabase::addUser()
{
    if (!m_tablesReady) {
        qCDebug(lcParticipants) << "addUser" << false << m_problem;
        setFailure(m_problem);
        return false;
    }
    QSqlQuery query(QSqlDatabase::database());
    // Only user IDs a session can use count: a stored text sorts above every number in
    // SQLite, and one beyond 32 bits would wrap into somebody else's number.
    bool result = query.exec(QStringLiteral("SELECT MAX(userid) FROM users WHERE "
                                            "typeof(userid)='integer' AND userid BETWEEN 1 AND %1")
                                 .arg(MaxUserId));
    QString failure;
    if (result) {
        query.next();
        const qlonglong maxUserId = query.value(0).toLongLong();
        qCDebug(lcParticipants) << "Max user id" << maxUserId;
        // With the largest usable ID already at the limit, one more would not fit in 32 bits.
        if (maxUserId >= MaxUserId) {
            result = false;
            failure = tr("The new participant could not be added: the next User ID would be "
                         "larger than %1. Give a participant a smaller User ID first.")
                          .arg(MaxUserId);
        } else {
            result = query.prepare(QStringLiteral("INSERT INTO users (userid) VALUES(:userid)"));
            if (result) {
                query.bindValue(QStringLiteral(":userid"), maxUserId + 1);
                result = query.exec() && query.numRowsAffected() == 1;
                if (result)
                    m_lastAddedKey = query.lastInsertId().toInt();
            }
        }
    }
    qCDebug(lcParticipants) << "addUser" << result << query.lastError();
    // A specific message set above is kept; otherwise the reason comes from the last error of the
    // query.
    if (!result && failure.isEmpty())
        failure =
            tr("The new participant could not be added: %1").arg(reasonFor(query.lastError()));
    setFailure(failure);
    return result;
}

bool UserDatabase::removeRow(int row)
{
    qCDebug(lcParticipants) << "Remove Row:" << row;
    // Only rows the model currently shows can be deleted; with an unusable file the lasting
    // problem is published instead.
    if (!m_tablesReady || row < 0 || row >= rowCount()) {
        setFailure(m_tablesReady ? tr("The participant could not be deleted: there is "
                                      "no row %1 in the list")
                                       .arg(row)
                                 : m_problem);
        return false;
    }
    // The model row is turned into the table's id through column 0, and the delete targets that
    // id.
    const int rowId = data(index(row, 0), FirstColumnRole).toInt();
    QSqlQuery query(QSqlDatabase::database());
    if (!query.prepare(QStringLiteral("DELETE FROM users WHERE id=:userid"))) {
        setFailure(
            tr("The participant could not be deleted: %1").arg(reasonFor(query.lastError())));
        return false;
    }
    query.bindValue(QStringLiteral(":userid"), rowId);
    const bool result = query.exec();
    qCDebug(lcParticipants) << "Success" << result;
    setFailure(
        result ? QString()
               : tr("The participant could not be deleted: %1").arg(reasonFor(query.lastError())));
    return result;
}

bool UserDatabase::readUserInfo(int id, UserInfo &info)
{
    // info is reset first, so any early failure hands back a default record.
    info = UserInfo();
    if (!m_tablesReady) {
        setFailure(m_problem);
        return false;
    }
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral("SELECT * FROM users WHERE id=:userid"));
    query.bindValue(QStringLiteral(":userid"), id);
    if (!query.exec()) {
        qCDebug(lcParticipants) << query.lastError().text();
        setFailure(tr("The participant could not be read: %1").arg(reasonFor(query.lastError())));
        return false;
    }
    if (!query.next()) {
        setFailure(tr("This participant is no longer in the participant list (it may "
                      "have been deleted in another copy of the program)."));
        return false;
    }
    const QSqlRecord record = query.record();
    const QString birthText = record.value(QStringLiteral("birthdate")).toString();
    // Text that does not parse leaves the birth date invalid.
    const QDate birthDate = QDate::fromString(birthText, QStringLiteral("yyyy-MM-dd"));
    qCDebug(lcParticipants) << "Fetched user info" << id << birthText << birthDate;
    info.userId = record.value(QStringLiteral("userid")).toInt();
    info.birthDate = birthDate;
    info.gender = record.value(QStringLiteral("gender")).toString();
    info.handedness = record.value(QStringLiteral("handedness")).toString();
    info.flags = record.value(QStringLiteral("flags")).toString();
    // A record written by another program or an older version goes through the same
    // rules as one typed in: a line break in Flags would forge header lines, a user ID
    // beyond 32 bits would file the run under another participant.
    const QString problem = recordProblem(record);
    // On a record problem, info keeps the values read, but false is returned and the failure tells
    // how to correct it.
    if (!problem.isEmpty()) {
        setFailure(problem + tr(" Choose Edit, select the participant and correct it before a "
                                "game is played."));
        return false;
    }
    setFailure(QString());
    return true;
}

// A missing user ID is reported first; otherwise the columns are checked in CheckedColumns order
// and only the first problem is returned, its value escaped and cut to 40 characters followed by
// "...".
QString UserDatabase::recordProblem(const QSqlRecord &record) const
{
    const QVariant userId = record.value(QStringLiteral("userid"));
    if (userId.isNull() || userId.toString().isEmpty())
        return tr("This participant has no User ID.");
    for (const auto &column : CheckedColumns) {
        const QVariant value = record.value(column.first);
        const QString problem = valueProblem(column.first, value);
        if (problem.isEmpty())
            continue;
        QString shown = HeaderValue::escaped(value.toString());
        if (shown.size() > 40)
            shown = shown.left(40) + QStringLiteral("...");
        return tr("This participant's %1 \"%2\" cannot be used: %3")
            .arg(fieldLabel(column.first), shown, problem);
    }
    return QString();
}

bool UserDatabase::isRefusedCharacter(const QString &column, const QString &character) const
{
    // Only a single character of the flags column is checked; longer text always gives false.
    return column == QLatin1String("flags") && character.size() == 1 &&
           HeaderValue::isRefusedCharacter(character.at(0));
}

QString UserDatabase::rowProblem(int row) const
{
    // A row outside the model gives no problem.
    if (row < 0 || row >= rowCount())
        return QString();
    // The model's own record(row) reads through data(), which answers named roles only.
    QSqlRecord values = record();
    // Fills a record carrying the model's field names with each column's shown value, so
    // recordProblem can find values by column name.
    for (int column = 0; column < values.count(); ++column)
        values.setValue(column, QSqlQueryModel::data(index(row, column), Qt::DisplayRole));
    return recordProblem(values);
}

// Returns a default record on failure; the reason is published through setFailure.
UserInfo UserDatabase::getUserInfo(int id)
{
    UserInfo info;
    readUserInfo(id, info);
    return info;
}
