/*
 * Drives both tower games' controllers through scripted runs of solved and failed puzzles and
 * checks what the screen would be told after each one. Each test builds a controller, starts a
 * game or a practice run, then ends attempts in order with endAttempt. After each attempt it asks
 * the controller either finishAttempt and continueRun (the screen's path) or shouldEndGame and
 * nextTrial (the stop rule alone). The expected answers come from data rows in which one character
 * stands for each puzzle.
 */
#include "games/towers/londontowerscontroller.h"
#include "games/towers/monkey.h"
#include "games/towers/monkeytowerscontroller.h"
#include "games/towers/mttrial.h"
#include "games/towers/towertrial.h"
#include "testenvironment.h"

#include <QtTest>

#include <memory>

namespace {

// Ends the current puzzle's attempt: 'F' as the child leaves it (not on the goal),
// 'S' solved. The steps read only the outcome, so a solved attempt is the ended one
// marked so.
void endAttempt(TowerController &controller, QChar outcome)
{
    // A null trial fails the test here, but QVERIFY returns only from this helper, so every caller
    // checks QTest::currentTestFailed afterwards.
    TowerTrial *trial = controller.currentTowerTrial();
    QVERIFY(trial);
    // The timer is started before the attempt is ended; the attempt must then report hasEnded.
    trial->startTrialTimer();
    trial->endAttempt();
    QVERIFY(trial->hasEnded());
    // An ended attempt counts as failed unless it is marked otherwise, so only 'S' needs this
    // extra call.
    if (outcome == QLatin1Char('S'))
        trial->setFailedTask(false);
}

std::unique_ptr<TowerController> makeController(const QString &game)
{
    // Any name other than "londontowers" gets a Monkey Towers controller.
    if (game == QLatin1String("londontowers"))
        return std::make_unique<LondonTowersController>();
    return std::make_unique<MonkeyTowersController>();
}

} // namespace

class TestTowerFlow : public QObject
{
    Q_OBJECT

private slots:
    // Puzzles played in order ('S' solved, 'F' failed) and the steps the screen is told
    // after each: 'd' the end-of-trial dialog and, after its click, 'n' the next puzzle;
    // 'e' the run ends there.
    void steps_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<QString>("steps");

