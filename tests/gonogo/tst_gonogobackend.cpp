/*
 * Checks the Go/No-Go controller's block sequences, corner positions and target names, then the
 * Go/No-Go logger's records, and finally the data processor's summary of a whole logged game.
 * Sequences hold 25 values per block for blocks 0 to 3, where 0 is the dog and 1 the koala.
 * Settings pick the normal or compatibility mode, and tests switch it before the calls they check.
 * Each slot gets a fresh LoggerSession for participant 21 under gonogodata/. Scripts follow the
 * CPT tests, with S added to start a section; the section, not the presentation's flag, decides
 * which animal is the target.
 */
#include "datafile.h"
#include "games/stimulus/gonogocontroller.h"
#include "games/stimulus/gonogogamelogger.h"
#include "loggerscript.h"
#include "logging/gameloggerfunctions.h"
#include "processing/gonogodataprocessor.h"
#include "shell/rootcontext.h"
#include "shell/session/session.h"
#include "shell/session/settings.h"
#include "testenvironment.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Turns a digit string into a list of one-digit values and skips spaces, so "10 1" gives 1, 0, 1.
QList<int> ints(const char *digits)
{
    QList<int> values;
    for (const char *c = digits; *c; ++c) {
        if (*c != ' ')
            values << (*c - '0');
    }
    return values;
}

// The four corner values a drawn position may take.
const QSet<int> corners{Settings::TopLeftCorner, Settings::TopRightCorner,
                        Settings::BottomRightCorner, Settings::BottomLeftCorner};

} // namespace

class TestGoNoGoBackend : public QObject
{
    Q_OBJECT

private:
    // Recreated for every test by init, so no session or file is shared between tests.
    std::unique_ptr<LoggerSession> m_fixture;

    std::unique_ptr<GoNoGoGameLogger> startedLogger()
    {
        return m_fixture->startedLogger<GoNoGoGameLogger>(QStringLiteral("gonogo"));
    }

private slots:
    void init() { m_fixture = std::make_unique<LoggerSession>(21, QStringLiteral("gonogodata/")); }

    void cleanup() { m_fixture.reset(); }

    // Fixed sequences that need no seed. The baseline is all dog. Each compatibility block is the
    // exact complement of the normal one: block 1 starts 1001 normally and 0110 in compatibility.
    // Blocks outside 0 to 3 give an empty list.
    void sequences_data()
    {
        QTest::addColumn<bool>("compatibility");
        QTest::addColumn<int>("block");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> baseline = ints("0000000000000000000000000");
        QTest::newRow("baseline") << false << 0 << baseline;
        QTest::newRow("1") << false << 1 << ints("1001110001010010100110110");
        QTest::newRow("2") << false << 2 << ints("1011101010100010100111011");
        QTest::newRow("3") << false << 3 << ints("1010010101001100100101001");
        QTest::newRow("compatibility baseline") << true << 0 << baseline;
        QTest::newRow("compatibility 1") << true << 1 << ints("0110001110101101011001001");
        QTest::newRow("compatibility 2") << true << 2 << ints("0100010101011101011000100");
        QTest::newRow("compatibility 3") << true << 3 << ints("0101101010110011011010110");
        QTest::newRow("before the first block") << false << -1 << QList<int>();
        QTest::newRow("after the last block") << false << 4 << QList<int>();
        QTest::newRow("compatibility after the last block") << true << 4 << QList<int>();
    }

    void sequences()
    {
        QFETCH(bool, compatibility);
        QFETCH(int, block);
        QFETCH(QList<int>, expected);
        Settings().setCompatibilityMode(compatibility);
        QCOMPARE(GoNoGoController().getSequence(block), expected);
    }

    // The targets stand at the same places in both modes: 25, 13, 14, 14 per block.
    void targetsPerBlock()
    {
        // Counts the places holding the block's target (0 for dog, 1 for koala) in each mode. In
        // block 1 the 13 normal-mode dogs must sit exactly where the 13 compatibility koalas are,
        // because the sequences are complements and the target swaps.
        GoNoGoController controller;
        const int expectedTargets[] = {25, 13, 14, 14};
        for (int block = 0; block < GoNoGoController::blockCount; ++block) {
            // Indexed by the mode flag: 0 for normal, 1 for compatibility.
            QList<int> targetPlaces[2];
            for (const bool compatibility : {false, true}) {
                Settings().setCompatibilityMode(compatibility);
                const int target = controller.getTargetName(block) == QLatin1String("dog") ? 0 : 1;
                const QList<int> sequence = controller.getSequence(block);
                QCOMPARE(sequence.size(), 25);
                for (int i = 0; i < sequence.size(); ++i) {
                    if (sequence.at(i) == target)
                        targetPlaces[compatibility] << i;
                }
            }
            QCOMPARE(targetPlaces[0].size(), expectedTargets[block]);
            QCOMPARE(targetPlaces[1], targetPlaces[0]);
        }
    }

