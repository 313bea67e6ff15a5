/*
 * Checks the session settings record end to end. SessionSettingsFile writes a JSON record beside a
 * session's data files. SessionRecord reads a folder's record back and answers which settings and
 * which run timing apply to a game run. RunTiming converts one run's timing to and from JSON. The
 * helpers below build fixed settings, timing and record contents, and writeSession lays down a
 * session whose presentation time changes once. init gives each test function and data row a fresh
 * temporary folder; the last two tests run the processing program as a child process and check its
 * standard error, exit code and tables.
 */
#include "datafile.h"
#include "testenvironment.h"

#include "processing/foldermodel.h"
#include "processing/gamerun.h"
#include "processing/sessionrecord.h"
#include "shell/session/runtiming.h"
#include "shell/session/session.h"
#include "shell/session/sessionsettings.h"
#include "shell/session/settings.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Only the presentation time and compatibility mode vary, so two results compare equal exactly
// when those two arguments match. The tests tell changes apart by 1400 ms against 900 ms.
SessionSettings someSettings(int presentationTime, bool compatibility)
{
    SessionSettings settings;
    settings.softwareVersion = QStringLiteral("2.2.2");
    settings.build = 243;
    settings.compatibilityMode = compatibility;
    settings.presentationTimeMs = presentationTime;
    settings.interstimulusIntervalMs = 1;
    settings.fullScreenGames = true;
    settings.screenWidth = 1280;
    settings.screenHeight = 800;
    settings.refreshRateHz = 59.95;
    return settings;
}

// Every session here starts at this moment, and the file names and lookup rows are placed relative
// to it; for example, cptFile's 2:06:10 PM is 70 seconds after it.
const QDateTime sessionStart(QDate(2014, 3, 7), QTime(14, 5, 0));

// Only the picture count and vsync vary, so == tells timings apart by those two values, as the run
// tests do with 200, 199, 80, 2 and 1 pictures.
RunTiming someTiming(int pictures, RunTiming::Vsync vsync = RunTiming::Vsync::Yes)
{
    RunTiming timing;
    timing.pictures = pictures;
    timing.refreshIntervalMs = 16.6833;
    timing.vsync = vsync;
    timing.lateFrames = 2;
    timing.largestOnsetDelayMs = 3.25;
    timing.inputsBeforePicture = 1;
    return timing;
}

// The start in these names is read for lookups: cptFile's 2:06:10 PM falls after the session start
// and before the 14:20:30 change, so it gets the 1400 ms settings.
const QString cptFile = QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv");
const QString gonogoFile = QStringLiteral("gonogo 2014-03-07 2-12-00-PM UID-17.csv");

// The record of one session with its first settings, as bytes with `runs` under "runs"
// (nothing at all when `runs` is undefined).
QByteArray withRuns(const QJsonValue &runs)
{
    // A valid record with participant, start, one settings change and no runs, so the rows that
    // use it differ only in the runs member.
    const QByteArray good = SessionSettingsFile::serialize(
        {17, sessionStart, {{sessionStart, someSettings(1400, false)}}, {}});
    QJsonObject root = QJsonDocument::fromJson(good).object();
    // An undefined value leaves the member out, as in a file written before runs were recorded;
    // any other value, even null or the wrong type, is put in as given.
    if (!runs.isUndefined())
        root.insert(QStringLiteral("runs"), runs);
    return QJsonDocument(root).toJson();
}

// The damaged-run rows pass a value of any JSON type for either key, or undefined to stand for a
// missing key.
QJsonObject runEntry(const QJsonValue &file, const QJsonValue &timing)
{
    return {{QStringLiteral("file"), file}, {QStringLiteral("timing"), timing}};
}

// Starts from valid timing JSON and spoils just one key, so a rejection can only come from that
// key: undefined removes the key, and anything else replaces its value.
QJsonObject timingJsonWith(const QString &key, const QJsonValue &value)
{
    QJsonObject object = someTiming(200).toJson();
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

// Only the file name and user id are set, which are the two things these lookups are given; user
// 17 matches the written session.
GameRun runOf(const QString &fileName)
{
    GameRun run;
    run.fileName = fileName;
    run.header.user.userId = 17;
    return run;
}

// A session of participant 17 that started at 14:05:00, with the presentation time
// calibrated to 900 ms at 14:20:30.480.
QString writeSession(const QString &folder)
{
    // mkpath makes nested folders such as the data/session path of the process tests; as
    // runKeptAfterFailedWrite shows, a record cannot be written without its folder.
    QDir().mkpath(folder);
    SessionSettingsFile file(folder, 17, sessionStart);
    // The settings differ, so each call adds a change: 1400 ms from 120 ms after the start, then
    // 900 ms at 14:20:30.480. qFatal stops the whole run, because every caller depends on this
    // file.
    if (!file.record(someSettings(1400, false), sessionStart.addMSecs(120)) ||
        !file.record(someSettings(900, false),
                     QDateTime(QDate(2014, 3, 7), QTime(14, 20, 30, 480))))
        qFatal("cannot write the session settings");
    // The full path of the record, which damagedRecordIsNamed overwrites in place.
    return file.path();
}

} // namespace

