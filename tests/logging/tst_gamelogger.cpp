/*
 * Exercises the data-file logger through RecordingLogger: file naming from an injectable clock,
 * the exact header and record bytes, one closing line per run, behaviour when the disk fills,
 * refusal of header values that would break the comma-separated frame, and syncing on another
 * thread. init gives each test cleared settings and a new temporary data folder. Each run follows
 * initialize, writeHeader, the log calls, then close; tests swap the clock with setClock and the
 * device maker with setDeviceFactory, then read the file back through DataFile helpers.
 * FillingDevice and FillingFile imitate a filling disk by failing every write after a set count.
 */
#include "datafile.h"
#include "logging/datafilesync.h"
#include "recordinglogger.h"
#include "shell/session/session.h"
#include "shell/session/settings.h"
#include "testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A data file on a disk that fills up: the first `capacity` writes succeed.
class FillingDevice : public QBuffer
{
public:
    explicit FillingDevice(int capacity) : m_capacity(capacity) {}

protected:
    // The counter drops on every call, so with capacity 2 the first two writes go through and the
    // third and later return -1, the failure value of QIODevice::writeData; capacity 0 fails from
    // the very first write.
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_capacity-- <= 0)
            return -1;
        return QBuffer::writeData(data, size);
    }

private:
    int m_capacity;
};

// The real data file on a disk that fills up: the first `capacity` writes reach it.
class FillingFile : public QFile
{
public:
    FillingFile(const QString &path, int capacity) : QFile(path), m_capacity(capacity) {}

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        // The error string is set before failing so the logger can report it through problem();
        // the test of removed files expects exactly this text.
        if (m_capacity-- <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        return QFile::writeData(data, size);
    }

private:
    int m_capacity;
};

// The fixed participant whose fields appear in the expected header lines: user ID 7 gives the
// "UID-7" part of file names and flags "group B" the Flags line.
UserInfo participant()
{
    UserInfo user;
    user.userId = 7;
    user.birthDate = QDate(2010, 2, 3);
    user.gender = "f";
    user.handedness = "l";
    user.flags = "group B";
    return user;
}

} // namespace