    void positions()
    {
        GoNoGoController controller;
        // Seeded so that the run repeats.
        seedRandom(11);
        QSet<QList<int>> draws;
        QSet<int> used;
        // Twenty calls of 25 corners each, and no call repeats a corner twice in a row. The set of
        // draws must hold 20 members, so no two calls return the same list.
        for (int call = 0; call < 20; ++call) {
            const QList<int> positions = controller.getPositions();
            QCOMPARE(positions.size(), 25);
            for (int i = 0; i < positions.size(); ++i) {
                QVERIFY2(corners.contains(positions.at(i)), qPrintable(QString::number(i)));
                if (i > 0)
                    QVERIFY2(positions.at(i) != positions.at(i - 1),
                             qPrintable(QStringLiteral("same corner twice at %1").arg(i)));
                used.insert(positions.at(i));
            }
            draws.insert(positions);
        }
        // Every call draws anew, and every corner comes up.
        QCOMPARE(draws.size(), 20);
        QCOMPARE(used, corners);
    }

    void targetNames_data()
    {
        QTest::addColumn<bool>("compatibility");
        QTest::addColumn<QStringList>("targets");
        // Normal mode asks for the koala only in block 2, while compatibility alternates, starting
        // with the dog in the baseline.
        QTest::newRow("normal") << false << QStringList{"dog", "dog", "koala", "dog"};
        QTest::newRow("compatibility") << true << QStringList{"dog", "koala", "dog", "koala"};
    }

    void targetNames()
    {
        QFETCH(bool, compatibility);
        QFETCH(QStringList, targets);
        GoNoGoController controller;
        // The setting is read on every call, not when the controller is made.
        Settings().setCompatibilityMode(!compatibility);
        controller.getTargetName(0);
        Settings().setCompatibilityMode(compatibility);
        for (int block = 0; block < 4; ++block) {
            QCOMPARE(controller.getTargetName(block), targets.at(block));
            // The non-target is the other of the two animals in each block.
            const QString other = targets.at(block) == QLatin1String("dog") ? "koala" : "dog";
            QCOMPARE(controller.getNonTargetName(block), other);
        }
    }