// Lets RunTiming be a column type in timingRoundTrip_data and be fetched with QFETCH.
Q_DECLARE_METATYPE(RunTiming)

class TestSessionRecord : public QObject
{
    Q_OBJECT

private:
    // Replaced in init before each test function and each data row; the old folder is deleted
    // along with its QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // What the session writes reads back whole, and an unchanged setting adds nothing.
    void writtenAndReadBack()
    {
        // The temporary root is itself the session folder here, so the record lands directly in it
        // under its fixed name.
        const QString path = writeSession(m_dir->path());
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("session settings.json"));
        // read takes the folder, not the file path.
        const SessionRecord record = SessionRecord::read(m_dir->path());
        QVERIFY(record.isRecorded());
        QCOMPARE(record.problem(), QString());
        QCOMPARE(record.contents().participant, 17);
        QCOMPARE(record.contents().sessionStart, sessionStart);
        QCOMPARE(record.contents().changes.size(), 2);
        QVERIFY(record.contents().changes.at(0).settings == someSettings(1400, false));
        QVERIFY(record.contents().changes.at(1).settings == someSettings(900, false));
        // Milliseconds survive the round trip: the second change keeps its .480.
        QCOMPARE(record.contents().changes.at(1).time,
                 QDateTime(QDate(2014, 3, 7), QTime(14, 20, 30, 480)));

