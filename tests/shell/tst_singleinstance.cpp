/*
 * Checks that SingleInstance reports a folder held by another running copy differently from a
 * folder that cannot be written. init gives each test a fresh temporary directory, and cleanup
 * removes any private file system laid over its data folder before that directory is deleted. The
 * lock test runs two objects on one folder. The folder tests build a folder that sits behind a
 * regular file, is read-only or is full, and then check what folderProblem says.
 */
#include "app/singleinstance.h"
#include "privatemount.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// A data folder that cannot take the lock file is told apart from another running
// copy, with the folder and the system's reason.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dir.reset(new QTemporaryDir); }

    void cleanup()
    {
        // Called in every test, even those that mounted nothing, so a tmpfs left over the data
        // folder is taken away before the temporary directory is removed.
        PrivateMount::unmount(m_dir->filePath("data"));
        m_dir.reset();
    }

    void anotherCopyHoldsTheLock()
    {
        const QString folder = m_dir->filePath("data");
        SingleInstance first(folder);
        QVERIFY(first.acquire());
        // A successful acquire leaves folderProblem empty.
        QCOMPARE(first.folderProblem(), QString());

        SingleInstance second(folder);
        QVERIFY(!second.acquire());
        // Losing to a live holder also leaves folderProblem empty, which is what sets this case
        // apart from an unwritable folder.
        QCOMPARE(second.folderProblem(), QString());
        // The spy is attached before notifyRunningCopy so the signal cannot go unseen; wait runs
        // the event loop for up to 2000 ms, giving first the chance to receive the request.
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        QVERIFY(second.notifyRunningCopy());
        QVERIFY(raised.wait(2000));
    }

    // Needs no mount: a folder below a regular file can never be made, whoever runs.
    void aFolderBelowAFile()
    {
        QFile blocker(m_dir->filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The path passes through a regular file, so creating the folder fails whatever the
        // permissions.
        const QString folder = blocker.fileName() + "/data";
        SingleInstance instance(folder);
        QVERIFY(!instance.acquire());
        // With no system error to quote, the message gives the folder with native separators and
        // the fixed reason "it does not exist and cannot be created".
        QCOMPARE(instance.folderProblem(),
                 QString("Zuvuzizov cannot start: its data folder %1 cannot be written (it does "
                         "not exist and cannot be created). The folder holds the participant "
                         "list. Make it writable or free space on its drive, then start "
                         "Zuvuzizov again.")
                     .arg(QDir::toNativeSeparators(folder)));
    }

    void aFolderThatCannotBeWritten_data()
    {
        // readOnly picks remounting read-only over filling the mount, staleLock plants a lock file
        // first, and reason is the system error text the message must contain.
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("staleLock");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only") << true << false << "(Read-only file system)";
        // A lock left by a dead process must still be reported as a read-only folder, not as
        // another copy.
        QTest::newRow("read-only, with a crashed copy's lock")
            << true << true << "(Read-only file system)";
        QTest::newRow("full") << false << false << "(No space left on device)";
    }

    void aFolderThatCannotBeWritten()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, staleLock);
        QFETCH(QString, reason);
        const QString unavailable = PrivateMount::unavailableReason();
        // A non-empty reason means a private mount cannot be made here, so the test is skipped
        // with that reason instead of failing.
        if (!unavailable.isEmpty())
            QSKIP(qPrintable("needs a file system of its own, and " + unavailable));

        const QString folder = m_dir->filePath("data");
        QVERIFY(QDir().mkpath(folder));
        QString error;
        // A small private tmpfs over the folder lets it be made read-only or full without touching
        // the real disk.
        QVERIFY2(PrivateMount::mountTmpfs(folder, 64, &error), qPrintable(error));
        {
            // Made while the mount still takes writes, and checked at the end to show that a
            // failed start leaves it in place.
            QFile database(folder + "/userdb.sqlite");
            QVERIFY(database.open(QIODevice::WriteOnly));
        }
        if (staleLock) {
            // What a copy killed mid-run leaves: the lock file of a process long gone.
            QFile lock(folder + "/zuvuzizov.lock");
            QVERIFY(lock.open(QIODevice::WriteOnly));
            // Written before the remount or fill, while the folder can still be written.
            lock.write("999999\nzuvuzizov\nnowhere\n");
        }
        if (readOnly)
            QVERIFY2(PrivateMount::remountReadOnly(folder, &error), qPrintable(error));
        else
            QVERIFY(PrivateMount::fill(folder));

        SingleInstance instance(folder);
        QVERIFY(!instance.acquire());
        const QString problem = instance.folderProblem();
        // The start of the message is fixed text, while the reason in parentheses comes from the
        // system, so that part is only searched for.
        QVERIFY2(problem.startsWith(QString("Zuvuzizov cannot start: its data folder %1 cannot "
                                            "be written ")
                                        .arg(QDir::toNativeSeparators(folder))),
                 qPrintable(problem));
        QVERIFY2(problem.contains(reason), qPrintable(problem));
        // Guards against an unwritable folder, stale lock or not, being reported as another
        // running copy.
        QVERIFY(!problem.contains("already running"));
        QVERIFY(QFile::exists(folder + "/userdb.sqlite"));
    }

private:
    // Recreated in init and released in cleanup, so every test starts with an empty directory.
    QScopedPointer<QTemporaryDir> m_dir;
};

ZUVUZIZOV_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
