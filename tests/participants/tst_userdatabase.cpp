#include "participants/userdatabase.h"
#include "testenvironment.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
enum Role { Id = 257, UserId, BirthDate, Gender, Handedness, Flags };

QString readFileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll().toHex());
}
} // namespace

class TestUserDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_model.reset(new UserDatabase(m_dir->filePath("userdb.sqlite")));
        QVERIFY(m_model->init());
    }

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
        QCOMPARE(roles.size(), 6);
    }

    void addUserTakesTheNextUserIdAndIsShownFirst()
    {
        QVERIFY(m_model->addUser());
        m_model->refresh();
        QCOMPARE(m_model->rowCount(), 1);
        QCOMPARE(m_model->data(m_model->index(0, 0), UserId).toInt(), 1);

        // A hand-typed larger id counts: the next one follows the maximum.
        QVERIFY(m_model->setData(m_model->index(0, 0), 12, UserId));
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
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(m_dir->filePath("userdb.sqlite"));
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(query.exec("SELECT gender FROM users"));
            QVERIFY(query.next());
            QVERIFY(query.value(0).toString().isEmpty());
        }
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
        QVERIFY(m_model->rollback());
        m_model->refresh();
        QVERIFY(m_model->data(m_model->index(0, 0), Handedness).toString().isEmpty());
    }

    void setDataOfAnUnknownRoleFails()
    {
        m_model->addUser();
        m_model->refresh();
        QVERIFY(!m_model->setData(m_model->index(0, 0), "x", Qt::DisplayRole));
        QVERIFY(!m_model->setData(m_model->index(0, 0), "x", Qt::UserRole + 30));
    }

    void valuesAreBoundNotSpliced()
    {
        m_model->addUser();
        m_model->refresh();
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
        const int key = m_model->data(m_model->index(2, 0), Id).toInt();
        QVERIFY(m_model->removeRow(2));
        m_model->refresh();
        QCOMPARE(m_model->rowCount(), 3);
        QList<int> remaining;
        for (int row = 0; row < 3; ++row)
            remaining << m_model->data(m_model->index(row, 0), UserId).toInt();
        QCOMPARE(remaining, QList<int>({4, 3, 1}));
        QCOMPARE(m_model->getUserInfo(key).userId, 0);
    }

    void getUserInfoReadsTheRecord()
    {
        m_model->addUser();
        m_model->refresh();
        const QModelIndex row = m_model->index(0, 0);
        m_model->setData(row, 17, UserId);
        m_model->setData(row, "2010-06-30", BirthDate);
        m_model->setData(row, "m", Gender);
        m_model->setData(row, "r", Handedness);
        m_model->setData(row, "pilot", Flags);
        m_model->commit();
        const UserInfo info = m_model->getUserInfo(m_model->data(row, Id).toInt());
        QCOMPARE(info.userId, 17);
        QCOMPARE(info.birthDate, QDate(2010, 6, 30));
        QCOMPARE(info.gender, QString("m"));
        QCOMPARE(info.handedness, QString("r"));
        QCOMPARE(info.flags, QString("pilot"));

        const UserInfo missing = m_model->getUserInfo(999);
        QCOMPARE(missing.userId, 0);
        QVERIFY(!missing.birthDate.isValid());
        QVERIFY(missing.gender.isEmpty() && missing.handedness.isEmpty() && missing.flags.isEmpty());
    }

    void aFileThatIsNotADatabaseIsLeftAlone()
    {
        m_model.reset();
        const QString path = m_dir->filePath("notadb.sqlite");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("This is a text file, not a participant database.\n").repeated(50));
        }
        const QString before = readFileBytes(path);
        UserDatabase model(path);
        QVERIFY(!model.init());
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.roleNames().isEmpty());
        QVERIFY(!model.addUser());
        QCOMPARE(readFileBytes(path), before);
    }

    void aFolderThatCannotHoldTheDatabase()
    {
        m_model.reset();
        // A path below a plain file can never be created, whoever runs the test.
        const QString blocker = m_dir->filePath("blocker");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        UserDatabase model(blocker + "/userdb.sqlite");
        QVERIFY(!model.init());
        QCOMPARE(model.rowCount(), 0);
    }

    void dataSurvivesReopening()
    {
        m_model->addUser();
        m_model->addUser();
        m_model.reset(new UserDatabase(m_dir->filePath("userdb.sqlite")));
        QVERIFY(m_model->init());
        QCOMPARE(m_model->rowCount(), 2);
    }

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<UserDatabase> m_model;
};

ZUVUZIZOV_TEST_MAIN(TestUserDatabase)
#include "tst_userdatabase.moc"
