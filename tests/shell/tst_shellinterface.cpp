/*
 * Tests ShellInterface end to end with two test controller types. One serves boxes.qml through a
 * RecordingLogger that notes each call and writes a data file; the other serves process.qml with
 * no logger. A typical path is addUser, startSession, initScreen, startGame, log calls, stopGame
 * and stopSession. Along it the tests check the session folder and settings record on disk, the
 * controller registry and its reference counting, the problems and outcomes reported to the
 * researcher, and file modes. init points the data folder at a fresh ~/study; full-disk cases
 * mount a small private tmpfs there, or skip.
 */
#include "datafile.h"
#include "filemode.h"
#include "participants/userdatabase.h"
#include "privatemount.h"
#include "recordinglogger.h"
#include "shell/rootcontext.h"
#include "shell/screencontroller.h"
#include "shell/session/session.h"
#include "shell/session/sessionsettings.h"
#include "shell/session/settings.h"
#include "shell/shellinterface.h"
#include "testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#ifdef Q_OS_UNIX
#endif

namespace {

// Named recordingController, which is also the context property it publishes; the second argument,
// boxes, appears in the Game Name line of its data files.
class RecordingController : public GameController<RecordingLogger>
{
    Q_OBJECT
public:
    explicit RecordingController(QObject *parent)
        : GameController(QStringLiteral("recordingController"), QStringLiteral("boxes"), parent)
    {
    }
};

// A controller with no logger: initialising its screen leaves the shell without an active logger.
class LoggerlessController : public ScreenController
{
    Q_OBJECT
public:
    explicit LoggerlessController(QObject *parent)
        : ScreenController(QStringLiteral("loggerlessController"), parent)
    {
    }
};

// Controllers are matched by file name whatever the folder: other/boxes.qml gets the boxes
// controller, and games/calibrate.qml, matching neither, gets none.
QVector<ScreenControllerType> testTypes()
{
    return {screenControllerType<LoggerlessController>(QStringLiteral("process.qml")),
            screenControllerType<RecordingController>(QStringLiteral("boxes.qml"))};
}

// Null when no logger is active or when it is not a RecordingLogger.
RecordingLogger *recorder(ShellInterface &shell)
{
    return qobject_cast<RecordingLogger *>(shell.activeLogger());
}

// The data files in a folder (beside them stands the session's settings record).
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files);
}

SessionSettingsFile::Contents recordedSettings(const QString &folder)
{
    // On a failed read the warning carries the error and default-built contents come back.
    SessionSettingsFile::Contents contents;
    QString error;
    // folder must end with a separator, as folderPath does, since the file name is appended
    // directly.
    if (!SessionSettingsFile::read(folder + SessionSettingsFile::fileName(), &contents, &error))
        qWarning() << "session settings:" << error;
    return contents;
}

} // namespace

