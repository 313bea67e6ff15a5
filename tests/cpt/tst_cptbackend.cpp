/*
 * Checks the CPT controller's stimulus sequences and the CPT game logger's data file by replaying
 * scripted events and reading the written lines back. Each test slot gets a fresh LoggerSession
 * fixture for participant 12 under cptdata/, made in init and dropped in cleanup, so no logger or
 * file outlives its test. In the scripts, as the expected lines show, P gives onset, target flag,
 * item and stimulus, R gives a response time and C gives the completion flag. A shown item's
 * record is settled by the next presentation or by completion. Sequence tests reseed the random
 * source first so each draw repeats.
 */
#include "datafile.h"
#include "games/stimulus/cptcontroller.h"
#include "games/stimulus/cptgamelogger.h"
#include "games/stimulus/stimulusrecord.h"
#include "loggerscript.h"
#include "logging/gameloggerfunctions.h"
#include "shell/rootcontext.h"
#include "shell/session/session.h"
#include "shell/session/settings.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QtTest>

#include <memory>

class TestCPTBackend : public QObject
{
    Q_OBJECT

private:
    // Recreated for every test by init, so each test starts from its own session and folder.
    std::unique_ptr<LoggerSession> m_fixture;

    // Gets a logger for game "cpt" from the fixture. Tests that use it never call initialize or
    // writeHeader themselves, yet the header test finds the header already in the file.
    std::unique_ptr<CPTGameLogger> startedLogger()
    {
        return m_fixture->startedLogger<CPTGameLogger>(QStringLiteral("cpt"));
    }

private slots:
    // Participant 12 is what the header test expects on its Participant line.
    void init() { m_fixture = std::make_unique<LoggerSession>(12, QStringLiteral("cptdata/")); }

    void cleanup() { m_fixture.reset(); }

    void gameSequence()
    {
        CPTController controller;
        // The 30 fixed indices where the target value 0 must fall in every game sequence.
        const QList<int> positions = CPTController::gameTargetPositions();
        QCOMPARE(positions.size(), 30);
        QSet<QList<int>> distinct;
        // Each of 25 seeds must give 200 items with values 0 to 4, targets exactly at the fixed
        // positions, no value twice in a row, and a target as the last item.
        for (uint seed = 1; seed <= 25; ++seed) {
            seedRandom(seed);
            const QList<int> sequence = controller.getGameSequence();
            QCOMPARE(sequence.size(), 200);
            for (int i = 0; i < sequence.size(); ++i) {
                const int value = sequence.at(i);
                QVERIFY2(value >= 0 && value <= 4, qPrintable(QString::number(i)));
                QCOMPARE(value == 0, positions.contains(i));
                if (i > 0)
                    QVERIFY2(value != sequence.at(i - 1),
                             qPrintable(QStringLiteral("equal neighbours at %1").arg(i)));
            }
            QCOMPARE(sequence.count(0), 30);
            QCOMPARE(sequence.last(), 0);
            distinct.insert(sequence);
        }
        // Every seed gives its own order.
        QCOMPARE(distinct.size(), 25);
    }

    void practiceSequence()
    {
        CPTController controller;
        // Unlike in the game sequence, the practice targets sit at the same five indices whatever
        // the seed.
        for (uint seed = 1; seed <= 25; ++seed) {
            seedRandom(seed);
            const QList<int> sequence = controller.getPracticeSequence();
            QCOMPARE(sequence.size(), 20);
            QList<int> zeros;
            for (int i = 0; i < sequence.size(); ++i) {
                QVERIFY(sequence.at(i) >= 0 && sequence.at(i) <= 4);
                if (sequence.at(i) == 0)
                    zeros << i;
                if (i > 0)
                    QVERIFY(sequence.at(i) != sequence.at(i - 1));
            }
            QCOMPARE(zeros, (QList<int>{3, 5, 8, 11, 14}));
        }
    }