        for (const QString &game :
             {QStringLiteral("londontowers"), QStringLiteral("monkeytowers")}) {
            const QByteArray g = game.toUtf8();
            // Each level holds two puzzles. Here the failure on puzzle 1 is followed by a solve,
            // so both puzzles still get a dialog and a next puzzle.
            QTest::newRow(g + ": a failure, then a solved puzzle") << game << false << "FS"
                                                                   << "dndn";
            // On the second failure in level 1, finishAttempt itself reports the end, so 'e' takes
            // the place of 'd' and no dialog is shown.
            QTest::newRow(g + ": both puzzles of level 1 failed") << game << false << "FF"
                                                                  << "dne";
            // The failures fall on puzzles 2 and 3, which sit in different levels, so the run goes
            // on.
            QTest::newRow(g + ": failures across two levels go on") << game << false << "SFFS"
                                                                    << "dndndndn";
            QTest::newRow(g + ": both puzzles of level 2 failed") << game << false << "SSFF"
                                                                  << "dndndne";
            // Fourteen solved puzzles give thirteen "dn" pairs, then 'e' when the fourteenth
            // finishes.
            QTest::newRow(g + ": the last puzzle ends the run") << game << false << "SSSSSSSSSSSSSS"
                                                                << "dndndndndndndndndndndndndne";
        }
        // Practice runs are shorter: six puzzles here and ten below, each closing with 'e'.
        QTest::newRow("londontowers practice: six puzzles") << "londontowers" << true << "SSSSSS"
                                                            << "dndndndndne";
        QTest::newRow("monkeytowers practice: ten towers") << "monkeytowers" << true << "SSSSSSSSSS"
                                                           << "dndndndndndndndndne";
    }

    void steps()
    {
        QFETCH(QString, game);
        QFETCH(bool, practice);
        QFETCH(QString, outcomes);
        QFETCH(QString, steps);

        const auto controller = makeController(game);
        if (practice)
            controller->startPractice();
        else
            controller->startGame();
        QString taken;
        // The steps are built up in the same letters as the data row, so a single QCOMPARE at the
        // end checks the whole sequence.
        for (const QChar outcome : outcomes) {
            endAttempt(*controller, outcome);
            if (QTest::currentTestFailed())
                return;
            // Ending an attempt must not stop the run by itself; only finishAttempt or continueRun
            // decide that.
            QVERIFY(!controller->hasStopped());
            if (controller->finishAttempt()) {
                taken += QLatin1Char('e');
                break;
            }
            taken += QLatin1Char('d');
            // If continueRun returns false after the dialog, the run also ends, and 'e' follows
            // the 'd'.
            if (!controller->continueRun()) {
                taken += QLatin1Char('e');
                break;
            }
            taken += QLatin1Char('n');
        }
        QCOMPARE(taken, steps);
        // The controller is stopped exactly when the expected steps end in 'e'.
        QCOMPARE(controller->hasStopped(), steps.endsWith(QLatin1Char('e')));
    }

    // The stop rule, asked after each ended attempt: puzzles played in order ('S' solved,
    // 'F' failed) and after each whether the run ends there ('y') or goes on ('n') to the
    // next puzzle.
    void stopRule_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<QString>("ends");

        for (const QString &game :
             {QStringLiteral("londontowers"), QStringLiteral("monkeytowers")}) {
            const QByteArray g = game.toUtf8();
            QTest::newRow(g + ": fail 1, solve 2 continues") << game << false << "FS"
                                                             << "nn";
            QTest::newRow(g + ": fail both of level 1 ends") << game << false << "FF"
                                                             << "ny";
            // Failing puzzle 2 (level 1) and puzzle 3 (level 2) never makes two failures in one
            // level.
            QTest::newRow(g + ": fail 2, fail 3 continues") << game << false << "SFF"
                                                            << "nnn";
            QTest::newRow(g + ": fail 3, fail 4 ends") << game << false << "SSFF"
                                                       << "nnny";
            QTest::newRow(g + ": fail 5, fail 6 ends") << game << false << "SSSSFF"
                                                       << "nnnnny";
            QTest::newRow(g + ": solve 13, fail 14 ends at the last")
                << game << false << "SSSSSSSSSSSSSF"
                << "nnnnnnnnnnnnny";
            QTest::newRow(g + ": every puzzle solved ends at the last")
                << game << false << "SSSSSSSSSSSSSS"
                << "nnnnnnnnnnnnny";
            // Each failed pair, such as puzzles 4 and 5, straddles two levels, so only the last
            // puzzle ends the run.
            QTest::newRow(g + ": alternating failures never end early")
                << game << false << "FSSFFSSFFSSFFS"
                << "nnnnnnnnnnnnny";
            // In practice there are no levels, so two failures in a row end the run even when they
            // span puzzles 2 and 3.
            QTest::newRow(g + " practice: ends after two failures in a row")
                << game << true << "SFF"
                << "nny";
        }
    }

    void stopRule()
    {
        QFETCH(QString, game);
        QFETCH(bool, practice);
        QFETCH(QString, outcomes);
        QFETCH(QString, ends);

        const auto controller = makeController(game);
        if (practice)
            controller->startPractice();
        else
            controller->startGame();
        for (int i = 0; i < outcomes.size(); ++i) {
            // This checks that each nextTrial moved forward by exactly one puzzle, starting from
            // index 0.
            QCOMPARE(controller->currentIndex(), i);
            endAttempt(*controller, outcomes.at(i));
            if (QTest::currentTestFailed())
                return;
            const bool end = ends.at(i) == QLatin1Char('y');
            QCOMPARE(controller->shouldEndGame(), end);
            // The test advances only while the run goes on and more outcomes remain, so it never
            // moves past an ending.
            if (!end && i + 1 < outcomes.size())
                QVERIFY(controller->nextTrial());
        }
    }

    // Every attempt at a Monkey Towers puzzle ends with its monkeys cheering, solved or
    // not, before the stop rule; Sleepy Squirrels has no such ending.
    void monkeysCheerAtEveryEnd_data()
    {
        QTest::addColumn<QChar>("outcome");
        QTest::newRow("solved") << QChar('S');
        QTest::newRow("failed") << QChar('F');
    }

    void monkeysCheerAtEveryEnd()
    {
        QFETCH(QChar, outcome);
        MonkeyTowersController controller;
        controller.startGame();
        // The trial is taken before the attempt is ended, so its monkeys can still be inspected
        // after finishAttempt.
        MTTrial *trial = controller.currentTrial();
        endAttempt(controller, outcome);
        // On puzzle 1 neither outcome ends the run, so the cheering is seen with the game still
        // going.
        QVERIFY(!controller.finishAttempt());
        for (int tree = 1; tree <= 3; ++tree) {
            for (const Monkey *monkey : trial->startMonkeys(tree))
                QCOMPARE(monkey->status(), Monkey::OnTreeCelebrating);
        }
    }

    // The researcher's skip ends the attempt as it stands; the screen takes the same
    // step as at any end, and the controller then moves on by itself.
    void skipTakesTheSameStep_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("ends");
        QTest::newRow("skip the first puzzle") << "" << false;
        // A skip after an earlier failure in the same level ends the run, just as a second failure
        // would.
        QTest::newRow("skip after a failure in the level") << "F" << true;
    }

    void skipTakesTheSameStep()
    {
        QFETCH(QString, before);
        QFETCH(bool, ends);
        MonkeyTowersController controller;
        controller.startGame();
        for (const QChar outcome : before) {
            endAttempt(controller, outcome);
            QVERIFY(!controller.finishAttempt());
            QVERIFY(controller.continueRun());
        }
        int told = 0;
        bool endedOnSkip = false;
        // The handler is connected before the skip and calls finishAttempt the way the screen
        // does, so it records whether that call reports the end.
        connect(&controller, &MonkeyTowersController::trialSkipped, this, [&] {
            ++told;
            endedOnSkip = controller.finishAttempt();
        });
        const int index = controller.currentIndex();
        // The timer is started just as endAttempt does, so the skip ends a running attempt.
        controller.currentTrial()->startTrialTimer();
        const bool goesOn = controller.nextTrial(true);
        // trialSkipped must have fired exactly once before nextTrial(true) returned.
        QCOMPARE(told, 1);
        QCOMPARE(endedOnSkip, ends);
        QCOMPARE(controller.hasStopped(), ends);
        QCOMPARE(goesOn, !ends);
        // Once the run has stopped, the index becomes -1; otherwise it moves on to the next
        // puzzle.
        QCOMPARE(controller.currentIndex(), ends ? -1 : index + 1);
    }
};

ZUVUZIZOV_TEST_MAIN(TestTowerFlow)
#include "tst_towerflow.moc"