class TestShellInterface : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every test starts with an empty settings store, no ~/study folder, and the data folder
        // set to that path.
        QSettings().clear();
        m_data = QDir::home().filePath(QStringLiteral("study"));
        QDir(m_data).removeRecursively();
        Settings().setDataFolder(m_data);
    }

    void sessionFolderName()
    {
        UserInfo user;
        user.userId = 17;
        const QDateTime start(QDate(2014, 3, 7), QTime(9, 41, 5));
        // The name is the start time as yyyy-MM-dd HH-mm-ss followed by UID- and the participant
        // id, under the data folder and ending in a separator.
        QCOMPARE(Session::folderPathFor("/data", user, start),
                 QString("/data/2014-03-07 09-41-05 UID-17/"));
        // A data folder stored with a final or doubled separator gives single ones, in
        // the path shown and in every path joined to it.
        QCOMPARE(Session::folderPathFor("/home/a/Documents/Zuvuzizov/", user, start),
                 QString("/home/a/Documents/Zuvuzizov/2014-03-07 09-41-05 UID-17/"));
        QCOMPARE(Session::folderPathFor("/home/a//Documents/Zuvuzizov//", user, start),
                 QString("/home/a/Documents/Zuvuzizov/2014-03-07 09-41-05 UID-17/"));
    }

    void sessionFolderIsRemovedOnlyWhenEmpty()
    {
        UserInfo user;
        user.userId = 3;
        const QDateTime start(QDate(2020, 1, 2), QTime(3, 4, 5));
        QString folder;
        {
            // A session made with the default creates its folder at once; destroying it removes
            // the folder because nothing was put in it.
            Session session(user, start);
            folder = session.folderPath();
            QVERIFY(QDir(folder).exists());
        }
        QVERIFY(!QDir(folder).exists());
        {
            Session session(user, start);
            // Any file in the folder keeps it. The QFile, made after the session, is destroyed
            // first and so is closed before the session goes.
            QFile file(session.folderPath() + "cpt 2020-01-02 3-04-05-AM UID-3.csv");
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(folder).exists());
        QCOMPARE(filesIn(folder).size(), 1);
    }

    void sessionWithoutFolderTouchesNothing()
    {
        UserInfo user;
        user.userId = 8;
        Session session(user, QDateTime(QDate(2021, 5, 6), QTime(7, 8, 9)),
                        Session::Folder::DoNotCreate);
        QVERIFY(!QDir(session.folderPath()).exists());
    }

    void startAndStopSession()
    {
        ShellInterface shell(testTypes(), nullptr);
        QCOMPARE(shell.activeUserID(), 0);
        QVERIFY(shell.userModel()->addUser());
        QVERIFY(shell.userModel()->addUser());
        shell.userModel()->refresh();
        // 257 is Qt::UserRole + 1, the role read as the participant key. The newer participant is
        // listed first, so row 1 holds the first one added, who becomes user 1.
        const int firstKey = shell.userModel()->data(shell.userModel()->index(1, 0), 257).toInt();
        const int secondKey = shell.userModel()->data(shell.userModel()->index(0, 0), 257).toInt();

        QSignalSpy spy(&shell, &ShellInterface::activeUserIDChanged);
        shell.startSession(firstKey);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(shell.activeUserID(), 1);
        // Starting a session makes exactly one folder, named for participant 1.
        QCOMPARE(QDir(m_data).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        QVERIFY(
            QDir(m_data).entryList(QDir::Dirs | QDir::NoDotAndDotDot).first().endsWith(" UID-1"));

        // A second participant ends the first session, whose empty folder goes.
        shell.startSession(secondKey);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(shell.activeUserID(), 2);
        const QStringList folders = QDir(m_data).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.size(), 1);
        QVERIFY(folders.first().endsWith(" UID-2"));

        shell.stopSession();
        QCOMPARE(spy.count(), 2); // stopping does not announce
        // The second session held no files either, so stopping removes its folder too.
        QVERIFY(QDir(m_data).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    // Without a record there is no session: its files would be filed under participant 0.
    void noSessionForARowThatCannotBeRead()
    {
        ShellInterface shell(testTypes(), nullptr);
        QVERIFY(shell.userModel()->addUser());
        shell.userModel()->refresh();
        shell.startSession(shell.userModel()->data(shell.userModel()->index(0, 0), 257).toInt());
        // The first participant's session is running before the bad key is tried.
        QVERIFY(shell.session());
        QSignalSpy spy(&shell, &ShellInterface::activeUserIDChanged);

        // 4711 matches no participant row.
        shell.startSession(4711);
        QCOMPARE(shell.activeUserID(), 0);
        QVERIFY(!shell.session());
        QCOMPARE(spy.count(), 1); // the previous participant's session ended
        QVERIFY(QDir(m_data).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        // The reason is kept as the user model's failure text.
        QVERIFY(shell.userModel()->failure().contains("no longer in the participant list"));
    }

    // A Flags value with a line break, written by another program, would forge a
    // "Participant" header line: no session, no folder, no file, and the reason.
    void noSessionForAStoredValueThatWouldBreakTheFile()
    {
        ShellInterface shell(testTypes(), nullptr);
        QVERIFY(shell.userModel()->addUser());
        const int key = shell.userModel()->lastAddedKey();
        // Another program writes the row; the row goes again at the end, since the
        // participant table outlives this test.
        auto execute = [&shell](const QString &statement) {
            bool done = false;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
                db.setDatabaseName(shell.userModel()->path());
                done = db.open() && QSqlQuery(db).exec(statement);
                db.close();
            }
            QSqlDatabase::removeDatabase("other");
            return done;
        };
        // char(10) is a line break and char(0) a NUL inside the stored flags.
        QVERIFY(execute(QString("UPDATE users SET flags='CG' || char(10) || 'Participant,999' || "
                                "char(0) WHERE id=%1")
                            .arg(key)));
        shell.userModel()->refresh();

        shell.startSession(key);
        // Results are taken before the row is deleted and checked only afterwards, so a failing
        // check cannot return before the cleanup.
        const bool started = shell.session();
        const QString failure = shell.userModel()->failure();
        // A game run after the refusal must not create a data file either.
        shell.initScreen("games/boxes.qml");
        shell.startGame();
        shell.stopGame();
        QVERIFY(execute(QString("DELETE FROM users WHERE id=%1").arg(key)));

        QVERIFY(!started);
        QCOMPARE(shell.activeUserID(), 0);
        QVERIFY(!QDir(m_data).exists() ||
                QDir(m_data).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        // In the reason the line break and the NUL are spelled as <U+000A> and <U+0000>, so the
        // message itself holds neither.
        QVERIFY2(
            failure.startsWith("This participant's Flags \"CG<U+000A>Participant,999<U+0000>\" "
                               "cannot be used"),
            qPrintable(failure));
        // The logger never got a file path, so no data file was made.
        QVERIFY(recorder(shell)->filePath().isEmpty());
    }

    // "Play anyway" on a full disk: the file could be made but took nothing; it is
    // removed, and the researcher reads that no file was written, not that it is
    // incomplete.
    void aFullDiskLeavesNoEmptyFile()
    {
        const QString unavailable = PrivateMount::unavailableReason();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable("needs a file system of its own, and " + unavailable));
        QVERIFY(QDir().mkpath(m_data));
        QString error;
        // A 64 KiB tmpfs is mounted over the data folder, inside this process's own mount
        // namespace.
        QVERIFY2(PrivateMount::mountTmpfs(m_data, 64, &error), qPrintable(error));
        ShellInterface shell(testTypes(), nullptr);
        QVERIFY(shell.userModel()->addUser());
        shell.startSession(1);
        QVERIFY(shell.session());
        const QString folder = shell.session()->folderPath();
        // Filled after the session folder is made, so the folder exists but nothing more fits.
        QVERIFY(PrivateMount::fill(m_data));
        shell.initScreen("games/boxes.qml");
        // initScreen already finds the full disk and reports it before the run.
        QVERIFY2(shell.dataFileProblem().endsWith("the disk is full."),
                 qPrintable(shell.dataFileProblem()));

        shell.startGame();
        shell.logResearcherActivated(Qt::Key_B);
        shell.stopGame();
        const QString outcome = shell.dataFileOutcome();
        // Unmounted before the check, so a failing check cannot leave the tmpfs over the data
        // folder.
        PrivateMount::unmount(m_data);
        QCOMPARE(outcome, QString("No data file was written for this run (No space left on "
                                  "device)."));
        QVERIFY(recorder(shell)->filePath().isEmpty());
    }

    // A session started on a full disk: the settings record is written whole or not at
    // all (never an empty file under its name), a warning names the file, and before the
    // first run the researcher reads why; once there is room again it is written.
    void sessionSettingsOnFullDisk()
    {
        const QString unavailable = PrivateMount::unavailableReason();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable("needs a file system of its own, and " + unavailable));
        QVERIFY(QDir().mkpath(m_data));
        QString error;
        QVERIFY2(PrivateMount::mountTmpfs(m_data, 64, &error), qPrintable(error));
        ShellInterface shell(testTypes(), nullptr);
        QVERIFY(shell.userModel()->addUser());
        // Filled before the session starts, so writing the settings record at startSession fails.
        QVERIFY(PrivateMount::fill(m_data));
        // ignoreMessage both hides the expected warning and fails the test if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("session settings could not be written to .*"
                                                "session settings.json.*No space left"));
        shell.startSession(1);
        QVERIFY(shell.session());
        const QString record = shell.session()->settingsFile().path();
        // An empty file under the record's name would count as left behind.
        const bool leftEmpty = QFileInfo(record).exists();
        const QString problem = shell.dataFileProblem();
        // Room again, as when the researcher has freed some.
        QVERIFY(QFile::remove(m_data + "/filler"));
        // With room again, the next dataFileProblem call reports nothing, and the record read
        // afterwards holds participant 1 and one change, so it was written by then.
        const QString problemWithRoom = shell.dataFileProblem();
        const SessionSettingsFile::Contents contents =
            recordedSettings(shell.session()->folderPath());
        shell.stopSession();
        // Every value checked below was taken before this, so the mount goes even when a check
        // fails.
        PrivateMount::unmount(m_data);
        QVERIFY(!leftEmpty);
        QVERIFY2(problem.endsWith("the disk is full."), qPrintable(problem));
        QCOMPARE(problemWithRoom, QString());
        QCOMPARE(contents.participant, 1);
        QCOMPARE(contents.changes.size(), 1);
    }

    // The record cannot be written while the data files can (here a folder stands in
    // its place): the researcher reads it before the run and on its end screen.
    void sessionSettingsCannotBeWritten()
    {
        ShellInterface shell(testTypes(), nullptr);
        QVERIFY(shell.userModel()->addUser());
        shell.startSession(1);
        const QString record = shell.session()->settingsFile().path();
        // Deleting the record and putting a non-empty folder at its path makes every later write
        // of it fail, while the session folder stays writable for the data file.
        QVERIFY(QFile::remove(record));
        QVERIFY(QDir().mkpath(record + "/blocked"));
        shell.initScreen("games/boxes.qml");
        // A change is recorded at once, and fails.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("session settings could not be written"));
        shell.settings()->setPresInterval(900);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("session settings could not be written"));
        // dataFileProblem tries the record again, hence the second expected warning. Its text
        // starts with the record's path in native separators.
        const QString problem = shell.dataFileProblem();
        QVERIFY2(problem.startsWith(QStringLiteral("The session settings cannot be written to %1: ")
                                        .arg(QDir::toNativeSeparators(record))),
                 qPrintable(problem));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("session settings could not be written"));
        // startGame tries once more before the run and warns a third time; the run still writes
        // its data file.
        shell.startGame();
        shell.logResearcherActivated(Qt::Key_B);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("timing could not be written"));
        shell.stopGame();
        QVERIFY(!recorder(shell)->filePath().isEmpty());
        const QString outcome = shell.dataFileOutcome();
        QVERIFY2(outcome.startsWith("The session settings cannot be written to "),
                 qPrintable(outcome));
        // rmpath removes blocked, then the folder at the record's path, and stops at the session
        // folder, which holds the data file.
        QVERIFY(QDir().rmpath(record + "/blocked"));
    }

    // Everything that holds participant data is the researcher's alone whatever the
    // umask: the participant list, the data folder and session folders made for a
    // session, the data file and the session's settings record. With the setting, the
    // group may read them too; nobody else either way.
    void participantDataIsPrivate_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("groupReadable");
        // Masks are octal. 022 alone would leave files readable by group and others, 000 would let
        // everyone write, and 077 would remove the group read that the setting asks for. The
        // expected modes hold in every row, so they cannot come from the umask.
        QTest::newRow("umask 022") << 022 << false;
        QTest::newRow("umask 000") << 0 << false;
        QTest::newRow("umask 000, group may read") << 0 << true;
        QTest::newRow("umask 077, group may read") << 077 << true;
    }

    void participantDataIsPrivate()
    {
#ifndef Q_OS_UNIX
        QSKIP("POSIX permissions");
#else
        QFETCH(int, mask);
        QFETCH(bool, groupReadable);
        Settings().setGroupReadableData(groupReadable);
        Settings().setDataFolder(m_data + "/wave 1");
        const ScopedUmask scopedMask(mask);
        const auto mode = &fileMode;
        // 0640 and 0750 let the group read, and enter folders; 0600 and 0700 keep everything to
        // the owner.
        const int file = groupReadable ? 0640 : 0600;
        const int folder = groupReadable ? 0750 : 0700;

        // The list sits beside the data folder, not under it, and gets its own mode check.
        const QString list = m_data + "-list/userdb.sqlite";
        QVERIFY(QDir().mkpath(m_data + "-list"));
        {
            UserDatabase database(list);
            QVERIFY(database.init());
            QVERIFY(database.addUser());
        }
        QCOMPARE(mode(list), file);

        ShellInterface shell(testTypes(), nullptr);
        QVERIFY(shell.userModel()->addUser());
        shell.startSession(1);
        shell.initScreen("games/boxes.qml");
        shell.startGame();
        shell.logResearcherActivated(Qt::Key_B);
        shell.stopGame();
        // cleanPath drops the final separator of folderPath before the mode is read.
        const QString session = QDir::cleanPath(shell.session()->folderPath());
        const QString dataFile = recorder(shell)->filePath();
        QVERIFY(!dataFile.isEmpty());
        // Both m_data and wave 1 are made for the session, so both must have the folder mode.
        QCOMPARE(mode(m_data), folder);
        QCOMPARE(mode(m_data + "/wave 1"), folder);
        QCOMPARE(mode(session), folder);
        QCOMPARE(mode(dataFile), file);
        QCOMPARE(mode(shell.session()->settingsFile().path()), file);
        // The list folder lies outside m_data, so init would not remove it.
        QDir(m_data + "-list").removeRecursively();
#endif
    }

    void sessionStartClearsStimulusTiming()
    {
        ShellInterface shell(testTypes(), nullptr);
        shell.settings()->setPresInterval(850);
        shell.settings()->setIsInterval(20);
        QSignalSpy spy(shell.settings(), &Settings::presIntervalChanged);
        shell.startSession(1);
        // Both timing values return to their defaults, 1400 and 1, when the session starts.
        QCOMPARE(shell.settings()->presInterval(), 1400);
        QCOMPARE(shell.settings()->isInterval(), 1);
        QCOMPARE(spy.count(), 0); // the shared object stays quiet
    }

    // The settings a session's games run under are on record beside the data files from
    // the session's start, and again after each change before a run; the record alone
    // keeps no folder of a session in which nothing was played.
    void sessionSettingsAreRecorded()
    {
        ShellInterface shell(testTypes(), nullptr);
        QVERIFY(shell.userModel()->addUser());
        shell.settings()->setPresInterval(850); // the session starts with the default again
        shell.startSession(1);
        const QString folder = shell.session()->folderPath();
        SessionSettingsFile::Contents contents = recordedSettings(folder);
        QCOMPARE(contents.participant, 1);
        QCOMPARE(contents.sessionStart, shell.session()->startTime());
        // One change, written at the session start, holds the defaults and the primary screen's
        // size and refresh rate.
        QCOMPARE(contents.changes.size(), 1);
        const SessionSettings first = contents.changes.first().settings;
        QCOMPARE(first.softwareVersion, QStringLiteral(ZUVUZIZOV_VERSION));
        QCOMPARE(first.build, 243);
        QCOMPARE(first.presentationTimeMs, 1400);
        QCOMPARE(first.interstimulusIntervalMs, 1);
        QCOMPARE(first.compatibilityMode, false);
        QCOMPARE(first.fullScreenGames, true);
        const QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(first.screenWidth, screen->size().width());
        QCOMPARE(first.screenHeight, screen->size().height());
        QCOMPARE(first.refreshRateHz, screen->refreshRate());

        // Settings screen and calibration write through the shared object.
        shell.settings()->setCompatibilityMode(true);
        shell.settings()->setPresInterval(900);
        contents = recordedSettings(folder);
        // Each of the two calls adds a change: the first still shows 1400, the second 900, making
        // 3.
        QCOMPARE(contents.changes.size(), 3);
        QCOMPARE(contents.changes.at(1).settings.compatibilityMode, true);
        QCOMPARE(contents.changes.at(1).settings.presentationTimeMs, 1400);
        QCOMPARE(contents.changes.at(2).settings.presentationTimeMs, 900);

        shell.initScreen("games/boxes.qml");
        shell.startGame();
        shell.stopGame();
        QCOMPARE(recordedSettings(folder).changes.size(), 3); // nothing changed

        // A change no signal told of is found when the next run starts, before its file.
        Settings().setFullscreenGames(false);
        const QDateTime beforeRun = QDateTime::currentDateTime();
        // A separate Settings object writes the store without signalling this shell, so the change
        // is found only at startGame and stamped no earlier than beforeRun.
        shell.startGame();
        const QString dataFile = recorder(shell)->filePath();
        shell.stopGame();
        contents = recordedSettings(folder);
        QCOMPARE(contents.changes.size(), 4);
        QCOMPARE(contents.changes.last().settings.fullScreenGames, false);
        QVERIFY(contents.changes.last().time >= beforeRun);
        QVERIFY(!dataFile.isEmpty());

        // Kept with the data files; a session without a game leaves nothing behind.
        shell.stopSession();
        // The record stays beside the data file when its folder holds a game's data.
        QVERIFY(QFile::exists(folder + SessionSettingsFile::fileName()));
        QVERIFY(!filesIn(folder).isEmpty());
        shell.startSession(1);
        const QString empty = shell.session()->folderPath();
        QVERIFY(QFile::exists(empty + SessionSettingsFile::fileName()));
        shell.stopSession();
        // Folder names have one-second resolution: a session started in the same second as the
        // first gets the same folder, which keeps its files and so stays.
        QVERIFY(!QDir(empty).exists() || empty == folder);
    }

    // A record that cannot be written costs the session nothing: the games run, the file
    // is tried again at the next change.
    void sessionSettingsThatCannotBeWritten()
    {
        // Made for participant 4 in a folder that does not exist yet.
        SessionSettingsFile file(QDir::home().filePath("no such folder"), 4,
                                 QDateTime::currentDateTime());
        SessionSettings settings;
        settings.softwareVersion = "2.2.2";
        // With no folder, record returns false and errorString says why.
        QVERIFY(!file.record(settings, QDateTime::currentDateTime()));
        QVERIFY(!file.errorString().isEmpty());
        QVERIFY(QDir::home().mkpath("no such folder"));
        // Unchanged settings are written all the same: the file is not there yet.
        QVERIFY(file.record(settings, QDateTime::currentDateTime()));
        // Exactly one change is on record; the failed attempt left nothing.
        QCOMPARE(recordedSettings(QDir::home().filePath("no such folder/")).changes.size(), 1);
        QDir(QDir::home().filePath("no such folder")).removeRecursively();
    }

    void registryCountsReferences()
    {
        ShellInterface shell(testTypes(), nullptr);
        // ignoreMessage makes each expected debug line part of the check: the test fails if it is
        // not printed.
        QTest::ignoreMessage(QtDebugMsg, "Controller doesn't exist, loading new...");
        shell.initScreen("games/boxes.qml");
        QPointer<ScreenController> first = shell.controller("games/boxes.qml");
        QVERIFY(first);
        QVERIFY(shell.activeLogger());
        // The controller is parented to the shell, so it goes with the shell at the latest.
        QCOMPARE(first->parent(), &shell);

        QTest::ignoreMessage(QtDebugMsg,
                             R"(Controller exists as "games/boxes.qml" , adding reference...)");
        shell.initScreen("other/boxes.qml");
        // A second screen with the same file name reuses the controller and adds a reference.
        QCOMPARE(shell.controller("other/boxes.qml"), first.data());

        QTest::ignoreMessage(
            QtDebugMsg, "VerezirInterface::deinitScreen(games/boxes.qml) - Removed 1 controller");
        shell.deinitScreen("games/boxes.qml");
        // One reference remains, so the controller and its logger live on.
        QVERIFY(first);
        QVERIFY(shell.activeLogger());

        shell.deinitScreen("other/boxes.qml");
        // Removing the last reference destroys the controller, which the QPointer shows by turning
        // null.
        QVERIFY(!first);
        // The logger died with its controller; the shell never keeps a dangling one.
        QVERIFY(!shell.activeLogger());

        QTest::ignoreMessage(
            QtDebugMsg, "VerezirInterface::deinitScreen(games/boxes.qml) - Removed 0 controllers");
        // A screen no longer registered removes nothing and prints the count 0.
        shell.deinitScreen("games/boxes.qml");

        // Opening the screen again builds a new controller.
        QTest::ignoreMessage(QtDebugMsg, "Controller doesn't exist, loading new...");
        shell.initScreen("games/boxes.qml");
        QVERIFY(shell.controller("games/boxes.qml"));
    }

    void screensAndTheActiveLogger()
    {
        ShellInterface shell(testTypes(), nullptr);
        shell.initScreen("games/boxes.qml");
        GameLogger *gameLogger = shell.activeLogger();
        QVERIFY(gameLogger);
        // An unknown screen attaches nothing and keeps the logger.
        shell.initScreen("games/calibrate.qml");
        QVERIFY(!shell.controller("games/calibrate.qml"));
        QCOMPARE(shell.activeLogger(), gameLogger);
        // A screen without a logger clears it.
        shell.initScreen("screens/process.qml");
        QVERIFY(shell.controller("screens/process.qml"));
        QVERIFY(!shell.activeLogger());
        // Logging calls with no logger do nothing beyond their debug output.
        shell.startGame();
        shell.logPresentStimulus(true, 1, "sheep");
        shell.logUserActivated();
        shell.logStartSection("Test");
        shell.stopGame();
        shell.interruptGame();
    }

    void aControllerPublishesItselfWhileItLives()
    {
        QQmlEngine engine;
        // Controllers publish themselves as context properties of the root context set here.
        setRootContext(engine.rootContext());
        {
            ShellInterface shell(testTypes(), nullptr);
            shell.initScreen("games/boxes.qml");
            QCOMPARE(
                engine.rootContext()->contextProperty("recordingController").value<QObject *>(),
                shell.controller("games/boxes.qml"));
            shell.deinitScreen("games/boxes.qml");
            // After deinitScreen the property is either gone or holds a null object.
            QVERIFY(
                engine.rootContext()->contextProperty("recordingController").isNull() ||
                !engine.rootContext()->contextProperty("recordingController").value<QObject *>());
        }
        // Reset while the engine still exists; the engine is destroyed at the end of this
        // function.
        setRootContext(nullptr);
    }

    void aGameStillOpenWhenItsControllerGoesEndsInterrupted_data()
    {
        QTest::addColumn<bool>("endedFirst");
        QTest::newRow("running") << false;
        QTest::newRow("already finished") << true;
    }

    void aGameStillOpenWhenItsControllerGoesEndsInterrupted()
    {
        QFETCH(bool, endedFirst);
        ShellInterface shell(testTypes(), nullptr);
        shell.userModel()->addUser();
        shell.startSession(1);
        shell.initScreen("games/boxes.qml");
        shell.startGame();
        shell.logResearcherActivated(Qt::Key_B);
        const QString path = shell.activeLogger()->filePath();
        // lastTime holds the time of the key press just logged, which begins the expected data
        // line.
        const qint64 keyTime = recorder(shell)->lastTime;
        if (endedFirst)
            shell.stopGame();
        // The screen goes without stopping the game (the window was closed).
        shell.deinitScreen("games/boxes.qml");
        // deinitScreen removed the only reference, so the logger went with its controller.
        QVERIFY(!shell.activeLogger());
        // The data lines hold the key press as time,key and then a single Game Complete line: true
        // when stopGame ran first, false when the closing screen ended the game.
        QCOMPARE(DataFile::recordLines(path),
                 (QStringList{QString("%1,%2").arg(keyTime).arg(Qt::Key_B),
                              endedFirst ? "Game Complete,true" : "Game Complete,false"}));
    }

    void aRunThatCannotWriteItsFileIsToldBeforeAndAfter_data()
    {
        QTest::addColumn<bool>("underARegularFile");
        QTest::addColumn<bool>("fillsUp");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("outcome");
        // Each row gives the text dataFileProblem must start with before the run and the text
        // dataFileOutcome must contain after it; empty means no problem at all.
        QTest::newRow("writable") << false << false << ""
                                  << "";
        QTest::newRow("data folder under a regular file")
            << true << false << "The data file cannot be written in"
            << "No data file was written for this run (";
        QTest::newRow("disk fills during the game") << false << true << ""
                                                    << "is incomplete: writing to the disk failed";
    }

    void aRunThatCannotWriteItsFileIsToldBeforeAndAfter()
    {
        QFETCH(bool, underARegularFile);
        QFETCH(bool, fillsUp);
        QFETCH(QString, problem);
        QFETCH(QString, outcome);
        if (underARegularFile) {
            // A regular file named blocker makes the data folder beneath it impossible to create;
            // it is closed at the end of the block and removed at the end of the test.
            QFile blocker(QDir::home().filePath("blocker"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            Settings().setDataFolder(blocker.fileName() + "/study");
        }
        ShellInterface shell(testTypes(), nullptr);
        // Even before a session there is a problem to show: no participant.
        QVERIFY(shell.dataFileProblem().startsWith("No participant is selected"));
        shell.userModel()->addUser();
        shell.startSession(1);
        shell.initScreen("games/boxes.qml");
        if (problem.isEmpty()) {
            QCOMPARE(shell.dataFileProblem(), QString());
        } else {
            QVERIFY2(shell.dataFileProblem().startsWith(problem),
                     qPrintable(shell.dataFileProblem()));
            QVERIFY2(shell.dataFileProblem().endsWith("/blocker is a file, not a folder."),
                     qPrintable(shell.dataFileProblem()));
        }
        if (fillsUp) {
            // Every file the logger opens from now on is a read-only QBuffer, so each write fails
            // as on a disk filling during the game.
            shell.activeLogger()->setDeviceFactory([](const QString &) {
                auto *device = new QBuffer;
                device->open(QIODevice::ReadOnly); // every write fails
                return device;
            });
        }
        // The researcher may play all the same.
        shell.startGame();
        shell.logResearcherActivated(Qt::Key_B);
        shell.stopGame();
        if (outcome.isEmpty())
            QCOMPARE(shell.dataFileOutcome(), QString());
        else
            QVERIFY2(shell.dataFileOutcome().contains(outcome),
                     qPrintable(shell.dataFileOutcome()));
        // Also runs for rows without the blocker, where there is nothing to remove.
        QFile::remove(QDir::home().filePath("blocker"));
    }

    void gameEventsReachTheLoggerInOrder()
    {
        ShellInterface shell(testTypes(), nullptr);
        shell.userModel()->addUser();
        shell.startSession(1);
        shell.initScreen("games/boxes.qml");
        RecordingLogger *logger = recorder(shell);
        QVERIFY(logger);

        shell.startGame();
        // The stimulus logged 30 ms into the game carries a time of at least 30.
        QTest::qWait(30);
        shell.logPresentStimulus(true, 4, "sheep");
        QVERIFY(logger->lastTime >= 30);
        // logUserActivated appears in the call list as a response with key -1.
        shell.logUserActivated();
        shell.logResearcherActivated(Qt::Key_A);
        shell.logStartSection("Practice");
        shell.stopGame();
        // writeHeader is the first call, before the first stimulus, and the game complete entry is
        // last, true for a stopped game.
        QCOMPARE(logger->calls,
                 QStringList({"writeHeader", "logPresentStimulus true 4 sheep", "logResponse -1",
                              QString("logResponse %1").arg(Qt::Key_A), "logStartSection Practice",
                              "logGameComplete true"}));
        // stopGame closes the logger's file.
        QVERIFY(!logger->isOpened());

        const QStringList files = filesIn(shell.session()->folderPath());
        QCOMPARE(files.size(), 1);
        QFile file(shell.session()->folderPath() + files.first());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        QCOMPARE(lines.value(0), QString("Game Name,boxes"));
        QCOMPARE(lines.value(3), QString("Flags,"));
        QCOMPARE(lines.value(9), QString("***DATA***"));
        QCOMPARE(lines.value(13), QString("Section,Practice"));
        QCOMPARE(lines.value(14), QString("Game Complete,true"));
        QCOMPARE(lines.value(15), QString()); // ends with a line end, nothing after

        // The session folder now holds a file and survives the end of the session.
        const QString folder = shell.session()->folderPath();
        shell.stopSession();
        QVERIFY(QDir(folder).exists());
    }

    void gameWithoutSessionMakesNoFile()
    {
        ShellInterface shell(testTypes(), nullptr);
        shell.initScreen("games/boxes.qml");
        shell.startGame();
        shell.logUserActivated();
        shell.interruptGame();
        QVERIFY(recorder(shell)->filePath().isEmpty());
        // The data folder may be absent or empty, but nothing may be written in it.
        QVERIFY(!QDir(m_data).exists() ||
                QDir(m_data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void helpTextCarriesTheBuildNumber()
    {
        ShellInterface shell(testTypes(), nullptr);
        QString text = shell.helpText();
        QVERIFY(text.contains("Build: 243"));
        QVERIFY(!text.contains("BUILD"));
        QVERIFY(text.contains("Open Documentation (PDF)"));
        // The three numbers a researcher meets, explained in one place.
        QVERIFY(text.contains("\"Version,2.0 b243\""));
        // applicationVersion is process-wide, so the changed value stays for the tests that
        // follow.
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
        QVERIFY(shell.helpText().contains("Version 9.8.7, Build: 243"));
        // The build in the help text follows the build setting, not a fixed number.
        shell.settings()->setBuild(250);
        QVERIFY(shell.helpText().contains("Build: 250"));
    }

    void platformAndDebugMode()
    {
        ShellInterface shell(testTypes(), nullptr);
#ifdef Q_OS_WIN
        QCOMPARE(shell.platform(), ShellInterface::Windows);
#else
        // Every build other than Windows expects the Mac value.
        QCOMPARE(shell.platform(), ShellInterface::Mac);
#endif
        // debugMode is read as a property, through the meta-object.
        QCOMPARE(shell.property("debugMode").toBool(), false);
    }

private:
    // The data folder ~/study, removed and set again by init before each test.
    QString m_data;
};

ZUVUZIZOV_TEST_MAIN(TestShellInterface)
#include "tst_shellinterface.moc"