        // A new writer on the same folder starts from its own contents and overwrites the file.
        // After two equal settings, both its memory and the file hold a single change, so a repeat
        // adds nothing.
        SessionSettingsFile again(m_dir->path(), 17, sessionStart);
        QVERIFY(again.record(someSettings(1400, false), sessionStart));
        QVERIFY(again.record(someSettings(1400, false), sessionStart.addSecs(60)));
        QCOMPARE(again.contents().changes.size(), 1);
        QCOMPARE(SessionRecord::read(m_dir->path()).contents().changes.size(), 1);
    }

    // Lookups compare whole seconds. So 14:20:30 already gets the 900 ms change made at .480,
    // 14:20:29 still gets 1400 ms, and the session's own first second gets 1400 ms although the
    // first change is 120 ms later. A time before the session, another participant, or an unknown
    // start with two changes gets nothing.
    void settingsInForce_data()
    {
        QTest::addColumn<int>("participant");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("presentationTime"); // 0: not recorded
        const QDate day(2014, 3, 7);
        QTest::newRow("first run") << 17 << QDateTime(day, QTime(14, 6, 10)) << 1400;
        QTest::newRow("the second before the change")
            << 17 << QDateTime(day, QTime(14, 20, 29)) << 1400;
        QTest::newRow("the change's own second") << 17 << QDateTime(day, QTime(14, 20, 30)) << 900;
        QTest::newRow("later") << 17 << QDateTime(day, QTime(15, 0, 0)) << 900;
        QTest::newRow("the session's first second") << 17 << sessionStart << 1400;
        QTest::newRow("before the session") << 17 << QDateTime(day, QTime(14, 4, 59)) << 0;
        QTest::newRow("another participant") << 23 << QDateTime(day, QTime(14, 6, 10)) << 0;
        QTest::newRow("start unknown, settings changed") << 17 << QDateTime() << 0;
    }

    void settingsInForce()
    {
        QFETCH(int, participant);
        QFETCH(QDateTime, start);
        QFETCH(int, presentationTime);
        // Each data row runs after init, so the session is written anew into an empty folder.
        writeSession(m_dir->path());
        const std::optional<SessionSettings> settings =
            SessionRecord::read(m_dir->path()).settingsAt(participant, start);
        // A missing result is mapped to 0, so one comparison covers both outcomes.
        QCOMPARE(settings ? settings->presentationTimeMs : 0, presentationTime);
    }

    // A file renamed by hand has no start in its name: the settings count for it only
    // when they never changed during the session.
    void unknownStartWithUnchangedSettings()
    {
        // A single change means the settings held for the whole session, and compatibility mode
        // true marks them as these.
        SessionSettingsFile file(m_dir->path(), 17, sessionStart);
        QVERIFY(file.record(someSettings(1400, true), sessionStart));
        GameRun run;
        run.fileName = QStringLiteral("renamed.csv");
        run.header.user.userId = 17;
        const std::optional<SessionSettings> settings =
            SessionRecord::read(m_dir->path()).settingsFor(run);
        QVERIFY(settings);
        QVERIFY(settings->compatibilityMode);
        // A name whose start can be read and lies in the session also finds them.
        run.fileName = QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv");
        QVERIFY(SessionRecord::read(m_dir->path()).settingsFor(run));
        // 1:06:10 PM is before the 14:05:00 start, so a start that can be read is still checked
        // even when the settings never changed.
        run.fileName = QStringLiteral("cpt 2014-03-07 1-06-10-PM UID-17.csv");
        QVERIFY(!SessionRecord::read(m_dir->path()).settingsFor(run));
    }

    void notRecorded_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("problem");
        // The valid record that the value rows spoil, each by one text replacement.
        const QByteArray good = SessionSettingsFile::serialize(
            {17, sessionStart, {{sessionStart, someSettings(1400, false)}}, {}});
        QTest::newRow("older folder, no file") << QByteArray() << "";
        QTest::newRow("not JSON") << QByteArray("Game Name,cpt\n") << "illegal value";
        // Half of a valid file; the empty expected text only requires that some problem is named.
        QTest::newRow("cut off") << good.left(good.size() / 2) << "";
        QTest::newRow("an array") << QByteArray("[1, 2]") << "The file holds no settings.";
        // Only format 1 reads; a valid document with format 2 is refused as a whole.
        QTest::newRow("unknown format")
            << QByteArray(good).replace("\"format\": 1", "\"format\": 2")
            << "The file is of an unknown format.";
        // A quoted number, a fraction where a whole number is needed, a number past int and a
        // missing key all give the same general reason.
        QTest::newRow("text for a number")
            << QByteArray(good).replace("\"presentationTimeMs\": 1400",
                                        "\"presentationTimeMs\": \"1400\"")
            << "The settings are not readable.";
        QTest::newRow("fraction for a whole number")
            << QByteArray(good).replace("\"screenWidth\": 1280", "\"screenWidth\": 1280.5")
            << "The settings are not readable.";
        QTest::newRow("number too large")
            << QByteArray(good).replace("\"build\": 243", "\"build\": 1e300")
            << "The settings are not readable.";
        QTest::newRow("missing setting")
            << QByteArray(good).replace("\"compatibilityMode\": false,", "")
            << "The settings are not readable.";
        // A record needs at least one change, and runs alone do not make it readable.
        QTest::newRow("no changes") << SessionSettingsFile::serialize({17, sessionStart, {}, {}})
                                    << "The settings are not readable.";
        QTest::newRow("runs without settings")
            << SessionSettingsFile::serialize({17, sessionStart, {}, {{cptFile, someTiming(200)}}})
            << "The settings are not readable.";
        // Changes must go forward in time; here the 900 ms change at +10 s comes before the one at
        // the start.
        QTest::newRow("changes out of order")
            << SessionSettingsFile::serialize(
                   {17,
                    sessionStart,
                    {{sessionStart.addSecs(10), someSettings(900, false)},
                     {sessionStart, someSettings(1400, false)}},
                    {}})
            << "The settings are not readable.";
        // One byte over 1 MiB, 1,048,577 spaces; the reason given is the size, not anything about
        // the contents.
        QTest::newRow("too large") << QByteArray((1 << 20) + 1, ' ') << "The file is too large.";
    }

    // Folders of older versions, and files that do not hold what the program writes,
    // give "not recorded"; the reason is kept for a file that is there.
    void notRecorded()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        // An empty row writes nothing, so the folder has no record at all.
        if (!content.isEmpty())
            QVERIFY(DataFile::write(m_dir->filePath("session settings.json"), content));
        const SessionRecord record = SessionRecord::read(m_dir->path());
        QVERIFY(!record.isRecorded());
        // A record that is not recorded answers no lookup, even for a time inside the session.
        QVERIFY(!record.settingsAt(17, sessionStart.addSecs(60)));
        if (content.isEmpty())
            QCOMPARE(record.problem(), QString());
        else
            QVERIFY2(!record.problem().isEmpty() && record.problem().contains(problem),
                     qPrintable(record.problem()));
    }

    // Covers a default-constructed timing, the three vsync values and the extremes: the largest
    // int for pictures, 1000 ms for the refresh interval (the highest accepted, as timingRejected
    // shows) and a delay that needs many decimal digits.
    void timingRoundTrip_data()
    {
        QTest::addColumn<RunTiming>("timing");
        QTest::newRow("nothing measured") << RunTiming();
        QTest::newRow("a clean run") << someTiming(200);
        QTest::newRow("no vsync") << someTiming(1, RunTiming::Vsync::No);
        QTest::newRow("vsync unknown") << someTiming(0, RunTiming::Vsync::Unknown);
        RunTiming extreme = someTiming(std::numeric_limits<int>::max());
        extreme.refreshIntervalMs = 1000;
        extreme.largestOnsetDelayMs = 0.000123;
        extreme.lateFrames = 0;
        extreme.inputsBeforePicture = 0;
        QTest::newRow("the edges of the ranges") << extreme;
    }

    // Through JSON text and back, each value as it was: the words of vsync, fractions of
    // a millisecond, the largest count.
    void timingRoundTrip()
    {
        QFETCH(RunTiming, timing);
        // The value goes through JSON text, not just a QJsonObject, so writing and parsing numbers
        // are both tested. For example, 2147483647 must come back exactly from a double.
        const QByteArray text = QJsonDocument(timing.toJson()).toJson();
        const std::optional<RunTiming> back =
            RunTiming::fromJson(QJsonDocument::fromJson(text).object());
        QVERIFY2(back, text.constData());
        QVERIFY2(*back == timing, text.constData());
        // vsync is stored as the same word that vsyncText gives, not as a number.
        QCOMPARE(timing.toJson().value("vsync").toString(), RunTiming::vsyncText(timing.vsync));
    }

    // These words are what the record holds and what fromJson accepts; timingRejected shows that
    // "Yes" is refused, so their case matters.
    void vsyncWords()
    {
        QCOMPARE(RunTiming::vsyncText(RunTiming::Vsync::Unknown), QStringLiteral("unknown"));
        QCOMPARE(RunTiming::vsyncText(RunTiming::Vsync::Yes), QStringLiteral("yes"));
        QCOMPARE(RunTiming::vsyncText(RunTiming::Vsync::No), QStringLiteral("no"));
        // Equality covers inputsBeforePicture too: changing only that field makes the timings
        // unequal.
        RunTiming other = someTiming(200);
        QVERIFY(other == someTiming(200));
        other.inputsBeforePicture = 0;
        QVERIFY(other != someTiming(200));
    }

    // Rows are built in loops and named by addRow from the key. Each key is tried missing. The
    // three counts are tried negative, fractional, at 2147483648 (one past the largest int), huge,
    // quoted and null. The two millisecond values are tried negative, huge, NaN, infinite, quoted
    // and as a flag. The last rows test upper bounds and wrong forms of vsync.
    void timingRejected_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value"); // undefined: the key is missing
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double infinity = std::numeric_limits<double>::infinity();
        for (const char *key : {"pictures", "refreshIntervalMs", "vsync", "lateFrames",
                                "largestOnsetDelayMs", "inputsBeforePicture"})
            QTest::addRow("%s missing", key) << key << QJsonValue(QJsonValue::Undefined);
        for (const char *key : {"pictures", "lateFrames", "inputsBeforePicture"}) {
            QTest::addRow("%s negative", key) << key << QJsonValue(-1);
            QTest::addRow("%s a fraction", key) << key << QJsonValue(2.5);
            QTest::addRow("%s past int", key) << key << QJsonValue(2147483648.0);
            QTest::addRow("%s huge", key) << key << QJsonValue(1e300);
            QTest::addRow("%s a text", key) << key << QJsonValue("200");
            QTest::addRow("%s null", key) << key << QJsonValue(QJsonValue::Null);
        }
        for (const char *key : {"refreshIntervalMs", "largestOnsetDelayMs"}) {
            QTest::addRow("%s negative", key) << key << QJsonValue(-0.5);
            QTest::addRow("%s huge", key) << key << QJsonValue(1e300);
            // NaN and infinity have no JSON number form; the pass through text in timingRejected
            // checks that the reader also refuses whatever they become once written.
            QTest::addRow("%s NaN", key) << key << QJsonValue(nan);
            QTest::addRow("%s infinite", key) << key << QJsonValue(infinity);
            QTest::addRow("%s a text", key) << key << QJsonValue("16.7");
            QTest::addRow("%s a flag", key) << key << QJsonValue(true);
        }
        // Just past the accepted limits: a 1000 ms refresh interval, and a delay of one hour,
        // 3,600,000 ms.
        QTest::newRow("refresh slower than a second") << "refreshIntervalMs" << QJsonValue(1000.5);
        QTest::newRow("delay over an hour") << "largestOnsetDelayMs" << QJsonValue(3600000.5);
        QTest::newRow("vsync capitalised") << "vsync" << QJsonValue("Yes");
        QTest::newRow("vsync translated") << "vsync" << QJsonValue("ja");
        QTest::newRow("vsync a flag") << "vsync" << QJsonValue(true);
        QTest::newRow("vsync a number") << "vsync" << QJsonValue(1);
    }

    // A record read back may hold anything; a value that no run can have gives no timing
    // rather than one that reads wrong.
    void timingRejected()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QVERIFY(RunTiming::fromJson(someTiming(200).toJson())); // the value alone spoils it
        // The spoiled object is checked as built, and then again after it is written as text and
        // parsed.
        const QJsonObject object = timingJsonWith(key, value);
        QVERIFY(!RunTiming::fromJson(object));
        // Through the file too: written as text, then read as the reader reads it.
        const QJsonObject fromText =
            QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
        QVERIFY(!RunTiming::fromJson(fromText));
    }

    // Each run's timing goes in under its data file's name, a run recorded again replaces
    // its entry, and the settings' changes stay as they were.
    void runsWrittenAndReadBack()
    {
        SessionSettingsFile file(m_dir->path(), 17, sessionStart);
        // Without settings the file would not be whole: the run waits for them.
        QVERIFY(!file.recordRun(cptFile, someTiming(200)));
        // The refused run leaves an error string, and no file is made for it.
        QVERIFY(!file.errorString().isEmpty());
        QVERIFY(!QFileInfo::exists(file.path()));
        // Writing the settings creates the file and clears the earlier error.
        QVERIFY(file.record(someSettings(1400, false), sessionStart));
        QVERIFY(file.errorString().isEmpty());
        // Given as a full path; the record keeps only the file name, as checked below.
        QVERIFY(file.recordRun(m_dir->filePath(gonogoFile), someTiming(80, RunTiming::Vsync::No)));
        // A second change at +600 s; the runs recorded around it must leave both changes in place.
        QVERIFY(file.record(someSettings(900, false), sessionStart.addSecs(600)));
        // cptFile again, now with 199 pictures: its entry is replaced, so the list still holds two
        // runs.
        QVERIFY(file.recordRun(cptFile, someTiming(199)));

        SessionSettingsFile::Contents contents;
        QString error;
        QVERIFY2(SessionSettingsFile::read(file.path(), &contents, &error), qPrintable(error));
        QCOMPARE(contents.changes.size(), 2);
        QCOMPARE(contents.runs.size(), 2);
        QCOMPARE(contents.runs.at(0).file, cptFile);
        QVERIFY(contents.runs.at(0).timing == someTiming(199));
        QCOMPARE(contents.runs.at(1).file, gonogoFile); // the name, not the path
        QVERIFY(contents.runs.at(1).timing == someTiming(80, RunTiming::Vsync::No));

        // The raw JSON is checked too: format 1, each run as a file and timing pair, and vsync as
        // the word "yes".
        const QJsonObject root = QJsonDocument::fromJson(DataFile::bytes(file.path())).object();
        QCOMPARE(root.value("format").toInt(), 1);
        const QJsonObject first = root.value("runs").toArray().at(0).toObject();
        QCOMPARE(first.value("file").toString(), cptFile);
        QCOMPARE(first.value("timing").toObject().value("vsync").toString(), QStringLiteral("yes"));
        QCOMPARE(first.value("timing").toObject().value("pictures").toInt(), 199);

        const SessionRecord record = SessionRecord::read(m_dir->path());
        QVERIFY(record.timingFor(runOf(cptFile)) == someTiming(199));
        QVERIFY(record.timingFor(runOf(gonogoFile)) == someTiming(80, RunTiming::Vsync::No));
        QVERIFY(
            !record.timingFor(runOf(QStringLiteral("stroop 2014-03-07 2-21-00-PM UID-17.csv"))));
        // Lookup by file name is case-sensitive: the upper-case name finds nothing.
        QVERIFY(!record.timingFor(runOf(cptFile.toUpper())));
        // The settings of a run do not depend on its timing.
        QCOMPARE(record.settingsFor(runOf(cptFile))->presentationTimeMs, 1400);
    }

    // The session hands the run's data file to its record, beside the settings it wrote.
    void sessionRecordsRunTiming()
    {
        // Session builds its folder under this data folder, and the test asks the session for that
        // folder rather than building the path itself.
        Settings().setDataFolder(m_dir->path());
        UserInfo user;
        user.userId = 17;
        Session session(user, sessionStart);
        QVERIFY(session.recordSettings(someSettings(1400, true), sessionStart));
        QVERIFY(DataFile::write(session.folderPath() + cptFile, "Game Name,cpt\n"));
        // The full path goes in, and the record is later looked up by the bare name.
        QVERIFY(session.recordRunTiming(session.folderPath() + cptFile, someTiming(200)));
        const SessionRecord record = SessionRecord::read(session.folderPath());
        QVERIFY2(record.isRecorded(), qPrintable(record.problem()));
        QVERIFY(record.timingFor(runOf(cptFile)) == someTiming(200));
        QVERIFY(record.settingsFor(runOf(cptFile))->compatibilityMode);
        // The session's own writer holds the same single run as the file read back.
        QCOMPARE(session.settingsFile().contents().runs.size(), 1);
    }

    // A failed write keeps the run: the next write that succeeds has it.
    void runKeptAfterFailedWrite()
    {
        const QString folder = m_dir->filePath(QStringLiteral("session"));
        SessionSettingsFile file(folder, 17, sessionStart);
        QVERIFY(!file.record(someSettings(1400, false), sessionStart)); // no folder yet
        // This fails for the same reason, yet the run is kept in memory along with the settings.
        QVERIFY(!file.recordRun(cptFile, someTiming(200)));
        QVERIFY(QDir().mkpath(folder));
        // Once the folder exists, the next write puts everything down: the one change and both
        // runs, with the earlier failed run first.
        QVERIFY(file.recordRun(gonogoFile, someTiming(80)));
        SessionSettingsFile::Contents contents;
        QString error;
        QVERIFY2(SessionSettingsFile::read(file.path(), &contents, &error), qPrintable(error));
        QCOMPARE(contents.changes.size(), 1);
        QCOMPARE(contents.runs.size(), 2);
        QCOMPARE(contents.runs.at(0).file, cptFile);
    }

    void damagedRuns_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("files"); // the runs that read, in order
        // Every row keeps a valid settings change; each bad entry is dropped alone, and the
        // entries around it still read.
        const QJsonObject good = someTiming(200).toJson();
        QTest::newRow("written before runs were recorded")
            << withRuns(QJsonValue(QJsonValue::Undefined)) << QStringList();
        QTest::newRow("no runs yet") << withRuns(QJsonArray()) << QStringList();
        // An object keyed by file name instead of an array: no run reads.
        QTest::newRow("runs not a list") << withRuns(QJsonObject{{cptFile, good}}) << QStringList();
        QTest::newRow("runs a text") << withRuns(QStringLiteral("runs")) << QStringList();
        QTest::newRow("an entry not an object")
            << withRuns(QJsonArray{cptFile, runEntry(gonogoFile, good)}) << QStringList{gonogoFile};
        QTest::newRow("no file name")
            << withRuns(QJsonArray{runEntry(QJsonValue(QJsonValue::Undefined), good),
                                   runEntry(gonogoFile, good)})
            << QStringList{gonogoFile};
        QTest::newRow("an empty file name")
            << withRuns(QJsonArray{runEntry(QString(), good), runEntry(gonogoFile, good)})
            << QStringList{gonogoFile};
        QTest::newRow("a number for the name")
            << withRuns(QJsonArray{runEntry(17, good), runEntry(gonogoFile, good)})
            << QStringList{gonogoFile};
        QTest::newRow("no timing")
            << withRuns(QJsonArray{runEntry(cptFile, QJsonValue(QJsonValue::Undefined)),
                                   runEntry(gonogoFile, good)})
            << QStringList{gonogoFile};
        QTest::newRow("timing a list")
            << withRuns(QJsonArray{runEntry(cptFile, QJsonArray{200}), runEntry(gonogoFile, good)})
            << QStringList{gonogoFile};
        QTest::newRow("a negative count")
            << withRuns(QJsonArray{runEntry(cptFile, timingJsonWith("lateFrames", -3)),
                                   runEntry(gonogoFile, good)})
            << QStringList{gonogoFile};
        // A vsync word outside the three known ones, followed by a null entry.
        QTest::newRow("every entry damaged")
            << withRuns(QJsonArray{runEntry(cptFile, timingJsonWith("vsync", "maybe")),
                                   QJsonValue(QJsonValue::Null)})
            << QStringList();
        // The bad entry has 1e300 pictures. The upper-case gonogo name is a different file, so it
        // still reads after the dropped entry.
        QTest::newRow("the good around a bad one")
            << withRuns(QJsonArray{runEntry(cptFile, good),
                                   runEntry(gonogoFile, timingJsonWith("pictures", 1e300)),
                                   runEntry(gonogoFile.toUpper(), good)})
            << QStringList{cptFile, gonogoFile.toUpper()};
    }

    // Runs that do not read are left out; the settings read as before, with no problem,
    // whatever the runs hold.
    void damagedRuns()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, files);
        QVERIFY(DataFile::write(m_dir->filePath("session settings.json"), content));
        const SessionRecord record = SessionRecord::read(m_dir->path());
        QVERIFY2(record.isRecorded(), qPrintable(record.problem()));
        QCOMPARE(record.problem(), QString());
        QCOMPARE(record.contents().changes.size(), 1);
        // The settings for cptFile are the same whatever happened to cptFile's run entry.
        QVERIFY(record.settingsFor(runOf(cptFile)) == someSettings(1400, false));
        QStringList read;
        for (const SessionSettingsFile::Run &run : record.contents().runs)
            read.append(run.file);
        QCOMPARE(read, files);
        // Timing is found exactly when cptFile's entry survived reading.
        QCOMPARE(bool(record.timingFor(runOf(cptFile))), files.contains(cptFile));
    }

    // An entry edited in twice by hand: the later one counts, as a run recorded again
    // replaces its entry. A record that does not read has no timing at all.
    void timingOfAFileListedTwice()
    {
        // Two entries for cptFile, with 1 and then 2 pictures; the lookup answers 2.
        QVERIFY(DataFile::write(m_dir->filePath("session settings.json"),
                                withRuns(QJsonArray{runEntry(cptFile, someTiming(1).toJson()),
                                                    runEntry(cptFile, someTiming(2).toJson())})));
        QCOMPARE(SessionRecord::read(m_dir->path()).timingFor(runOf(cptFile))->pictures, 2);
        // The same kind of run, but with format 2: the whole record is refused, so even a
        // well-formed run gives no timing.
        QVERIFY(DataFile::write(
            m_dir->filePath("session settings.json"),
            QByteArray(withRuns(QJsonArray{runEntry(cptFile, someTiming(1).toJson())}))
                .replace("\"format\": 1", "\"format\": 2")));
        QVERIFY(!SessionRecord::read(m_dir->path()).timingFor(runOf(cptFile)));
    }

    // Something other than a file under the record's name is a damaged record, not a
    // missing one; a pipe is never waited on.
    void notAPlainFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a pipe") << "link to a pipe";
    }

    void notAPlainFile()
    {
#ifndef Q_OS_UNIX
        QSKIP("pipes and links are made here with POSIX calls");
#else
        QFETCH(QString, kind);
        const QString path = m_dir->filePath("session settings.json");
        // For the link row, the pipe sits under another name and the record's name links to it.
        const QByteArray pipe = QFile::encodeName(m_dir->filePath("pipe"));
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(::mkfifo(pipe.constData(), 0600) == 0 && QFile::link(pipe, path));
        const SessionRecord record = SessionRecord::read(m_dir->path());
        QVERIFY(!record.isRecorded());
        // The reason is the kind of file, and path() names the record even though it was not read.
        QCOMPARE(record.problem(), QStringLiteral("It is not a plain file."));
        QCOMPARE(record.path(), path);
#endif
    }

    // A damaged record is named, with its path and the reason, on standard error and in
    // the run's outcome (so the run reports a failure); its files still give their rows,
    // with the settings left empty. A missing record says nothing.
    void damagedRecordIsNamed_data()
    {
        // The reason is expected in parentheses after the fixed sentence; for parse errors it is
        // the JSON parser's own text.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // empty: no word at all
        QTest::newRow("missing") << "missing"
                                 << "";
        QTest::newRow("cut off") << "cut off"
                                 << "(unterminated object)";
        QTest::newRow("random bytes") << "random bytes"
                                      << "(illegal value)";
        // 10 MiB of brackets: the size check gives the reason before the nesting matters.
        QTest::newRow("10 MB nested") << "10 MB nested"
                                      << "(The file is too large.)";
        // 100,000 levels in 200,000 bytes, under the size limit, so the reason is the nesting.
        QTest::newRow("nested within the size") << "nested"
                                                << "(too deeply nested document)";
        QTest::newRow("wrong types") << "wrong types"
                                     << "(The settings are not readable.)";
        QTest::newRow("folder") << "folder"
                                << "(It is not a plain file.)";
        QTest::newRow("pipe") << "pipe"
                              << "(It is not a plain file.)";
    }

    void damagedRecordIsNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // The name of a session folder; the program is given the parent data folder and finds this
        // session inside it.
        const QString session = m_dir->filePath("data/2014-03-07 14-05-00 UID-17");
        // The record is written and its bytes are kept as the base for the damaged kinds, then
        // removed, so each kind starts without a record.
        const QString recordPath = writeSession(session);
        // A complete cpt data file gives the program rows to write whatever the record holds.
        DataFile::placeFixture(session, "cpt 2014-03-07 2-06-10-PM UID-17.csv",
                               "processing/cpt/complete-mixed.csv");
        const QByteArray good = DataFile::bytes(recordPath);
        QVERIFY(QFile::remove(recordPath));
        QByteArray content;
        if (kind == "cut off")
            content = good.left(good.size() / 2);
        else if (kind == "random bytes")
            for (int i = 0; i < 4096; ++i)
                content.append(char(QRandomGenerator::global()->bounded(256)));
        else if (kind == "10 MB nested")
            content = QByteArray(5 << 20, '[') + QByteArray(5 << 20, ']');
        else if (kind == "nested")
            content = QByteArray(100000, '[') + QByteArray(100000, ']');
        else if (kind == "wrong types")
            content = QByteArray(good).replace("\"fullScreenGames\": true",
                                               "\"fullScreenGames\": \"yes\"");
        if (kind == "random bytes")
            content.prepend('\x01'); // never valid JSON, whatever follows
        // The folder and pipe rows write no content, and neither does the missing row, so its
        // record stays absent.
        if (!content.isEmpty())
            QVERIFY(DataFile::write(recordPath, content));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(recordPath));
