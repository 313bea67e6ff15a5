/*
 * Checks the block sequencing of the Go or No Go game through GoNoGoBlocks. It covers the static
 * mapping between block numbers and section names, and whether the dog is the target in each block
 * with and without compatibility. It also covers a state machine driven by card clicks, block ends
 * and resets. Each sequence row starts a fresh object, feeds its events one by one and records the
 * step after each. It also collects the sections reported by blockStarted and the counts of
 * allBlocksDone and finished. Rows carry their expectations as strings so that a whole run fits on
 * one line.
 */
#include "games/stimulus/gonogoblocks.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

class TestGoNoGoBlocks : public QObject
{
    Q_OBJECT

private slots:
    // There are four blocks, 0 to 3, and only block 0 is named "baseline". Normally the dog is the
    // target in blocks 0, 1 and 3; with compatibility set it is the target in blocks 0 and 2, so
    // after the baseline the two settings differ in every block.
    void sections_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("dogNormally");
        QTest::addColumn<bool>("dogInCompatibility");
        QTest::newRow("baseline") << 0 << "baseline" << true << true;
        QTest::newRow("block 1") << 1 << "1" << true << false;
        QTest::newRow("block 2") << 2 << "2" << false << true;
        QTest::newRow("block 3") << 3 << "3" << true << false;
    }

    void sections()
    {
        QFETCH(int, block);
        QFETCH(QString, section);
        QFETCH(bool, dogNormally);
        QFETCH(bool, dogInCompatibility);
        // Each row checks the mapping both ways, so sectionName and blockOf must stay inverses
        // over blocks 0 to 3.
        QCOMPARE(GoNoGoBlocks::sectionName(block), section);
        QCOMPARE(GoNoGoBlocks::blockOf(section), block);
        QCOMPARE(GoNoGoBlocks::dogIsTarget(block, false), dogNormally);
        QCOMPARE(GoNoGoBlocks::dogIsTarget(block, true), dogInCompatibility);
    }

    // Out of range is reported as -1 by blockOf and as an empty name by sectionName. Names match
    // exactly, with no trimming or case folding, so "Baseline" and " 1" are rejected just as "4"
    // is. Rows that only test a name still pass block -1 for the other check.
    void namesOutsideTheBlocks_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("section");
        QTest::newRow("before the first") << -1 << "";
        QTest::newRow("after the last") << 4 << "4";
        QTest::newRow("another name") << -1 << "Baseline";
        QTest::newRow("a number with a space") << -1 << " 1";
    }

    void namesOutsideTheBlocks()
    {
        QFETCH(int, block);
        QFETCH(QString, section);
        QCOMPARE(GoNoGoBlocks::blockOf(section), -1);
        QVERIFY(GoNoGoBlocks::sectionName(block).isEmpty());
    }

    // Events of a run in order ('c' a click on the card shown, 'e' the block's pictures
    // are through, 'r' the run is over) and the step after each: I instructions,
    // G "Get Ready!", P a block playing, T thanks, - idle.
    void sequence_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<int>("doneCount");
        QTest::addColumn<int>("finishedCount");

        // From Instructions, 'c' shows Get Ready, 'c' plays the baseline and 'e' returns to the
        // instructions. After block 3 ends, a click gives the thank-you card and one more click
        // goes idle. By then allBlocksDone and finished have each been emitted once.
        QTest::newRow("a whole run") << "cceccecceccec"
                                     << "GPIGPIGPIGPT-"
                                     << QStringList{"baseline", "1", "2", "3"} << 1 << 1;
        QTest::newRow("clicks while a block plays change nothing") << "cccce"
                                                                  << "GPPPI"
                                                                  << QStringList{"baseline"} << 0
                                                                  << 0;
        QTest::newRow("a block ending during its cards changes nothing") << "ecec"
                                                                         << "IGGP"
                                                                         << QStringList{"baseline"}
                                                                         << 0 << 0;
        // A reset from Get Ready drops to idle with neither signal. A reset from the thank-you
        // card keeps the allBlocksDone already emitted but emits no finished.
        QTest::newRow("stopped in block 2") << "cceccecr"
                                            << "GPIGPIG-"
                                            << QStringList{"baseline", "1"} << 0 << 0;
        QTest::newRow("stopped on the thank-you card") << "cceccecceccer"
                                                       << "GPIGPIGPIGPT-"
                                                       << QStringList{"baseline", "1", "2", "3"}
                                                       << 1 << 0;
    }

    void sequence()
    {
        QFETCH(QString, events);
        QFETCH(QString, steps);
        QFETCH(QStringList, sections);
        QFETCH(int, doneCount);
        QFETCH(int, finishedCount);

        GoNoGoBlocks blocks;
        QStringList started;
        connect(&blocks, &GoNoGoBlocks::blockStarted, this,
                [&](int block, const QString &section) {
                    // On failure QCOMPARE returns only from the lambda, but the failure is still
                    // recorded for the test.
                    QCOMPARE(section, GoNoGoBlocks::sectionName(block));
                    // Told while the "Get Ready!" card is still up.
                    QCOMPARE(blocks.step(), GoNoGoBlocks::GetReady);
                    started.append(section);
                });
        QSignalSpy done(&blocks, &GoNoGoBlocks::allBlocksDone);
        QSignalSpy finished(&blocks, &GoNoGoBlocks::finished);

        QCOMPARE(blocks.step(), GoNoGoBlocks::Idle);
        blocks.start();
        QCOMPARE(blocks.step(), GoNoGoBlocks::Instructions);
        QCOMPARE(blocks.block(), 0);
        // Indexed by step(), so the letters must follow the order of the step enumeration: Idle 0,
        // Instructions 1, GetReady 2, then the playing and thank-you steps.
        static const QString letters = QStringLiteral("-IGPT");
        QString taken;
        for (const QChar event : events) {
            if (event == QLatin1Char('c'))
                blocks.cardClicked();
            else if (event == QLatin1Char('e'))
                blocks.blockEnded();
            else
                blocks.reset();
            // The step is read after every event, so an event that changes nothing shows as a
            // repeated letter.
            taken += letters.at(blocks.step());
        }
        QCOMPARE(taken, steps);
        QCOMPARE(started, sections);
        QCOMPARE(done.count(), doneCount);
        QCOMPARE(finished.count(), finishedCount);
    }

    // Block 1 is reached by two clicks and a block end. Reset followed by start must rewind to
    // block 0 and the instructions rather than carry on from block 1.
    void startingAgainBeginsWithTheBaseline()
    {
        GoNoGoBlocks blocks;
        blocks.start();
        blocks.cardClicked();
        blocks.cardClicked();
        blocks.blockEnded();
        QCOMPARE(blocks.block(), 1);
        QCOMPARE(blocks.currentSectionName(), QStringLiteral("1"));
        blocks.reset();
        blocks.start();
        QCOMPARE(blocks.block(), 0);
        QCOMPARE(blocks.currentSectionName(), QStringLiteral("baseline"));
        QCOMPARE(blocks.step(), GoNoGoBlocks::Instructions);
    }
};

ZUVUZIZOV_TEST_MAIN(TestGoNoGoBlocks)
#include "tst_gonogoblocks.moc"