    void header()
    {
        // The condition is taken from settings for the header, giving the Condition line at index
        // 9.
        Settings().setCptCondition(QStringLiteral("Visual"));
        auto logger = startedLogger();
        playScript(*logger, {QStringLiteral("P 1000 0 0 cow"), QStringLiteral("C true")});
        const QStringList lines = DataFile::lines(logger->filePath());
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines.at(0), QStringLiteral("Game Name,cpt"));
        QCOMPARE(lines.at(2), QStringLiteral("Participant,12"));
        QVERIFY(lines.at(8).startsWith(QStringLiteral("Test Time,")));
        QCOMPARE(lines.at(9), QStringLiteral("Condition,Visual"));
        QCOMPARE(lines.at(10), QStringLiteral("***DATA***"));
        QCOMPARE(lines.at(11),
                 QStringLiteral("GameTime,Item,Stimulus,IsTarget,Response,ResponseType,"
                                "ResponseTime"));
        QCOMPARE(lines.at(12), QStringLiteral("1000,0,cow,false,,,0"));
        QCOMPARE(lines.at(13), QStringLiteral("Game Complete,true"));
    }

    void recordRules_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expected");

        // ResponseTime is response minus onset: 512 - 100 = 412.
        QTest::newRow("hit") << QStringList{"P 100 1 0 sheep", "R 512", "C true"}
                             << QStringList{"100,0,sheep,true,true,hit,412", "Game Complete,true"};
        // A touch on a non-target is a commission: 2250 - 2000 = 250. The dog that follows is
        // untouched and stays blank, not an omission.
        QTest::newRow("cat touched after 250 ms")
            << QStringList{"P 2000 0 4 cat", "R 2250", "P 3401 0 5 dog", "C true"}
            << QStringList{"2000,4,cat,false,true,commission,250", "3401,5,dog,false,,,0",
                           "Game Complete,true"};
        // The untouched target sheep becomes an omission once the cow appears at 1501.
        QTest::newRow("omission before the next animal")
            << QStringList{"P 100 1 0 sheep", "P 1501 0 1 cow", "C true"}
            << QStringList{"100,0,sheep,true,,omission,0", "1501,1,cow,false,,,0",
                           "Game Complete,true"};
        // Completion settles the pending target too, so item 199 is written as an omission before
        // the completion line.
        QTest::newRow("omission of the last item")
            << QStringList{"P 100 0 198 horse", "P 1501 1 199 sheep", "C true"}
            << QStringList{"100,198,horse,false,,,0", "1501,199,sheep,true,,omission,0",
                           "Game Complete,true"};
        // Even with C false, the pending target sheep is written as an omission before Game
        // Complete,false.
        QTest::newRow("omission at interruption")
            << QStringList{"P 100 0 0 horse", "P 1501 1 1 sheep", "C false"}
            << QStringList{"100,0,horse,false,,,0", "1501,1,sheep,true,,omission,0",
                           "Game Complete,false"};
        // Later touches on the same item are dropped: sheep 400 - 100 = 300, dog 1700 - 1501 =
        // 199.
        QTest::newRow("first response only")
            << QStringList{"P 100 1 0 sheep", "R 400",  "R 450", "P 1501 0 1 dog",
                           "R 1700",          "R 1900", "C true"}
            << QStringList{"100,0,sheep,true,true,hit,300", "1501,1,dog,false,true,commission,199",
                           "Game Complete,true"};
        // The touch at 1500 still belongs to the sheep shown at 100, because the dog only appears
        // at 1501, so the time is 1400.
        QTest::newRow("response during the gap counts for the animal before")
            << QStringList{"P 100 1 0 sheep", "R 1500", "P 1501 0 1 dog", "C true"}
            << QStringList{"100,0,sheep,true,true,hit,1400", "1501,1,dog,false,,,0",
                           "Game Complete,true"};
        // The touch at 50 comes before any item and is dropped, so the cat stays blank.
        QTest::newRow("touch with nothing pending is not carried to the next animal")
            << QStringList{"R 50", "P 100 0 0 cat", "C true"}
            << QStringList{"100,0,cat,false,,,0", "Game Complete,true"};
        // No item was shown, so only the completion line is written.
        QTest::newRow("interrupted before the first animal")
            << QStringList{"C false"} << QStringList{"Game Complete,false"};
    }

    // Closes the logger before reading the file back. The written flag then shows that nothing is
    // left pending.
    void recordRules()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, expected);
        auto logger = startedLogger();
        playScript(*logger, script);
        logger->close();
        QCOMPARE(DataFile::recordLines(logger->filePath()), expected);
        QVERIFY(logger->record().written);
    }

    void interruptedRunMatchesFixture()
    {
        // Forty animals with touches on some of them, then an interruption while a
        // sheep is still showing.
        const QStringList fixture =
            DataFile::lines(QStringLiteral(ZUVUZIZOV_TEST_DATA "/cpt/interrupted-after-40.csv"));
        // Forty item rows plus the completion line.
        QCOMPARE(fixture.size(), 41);
        // Seed 7 gives the same sequence the stored file was made from.
        seedRandom(7);
        const QList<int> sequence = CPTController().getGameSequence();
        const QStringList names{"sheep", "cat", "dog", "horse", "cow"};
        auto logger = startedLogger();
        qint64 onset = 2400;
        // Onsets step by 1401 ms from 2400. Items with item % 3 == 1 (1, 4, 7, ...) are touched
        // 300 + item ms after onset, so item 4 is touched at 2400 + 4 * 1401 + 304.
        for (int item = 0; item < 40; ++item, onset += 1401) {
            logger->logPresentStimulus(onset, sequence.at(item) == 0, item,
                                       names.at(sequence.at(item)));
            if (item % 3 == 1)
                logger->logResponse(onset + 300 + item, -1);
        }
        logger->logGameComplete(false);
        logger->close();
        QStringList lines = DataFile::recordLines(logger->filePath());
        // The fixture holds only Item, Stimulus, IsTarget and the response columns the
        // rules decide; GameTime follows from the schedule.
        QCOMPARE(lines.size(), fixture.size());
        for (int i = 0; i < 40; ++i) {
            QStringList fields = lines.at(i).split(QLatin1Char(','));
            QCOMPARE(fields.size(), 7);
            QCOMPARE(fields.at(0).toLongLong(), 2400 + 1401 * i);
            QCOMPARE(fields.at(2), names.at(sequence.at(i)));
            // Once GameTime is gone, index 1 is the Stimulus column already checked above.
            // Removing it leaves Item, IsTarget and the response columns to compare with the
            // fixture.
            fields.removeFirst();
            fields.removeAt(1);
            QCOMPARE(fields.join(QLatin1Char(',')), fixture.at(i));
        }
        QCOMPARE(lines.last(), fixture.last());
    }

    void aGameCutShortEndsAsInterrupted()
    {
        // The window closed mid-game: the controller goes with its logger still open.
        auto controller = std::make_unique<CPTController>();
        // The controller owns this logger and it is only borrowed here. It is set up by hand
        // against the fixture's session.
        CPTGameLogger *logger = controller->gameLogger();
        logger->initialize(m_fixture->session());
        logger->writeHeader();
        playScript(*logger, {"P 2400 0 0 dog", "P 3801 1 1 sheep", "R 4100"});
        const QString path = logger->filePath();
        // Destroying the controller while its logger is open writes the pending sheep (4100 - 3801
        // = 299). The file then ends with Game Complete,false, though no C was played.
        controller.reset();
        QCOMPARE(DataFile::recordLines(path),
                 (QStringList{"2400,0,dog,false,,,0", "3801,1,sheep,true,true,hit,299",
                              "Game Complete,false"}));
    }

    void withoutAFileNothingIsWritten()
    {
        // Initialising with no session fails, yet every later call must still be accepted. The
        // record still reports written, no path is set and the session folder stays empty.
        CPTGameLogger logger(QStringLiteral("cpt"));
        QVERIFY(!logger.initialize(nullptr));
        logger.writeHeader();
        playScript(logger, {"P 100 1 0 sheep", "R 300", "P 1501 1 1 sheep", "C true"});
        logger.close();
        QVERIFY(logger.filePath().isEmpty());
        QVERIFY(logger.record().written);
        QVERIFY(QDir(m_fixture->session()->folderPath()).entryList(QDir::Files).isEmpty());
    }

    void recordLayouts()
    {
        // A fresh record counts as written, so take has nothing to return.
        StimulusRecord record;
        QVERIFY(record.written);
        QVERIFY(!record.take(StimulusRecord::Layout::WithTargetColumn));
        record.present(5000, false, 7, QStringLiteral("boy"));
        record.respond(5720, QStringLiteral("girl"), QStringLiteral("correct"));
        // toLine only formats, and this layout leaves out IsTarget. The response time is 5720 -
        // 5000 = 720.
        QCOMPARE(record.toLine(StimulusRecord::Layout::WithoutTargetColumn),
                 QStringLiteral("5000,7,boy,girl,correct,720"));
        // take formats the pending record, marks it written and resets it, so the next toLine
        // shows the default fields.
        QCOMPARE(record.take(StimulusRecord::Layout::WithTargetColumn).value_or(QString()),
                 QStringLiteral("5000,7,boy,false,girl,correct,720"));
        QVERIFY(record.written);
        QCOMPARE(record.toLine(StimulusRecord::Layout::WithTargetColumn),
                 QStringLiteral("0,0,,false,,,0"));
    }

    // Onsets and responses carry fractions of a millisecond (a frame swap, an input
    // event mapped onto the game clock); the file holds whole milliseconds, and a
    // response is never written as 0, which stands for none.
    void responseMilliseconds_data()
    {
        QTest::addColumn<double>("onset");
        QTest::addColumn<double>("response");
        QTest::addColumn<int>("expected");
        QTest::newRow("ordinary") << 1000.0 << 1250.0 << 250;
        // 1250 - 1000.4 = 249.6 rounds to 250.
        QTest::newRow("fractions round to nearest") << 1000.4 << 1250.0 << 250;
        // 1250.75 - 1000.25 = 250.5 rounds up to 251.
        QTest::newRow("half rounds up") << 1000.25 << 1250.75 << 251;
        // A difference of 0 is written as 1, so it is not read as no response.
        QTest::newRow("at the swap itself") << 1000.0 << 1000.0 << 1;
        // 0.3 ms would round to 0 and is raised to 1 as well.
        QTest::newRow("within half a millisecond") << 1000.0 << 1000.3 << 1;
        // 4.32e9 ms is 50 days, and the difference must still come out at exactly 356 at that
        // size.
        QTest::newRow("a game of 50 days") << 4.32e9 << 4.32e9 + 356 << 356;
    }

    void responseMilliseconds()
    {
        QFETCH(double, onset);
        QFETCH(double, response);
        QFETCH(int, expected);
        QCOMPARE(StimulusRecord::responseMs(onset, response), expected);
    }

    // The frame swap that showed the picture becomes its onset, and a response already
    // taken is timed from it; a written record takes no amendment.
    void onsetAmendedToTheSwap()
    {
        auto logger = startedLogger();
        logger->logPresentStimulus(1000.2, true, 0, QStringLiteral("sheep"));
        // The sheep's onset moves from 1000.2 to 1004.7 and is written as 1005. Its response is
        // timed from there: 1400 - 1004.7 = 395.3, giving 395.
        logger->amendOnset(1004.7);
        logger->logResponse(1400.0, -1);
        // A response timed before the onset answers nothing.
        logger->logPresentStimulus(2500.0, false, 1, QStringLiteral("cow"));
        logger->amendOnset(2503.0);
        // 2502 is earlier than the amended onset 2503, so the cow keeps no response.
        logger->logResponse(2502.0, -1);
        logger->logGameComplete(true);
        // After completion the record is already written, so this amendment changes nothing.
        logger->amendOnset(9999);
        logger->close();
        QCOMPARE(DataFile::recordLines(logger->filePath()),
                 (QStringList{"1005,0,sheep,true,true,hit,395", "2503,1,cow,false,,,0",
                              "Game Complete,true"}));
    }
};

// Registers TestCPTBackend as the program's test entry through the shared macro. The moc include
// supplies the meta-object code that Q_OBJECT needs.
ZUVUZIZOV_TEST_MAIN(TestCPTBackend)
#include "tst_cptbackend.moc"