class TestGameLogger : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test: clearing QSettings and pointing the data folder at a new temporary
    // directory keeps one test's files and settings out of the next; resetting the scoped pointer
    // deletes the previous directory.
    void init()
    {
        QSettings().clear();
        m_dir.reset(new QTemporaryDir);
        Settings().setDataFolder(m_dir->path());
    }

    void headerByteForByte_data()
    {
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<QDate>("birthDate");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("fileSuffix");
        QTest::addColumn<QStringList>("header");

        // A clock of 14:05:09 gives the 12-hour name part 2-05-09-PM and the header time 2:05 PM,
        // with no leading zero on the hour.
        QTest::newRow("afternoon")
            << QDateTime(QDate(2014, 3, 7), QTime(14, 5, 9)) << QDate(2010, 2, 3) << 243
            << "cpt 2014-03-07 2-05-09-PM UID-7.csv"
            << QStringList{"Game Name,cpt", "Version,2.0 b243",         "Participant,7",
                           "Flags,group B", "Date of Birth,2010-02-03", "Gender,f",
                           "Handedness,l",  "Test Date,2014-03-07",     "Test Time,2:05 PM"};
        // At 00:05:09 the 12-hour clock reads 12 with AM; an invalid birth date leaves the value
        // after "Date of Birth," empty.
        QTest::newRow("just after midnight, no birth date, other build")
            << QDateTime(QDate(2026, 12, 5), QTime(0, 5, 9)) << QDate() << 250
            << "cpt 2026-12-05 12-05-09-AM UID-7.csv"
            << QStringList{"Game Name,cpt", "Version,2.0 b250",     "Participant,7",
                           "Flags,group B", "Date of Birth,",       "Gender,f",
                           "Handedness,l",  "Test Date,2026-12-05", "Test Time,12:05 AM"};
    }

    void headerByteForByte()
    {
        QFETCH(QDateTime, clock);
        QFETCH(QDate, birthDate);
        QFETCH(int, build);
        QFETCH(QString, fileSuffix);
        QFETCH(QStringList, header);

        Settings().setBuild(build);
        UserInfo user = participant();
        user.birthDate = birthDate;
        // The session start differs from the logger clock: the file name and the Test Date and
        // Test Time lines follow the clock, while the session only gives the folder the file lands
        // in.
        Session session(user, QDateTime(QDate(2014, 3, 7), QTime(14, 0, 0)));
        RecordingLogger logger("cpt");
        logger.setClock([clock] { return clock; });
        QVERIFY(logger.initialize(&session));
        logger.writeHeader();
        logger.logStartSection("Test");
        logger.logResponse(1234, -1);
        logger.logGameComplete(true);
        logger.close();

        QVERIFY(logger.filePath().endsWith("/" + fileSuffix));
        QVERIFY(logger.filePath().startsWith(session.folderPath()));
        QFile raw(logger.filePath());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The whole file is compared byte for byte: header lines, the ***DATA*** divider, the
        // column line, then the records, each ended by one newline and no blank line at the end.
        const QByteArray expected = (header + QStringList{"***DATA***", "Time,Key", "Section,Test",
                                                          "1234,-1", "Game Complete,true"})
                                        .join('\n')
                                        .toUtf8() +
                                    '\n';
        QCOMPARE(raw.readAll(), expected);
    }

    void oneClosingLinePerRun_data()
    {
        QTest::addColumn<QList<bool>>("completions");
        QTest::addColumn<QString>("closingLine");
        QTest::newRow("finished") << QList<bool>{true} << "Game Complete,true";
        QTest::newRow("interrupted") << QList<bool>{false} << "Game Complete,false";
        // An interruption arriving after the end (a tap during the last dialog) or a
        // second end must not add a line: the first one wins.
        QTest::newRow("finished, then interrupted")
            << QList<bool>{true, false} << "Game Complete,true";
        QTest::newRow("interrupted twice") << QList<bool>{false, false} << "Game Complete,false";
    }

    void oneClosingLinePerRun()
    {
        QFETCH(QList<bool>, completions);
        QFETCH(QString, closingLine);
        Session session(participant(), QDateTime::currentDateTime());
        RecordingLogger logger("boxes");
        // Two runs on one logger: the second run gets its own closing line again.
        for (int run = 0; run < 2; ++run) {
            QVERIFY(logger.initialize(&session));
            logger.writeHeader();
            for (bool completed : completions)
                logger.logGameComplete(completed);
            logger.close();
            // recordLines returns only the lines after the header and column line, so the closing
            // line must be the run's only record even when logGameComplete was called twice.
            const QStringList records = DataFile::recordLines(logger.filePath());
            QCOMPARE(records, QStringList{closingLine});
        }
    }

    void aFailedWriteNeverReachesTheNextRun_data()
    {
        QTest::addColumn<int>("capacity");
        // Capacity counts writeData calls, not bytes, so each row moves the first failing write to
        // a different point of the run.
        QTest::newRow("disk full from the start") << 0;
        QTest::newRow("disk fills in the header") << 4;
        QTest::newRow("disk fills mid-game") << 13;
    }

    void aFailedWriteNeverReachesTheNextRun()
    {
        QFETCH(int, capacity);
        Session session(participant(), QDateTime::currentDateTime());
        RecordingLogger logger("boxes");
        QPointer<FillingDevice> full;
        // The lambda keeps a QPointer to each device it makes, so the test can tell afterwards
        // whether the logger deleted it on close.
        logger.setDeviceFactory([&full, capacity](const QString &) {
            full = new FillingDevice(capacity);
            full->open(QIODevice::WriteOnly);
            return full.data();
        });
        QVERIFY(logger.initialize(&session));
        logger.writeHeader();
        for (int i = 0; i < 5; ++i)
            logger.logResponse(100 + i, -1);
        // The failure must already be reported before close, while the run is still open.
        QVERIFY(logger.writeFailed());
        logger.logGameComplete(false);
        logger.close();
        QVERIFY(!full); // the device of the failed run is gone with it

        // Space is freed: the next run's file holds that run and nothing else.
        logger.setDeviceFactory(&GameLogger::newDataFile);
        QVERIFY(logger.initialize(&session));
        QVERIFY(!logger.writeFailed());
        logger.writeHeader();
        logger.logResponse(7, -1);
        logger.logGameComplete(true);
        logger.close();
        const QStringList lines = DataFile::lines(logger.filePath());
        QCOMPARE(lines.value(0), QString("Game Name,boxes"));
        // The header appears once and first, so nothing held back from the failed run was written
        // into this file.
        QCOMPARE(lines.count("Game Name,boxes"), 1);
        QCOMPARE(DataFile::recordLines(logger.filePath()),
                 (QStringList{"7,-1", "Game Complete,true"}));
        QVERIFY(!logger.writeFailed());
    }

    // A full disk lets the file be made but takes none of its lines: an empty file is
    // removed and the run has none; a file that got part of the run stays, marked failed.
    void aFileThatReceivedNothingIsRemoved_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<bool>("kept");
        QTest::newRow("nothing written") << 0 << false;
        QTest::newRow("part of the header written") << 4 << true;
    }

    void aFileThatReceivedNothingIsRemoved()
    {
        QFETCH(int, capacity);
        QFETCH(bool, kept);
        Session session(participant(), QDateTime::currentDateTime());
        RecordingLogger logger("boxes");
        logger.setDeviceFactory([capacity](const QString &path) {
            auto *file = new FillingFile(path, capacity);
            // NewOnly makes the open fail if the path already exists, so the factory never writes
            // into an existing file.
            file->open(QIODevice::WriteOnly | QIODevice::NewOnly);
            return file;
        });
        QVERIFY(logger.initialize(&session));
        logger.writeHeader();
        logger.logResponse(5, -1);
        logger.logGameComplete(true);
        const QString path = logger.filePath();
        // The file exists while the run is open even when none of its lines arrived; only close
        // decides whether it stays.
        QVERIFY(QFileInfo::exists(path));
        logger.close();

        QVERIFY(logger.writeFailed());
        QCOMPARE(logger.problem(), QString("No space left on device"));
        QCOMPARE(QFileInfo::exists(path), kept);
        // A removed file also clears filePath, so callers are not left with the path of a file
        // that is gone.
        QCOMPARE(logger.filePath(), kept ? path : QString());
        if (kept)
            QCOMPARE(DataFile::lines(path), (QStringList{"Game Name,boxes", "Version,2.0 b243",
                                                         "Participant,7", "Flags,group B"}));
        else
            QVERIFY(QDir(session.folderPath()).entryList(QDir::Files).isEmpty());
    }

    // Whatever a header value holds (a record from another program, a setting), a comma,
    // line break or control character never reaches the file: no file is made.
    void headerValuesThatWouldBreakTheFrameMakeNoFile_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // The shown column is how the problem message prints the value: control and formatting
        // characters appear as <U+...> codes, while a plain comma is printed as it is.
        QTest::newRow("forged participant line") << "flags"
                                                 << "CG\nParticipant,999"
                                                 << "CG<U+000A>Participant,999";
        QTest::newRow("comma") << "flags"
                               << "A,B"
                               << "A,B";
        QTest::newRow("NUL") << "flags" << QString("A") + QChar(0) + "B"
                             << "A<U+0000>B";
        QTest::newRow("carriage return in gender") << "gender"
                                                   << "f\r"
                                                   << "f<U+000D>";
        QTest::newRow("right-to-left override") << "handedness" << QString(QChar(0x202E)) + "l"
                                                << "<U+202E>l";
    }

    void headerValuesThatWouldBreakTheFrameMakeNoFile()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        UserInfo user = participant();
        if (field == "flags")
            user.flags = value;
        else if (field == "gender")
            user.gender = value;
        else
            user.handedness = value;
        Session session(user, QDateTime::currentDateTime());
        RecordingLogger logger("boxes");
        // initialize refuses the session; every later call must then write nothing, leaving the
        // session folder without files.
        QVERIFY(!logger.initialize(&session));
        logger.writeHeader();
        logger.logResponse(5, -1);
        logger.logGameComplete(true);
        logger.close();
        QVERIFY(logger.filePath().isEmpty());
        QVERIFY(QDir(session.folderPath()).entryList(QDir::Files).isEmpty());
        // The message names the bad value in its shown form; the test looks for that substring and
        // prints the whole problem if it is missing.
        QVERIFY2(logger.problem().contains(QString("\"%1\" holds a comma").arg(shown)),
                 qPrintable(logger.problem()));

        // The next participant's run on the same logger is written as usual.
        Session next(participant(), QDateTime::currentDateTime().addSecs(1));
        QVERIFY(logger.initialize(&next));
        // The earlier refusal must not linger in problem() once a valid session opens.
        QVERIFY(logger.problem().isEmpty());
        logger.close();
    }

    void theSessionFolderIsMadeAgainIfItWentAway()
    {
        Session session(participant(), QDateTime::currentDateTime());
        // Removing the session folder before initialize makes the logger create it again; the file
        // must exist afterwards.
        QVERIFY(QDir(session.folderPath()).removeRecursively());
        RecordingLogger logger("boxes");
        QVERIFY(logger.initialize(&session));
        logger.writeHeader();
        logger.close();
        QVERIFY(QFileInfo::exists(logger.filePath()));
    }

    void everyLineIsOnDiskAtOnce()
    {
        Session session(participant(), QDateTime::currentDateTime());
        RecordingLogger logger("boxes");
        QVERIFY(logger.initialize(&session));
        logger.writeHeader();
        // This line must already be readable from disk before close, with no flush by the test.
        logger.logResponse(10, -1);
        // Read while the file is still open, as after a crash.
        QCOMPARE(DataFile::lines(logger.filePath()).last(), QString("10,-1"));
        logger.close();
    }

    // Every line is synced to the disk, on a thread of its own: a disk that keeps every
    // sync waiting holds up no line of the run, and once it catches up the last sync
    // covers the whole file, with lines written during a sync sharing the next one.
    void linesAreSyncedOffTheGuiThread()
    {
        QSemaphore disk; // one permit per sync the disk lets through
        QAtomicInteger<qint64> covered(0);
        QAtomicInt syncs(0);
        const auto forget = qScopeGuard([] { DataFileSync::setBeforeSync({}); });
        // The hook runs before each sync and blocks on the semaphore until the disk lets it
        // through, then records how many bytes that sync covers; the forget guard removes the hook
        // when the test ends.
        DataFileSync::setBeforeSync([&](qint64 bytes) {
            disk.acquire();
            covered.storeRelaxed(bytes);
            syncs.fetchAndAddRelaxed(1);
        });
        Session session(participant(), QDateTime::currentDateTime());
        RecordingLogger logger("boxes");
        // catchUp releases the disk on every way out of the test, so a failed check does not leave
        // the sync thread blocked.
        const auto catchUp = qScopeGuard([&] { disk.release(100000); });
        QVERIFY(logger.initialize(&session));
        logger.writeHeader();
        for (int i = 0; i < 50; ++i)
            logger.logResponse(i, -1);
        logger.logGameComplete(true);
        const QString path = logger.filePath();
        logger.close();
        // No sync has passed the blocked disk, yet every line was written and close returned:
        // writing does not wait for a sync.
        QCOMPARE(syncs.loadRelaxed(), 0);
        const qint64 size = QFileInfo(path).size();
        // 9 header lines, the divider and the column line, 50 responses and the closing line make
        // 62 lines.
        QCOMPARE(DataFile::lines(path).size(), 9 + 2 + 50 + 1);

        disk.release(100000);
        // QTRY_COMPARE polls until the last finished sync covers the file's full size.
        QTRY_COMPARE(covered.loadRelaxed(), size);
        // Fewer than 62 syncs, one per line, shows that lines written while a sync was blocked
        // shared a later sync.
        QVERIFY2(syncs.loadRelaxed() < 62, qPrintable(QString::number(syncs.loadRelaxed())));
    }

    void runsInTheSameSecondNeverOverwrite()
    {
        Session session(participant(), QDateTime::currentDateTime());
        const QDateTime stamp(QDate(2014, 3, 7), QTime(14, 5, 9));
        RecordingLogger logger("cpt");
        // The clock returns the same second on every call; the logger must step the name on to the
        // next seconds, 2-05-10 and 2-05-11, rather than reuse the first file.
        logger.setClock([stamp] { return stamp; });
        QStringList paths;
        for (int run = 0; run < 3; ++run) {
            QVERIFY(logger.initialize(&session));
            logger.writeHeader();
            logger.logResponse(run, -1);
            logger.logGameComplete(true);
            logger.close();
            paths << QFileInfo(logger.filePath()).fileName();
        }
        QCOMPARE(paths, QStringList({"cpt 2014-03-07 2-05-09-PM UID-7.csv",
                                     "cpt 2014-03-07 2-05-10-PM UID-7.csv",
                                     "cpt 2014-03-07 2-05-11-PM UID-7.csv"}));
        for (int run = 0; run < 3; ++run) {
            const QStringList lines = DataFile::lines(session.folderPath() + paths.at(run));
            // Each file's second-to-last line is its own run's response, so no run wrote into
            // another run's file.
            QCOMPARE(lines.value(lines.size() - 2), QString("%1,-1").arg(run));
        }
    }

    void initializeTwiceKeepsTheOpenFile()
    {
        Session session(participant(), QDateTime::currentDateTime());
        RecordingLogger logger("boxes");
        QVERIFY(logger.initialize(&session));
        logger.writeHeader();
        // A second initialize on an open run keeps its file: the second header call adds another
        // ***DATA*** line but no second Game Name line, and the folder holds a single file.
        QVERIFY(logger.initialize(&session));
        logger.writeHeader();
        logger.close();
        const QStringList lines = DataFile::lines(logger.filePath());
        QCOMPARE(lines.count("Game Name,boxes"), 1);
        QCOMPARE(lines.count("***DATA***"), 2);
        QCOMPARE(QDir(session.folderPath()).entryList(QDir::Files).size(), 1);
    }

    void withoutSessionNothingIsWritten()
    {
        RecordingLogger logger("boxes");
        // With no session initialize fails, and every later call must open and write nothing.
        QVERIFY(!logger.initialize(nullptr));
        logger.writeHeader();
        logger.logStartSection("Test");
        logger.logResponse(5, -1);
        logger.logGameComplete(true);
        logger.close();
        QVERIFY(!logger.isOpened());
        QVERIFY(logger.filePath().isEmpty());
    }

    void unwritableDataFolderMakesNoFile()
    {
        // A data folder below a plain file can never be created, even by root.
        const QString blocker = m_dir->filePath("blocker");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // blocker is a plain file, so creating a folder below it fails whatever the user's rights.
        Settings().setDataFolder(blocker + "/data");
        Session session(participant(), QDateTime::currentDateTime());
        RecordingLogger logger("cpt");
        QVERIFY(!logger.initialize(&session));
        QVERIFY(!logger.isOpened());
        logger.writeHeader();
        logger.logResponse(5, -1);
        logger.logGameComplete(false);
        logger.close();
        QVERIFY(logger.filePath().isEmpty());
        // The blocking file stays empty: nothing was written into it.
        QCOMPARE(QFileInfo(blocker).size(), 0);
        // The same logger writes a file again once the folder is usable.
        Settings().setDataFolder(m_dir->filePath("data"));
        Session usable(participant(), QDateTime::currentDateTime());
        // A new session is needed after changing the data folder, since the session supplies the
        // folder the file goes into.
        QVERIFY(logger.initialize(&usable));
        logger.close();
        QVERIFY(QFile::exists(logger.filePath()));
    }

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

ZUVUZIZOV_TEST_MAIN(TestGameLogger)
#include "tst_gamelogger.moc"