#ifdef Q_OS_UNIX
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(recordPath).constData(), 0600), 0);
#endif

        QProcess process;
        // Runs the program with --trials and an output folder on the data folder; its standard
        // output is read as one written path per line.
        process.start(QStringLiteral(ZUVUZIZOV_PROCESS_EXE),
                      {QStringLiteral("--trials"), QStringLiteral("--output"),
                       m_dir->filePath("out"), m_dir->filePath("data")});
        // Allows the child up to two minutes to finish.
        QVERIFY(process.waitForFinished(120000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        const QStringList written =
            QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        if (reason.isEmpty()) {
            QCOMPARE(err, QString());
            QCOMPARE(process.exitCode(), 0);
        } else {
            // The message begins with the record's path in native separators, then the fixed
            // sentence and the reason; it is a single line, and exit code 1 marks the failure.
            QVERIFY2(err.startsWith(QDir::toNativeSeparators(recordPath) +
                                    ": The session settings record cannot be read " + reason),
                     qPrintable(err));
            QCOMPARE(err.count('\n'), 1);
            QCOMPARE(process.exitCode(), 1);
        }
        // The rows are there all the same, with the settings not recorded.
        const QStringList tables = written.filter("/trials cpt ");
        QCOMPARE(tables.size(), 1);
        const QStringList lines = DataFile::lines(tables.first());
        // SettingsRecorded is found by its header name; requiring more than 0 also rules out the
        // -1 of a missing header.
        const int recorded = lines.first().split(',').indexOf("SettingsRecorded");
        QVERIFY(recorded > 0 && lines.size() > 1);
        // value() gives an empty string for a short row, which fails the comparison instead of
        // reading past the end.
        QCOMPARE(lines.at(1).split(',').value(recorded), QStringLiteral("false"));
    }

    // The record stands beside the data files, yet Process Data lists only game data
    // files, and the command line takes the folder without a word about it.
    void processDataIgnoresTheRecord()
    {
        const QString session = m_dir->filePath("data/2014-03-07 14-05-00 UID-17");
        writeSession(session);
        DataFile::placeFixture(session, "cpt 2014-03-07 2-06-10-PM UID-17.csv",
                               "processing/cpt/complete-mixed.csv");
        // The JSON record is not among the data files found: only the one .csv is.
        const QStringList found =
            FolderModel::findDataFiles(m_dir->filePath("data"), FolderModel::allGameFilters());
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first().endsWith(".csv"));

        QProcess process;
        process.start(QStringLiteral(ZUVUZIZOV_PROCESS_EXE),
                      {QStringLiteral("--trials"), QStringLiteral("--output"),
                       m_dir->filePath("out"), m_dir->filePath("data")});
        QVERIFY(process.waitForFinished(120000));
        // Nothing at all about the record on standard error.
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 0);
        const QStringList written =
            QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // One summary table, and no written output named after the record.
        QCOMPARE(written.filter("/summary ").size(), 1);
        QCOMPARE(written.filter("session settings").size(), 0);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp file.
ZUVUZIZOV_TEST_MAIN(TestSessionRecord)
#include "tst_sessionrecord.moc"
