#include "datafile.h"
#include "testenvironment.h"

#include "processing/foldermodel.h"
#include "processing/gamerun.h"
#include "processing/sessionrecord.h"
#include "shell/session/sessionsettings.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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

const QDateTime sessionStart(QDate(2014, 3, 7), QTime(14, 5, 0));

// A session of participant 17 that started at 14:05:00, with the presentation time
// calibrated to 900 ms at 14:20:30.480.
QString writeSession(const QString &folder)
{
    QDir().mkpath(folder);
    SessionSettingsFile file(folder, 17, sessionStart);
    if (!file.record(someSettings(1400, false), sessionStart.addMSecs(120)) ||
        !file.record(someSettings(900, false),
                     QDateTime(QDate(2014, 3, 7), QTime(14, 20, 30, 480))))
        qFatal("cannot write the session settings");
    return file.path();
}

} // namespace

class TestSessionRecord : public QObject
{
    Q_OBJECT

private:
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
        const QString path = writeSession(m_dir->path());
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("session settings.json"));
        const SessionRecord record = SessionRecord::read(m_dir->path());
        QVERIFY(record.isRecorded());
        QCOMPARE(record.problem(), QString());
        QCOMPARE(record.contents().participant, 17);
        QCOMPARE(record.contents().sessionStart, sessionStart);
        QCOMPARE(record.contents().changes.size(), 2);
        QVERIFY(record.contents().changes.at(0).settings == someSettings(1400, false));
        QVERIFY(record.contents().changes.at(1).settings == someSettings(900, false));
        QCOMPARE(record.contents().changes.at(1).time,
                 QDateTime(QDate(2014, 3, 7), QTime(14, 20, 30, 480)));

        SessionSettingsFile again(m_dir->path(), 17, sessionStart);
        QVERIFY(again.record(someSettings(1400, false), sessionStart));
        QVERIFY(again.record(someSettings(1400, false), sessionStart.addSecs(60)));
        QCOMPARE(again.contents().changes.size(), 1);
        QCOMPARE(SessionRecord::read(m_dir->path()).contents().changes.size(), 1);
    }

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
        writeSession(m_dir->path());
        const std::optional<SessionSettings> settings =
            SessionRecord::read(m_dir->path()).settingsAt(participant, start);
        QCOMPARE(settings ? settings->presentationTimeMs : 0, presentationTime);
    }

    // A file renamed by hand has no start in its name: the settings count for it only
    // when they never changed during the session.
    void unknownStartWithUnchangedSettings()
    {
        SessionSettingsFile file(m_dir->path(), 17, sessionStart);
        QVERIFY(file.record(someSettings(1400, true), sessionStart));
        GameRun run;
        run.fileName = QStringLiteral("renamed.csv");
        run.header.user.userId = 17;
        const std::optional<SessionSettings> settings =
            SessionRecord::read(m_dir->path()).settingsFor(run);
        QVERIFY(settings);
        QVERIFY(settings->compatibilityMode);
        run.fileName = QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv");
        QVERIFY(SessionRecord::read(m_dir->path()).settingsFor(run));
        run.fileName = QStringLiteral("cpt 2014-03-07 1-06-10-PM UID-17.csv");
        QVERIFY(!SessionRecord::read(m_dir->path()).settingsFor(run));
    }

    void notRecorded_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("problem");
        const QByteArray good = SessionSettingsFile::serialize(
            {17, sessionStart, {{sessionStart, someSettings(1400, false)}}});
        QTest::newRow("older folder, no file") << QByteArray() << "";
        QTest::newRow("not JSON") << QByteArray("Game Name,cpt\n") << "illegal value";
        QTest::newRow("cut off") << good.left(good.size() / 2) << "";
        QTest::newRow("an array") << QByteArray("[1, 2]") << "The file holds no settings.";
        QTest::newRow("unknown format")
            << QByteArray(good).replace("\"format\": 1", "\"format\": 2")
            << "The file is of an unknown format.";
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
        QTest::newRow("no changes") << SessionSettingsFile::serialize({17, sessionStart, {}})
                                    << "The settings are not readable.";
        QTest::newRow("changes out of order")
            << SessionSettingsFile::serialize(
                   {17,
                    sessionStart,
                    {{sessionStart.addSecs(10), someSettings(900, false)},
                     {sessionStart, someSettings(1400, false)}}})
            << "The settings are not readable.";
        QTest::newRow("too large") << QByteArray((1 << 20) + 1, ' ') << "The file is too large.";
    }

    // Folders of older versions, and files that do not hold what the program writes,
    // give "not recorded"; the reason is kept for a file that is there.
    void notRecorded()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        if (!content.isEmpty())
            QVERIFY(DataFile::write(m_dir->filePath("session settings.json"), content));
        const SessionRecord record = SessionRecord::read(m_dir->path());
        QVERIFY(!record.isRecorded());
        QVERIFY(!record.settingsAt(17, sessionStart.addSecs(60)));
        if (content.isEmpty())
            QCOMPARE(record.problem(), QString());
        else
            QVERIFY2(!record.problem().isEmpty() && record.problem().contains(problem),
                     qPrintable(record.problem()));
    }

    // The record stands beside the data files, yet Process Data lists only game data
    // files, and the command line takes the folder without a word about it.
    void processDataIgnoresTheRecord()
    {
        const QString session = m_dir->filePath("data/2014-03-07 14-05-00 UID-17");
        writeSession(session);
        DataFile::placeFixture(session, "cpt 2014-03-07 2-06-10-PM UID-17.csv",
                               "processing/cpt/complete-mixed.csv");
        const QStringList found =
            FolderModel::findDataFiles(m_dir->filePath("data"), FolderModel::allGameFilters());
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first().endsWith(".csv"));

        QProcess process;
        process.start(QStringLiteral(ZUVUZIZOV_PROCESS_EXE),
                      {QStringLiteral("--trials"), QStringLiteral("--output"),
                       m_dir->filePath("out"), m_dir->filePath("data")});
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 0);
        const QStringList written =
            QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(written.filter("/summary ").size(), 1);
        QCOMPARE(written.filter(".json").size(), 0);
    }
};

ZUVUZIZOV_TEST_MAIN(TestSessionRecord)
#include "tst_sessionrecord.moc"
