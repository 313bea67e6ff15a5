/*
 * Tests UserDatabase, a list model over a SQLite users table. Before each test, init gives it a
 * fresh temporary folder and a model opened on userdb.sqlite there. The tests drive it through its
 * roles, setData with commit or rollback, addUser, updateUser, removeRow and the two info readers,
 * then call refresh and compare the rows as text. OtherConnection acts as another program on the
 * same file: it writes rows directly, holds locks or builds foreign files, so the tests can check
 * that the model refuses, explains why through failure() and problem(), and leaves the stored data
 * alone.
 */
#include "participants/userdatabase.h"
#include "testenvironment.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The numbering starts one above Qt::UserRole (256): Id is 257, UserId 258, and so on up to Flags
// at 262. rowsOf walks UserId through Flags in this order.
enum Role { Id = 257, UserId, BirthDate, Gender, Handedness, Flags };

// The whole file is returned as hex text, so two snapshots taken before and after can be compared
// byte for byte.
QString readFileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll().toHex());
}

// A second connection to the same file, as another copy of the program or the sqlite3
// shell would hold it.
class OtherConnection
{
public:
    // The connection is registered under the fixed name "other", so only one instance may exist at
    // a time. A failed open is not reported here; exec then fails and prints the reason.
    explicit OtherConnection(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
        db.setDatabaseName(path);
        db.open();
    }
    // Rolling back first releases any lock taken with BEGIN or BEGIN EXCLUSIVE. The inner scope
    // drops the local handle before removeDatabase, because Qt warns when a connection is removed
    // while a handle to it is still alive.
    ~OtherConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database("other");
            QSqlQuery(db).exec("ROLLBACK");
            db.close();
        }
        QSqlDatabase::removeDatabase("other");
    }
    bool exec(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database("other"));
        const bool ok = query.exec(statement);
        // The statement and the driver's error are printed, so a failing QVERIFY on exec shows why
        // it failed.
        if (!ok)
            qWarning() << statement << query.lastError().text();
        return ok;
    }
};

// The rows as text, newest first, read through the model's roles.
QStringList rowsOf(UserDatabase &model)
{
    // Each row becomes UserId, BirthDate, Gender, Handedness and Flags joined with '|', and Id is
    // left out. A row with user id 3 and flags "first" gives "3||||first".
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int role = UserId; role <= Flags; ++role)
            cells << model.data(model.index(row, 0), role).toString();
        rows << cells.join('|');
    }
    return rows;
}
} // namespace

class TestUserDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the folder deletes the previous test's one, so every test starts without a
        // database file and init must create it.
        m_dir.reset(new QTemporaryDir);
        m_model.reset(new UserDatabase(m_dir->filePath("userdb.sqlite")));
        QVERIFY(m_model->init());
    }

    // Destroying the model here closes its file before the next init removes the folder.
    void cleanup() { m_model.reset(); }

    void rolesNameTheColumns()
    {
        const QHash<int, QByteArray> roles = m_model->roleNames();
        QCOMPARE(roles.value(Id), QByteArray("id"));
        QCOMPARE(roles.value(UserId), QByteArray("userid"));
        QCOMPARE(roles.value(BirthDate), QByteArray("birthdate"));
        QCOMPARE(roles.value(Gender), QByteArray("gender"));
        QCOMPARE(roles.value(Handedness), QByteArray("handedness"));
        QCOMPARE(roles.value(Flags), QByteArray("flags"));
        // Exactly these six roles exist and no others.
        QCOMPARE(roles.size(), 6);
    }

    void addUserTakesTheNextUserIdAndIsShownFirst()
    {
        // The value is -1 while nothing has been added.
        QCOMPARE(m_model->lastAddedKey(), -1);
        QVERIFY(m_model->addUser());
        // Rows added by addUser appear only after refresh reloads the list, as in every test here.
        m_model->refresh();
        QCOMPARE(m_model->rowCount(), 1);
        QCOMPARE(m_model->data(m_model->index(0, 0), UserId).toInt(), 1);
        QCOMPARE(m_model->lastAddedKey(), m_model->data(m_model->index(0, 0), Id).toInt());

        // A hand-typed larger id counts: the next one follows the maximum.
        QVERIFY(m_model->setData(m_model->index(0, 0), 12, UserId));
        // Once user id 12 is committed, the next add takes 12 + 1 = 13 and is listed above it.
        QVERIFY(m_model->commit());
        QVERIFY(m_model->addUser());
        m_model->refresh();
        QCOMPARE(m_model->data(m_model->index(0, 0), UserId).toInt(), 13);
        QCOMPARE(m_model->data(m_model->index(1, 0), UserId).toInt(), 12);
        QVERIFY(m_model->data(m_model->index(0, 0), BirthDate).toString().isEmpty());
    }

    void displayRoleReturnsNothing()
    {
        m_model->addUser();
        m_model->refresh();
        // Only the six named roles give data. DisplayRole and UserRole + 20 (276, beyond Flags at
        // 262) give an invalid QVariant.
        QVERIFY(!m_model->data(m_model->index(0, 0), Qt::DisplayRole).isValid());
        QVERIFY(!m_model->data(m_model->index(0, 0), Qt::UserRole + 20).isValid());
        QCOMPARE(m_model->flags(m_model->index(0, 0)),
                 Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    }

    void editsShareOneTransaction()
    {
        m_model->addUser();
        m_model->refresh();
        const QModelIndex row = m_model->index(0, 0);
        QVERIFY(m_model->setData(row, "2003-01-08", BirthDate));
        QVERIFY(m_model->setData(row, "f", Gender));
        QVERIFY(m_model->setData(row, "group A", Flags));
        // Until the commit another connection sees nothing of the edits.
        {
            // A separate connection sees only committed data, so the empty gender shows that all
            // three edits are still waiting in one uncommitted transaction.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(m_dir->filePath("userdb.sqlite"));
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(query.exec("SELECT gender FROM users"));
            QVERIFY(query.next());
            QVERIFY(query.value(0).toString().isEmpty());
        }
        // The connection can only be removed here, after the block has destroyed both of its
        // handles.
        QSqlDatabase::removeDatabase("other");
        QVERIFY(m_model->commit());
        // Nothing changes in the model until it is refreshed.
        QVERIFY(m_model->data(row, Gender).toString().isEmpty());
        m_model->refresh();
        QCOMPARE(m_model->data(m_model->index(0, 0), BirthDate).toString(), QString("2003-01-08"));
        QCOMPARE(m_model->data(m_model->index(0, 0), Gender).toString(), QString("f"));
        QCOMPARE(m_model->data(m_model->index(0, 0), Flags).toString(), QString("group A"));
    }

    void rollbackDiscardsEdits()
    {
        m_model->addUser();
        m_model->refresh();
        QVERIFY(m_model->setData(m_model->index(0, 0), "l", Handedness));
        // Rollback drops the uncommitted Handedness edit, so the reloaded row shows it empty.
        QVERIFY(m_model->rollback());
        m_model->refresh();
        QVERIFY(m_model->data(m_model->index(0, 0), Handedness).toString().isEmpty());
    }

    void setDataOfAnUnknownRoleFails()
    {
        m_model->addUser();
        m_model->refresh();
        // Roles outside the six named ones are refused rather than ignored.
        QVERIFY(!m_model->setData(m_model->index(0, 0), "x", Qt::DisplayRole));
        QVERIFY(!m_model->setData(m_model->index(0, 0), "x", Qt::UserRole + 30));
    }

    void valuesAreBoundNotSpliced()
    {
        m_model->addUser();
        m_model->refresh();
        // Spliced into SQL, this text would end the statement and drop the table. One row holding
        // exactly this text afterwards shows the value was bound.
        const QString hostile = "x'; DROP TABLE users; --";
        QVERIFY(m_model->setData(m_model->index(0, 0), hostile, Flags));
        QVERIFY(m_model->commit());
        m_model->refresh();
        QCOMPARE(m_model->rowCount(), 1);
        QCOMPARE(m_model->data(m_model->index(0, 0), Flags).toString(), hostile);
    }

    void removeRowDeletesTheRowShown()
    {
        for (int i = 0; i < 4; ++i)
            m_model->addUser();
        m_model->refresh();
        // Rows are newest first (user ids 4, 3, 2, 1); give row 2 another user id so that
        // deleting by user id 2 and deleting row 2 would differ.
        QVERIFY(m_model->setData(m_model->index(2, 0), 40, UserId));
        QVERIFY(m_model->commit());
        m_model->refresh();
        // Rows stay in insertion order, not user id order, so the row changed to 40 is still at
        // index 2. Its key is read before it is deleted.
        const int key = m_model->data(m_model->index(2, 0), Id).toInt();
        QVERIFY(m_model->removeRow(2));
        m_model->refresh();
        QCOMPARE(m_model->rowCount(), 3);
        QList<int> remaining;
        for (int row = 0; row < 3; ++row)
            remaining << m_model->data(m_model->index(row, 0), UserId).toInt();
        QCOMPARE(remaining, QList<int>({4, 3, 1}));
        // Reading a key that has been deleted gives user id 0 rather than an error.
        QCOMPARE(m_model->getUserInfo(key).userId, 0);
    }

    void getUserInfoReadsTheRecord()
    {
        m_model->addUser();
        m_model->refresh();
        const QModelIndex row = m_model->index(0, 0);
        // Results are not checked here, because the values are read back below.
        m_model->setData(row, 17, UserId);
        m_model->setData(row, "2010-06-30", BirthDate);
        m_model->setData(row, "m", Gender);
        m_model->setData(row, "r", Handedness);
        m_model->setData(row, "pilot", Flags);
        m_model->commit();
        // The Id of the old index is still valid after the commit, because only the other columns
        // changed.
        const UserInfo info = m_model->getUserInfo(m_model->data(row, Id).toInt());
        QCOMPARE(info.userId, 17);
        QCOMPARE(info.birthDate, QDate(2010, 6, 30));
        QCOMPARE(info.gender, QString("m"));
        QCOMPARE(info.handedness, QString("r"));
        QCOMPARE(info.flags, QString("pilot"));

        // A key with no row gives a default record: user id 0, an invalid date and empty texts.
        const UserInfo missing = m_model->getUserInfo(999);
        QCOMPARE(missing.userId, 0);
        QVERIFY(!missing.birthDate.isValid());
        QVERIFY(missing.gender.isEmpty() && missing.handedness.isEmpty() &&
                missing.flags.isEmpty());
    }

    void aFolderThatCannotHoldTheDatabase()
    {
        // The fixture's model is dropped so that only the model built below touches the folder.
        m_model.reset();
        // A path below a plain file can never be created, whoever runs the test.
        const QString blocker = m_dir->filePath("blocker");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The parent of this path is an ordinary file, so no folder can be made there.
        UserDatabase model(blocker + "/userdb.sqlite");
        QVERIFY(!model.init());
        // A model whose init failed lists no rows.
        QCOMPARE(model.rowCount(), 0);
    }

    void dataSurvivesReopening()
    {
        m_model->addUser();
        m_model->addUser();
        // Reopening without commit or refresh still finds both rows, so addUser stores each row on
        // its own.
        m_model.reset(new UserDatabase(m_dir->filePath("userdb.sqlite")));
        QVERIFY(m_model->init());
        QCOMPARE(m_model->rowCount(), 2);
    }

    void valuesThatWouldBeStoredWrongAreRefused_data()
    {
        // Each row gives a column name, a value and a part of the expected problem text.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("problem");

        const QString flagsRule = "cannot be used in Flags";
        QTest::newRow("comma in flags") << "flags" << QVariant("A,B") << flagsRule;
        QTest::newRow("line feed in flags") << "flags" << QVariant("A\nB") << flagsRule;
        QTest::newRow("carriage return in flags") << "flags" << QVariant("A\rB") << flagsRule;
        QTest::newRow("NUL in flags")
            << "flags" << QVariant(QString("A") + QChar(0) + "B") << flagsRule;
        QTest::newRow("escape in flags") << "flags" << QVariant("A\x1b[2J") << flagsRule;
        QTest::newRow("tab in flags") << "flags" << QVariant("A\tB") << flagsRule;
        QTest::newRow("delete in flags") << "flags" << QVariant("A\x7f") << flagsRule;
        QTest::newRow("line separator in flags")
            << "flags" << QVariant(QString("A") + QChar(0x2028)) << flagsRule;
        // The problem text quotes the rejected value itself.
        QTest::newRow("impossible day")
            << "birthdate" << QVariant("2019-02-31") << "2019-02-31 is not a date on the calendar";
        QTest::newRow("month 13") << "birthdate" << QVariant("2010-13-01")
                                  << "is not a date on the calendar";
        // The date is computed when the test runs, so this row is always one day in the future.
        // "born today" in the stored cases checks the boundary.
        const QString tomorrow = QDate::currentDate().addDays(1).toString("yyyy-MM-dd");
        QTest::newRow("tomorrow") << "birthdate" << QVariant(tomorrow)
                                  << tomorrow + " lies in the future";
        QTest::newRow("incomplete date") << "birthdate" << QVariant("2003-01") << "as yyyy-mm-dd";
        QTest::newRow("date without zeros")
            << "birthdate" << QVariant("2003-1-8") << "as yyyy-mm-dd";
        QTest::newRow("no user id") << "userid" << QVariant() << "Enter a User ID";
        QTest::newRow("empty user id") << "userid" << QVariant("") << "Enter a User ID";
        const QString userIdRule = "whole number from 1 to 2147483647";
        QTest::newRow("user id 0") << "userid" << QVariant(0) << userIdRule;
        QTest::newRow("negative user id") << "userid" << QVariant(-3) << userIdRule;
        QTest::newRow("user id in words") << "userid" << QVariant("seven") << userIdRule;
        QTest::newRow("fractional user id") << "userid" << QVariant(2.5) << userIdRule;
        // 4294967297 is 2^32 + 1, which would become 1 if cut to 32 bits.
        QTest::newRow("user id beyond int") << "userid" << QVariant("4294967297") << userIdRule;
        QTest::newRow("user id one beyond int")
            << "userid" << QVariant(Q_INT64_C(2147483648)) << userIdRule;
        QTest::newRow("user id beyond int, typed")
            << "userid" << QVariant(99999999999.0) << userIdRule;
        // Only a leading =, + or @ is refused. The stored cases accept these characters further
        // in, and a leading minus.
        const QString formulaRule = "Flags cannot begin with =, + or @";
        QTest::newRow("formula in flags") << "flags" << QVariant("=1+2") << formulaRule;
        QTest::newRow("sum in flags") << "flags" << QVariant("+SUM(A1:A9)") << formulaRule;
        QTest::newRow("at in flags") << "flags" << QVariant("@SUM(A1)") << formulaRule;
        QTest::newRow("command in flags")
            << "flags" << QVariant("=cmd|' /C calc'!A0") << formulaRule;
        // Direction overrides fall under the general character rule, not the formula rule.
        QTest::newRow("right-to-left override in flags")
            << "flags" << QVariant(QString("evil") + QChar(0x202E)) << flagsRule;
        // The field as the editor labels it, never the raw column name.
        QTest::newRow("unknown gender")
            << "gender" << QVariant("x") << "x is not a stored code for Gender.";
        QTest::newRow("unknown handedness")
            << "handedness" << QVariant("both") << "both is not a stored code for Handedness.";
        // The row key can never be written through the editor.
        QTest::newRow("row key") << "id" << QVariant(99) << "cannot be changed";
    }

    // Refused both through the roles (setData, then commit) and through updateUser, and
    // whatever else the same save held is not stored either.
    void valuesThatWouldBeStoredWrongAreRefused()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, problem);

        QVERIFY(m_model->addUser());
        m_model->refresh();
        const int key = m_model->data(m_model->index(0, 0), Id).toInt();
        // A baseline with flags "before" and a birth date, so the before snapshot has content to
        // compare.
        QVERIFY(m_model->updateUser(key, {{"flags", "before"}, {"birthdate", "2010-06-30"}}));
        m_model->refresh();
        const QStringList before = rowsOf(*m_model);

        // valueProblem checks a value without writing anything.
        QVERIFY(m_model->valueProblem(column, value).contains(problem));

        // The role is found by looking up the column name in roleNames, so "id" maps to Id and
        // "flags" to Flags.
        const int role = m_model->roleNames().key(column.toLatin1());
        // A sound edit comes first, so the test can show that a refused value discards it as well.
        QVERIFY(m_model->setData(m_model->index(0, 0), 40, UserId));
        QVERIFY(!m_model->setData(m_model->index(0, 0), value, role));
        // setData reports the refusal through failure().
        QVERIFY(m_model->failure().contains(problem));
        // The rest of the save is refused too, and the commit undoes the user id.
        QVERIFY(!m_model->setData(m_model->index(0, 0), "f", Gender));
        QVERIFY(!m_model->commit());
        // The failed commit reports both the save message and the original problem. After refresh
        // the rows match before, so user id 40 was not kept.
        QVERIFY(m_model->failure().startsWith("The participant list could not be saved"));
        QVERIFY(m_model->failure().contains(problem));
        m_model->refresh();
        QCOMPARE(rowsOf(*m_model), before);

        // A sound pair and a bad pair in one call store neither.
        QVERIFY(!m_model->updateUser(key, {{"gender", "m"}, {column, value}}));
        QVERIFY(m_model->failure().contains(problem));
        m_model->refresh();
        QCOMPARE(rowsOf(*m_model), before);

        // The same model stores a sound value right after.
        QVERIFY(m_model->updateUser(key, {{"gender", "m"}}));
        // A successful save clears the earlier failure text.
        QVERIFY(m_model->failure().isEmpty());
    }

    void soundValuesAreStored_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        // The stored column holds the text read back through the column's role.
        QTest::addColumn<QString>("stored");

        QTest::newRow("punctuation in flags") << "flags" << QVariant("G1; x-y/z") << "G1; x-y/z";
        // Old values in use: a leading minus, and formula characters further in.
        QTest::newRow("minus flags") << "flags" << QVariant("-") << "-";
        QTest::newRow("minus one flags") << "flags" << QVariant("-1") << "-1";
        QTest::newRow("equals inside flags") << "flags" << QVariant("a=b+c@d") << "a=b+c@d";
        QTest::newRow("largest user id") << "userid" << QVariant(2147483647) << "2147483647";
        QTest::newRow("letters beyond ASCII") << "flags" << QVariant("Gruppe Ä ß") << "Gruppe Ä ß";
        QTest::newRow("empty flags") << "flags" << QVariant("") << "";
        QTest::newRow("empty birth date") << "birthdate" << QVariant("") << "";
        QTest::newRow("leap day") << "birthdate" << QVariant("2012-02-29") << "2012-02-29";
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QTest::newRow("born today") << "birthdate" << QVariant(today) << today;
        QTest::newRow("user id number") << "userid" << QVariant(150) << "150";
        QTest::newRow("user id text") << "userid" << QVariant("151") << "151";
        // A whole-valued double is stored as the integer, 152.0 giving 152.
        QTest::newRow("user id as a whole double") << "userid" << QVariant(152.0) << "152";
        QTest::newRow("no gender") << "gender" << QVariant("") << "";
        QTest::newRow("left") << "handedness" << QVariant("l") << "l";
    }

    void soundValuesAreStored()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, stored);

        QVERIFY(m_model->addUser());
        m_model->refresh();
        QVERIFY(m_model->valueProblem(column, value).isEmpty());
        const int key = m_model->data(m_model->index(0, 0), Id).toInt();
        QVERIFY(m_model->updateUser(key, {{column, value}}));
        m_model->refresh();
        const int role = m_model->roleNames().key(column.toLatin1());
        QCOMPARE(m_model->data(m_model->index(0, 0), role).toString(), stored);
    }

    // Another program holds the write lock (sqlite3 with BEGIN EXCLUSIVE): nothing is
    // written, nothing is overwritten, every refusal says why, and it all works again
    // once the lock goes.
    void aLockedDatabaseChangesNothingAndSaysSo()
    {
        const QString path = m_dir->filePath("userdb.sqlite");
        QVERIFY(m_model->addUser());
        QVERIFY(m_model->addUser());
        m_model->refresh();
        // Row 1 is the first participant added and gets user id 3. Row 0 is the second and gets
        // 12, so key12 is the top row.
        QVERIFY(m_model->updateUser(m_model->data(m_model->index(1, 0), Id).toInt(),
                                    {{"userid", 3}, {"flags", "first"}}));
        QVERIFY(m_model->updateUser(m_model->data(m_model->index(0, 0), Id).toInt(),
                                    {{"userid", 12}, {"flags", "second"}}));
        m_model->refresh();
        const QStringList before = rowsOf(*m_model);
        const int key12 = m_model->data(m_model->index(0, 0), Id).toInt();
        const QString locked = "the database is locked by another program";

        {
            OtherConnection other(path);
            // The lock is held until the end of the block, where the OtherConnection destructor
            // rolls it back.
            QVERIFY(other.exec("BEGIN EXCLUSIVE"));

            QVERIFY(!m_model->addUser());
            QCOMPARE(m_model->failure(), "The new participant could not be added: " + locked);

            QVERIFY(!m_model->updateUser(key12, {{"userid", 150}, {"flags", "typed"}}));
            QCOMPARE(m_model->failure(), "The participant list could not be saved: " + locked);

            // Under the lock setData itself fails, and the commit after it still reports the save
            // failure.
            QVERIFY(m_model->setData(m_model->index(0, 0), 150, UserId) == false);
            QVERIFY(!m_model->commit());
            QCOMPARE(m_model->failure(), "The participant list could not be saved: " + locked);

            QVERIFY(!m_model->removeRow(0));
            QCOMPARE(m_model->failure(), "The participant could not be deleted: " + locked);

            UserInfo info;
            QVERIFY(!m_model->readUserInfo(key12, info));
            QCOMPARE(m_model->failure(), "The participant could not be read: " + locked);
            // A failed read leaves info at its default user id 0.
            QCOMPARE(info.userId, 0);

            // The list keeps what it showed rather than going blank.
            m_model->refresh();
            QCOMPARE(rowsOf(*m_model), before);
        }

        // Once the lock is gone the same rows load unchanged, so none of the refused writes
        // reached the file.
        m_model->refresh();
        QCOMPARE(rowsOf(*m_model), before);
        UserInfo info;
        QVERIFY(m_model->readUserInfo(key12, info));
        QCOMPARE(info.userId, 12);
        QVERIFY(m_model->failure().isEmpty());
        QVERIFY(m_model->addUser());
        m_model->refresh();
        // The next user id is 12 + 1 = 13. Had the refused update to 150 been stored, it would be
        // 151.
        QCOMPARE(m_model->data(m_model->index(0, 0), UserId).toInt(), 13);
    }

    // A lock is waited on briefly, never for the driver's default of five seconds.
    void locksAreWaitedOnBriefly()
    {
        // The model's connection is the default unnamed one, which is what this test reads.
        QSqlQuery query(QSqlDatabase::database());
        QVERIFY(query.exec("PRAGMA busy_timeout"));
        QVERIFY(query.next());
        const int timeout = query.value(0).toInt();
        // busy_timeout is in milliseconds, so the wait must be between 1 and 999 ms.
        QVERIFY2(timeout > 0 && timeout < 1000, qPrintable(QString::number(timeout)));
    }

    void aCommitRefusedByALockIsRolledBack()
    {
        const QString path = m_dir->filePath("userdb.sqlite");
        QVERIFY(m_model->addUser());
        m_model->refresh();
        const QStringList before = rowsOf(*m_model);
        OtherConnection other(path);
        // A reader: our update gets its write lock, the commit cannot finish.
        QVERIFY(other.exec("BEGIN"));
        QVERIFY(other.exec("SELECT * FROM users"));
        // A query stopped partway through its results keeps the reader's lock until finish is
        // called.
        QSqlQuery reading(QSqlDatabase::database("other"));
        QVERIFY(reading.exec("SELECT * FROM users"));
        QVERIFY(reading.next());
        QVERIFY(m_model->setData(m_model->index(0, 0), 77, UserId));
        // The update itself succeeds, but the commit cannot finish while the reader holds its
        // lock.
        QVERIFY(!m_model->commit());
        QVERIFY(m_model->failure().contains("locked by another program"));
        reading.finish();
        // Releasing the reader's lock lets later writes through.
        QVERIFY(other.exec("COMMIT"));
        // Nothing of the refused save is left pending on our connection.
        QVERIFY(m_model->addUser());
        m_model->refresh();
        // mid(1) skips the row just added. The rest matches before, so user id 77 was not kept.
        QCOMPARE(rowsOf(*m_model).mid(1), before);
    }

    void aReadOnlyDatabaseIsListedButNotWritten()
    {
        const QString path = m_dir->filePath("userdb.sqlite");
        QVERIFY(m_model->addUser());
        QVERIFY(m_model->addUser());
        // Snapshot of the file bytes before the read-only model opens it.
        const QString bytes = readFileBytes(path);
        m_model.reset(new UserDatabase(path, UserDatabase::Access::ReadOnly));
        QVERIFY(m_model->init());
        QVERIFY(m_model->available());
        QCOMPARE(m_model->rowCount(), 2);
        const int key = m_model->data(m_model->index(0, 0), Id).toInt();
        const QString readOnly = "the database is read-only";

        QVERIFY(!m_model->addUser());
        QCOMPARE(m_model->failure(), "The new participant could not be added: " + readOnly);
        QVERIFY(!m_model->updateUser(key, {{"userid", 150}, {"flags", "typed"}}));
        QCOMPARE(m_model->failure(), "The participant list could not be saved: " + readOnly);
        QVERIFY(!m_model->removeRow(0));
        QCOMPARE(m_model->failure(), "The participant could not be deleted: " + readOnly);
        m_model->refresh();
        QCOMPARE(m_model->rowCount(), 2);
        // The top row is still the second participant added, user id 2, so the refused update to
        // 150 was not stored.
        QCOMPARE(m_model->data(m_model->index(0, 0), UserId).toInt(), 2);
        // Reading is fine, so a session can still start.
        UserInfo info;
        QVERIFY(m_model->readUserInfo(key, info));
        QCOMPARE(info.userId, 2);
        m_model.reset();
        // After the model closes, the file is byte for byte the same, so nothing was written, not
        // even on open.
        QCOMPARE(readFileBytes(path), bytes);
    }

    void aReadOnlyNewFileCannotBeCreated()
    {
        m_model.reset();
        const QString path = m_dir->filePath("empty.sqlite");
        // An empty file: a read-only model cannot create the table in it.
        QFile(path).open(QIODevice::WriteOnly);
        UserDatabase model(path, UserDatabase::Access::ReadOnly);
        QVERIFY(!model.init());
        // The problem names the path in the platform's own separators.
        QVERIFY(model.problem().contains(QDir::toNativeSeparators(path)));
        QVERIFY(model.problem().contains("read-only"));
        // The file is still zero bytes long.
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void filesOfAnotherLayoutAreNamedAndLeftAlone_data()
    {
        // A row either gives raw bytes to write or SQL statements to build the file, plus a part
        // of the expected problem.
        QTest::addColumn<QByteArray>("garbage");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("problem");

        QTest::newRow("garbage bytes")
            << QByteArray("This is a text file, not a participant database.\n").repeated(50)
            << QStringList() << "the file is not a database";
        QTest::newRow("foreign users table")
            << QByteArray()
            << QStringList{"CREATE TABLE users (name TEXT, email TEXT)",
                           "INSERT INTO users VALUES ('ann', 'a@b')"}
            << "a table \"users\" with the columns name, email";
        QTest::newRow("missing columns")
            << QByteArray()
            << QStringList{"CREATE TABLE users (id INTEGER PRIMARY KEY, userid INTEGER)",
                           "INSERT INTO users (userid) VALUES (5)"}
            << "with the columns id, userid,";
        QTest::newRow("extra column")
            << QByteArray()
            << QStringList{"CREATE TABLE users (id INTEGER PRIMARY KEY,userid INTEGER,birthdate "
                           "TEXT,gender TEXT,handedness TEXT,flags TEXT,notes TEXT)"}
            << "flags, notes";
        // Here id is TEXT rather than INTEGER PRIMARY KEY, so it is not the row id.
        QTest::newRow("key that is not the row id")
            << QByteArray()
            << QStringList{"CREATE TABLE users (id TEXT,userid INTEGER,birthdate TEXT,gender "
                           "TEXT,handedness TEXT,flags TEXT)"}
            << "not a participant list";
        QTest::newRow("another program's database")
            << QByteArray() << QStringList{"CREATE TABLE songs (title TEXT)"}
            << "the tables of another program (songs)";
    }

    void filesOfAnotherLayoutAreNamedAndLeftAlone()
    {
        QFETCH(QByteArray, garbage);
        QFETCH(QStringList, statements);
        QFETCH(QString, problem);

        m_model.reset();
        const QString path = m_dir->filePath("other.sqlite");
        // Raw bytes are written directly. Otherwise the statements build a SQLite file, and that
        // connection closes at the end of the branch, before the snapshot.
        if (!garbage.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        } else {
            OtherConnection other(path);
            for (const QString &statement : statements)
                QVERIFY(other.exec(statement));
        }
        const QString before = readFileBytes(path);

        UserDatabase model(path);
        // A file of another layout is named and refused; it is never adapted.
        QVERIFY(!model.init());
        QVERIFY(!model.available());
        QVERIFY2(model.problem().contains(QDir::toNativeSeparators(path)),
                 qPrintable(model.problem()));
        QVERIFY2(model.problem().contains(problem), qPrintable(model.problem()));
        QCOMPARE(model.rowCount(), 0);

        // Every way of writing is refused, with the reason.
        QVERIFY(!model.addUser());
        // Each refused write reports the same text as the init problem.
        QCOMPARE(model.failure(), model.problem());
        QVERIFY(!model.updateUser(1, {{"userid", 9}}));
        QVERIFY(!model.setData(model.index(0, 0), 9, UserId));
        QVERIFY(!model.removeRow(0));
        UserInfo info;
        QVERIFY(!model.readUserInfo(1, info));
        QCOMPARE(model.failure(), model.problem());
        model.refresh();
        QCOMPARE(model.rowCount(), 0);
        // After every refused attempt the file is byte for byte as it was.
        QCOMPARE(readFileBytes(path), before);
    }

    // A second copy of the program deleted the participant this one still lists.
    void aParticipantDeletedElsewhereIsNotSavedOrSelected()
    {
        QVERIFY(m_model->addUser());
        QVERIFY(m_model->addUser());
        m_model->refresh();
        // Row 0 is the second participant added, user id 2. Its key is deleted on the other
        // connection while this model still lists it.
        const int gone = m_model->data(m_model->index(0, 0), Id).toInt();
        {
            OtherConnection other(m_dir->filePath("userdb.sqlite"));
            QVERIFY(other.exec(QString("DELETE FROM users WHERE id=%1").arg(gone)));
        }
        // Both the save and the session read say the participant is gone instead of doing nothing
        // quietly.
        QVERIFY(!m_model->updateUser(gone, {{"userid", 150}}));
        QVERIFY(m_model->failure().contains("no longer in the list"));
        UserInfo info;
        QVERIFY(!m_model->readUserInfo(gone, info));
        QVERIFY(m_model->failure().contains("no longer in the participant list"));
        m_model->refresh();
        QCOMPARE(m_model->rowCount(), 1);
        // After refresh only the first participant, user id 1, remains.
        QCOMPARE(m_model->data(m_model->index(0, 0), UserId).toInt(), 1);
    }

    // Rows saved before user IDs were required still load; they cannot start a session.
    void aRowWithoutUserIdLoadsButIsNotReadForASession()
    {
        {
            OtherConnection other(m_dir->filePath("userdb.sqlite"));
            // No userid is given, so the new row's user id is NULL.
            QVERIFY(other.exec("INSERT INTO users (birthdate, flags) VALUES ('2010-06-30', 'x')"));
        }
        m_model->refresh();
        QCOMPARE(m_model->rowCount(), 1);
        const int key = m_model->data(m_model->index(0, 0), Id).toInt();
        UserInfo info;
        // readUserInfo is the check made before a session and refuses the missing id. getUserInfo
        // below just reads the record.
        QVERIFY(!m_model->readUserInfo(key, info));
        QVERIFY(m_model->failure().contains("has no User ID"));
        // The plain record read still gives what is there.
        const UserInfo record = m_model->getUserInfo(key);
        QCOMPARE(record.userId, 0);
        QCOMPARE(record.birthDate, QDate(2010, 6, 30));
    }

    // A record written by another program or version goes through the rules a typed one
    // does: it is listed as stored, with its problem, and cannot start a session.
    void storedValuesAreCheckedBeforeAnyUse_data()
    {
        // Each row gives a SQL assignment run directly on the file, using char() to place control
        // characters, and the expected start of the problem.
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QString>("problem");
        // Control characters are shown as <U+XXXX> in the problem text, so char(10) appears as
        // <U+000A>.
        QTest::newRow("line break, comma and NUL in flags")
            << "flags='CG' || char(10) || 'Participant,999' || char(0) || 'x'"
            << "This participant's Flags \"CG<U+000A>Participant,999<U+0000>x\" cannot be "
               "used: Commas, line breaks and control characters cannot be used in Flags";
        QTest::newRow("formula in flags")
            << "flags='=HYPERLINK(\"x\")'"
            << "This participant's Flags \"=HYPERLINK(\"x\")\" cannot be used: Flags "
               "cannot begin with =, + or @";
        QTest::newRow("user id beyond 32 bits")
            << "userid=99999999999"
            << "This participant's User ID \"99999999999\" cannot be used: The User ID must "
               "be a whole number from 1 to 2147483647.";
        QTest::newRow("text user id") << "userid='7b'"
                                      << "This participant's User ID \"7b\" cannot be used";
        QTest::newRow("carriage return in gender")
            << "gender='f' || char(13)"
            << "This participant's Gender \"f<U+000D>\" cannot be used";
        QTest::newRow("birth date of another format")
            << "birthdate='08/01/2003'"
            << "This participant's Birth Date \"08/01/2003\" cannot be used";
    }

    void storedValuesAreCheckedBeforeAnyUse()
    {
        QFETCH(QString, assignment);
        QFETCH(QString, problem);
        QVERIFY(m_model->addUser());
        QVERIFY(m_model->addUser());
        m_model->refresh();
        // Row 0 is the second participant added. Row 1 stays sound, for comparison.
        const int key = m_model->data(m_model->index(0, 0), Id).toInt();
        {
            OtherConnection other(m_dir->filePath("userdb.sqlite"));
            QVERIFY(
                other.exec(QString("UPDATE users SET %1 WHERE id=%2").arg(assignment).arg(key)));
        }
        m_model->refresh();
        const QStringList stored = rowsOf(*m_model);

        UserInfo info;
        QVERIFY(!m_model->readUserInfo(key, info));
        // The message starts with the field, the stored value and the reason, and ends with what
        // to do.
        QVERIFY2(m_model->failure().startsWith(problem), qPrintable(m_model->failure()));
        QVERIFY(m_model->failure().endsWith("Choose Edit, select the participant and correct it "
                                            "before a game is played."));
        QVERIFY2(m_model->rowProblem(0).startsWith(problem), qPrintable(m_model->rowProblem(0)));
        // Row 1 has no problem. Row 2 is beyond the two rows and also gives an empty text.
        QCOMPARE(m_model->rowProblem(1), QString());
        QCOMPARE(m_model->rowProblem(2), QString());

        // Nothing is altered: the row is listed as stored until the editor changes it.
        m_model->refresh();
        // Reloading does not alter the stored values.
        QCOMPARE(rowsOf(*m_model), stored);

        // The other participant is still read, and the first once its value is corrected.
        QVERIFY(m_model->readUserInfo(m_model->data(m_model->index(1, 0), Id).toInt(), info));
        // All four sound values are written, so whichever field was bad is replaced.
        QVERIFY(m_model->updateUser(
            key, {{"userid", 5}, {"flags", "CG"}, {"gender", "f"}, {"birthdate", "2003-01-08"}}));
        QVERIFY(m_model->readUserInfo(key, info));
        QCOMPARE(info.flags, QString("CG"));
        m_model->refresh();
        // After the update the row reports no problem.
        QCOMPARE(m_model->rowProblem(0), QString());
    }

    // Add never wraps: IDs beyond 32 bits and texts (which sort above numbers) are not
    // counted, and no ID is made beyond the largest one.
    void addUserNeverWraps_data()
    {
        // next is the user id addUser must give, or -1 when addUser must fail.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("next");
        // Rows 3, 12 and the stored value: only 12 is counted as the maximum, so the next id is
        // 13.
        QTest::newRow("beyond 32 bits") << "99999999999" << 13;
        QTest::newRow("text") << "'abc'" << 13;
        QTest::newRow("negative") << "-5" << 13;
        // 2147483647 + 1 is beyond the limit, so the add is refused instead of wrapping.
        QTest::newRow("the largest") << "2147483647" << -1;
    }

    void addUserNeverWraps()
    {
        QFETCH(QString, stored);
        QFETCH(int, next);
        {
            OtherConnection other(m_dir->filePath("userdb.sqlite"));
            QVERIFY(other.exec("INSERT INTO users (userid) VALUES (3)"));
            QVERIFY(other.exec("INSERT INTO users (userid) VALUES (12)"));
            // The value is spliced raw, so 'abc' is stored as text and -5 as a negative number.
            QVERIFY(other.exec(QString("INSERT INTO users (userid) VALUES (%1)").arg(stored)));
        }
        m_model->refresh();
        const QStringList before = rowsOf(*m_model);
        // The add must succeed exactly when a next id is expected.
        QCOMPARE(m_model->addUser(), next > 0);
        m_model->refresh();
        if (next > 0) {
            QCOMPARE(m_model->data(m_model->index(0, 0), UserId).toInt(), next);
        } else {
            QVERIFY2(m_model->failure().contains("the next User ID would be larger than "
                                                 "2147483647"),
                     qPrintable(m_model->failure()));
            // A refused add leaves the rows unchanged.
            QCOMPARE(rowsOf(*m_model), before);
        }
    }

private:
    // Members are destroyed in reverse order, so the model closes its file before the folder
    // holding it is removed.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<UserDatabase> m_model;
};

ZUVUZIZOV_TEST_MAIN(TestUserDatabase)
#include "tst_userdatabase.moc"