    void frame()
    {
        auto logger = startedLogger();
        playScript(*logger, {"S baseline", "P 1000 1 0 dog", "C true"});
        const QStringList lines = DataFile::lines(logger->filePath());
        // Fourteen lines again, but this header has no Condition line. The data marker therefore
        // sits at 9, and the Section line at 11 comes before the record. The untouched target dog
        // is written as an omission.
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines.at(0), QStringLiteral("Game Name,gonogo"));
        QCOMPARE(lines.at(2), QStringLiteral("Participant,21"));
        QVERIFY(lines.at(8).startsWith(QStringLiteral("Test Time,")));
        QCOMPARE(lines.at(9), QStringLiteral("***DATA***"));
        QCOMPARE(lines.at(10),
                 QStringLiteral("GameTime,Item,Stimulus,IsTarget,Response,ResponseType,"
                                "ResponseTime"));
        QCOMPARE(lines.at(11), QStringLiteral("Section,baseline"));
        QCOMPARE(lines.at(12), QStringLiteral("1000,0,dog,true,,omission,0"));
        QCOMPARE(lines.at(13), QStringLiteral("Game Complete,true"));
    }

    void recordRules_data()
    {
        QTest::addColumn<bool>("compatibility");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expected");

        // In normal mode section 2 asks for the koala, which overrides the presentation flag 0:
        // 820 - 500 = 320.
        QTest::newRow("koala touched in section 2 is a hit whatever the screen says")
            << false << QStringList{"S 2", "P 500 0 0 koala", "R 820", "C true"}
            << QStringList{"Section,2", "500,0,koala,true,true,hit,320", "Game Complete,true"};
        QTest::newRow("dog touched in section 2 is a commission whatever the screen says")
            << false << QStringList{"S 2", "P 500 1 1 dog", "R 700", "C true"}
            << QStringList{"Section,2", "500,1,dog,false,true,commission,200",
                           "Game Complete,true"};
        // Normal section 1 asks for the dog. The untouched koala stays blank, and the untouched
        // dog becomes an omission once completion comes.
        QTest::newRow("section 1 asks for the dog")
            << false << QStringList{"S 1", "P 500 1 0 koala", "P 1901 0 1 dog", "C true"}
            << QStringList{"Section,1", "500,0,koala,false,,,0", "1901,1,dog,true,,omission,0",
                           "Game Complete,true"};
        // The koala commission takes 600 - 500 = 100 and the dog hit 2150 - 1901 = 249.
        QTest::newRow("section 3 asks for the dog")
            << false
            << QStringList{"S 3", "P 500 1 0 koala", "R 600", "P 1901 0 1 dog", "R 2150", "C true"}
            << QStringList{"Section,3", "500,0,koala,false,true,commission,100",
                           "1901,1,dog,true,true,hit,249", "Game Complete,true"};
        QTest::newRow("compatibility: section 1 asks for the koala")
            << true << QStringList{"S 1", "P 500 0 0 koala", "R 900", "P 1901 1 1 dog", "C true"}
            << QStringList{"Section,1", "500,0,koala,true,true,hit,400", "1901,1,dog,false,,,0",
                           "Game Complete,true"};
        QTest::newRow("compatibility: section 2 asks for the dog")
            << true << QStringList{"S 2", "P 500 0 0 dog", "P 1901 1 1 koala", "C true"}
            << QStringList{"Section,2", "500,0,dog,true,,omission,0", "1901,1,koala,false,,,0",
                           "Game Complete,true"};
        QTest::newRow("compatibility: the baseline asks for the dog")
            << true << QStringList{"S baseline", "P 500 0 0 dog", "R 777", "C true"}
            << QStringList{"Section,baseline", "500,0,dog,true,true,hit,277", "Game Complete,true"};
        // A section name that matches none of the known ones gives the koala as the target.
        QTest::newRow("an unknown section asks for the koala")
            << false << QStringList{"S practice", "P 500 1 0 dog", "P 1901 0 1 koala", "C true"}
            << QStringList{"Section,practice", "500,0,dog,false,,,0",
                           "1901,1,koala,true,,omission,0", "Game Complete,true"};
        // Starting a section settles the pending dog at 1901 as an omission. With no C line the
        // list ends at Section,1, and the koala at 4000 is not in the file after close.
        QTest::newRow("the last baseline dog is an omission when section 1 starts")
            << false << QStringList{"S baseline", "P 500 1 23 dog",  "R 800", "P 1901 1 24 dog",
                                    "S 1",        "P 4000 1 0 koala"}
            << QStringList{"Section,baseline", "500,23,dog,true,true,hit,300",
                           "1901,24,dog,true,,omission,0", "Section,1"};
        QTest::newRow("only the first touch counts")
            << false << QStringList{"S 1", "P 500 1 0 dog", "R 650", "R 700", "C true"}
            << QStringList{"Section,1", "500,0,dog,true,true,hit,150", "Game Complete,true"};
        // Item numbers are written as given: 24, then 0 across the section change.
        QTest::newRow("Item restarts in every block")
            << false << QStringList{"S 1", "P 500 1 24 dog", "S 2", "P 3000 1 0 koala", "C true"}
            << QStringList{"Section,1", "500,24,dog,true,,omission,0", "Section,2",
                           "3000,0,koala,true,,omission,0", "Game Complete,true"};
        QTest::newRow("a touch with nothing pending is not carried over")
            << false << QStringList{"S 1", "R 300", "P 500 1 0 koala", "C true"}
            << QStringList{"Section,1", "500,0,koala,false,,,0", "Game Complete,true"};
        // The next S settles each block's pending target, and C false settles the last one.
        QTest::newRow("interrupted in block 2")
            << false
            << QStringList{"S baseline", "P 100 1 0 dog",    "S 1",    "P 2000 1 0 dog", "R 2300",
                           "S 2",        "P 4000 0 0 koala", "C false"}
            << QStringList{"Section,baseline",   "100,0,dog,true,,omission,0",
                           "Section,1",          "2000,0,dog,true,true,hit,300",
                           "Section,2",          "4000,0,koala,true,,omission,0",
                           "Game Complete,false"};
    }

    void recordRules()
    {
        QFETCH(bool, compatibility);
        QFETCH(QStringList, script);
        QFETCH(QStringList, expected);
        // The mode is set before the logger starts, which the compatibility rows depend on.
        Settings().setCompatibilityMode(compatibility);
        auto logger = startedLogger();
        playScript(*logger, script);
        logger->close();
        QCOMPARE(DataFile::recordLines(logger->filePath()), expected);
    }

    // A whole game as the screen plays it, with every target touched after 300 + item ms
    // and the first non-target of each block touched too; then Process Data reads it.
    void wholeGameIsSummarised_data()
    {
        QTest::addColumn<bool>("compatibility");
        QTest::newRow("normal") << false;
        QTest::newRow("compatibility") << true;
    }

    void wholeGameIsSummarised()
    {
        QFETCH(bool, compatibility);
        // The mode decides both the sequences and the target names that the loop below uses.
        Settings().setCompatibilityMode(compatibility);
        GoNoGoController controller;
        // The controller's own logger is set up by hand against the fixture session.
        GoNoGoGameLogger *logger = controller.gameLogger();
        logger->initialize(m_fixture->session());
        logger->writeHeader();
        const QStringList sections{"baseline", "1", "2", "3"};
        const QStringList names{"dog", "koala"};
        // Onsets step by 1401 ms per item, with a further 5000 ms between blocks.
        qint64 onset = 3000;
        for (int block = 0; block < 4; ++block) {
            logger->logStartSection(sections.at(block));
            const QList<int> sequence = controller.getSequence(block);
            const QString target = controller.getTargetName(block);
            bool commissionDone = false;
            for (int item = 0; item < sequence.size(); ++item, onset += 1401) {
                const QString name = names.at(sequence.at(item));
                logger->logPresentStimulus(onset, sequence.at(item) == 0, item, name);
                // Each target is touched 300 + item ms after its onset. Only a block's first
                // non-target is touched, at 500 ms, which gives one commission. The baseline has
                // no non-targets, so it gets none.
                if (name == target) {
                    logger->logResponse(onset + 300 + item, -1);
                } else if (!commissionDone) {
                    logger->logResponse(onset + 500, -1);
                    commissionDone = true;
                }
            }
            onset += 5000;
        }
        logger->logGameComplete(true);
        logger->close();

        const QStringList records = DataFile::recordLines(logger->filePath());
        // Four Section lines, 4 × 25 records and the completion line. Each block therefore fills
        // 26 lines starting at block × 26.
        QCOMPARE(records.size(), 4 + 100 + 1);
        QCOMPARE(records.last(), QStringLiteral("Game Complete,true"));
        const int expectedTargets[] = {25, 13, 14, 14};
        for (int block = 0; block < 4; ++block) {
            const QStringList blockLines = records.mid(block * 26, 26);
            QCOMPARE(blockLines.first(), QStringLiteral("Section,") + sections.at(block));
            int targets = 0;
            int commissions = 0;
            for (int item = 0; item < 25; ++item) {
                const QStringList f = blockLines.at(item + 1).split(QLatin1Char(','));
                QCOMPARE(f.size(), 7);
                QCOMPARE(f.at(1).toInt(), item);
                // IsTarget must be true exactly when the stimulus is the block's target name.
                QCOMPARE(f.at(3) == QLatin1String("true"),
                         f.at(2) == controller.getTargetName(block));
                targets += f.at(3) == QLatin1String("true");
                commissions += f.at(5) == QLatin1String("commission");
                // Target rows read hit followed by 300 + item, so item 7 gives hit and 307.
                if (f.at(3) == QLatin1String("true"))
                    QCOMPARE(f.at(5) + f.at(6),
                             QStringLiteral("hit") + QString::number(300 + item));
            }
            QCOMPARE(targets, expectedTargets[block]);
            QCOMPARE(commissions, block == 0 ? 0 : 1);
        }

        QTemporaryDir output;
        // A fixed time stamp makes the summary file name known in advance.
        GoNoGoDataProcessor processor(output.path(), QDateTime(QDate(2026, 12, 5), QTime(9, 0)));
        QVERIFY2(processor.processFile(logger->filePath(), false),
                 qPrintable(processor.errorString()));
        const QStringList summary = DataFile::lines(
            output.filePath(QStringLiteral("summary gonogo 2026-12-05 09-00-00.csv")));
        // One column row and one value row. Values are looked up by column name, not by position.
        QCOMPARE(summary.size(), 2);
        const QStringList columns = summary.at(0).split(QLatin1Char(','));
        const QStringList values = summary.at(1).split(QLatin1Char(','));
        QCOMPARE(values.size(), columns.size());
        auto value = [&](const char *column) {
            return values.at(columns.indexOf(QLatin1String(column)));
        };
        QCOMPARE(value("BaseNumTargets"), QStringLiteral("25"));
        QCOMPARE(value("BaseOmissions"), QStringLiteral("0"));
        // Baseline times are 300 + item for items 0 to 24, whose mean is 300 + 12 = 312.
        QCOMPARE(value("BaseRT"), QStringLiteral("312"));
        QCOMPARE(value("Block1NumTargets"), QStringLiteral("13"));
        QCOMPARE(value("Block1Hits"), QStringLiteral("13"));
        // The single touched non-target in the block gives one commission.
        QCOMPARE(value("Block1Commissions"), QStringLiteral("1"));
        QCOMPARE(value("Block2NumTargets"), QStringLiteral("14"));
        QCOMPARE(value("Block2Hits"), QStringLiteral("14"));
        QCOMPARE(value("Block3Omissions"), QStringLiteral("0"));
        QCOMPARE(value("ValidEnd"), QStringLiteral("true"));
    }
};

// Registers TestGoNoGoBackend as the program's test entry. The moc include supplies the Q_OBJECT
// meta-object code.
ZUVUZIZOV_TEST_MAIN(TestGoNoGoBackend)
#include "tst_gonogobackend.moc"
