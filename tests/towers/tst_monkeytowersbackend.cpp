/*
 * Exercises the Monkey Towers backend: monkey sizes and looks, the trial's move rules, the
 * controller's game and practice puzzle lists, its stop and skip rules, the record lines its
 * logger writes, its use from QML, and whether MTDataProcessor can summarise the file it writes.
 * The helpers in the anonymous namespace turn a trial's start into a Placement, search it for a
 * shortest Towers of Hanoi solution, and hand that to TowerPlay::play to end a puzzle solved or
 * failed. Each slot gets a fresh LoggerSession from init, dropped again in cleanup.
 * startedController builds a controller on that session so its logger writes a file, and records
 * reads that file back. Slots that need no file use a bare MonkeyTowersController and call
 * startGame themselves.
 */
#include "datafile.h"
#include "games/towers/monkey.h"
#include "games/towers/monkeytowerscontroller.h"
#include "games/towers/monkeytowerslogger.h"
#include "games/towers/mttrial.h"
#include "processing/mtdataprocessor.h"
#include "shell/rootcontext.h"
#include "shell/session/session.h"
#include "shell/session/settings.h"
#include "testenvironment.h"
#include "towerplay.h"

#include <QDir>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQueue>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using namespace TowerPlay;

// Short names for the three sizes, used in the Placement literals and the size tables below. The
// QML check in controllerInQml confirms that LargeMonkey has the value 2.
constexpr auto S = Monkey::SmallMonkey;
constexpr auto M = Monkey::MediumMonkey;
constexpr auto L = Monkey::LargeMonkey;

// Reads the start layout of a trial into a Placement. Tree numbers 1 to 3 go to indices 0 to 2,
// and each list keeps the order of startMonkeys, bottom first. So last() is the top monkey, which
// is how the move rule below reads it.
Placement sizesOf(const MTTrial &trial)
{
    Placement placement;
    // startMonkeys takes 1-based tree numbers, so t runs from 1 to 3 and is shifted down by one
    // for the Placement index.
    for (int t = 1; t <= 3; ++t) {
        for (const Monkey *monkey : trial.startMonkeys(t))
            placement[t - 1].append(monkey->size());
    }
    return placement;
}

// All monkeys on tree 3 by the Towers of Hanoi rule: only the top monkey moves, and only
// onto an empty tree or a larger monkey.
QList<Move> shortestSolution(const Placement &start)
{
    // The goal test counts every monkey on the board, so a layout is solved only when index 2
    // (tree 3) holds all of them. For example, with 1 + 0 + 2 monkeys the total is 3.
    const int total = start[0].size() + start[1].size() + start[2].size();
    // The search gets the start, the goal test and the move rule. Its result is compared with the
    // trial's targetMoves and then played move by move, so it must return only moves the trial
    // also accepts.
    return TowerPlay::shortestSolution(
        start, [total](const Placement &here) { return here[2].size() == total; },
        [](const Placement &here, int from, int to) {
            // The comparison is strict, so two equal sizes never share a tree, as in the "equal
            // sizes" row of moveRules. A move onto the monkey's own tree is also never offered,
            // because a top is not larger than itself, although the trial counts such a move as
            // legal.
            return here[to].isEmpty() || here[to].last() > here[from].last();
        });
}

// Plays the current trial of the controller: 'S' solves it, 'F' fails it.
void play(MonkeyTowersController &controller, QChar outcome)
{
    // QVERIFY can only return from this helper, so every caller checks QTest::currentTestFailed
    // afterwards before going on.
    MTTrial *trial = controller.currentTrial();
    QVERIFY(trial);
    // In the expected records a failed puzzle shows Moves equal to MaxMoves; for example, puzzle 1
    // failed gives "1,1,7,7,0,false".
    TowerPlay::play(trial, outcome, shortestSolution(sizesOf(*trial)));
}

// Record lines with the Time field (the sixth of seven) left out.
QStringList withoutTimes(QStringList records)
{
    // Only lines with exactly seven fields are changed. A closing line such as "Game
    // Complete,true" has two fields and passes through as it is. For example, "1,1,7,1,0,412,true"
    // becomes "1,1,7,1,0,true".
    for (QString &record : records) {
        QStringList f = fields(record);
        if (f.size() == 7) {
            f.removeAt(5);
            record = f.join(QLatin1Char(','));
        }
    }
    return records;
}

// The records of puzzles `from` to 14 that were never played.
QStringList unplayed(int from)
{
    QStringList records;
    // i is the zero-based puzzle index, and each level has two puzzles. The trial number and
    // target moves are both i / 2 + 1, and max moves are i / 2 + 7. For example, unplayed(5)
    // starts at i = 4 with "3,3,9,0,0,false" and ends with puzzle 14 as "7,7,13,0,0,false". The
    // lines carry no Time field, to match the output of withoutTimes.
    for (int i = from - 1; i < 14; ++i)
        records << QStringLiteral("%1,%1,%2,0,0,false").arg(i / 2 + 1).arg(i / 2 + 7);
    return records;
}

} // namespace

// Qt Test class whose private slots run as test functions, with init and cleanup around each one
// and the _data slots feeding rows to the slot of the same name.
class TestMonkeyTowersBackend : public QObject
{
    Q_OBJECT

private:
    // Recreated before every slot, so each slot's controller writes its own file. The 31 given to
    // it is the value processDataReadsTheFile expects as the first field of the summary row.
    std::unique_ptr<LoggerSession> m_fixture;

    // The slots that use this play puzzle 1 without calling startGame and read the logger's file
    // straight away, so the controller it returns is already started and logging into the
    // fixture's session.
    std::unique_ptr<MonkeyTowersController> startedController()
    {
        return TowerPlay::startedController<MonkeyTowersController>(*m_fixture);
    }

    // Only the record lines come back: recordsAfterEarlyEnd shows the header, the ***DATA***
    // marker and the column line come before the first of them in the full file.
    static QStringList records(const MonkeyTowersController &controller)
    {
        return DataFile::recordLines(controller.logger()->filePath());
    }

private slots:
    // Fixed session number and data folder; see m_fixture for where the number shows up again.
    void init() { m_fixture = std::make_unique<LoggerSession>(31, QStringLiteral("monkeydata/")); }

    // Drops the session after each slot, so no file or state carries over into the next slot.
    void cleanup() { m_fixture.reset(); }

    void monkeyLooks_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("sheet");

        const QString images = QStringLiteral("qrc:/monkeytowers/images/");
        QTest::newRow("small") << int(S) << 92.0 << 124.0 << images + "monkey_sprite_small.png";
        QTest::newRow("medium") << int(M) << 142.0 << 189.0 << images + "monkey_sprite_medium.png";
        QTest::newRow("large") << int(L) << 165.0 << 225.0 << images + "monkey_sprite_large.png";
        // 5 is not one of the three sizes; such a monkey has zero width and height and no sprite
        // sheet.
        QTest::newRow("no such size") << 5 << 0.0 << 0.0 << QString();
    }

    void monkeyLooks()
    {
        QFETCH(int, size);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, sheet);

        // The int from the data row is cast straight to the enum, so the out-of-range row reaches
        // the Monkey unchanged.
        Monkey monkey(static_cast<Monkey::MonkeySize>(size), nullptr);
        QCOMPARE(monkey.width(), width);
        QCOMPARE(monkey.height(), height);
        QCOMPARE(monkey.spriteURL().toString(), sheet);
        // Every new monkey starts on a tree, whatever its size.
        QCOMPARE(monkey.status(), Monkey::OnTree);
    }

    void monkeySignals()
    {
        Monkey monkey(nullptr);
        // A monkey made without a size is small.
        QCOMPARE(monkey.size(), S);
        QSignalSpy widthSpy(&monkey, &Monkey::widthChanged);
        QSignalSpy heightSpy(&monkey, &Monkey::heightChanged);
        QSignalSpy sheetSpy(&monkey, &Monkey::spriteURLChanged);
        QSignalSpy statusSpy(&monkey, &Monkey::statusChanged);

        monkey.setSize(L);
        // The second setSize with the same value must emit nothing, so each counter below stays at
        // 1.
        monkey.setSize(L);
        QCOMPARE(widthSpy.count(), 1);
        QCOMPARE(heightSpy.count(), 1);
        QCOMPARE(sheetSpy.count(), 1);
        QCOMPARE(monkey.width(), 165.0);

        monkey.setStatus(Monkey::OnVine);
        // Setting the same status twice again gives only one statusChanged.
        monkey.setStatus(Monkey::OnVine);
        QCOMPARE(statusSpy.count(), 1);
        QCOMPARE(monkey.status(), Monkey::OnVine);
    }

    void trialConstruction()
    {
        // The arguments are trial number, target moves, max moves, then trees 1 to 3 listed bottom
        // first, then the parent. The values 5, 5 and 11 match the pattern the game uses for level
        // 5 (puzzles 9 and 10).
        MTTrial trial(5, 5, 11, {L, S}, {M}, {}, nullptr);
        QCOMPARE(trial.numMonkeys(), 3);
        QCOMPARE(trial.trialNumber(), 5);
        QCOMPARE(sizesOf(trial), (Placement{{{L, S}, {M}, {}}}));
        // The trial parents the monkeys it creates.
        QCOMPARE(trial.startMonkeys(1).first()->parent(), &trial);
        // Not solved until an attempt ends on the goal.
        QCOMPARE(trial.failedTask(), true);
        QCOMPARE(trial.moves(), 0);
        QCOMPARE(trial.errors(), 0);
        QCOMPARE(trial.trialTime(), 0);

        // A default trial has no monkeys and a move limit of zero, and counts as failed like any
        // trial not yet solved.
        MTTrial empty(nullptr);
        QCOMPARE(empty.numMonkeys(), 0);
        QCOMPARE(empty.maxMoves(), 0);
        QCOMPARE(empty.failedTask(), true);
    }

    void celebration()
    {
        MTTrial trial(4, 4, 10, {M, S}, {L}, {}, nullptr);
        // One monkey is first put on the vine to show that celebration also replaces the OnVine
        // status.
        trial.startMonkeys(2).first()->setStatus(Monkey::OnVine);
        QSignalSpy spy(trial.startMonkeys(1).first(), &Monkey::statusChanged);
        trial.setMonkeysCelebrating();
        for (int t = 1; t <= 3; ++t) {
            for (const Monkey *monkey : trial.startMonkeys(t))
                QCOMPARE(monkey->status(), Monkey::OnTreeCelebrating);
        }
        // Tree 1's monkey went from OnTree to OnTreeCelebrating, so exactly one status change is
        // heard for it.
        QCOMPARE(spy.count(), 1);
    }

    // Scripts of attempts: "a-b" a legal move from tree a to tree b, "a!b" an illegal
    // one. Starts are size lists by tree, e.g. "LM,S," is tree 1 large and medium.
    void moveRules_data()
    {
        // Each row gives the start, the move limit, the script, the expected moves and errors, and
        // whether the attempt ended and failed. moveRules builds a trial from the row with trial
        // number 1.
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("maxMoves");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("errors");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("failed");

        // Puzzle 7: tree 1 medium, small; tree 2 large.
        QTest::newRow("medium onto small is an error")
            << "MS,L," << 10 << QStringList{"1-3", "1!3"} << 1 << 1 << false << true;
        QTest::newRow("medium onto an empty tree or the large one is legal")
            << "MS,L," << 10 << QStringList{"1-3", "1-2", "2-1"} << 3 << 0 << false << true;
        QTest::newRow("small onto medium is legal")
            << "MS,L," << 10 << QStringList{"1-2", "1-3", "2-3"} << 3 << 0 << false << true;
        // The large monkey sits alone on tree 2 and is larger than anything it could land on. Only
        // the legal 1-3 counts as a move; the three refusals count as errors.
        QTest::newRow("large onto anything is an error")
            << "MS,L," << 10 << QStringList{"2!1", "1-3", "2!1", "2!3"} << 1 << 3 << false << true;
        QTest::newRow("equal sizes never share a tree")
            << "M,M," << 10 << QStringList{"1!2", "2!1"} << 0 << 2 << false << true;
        QTest::newRow("back onto its own tree is a move")
            << "MS,L," << 10 << QStringList{"1-1", "2-2"} << 2 << 0 << false << true;
        // Puzzle 1: tree 1 small; tree 3 large, medium.
        QTest::newRow("all on the banana tree solves")
            << "S,,LM" << 7 << QStringList{"1-3"} << 1 << 0 << true << false;
        // Three legal moves use up a limit of 3 without reaching the goal, so the attempt ends
        // failed.
        QTest::newRow("out of moves unsolved")
            << "S,,LM" << 3 << QStringList{"1-2", "2-1", "1-2"} << 3 << 0 << true << true;
        QTest::newRow("solved on the last allowed move")
            << "S,,LM" << 3 << QStringList{"1-2", "2-1", "1-3"} << 3 << 0 << true << false;
        // After one legal move the limit is still 2. The five refusals of medium onto small each
        // add an error but no move, so the attempt never ends.
        QTest::newRow("errors never end an attempt")
            << "S,,LM" << 2 << QStringList{"1-2", "3!2", "3!2", "3!2", "3!2", "3!2"} << 1 << 5
            << false << true;
        // Once the first move solves the puzzle, later tries are refused without adding errors.
        QTest::newRow("nothing counts after the end")
            << "S,,LM" << 7 << QStringList{"1-3", "3!1", "3!2"} << 1 << 0 << true << false;
        // Tree 2 is empty. The try is refused, but it counts as neither a move nor an error.
        QTest::newRow("an empty tree has nothing to move")
            << "S,,LM" << 7 << QStringList{"2!1"} << 0 << 0 << false << true;
    }

    void moveRules()
    {
        QFETCH(QString, start);
        QFETCH(int, maxMoves);
        QFETCH(QStringList, script);
        QFETCH(int, moves);
        QFETCH(int, errors);
        QFETCH(bool, ended);
        QFETCH(bool, failed);

        // Letters other than S, M and L get the default value from QHash::value; the rows use only
        // these three.
        const QHash<QChar, Monkey::MonkeySize> sizeOf{
            {QLatin1Char('S'), S}, {QLatin1Char('M'), M}, {QLatin1Char('L'), L}};
        QList<MTTrial::Sizes> trees;
        // Splitting keeps empty parts, so "S,,LM" still gives three trees, the middle one empty,
        // and trees.at(2) is always present.
        for (const QString &tree : start.split(QLatin1Char(','))) {
            MTTrial::Sizes sizes;
            for (QChar c : tree)
                sizes << sizeOf.value(c);
            trees << sizes;
        }
        MTTrial trial(1, 1, maxMoves, trees.at(0), trees.at(1), trees.at(2), nullptr);
        QSignalSpy endSpy(&trial, &TowerTrial::attemptEnded);
        // The timer is started first, as the screen does when its "Do this in" dialog is clicked;
        // every slot that moves a monkey does the same.
        trial.startTrialTimer();
        for (const QString &step : script) {
            // The middle character tells the expected result of tryMove, and the digits around it
            // are the tree numbers from 1 to 3. QVERIFY2 names the failing step.
            const bool legal = step.at(1) == QLatin1Char('-');
            QVERIFY2(trial.tryMove(step.at(0).digitValue(), step.at(2).digitValue()) == legal,
                     qPrintable(step));
        }
        QCOMPARE(trial.moves(), moves);
        QCOMPARE(trial.errors(), errors);
        QCOMPARE(trial.hasEnded(), ended);
        // attemptEnded fires once when the attempt ends and never for an attempt still running.
        QCOMPARE(endSpy.count(), ended ? 1 : 0);
        QCOMPARE(trial.failedTask(), failed);
        // Solved means the attempt has ended and is not marked failed.
        QCOMPARE(trial.isSolved(), ended && !failed);
    }

    // All three on tree 1: the classic tower, seven moves at best.
    void puzzle13()
    {
        MonkeyTowersController controller;
        controller.startGame();
        // Index 12 is puzzle 13, level 7: target 7 moves and limit 13.
        auto *trial = static_cast<MTTrial *>(controller.towerTrials().at(12));
        QCOMPARE(sizesOf(*trial), (Placement{{{L, M, S}, {}, {}}}));
        trial->startTrialTimer();
        // The standard three-disc Hanoi solution from tree 1 to tree 3.
        const QList<Move> classic{{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}};
        for (const Move &move : classic) {
            QVERIFY(!trial->hasEnded());
            QVERIFY(trial->tryMove(move.first, move.second));
        }
        QVERIFY(trial->isSolved());
        QCOMPARE(trial->moves(), 7);

        // A second startGame gives a fresh puzzle 13, so the trial is fetched again and its move
        // count restarts from 0.
        controller.startGame();
        trial = static_cast<MTTrial *>(controller.towerTrials().at(12));
        trial->startTrialTimer();
        // Shuttling the small monkey between trees 1 and 2.
        for (int i = 0; i < 12; ++i) {
            // Even i moves the small monkey from tree 1 to 2, odd i moves it back. After 12 moves
            // it sits on tree 1 again, one under the limit of 13.
            QVERIFY(trial->tryMove(i % 2 + 1, 2 - i % 2));
            QVERIFY(trial->isRunning());
        }
        // The 13th move reaches the limit without solving, so the attempt ends failed.
        QVERIFY(trial->tryMove(1, 2));
        QCOMPARE(trial->moves(), 13);
        QVERIFY(trial->hasEnded());
        QVERIFY(trial->failedTask());
    }

    void gamePuzzles()
    {
        MonkeyTowersController controller;
        controller.startGame();
        const QList<TowerTrial *> trials = controller.towerTrials();
        // Every slot below expects the game to have 14 puzzles.
        QCOMPARE(trials.size(), MonkeyTowersController::gameLength);
        QCOMPARE(controller.currentIndex(), 0);
        QVERIFY(!controller.practiceMode());
        // Layouts by puzzle index, two puzzles per level, each tree listed bottom first; puzzle 13
        // is the full tower on tree 1.
        const QList<Placement> starts{
            {{{S}, {}, {L, M}}},   {{{}, {S}, {L, M}}}, {{{S}, {M}, {L}}},   {{{M}, {S}, {L}}},
            {{{M, S}, {}, {L}}},   {{{}, {M, S}, {L}}}, {{{M, S}, {L}, {}}}, {{{L}, {M, S}, {}}},
            {{{L, S}, {M}, {}}},   {{{L}, {M}, {S}}},   {{{}, {L, S}, {M}}}, {{{L, S}, {}, {M}}},
            {{{L, M, S}, {}, {}}}, {{{L}, {S}, {M}}}};
        for (int i = 0; i < trials.size(); ++i) {
            const auto *trial = static_cast<MTTrial *>(trials.at(i));
            QCOMPARE(trial->parent(), &controller);
            // The level is i / 2 + 1. The target equals the level and the limit is six more; for
            // example, index 9 is trial 5 with target 5 and limit 11.
            QCOMPARE(trial->trialNumber(), i / 2 + 1);
            QCOMPARE(trial->targetMoves(), i / 2 + 1);
            QCOMPARE(trial->maxMoves(), i / 2 + 7);
            QCOMPARE(trial->numMonkeys(), 3);
            QCOMPARE(trial->failedTask(), true);
            QCOMPARE(sizesOf(*trial), starts.at(i));
        }
    }

    void practicePuzzles()
    {
        MonkeyTowersController controller;
        QSignalSpy practiceSpy(&controller, &TowerController::practiceModeChanged);
        controller.startPractice();
        // A second startPractice does not change the mode again, so practiceModeChanged fires only
        // once.
        controller.startPractice();
        QCOMPARE(practiceSpy.count(), 1);
        QVERIFY(controller.practiceMode());
        const QList<TowerTrial *> trials = controller.towerTrials();
        // Practice is ten copies of puzzle 13's tower, with the same trial number, target and
        // limit as in the game.
        QCOMPARE(trials.size(), 10);
        for (TowerTrial *tower : trials) {
            const auto *trial = static_cast<MTTrial *>(tower);
            QCOMPARE(trial->trialNumber(), 7);
            QCOMPARE(trial->targetMoves(), 7);
            QCOMPARE(trial->maxMoves(), 13);
            QCOMPARE(sizesOf(*trial), (Placement{{{L, M, S}, {}, {}}}));
        }
    }

    // The fewest moves that solve each puzzle, found by a search that knows only the
    // rules, are the moves the child is asked for, and the trial, playing them, ends
    // solved on exactly the last one.
    void shortestSolutions_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 14; ++i)
            QTest::addRow("puzzle %d", i + 1) << i;
    }

    void shortestSolutions()
    {
        QFETCH(int, index);
        MonkeyTowersController controller;
        controller.startGame();
        auto *trial = static_cast<MTTrial *>(controller.towerTrials().at(index));
        // The search knows only the Hanoi rule, so its length is an independent check of each
        // puzzle's targetMoves.
        const QList<Move> moves = shortestSolution(sizesOf(*trial));
        QCOMPARE(moves.size(), trial->targetMoves());
        trial->startTrialTimer();
        for (const Move &move : moves) {
            // No move may end the attempt early, so the trial must be solved on exactly the last
            // move of the solution.
            QVERIFY(!trial->hasEnded());
            QVERIFY(trial->tryMove(move.first, move.second));
        }
        QVERIFY(trial->isSolved());
        QCOMPARE(trial->moves(), trial->targetMoves());
        QCOMPARE(trial->errors(), 0);
    }

    // Outcomes of puzzles played in order ('S' solved, 'F' failed) and, after each, whether
    // the game ends there.
    void stopRule_data()
    {
        // From the rows, the game ends when both puzzles of one level fail, or after puzzle 14.
        // Puzzles 2 and 3 belong to different levels, and so the game goes on after "SFF". In
        // "SSSSFF" the failed puzzles 5 and 6 make up level 3, and the game ends there.
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<QString>("ends");

        QTest::newRow("fail 1, solve 2 continues") << "FS"
                                                   << "nn";
        QTest::newRow("fail both of level 1 ends") << "FF"
                                                   << "ny";
        QTest::newRow("fail 2, fail 3 continues") << "SFF"
                                                  << "nnn";
        QTest::newRow("fail 5, fail 6 ends") << "SSSSFF"
                                             << "nnnnny";
        QTest::newRow("every puzzle solved ends at the last") << "SSSSSSSSSSSSSS"
                                                              << "nnnnnnnnnnnnny";
        // The failed puzzles come in pairs that straddle levels: puzzles 4 and 5, 8 and 9, 12 and
        // 13. No single level loses both of its puzzles, so only the end of puzzle 14 ends the
        // game.
        QTest::newRow("alternating failures never end early") << "FSSFFSSFFSSFFS"
                                                              << "nnnnnnnnnnnnny";
    }

    // The screen asks shouldEndGame after each attempt; nextTrial follows the same rule.
    void stopRule()
    {
        QFETCH(QString, outcomes);
        QFETCH(QString, ends);
        MonkeyTowersController controller;
        controller.startGame();
        for (int i = 0; i < outcomes.size(); ++i) {
            QCOMPARE(controller.currentIndex(), i);
            play(controller, outcomes.at(i));
            // A failure inside play only left play, so the loop stops here instead of checking a
            // puzzle that was not played.
            if (QTest::currentTestFailed())
                return;
            const bool end = ends.at(i) == QLatin1Char('y');
            QCOMPARE(controller.shouldEndGame(), end);
            // nextTrial returns true when it moved on and false when the game ends.
            QCOMPARE(controller.nextTrial(), !end);
        }
        if (ends.endsWith(QLatin1Char('y'))) {
            // After the last nextTrial there is no current puzzle, and the index is -1.
            QCOMPARE(controller.currentIndex(), -1);
            QVERIFY(!controller.currentTrial());
        }
    }

    // A whole run's file: header, columns, and puzzles played, skipped and never
    // reached, each once, then one closing line.
    void recordsAfterEarlyEnd()
    {
        auto controller = startedController();
        // Puzzle 1: solved in one move, giving "1,1,7,1,0,true".
        play(*controller, QLatin1Char('S'));
        QVERIFY(controller->nextTrial());
        MTTrial *second = controller->currentTrial();
        second->startTrialTimer();
        // Puzzle 2 has the small monkey on tree 2 and L, M on tree 3. The small one goes to tree
        // 1, then the medium onto it is refused, so skipping writes "1,1,7,1,1,false".
        QVERIFY(second->tryMove(2, 1));
        QVERIFY(!second->tryMove(3, 1)); // medium onto small
        QVERIFY(controller->nextTrial(true));
        // Puzzles 3 and 4 both fail with their limit of 8 moves. Level 2 is lost, so shouldEndGame
        // holds.
        play(*controller, QLatin1Char('F'));
        QVERIFY(controller->nextTrial());
        play(*controller, QLatin1Char('F'));
        QVERIFY(controller->shouldEndGame());
        controller->stopGame();
        // stopGame already wrote the ten unplayed puzzles and the closing line, so the expected
        // records have exactly one "Game Complete" line.
        shellCloses(*controller, true);

        const QString path = controller->logger()->filePath();
        QVERIFY(QFileInfo(path).fileName().startsWith(QLatin1String("monkeytowers ")));
        const QStringList lines = DataFile::lines(path);
        // Only the first header line, the ***DATA*** marker and the column line are checked here;
        // the header lines between them are not.
        QCOMPARE(lines.at(0), QStringLiteral("Game Name,monkeytowers"));
        QCOMPARE(lines.at(9), QStringLiteral("***DATA***"));
        QCOMPARE(lines.at(10), QStringLiteral("TrialNumber,TargetMoves,MaxMoves,Moves,Errors,Time,"
                                              "Solved"));
        const QStringList expected =
            QStringList{"1,1,7,1,0,true", "1,1,7,1,1,false", "2,2,8,8,0,false", "2,2,8,8,0,false"} +
            unplayed(5) + QStringList{"Game Complete,true"};
        QCOMPARE(withoutTimes(records(*controller)), expected);
        // The ten records after the four played puzzles are puzzles 5 to 14, which are never
        // reached; their Time field is written as 0.
        for (const QString &record : records(*controller).mid(4, 10))
            QCOMPARE(fields(record).at(5), QStringLiteral("0"));
    }

    void solvedRecordIsWrittenAtTheEndOfTheAttempt()
    {
        auto controller = startedController();
        MTTrial *trial = controller->currentTrial();
        trial->startTrialTimer();
        // The wait makes the recorded time at least 30 ms, so a time of zero would fail the check.
        QTest::qWait(30);
        QVERIFY(trial->tryMove(1, 3));
        // The solving move itself writes the record, before the screen calls nextTrial.
        const QStringList written = records(*controller);
        QCOMPARE(written.size(), 1);
        const QStringList f = fields(written.at(0));
        QCOMPARE(f.size(), 7);
        QCOMPARE(f.mid(0, 5), (QStringList{"1", "1", "7", "1", "0"}));
        // The Time field is the trial's trialTime when the attempt ended.
        QCOMPARE(f.at(5).toLongLong(), trial->trialTime());
        QVERIFY(f.at(5).toLongLong() >= 30);
        QCOMPARE(f.at(6), QStringLiteral("true"));
        QVERIFY(controller->nextTrial());
        // Moving on does not write the solved puzzle again.
        QCOMPARE(records(*controller).size(), 1);
    }

    // Runs of steps, and the lines of the file (times left out). "solve", "fail",
    // "start" (the "Do this in" dialog is clicked), "move" (one legal move: a monkey
    // back onto its own tree), "error" (puzzle 1's medium monkey onto the small one), "next" and
    // "skip" (nextTrial without and with a skip, on to the next puzzle), "skip-end" (a skip that
    // leaves no next puzzle), "stop" (the game's end), "shell stop" and "interrupt" (the shell
    // closes the file).
    void runs_data()
    {
        // Each row is a comma-separated list of steps for runs and the record lines expected after
        // them, compared with the times left out.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("skipped before the first move: no moves, not solved")
            << "start, skip, interrupt" << QStringList{"1,1,7,0,0,false", "Game Complete,false"};
        QTest::newRow("skipped during Do this in: written, not solved")
            << "skip, interrupt" << QStringList{"1,1,7,0,0,false", "Game Complete,false"};
        QTest::newRow("skipped mid-puzzle keeps its counts")
            << "start, move, error, move, skip, interrupt"
            << QStringList{"1,1,7,2,1,false", "Game Complete,false"};
        QTest::newRow("skip after a solution keeps it solved and writes it once")
            << "solve, skip, interrupt" << QStringList{"1,1,7,1,0,true", "Game Complete,false"};
        // After puzzle 1 fails, skipping puzzle 2 also fails level 1. The skip returns false, and
        // stopGame writes puzzles 3 to 14 as unplayed and then the closing line.
        QTest::newRow("skipping puzzle 2 after failing puzzle 1 ends the game")
            << "fail, next, start, skip-end, stop, shell stop"
            << QStringList{"1,1,7,7,0,false", "1,1,7,0,0,false"} + unplayed(3) +
                   QStringList{"Game Complete,true"};
        // After stopGame has written everything, both skips are refused and add no lines.
        QTest::newRow("skips during the closing dialog change nothing")
            << "fail, next, fail, stop, skip-end, skip-end, shell stop"
            << QStringList{"1,1,7,7,0,false", "1,1,7,7,0,false"} + unplayed(3) +
                   QStringList{"Game Complete,true"};
        QTest::newRow("interrupted during the Good Job dialog keeps the puzzle")
            << "solve, interrupt" << QStringList{"1,1,7,1,0,true", "Game Complete,false"};
        // Puzzle 2 never ended, so an interrupt writes only the closing line, with no unplayed
        // lines.
        QTest::newRow("interrupted mid-puzzle writes no record for it")
            << "solve, next, start, move, interrupt"
            << QStringList{"1,1,7,1,0,true", "Game Complete,false"};
        QTest::newRow("the controller's closing line is the only one")
            << "solve, stop, shell stop"
            << QStringList{"1,1,7,1,0,true"} + unplayed(2) + QStringList{"Game Complete,true"};
    }

    void runs()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, expected);

        auto controller = startedController();
        for (const QString &step : steps.split(QStringLiteral(", "))) {
            MTTrial *trial = controller->currentTrial();
            if (step == QLatin1String("solve") || step == QLatin1String("fail")) {
                // Turns "solve" into 'S' and "fail" into 'F' for play.
                play(*controller, step.at(0).toUpper());
                if (QTest::currentTestFailed())
                    return;
            } else if (step == QLatin1String("start")) {
                trial->startTrialTimer();
            } else if (step == QLatin1String("move")) {
                // On puzzle 1, tree 3 holds L under M. Lifting the medium monkey and putting it
                // back on tree 3 counts as a legal move.
                QVERIFY(trial->tryMove(3, 3));
            } else if (step == QLatin1String("error")) {
                // Puzzle 1's medium monkey onto the small one on tree 1 is refused and counts one
                // error.
                QVERIFY(!trial->tryMove(3, 1));
            } else if (step == QLatin1String("next")) {
                QVERIFY(controller->nextTrial());
            } else if (step == QLatin1String("skip")) {
                QVERIFY(controller->nextTrial(true));
            } else if (step == QLatin1String("skip-end")) {
                QVERIFY(!controller->nextTrial(true));
            } else if (step == QLatin1String("stop")) {
                controller->stopGame();
            } else if (step == QLatin1String("shell stop")) {
                shellCloses(*controller, true);
            } else if (step == QLatin1String("interrupt")) {
                shellCloses(*controller, false);
            } else {
                // An unknown step name fails the row and names the step.
                QFAIL(qPrintable(step));
            }
        }
        QCOMPARE(withoutTimes(records(*controller)), expected);
    }

    // The skip ends the attempt before the screen hears of it, and moves on by itself.
    void skipMidPuzzle()
    {
        auto controller = startedController();
        MTTrial *trial = controller->currentTrial();
        trial->startTrialTimer();
        QVERIFY(trial->tryMove(1, 2));
        QTest::qWait(30);
        int heard = 0;
        // The handler runs inside nextTrial, before it moves on. The skipped puzzle is still
        // current, has already ended failed, and has already written its one record.
        connect(controller.get(), &MonkeyTowersController::trialSkipped, this, [&] {
            ++heard;
            QCOMPARE(controller->currentTrial(), trial);
            QVERIFY(trial->hasEnded());
            QVERIFY(trial->failedTask());
            QCOMPARE(records(*controller).size(), 1);
            // What the screen does then: stop the timer (again) and cheer.
            trial->stopTrialTimer();
            trial->setMonkeysCelebrating();
        });
        QSignalSpy current(controller.get(), &TowerController::currentTrialChanged);
        QVERIFY(controller->nextTrial(true));
        QCOMPARE(heard, 1);
        // The skip moves to puzzle 2 on its own, with one currentTrialChanged, and the screen does
        // not have to call nextTrial again.
        QCOMPARE(current.count(), 1);
        QCOMPARE(controller->currentIndex(), 1);
        QVERIFY(trial->trialTime() >= 30);
        const QStringList f = fields(records(*controller).at(0));
        // The recorded time includes the 30 ms wait, because the skip stopped the timer only then.
        QCOMPARE(f.at(5).toLongLong(), trial->trialTime());
        QCOMPARE(f.at(6), QStringLiteral("false"));
        // The skipped puzzle can no longer be played.
        QVERIFY(!trial->tryMove(2, 3));
        QCOMPARE(trial->moves(), 1);
    }

    // A skip while "Do this in" is up: the puzzle's timer never started, so its time
    // is 0, and stays 0 however long the dialog was up.
    void skipBeforeTheStartWritesTimeZero()
    {
        auto controller = startedController();
        MTTrial *trial = controller->currentTrial();
        // The timer was never started, so this wait must not show up in the time.
        QTest::qWait(30);
        connect(controller.get(), &MonkeyTowersController::trialSkipped, trial,
                [trial] { trial->stopTrialTimer(); });
        QVERIFY(controller->nextTrial(true));
        QCOMPARE(trial->trialTime(), 0);
        // The full line, Time included: no moves, no errors, time 0, not solved.
        QCOMPARE(records(*controller), QStringList{"1,1,7,0,0,0,false"});
    }

    // A skip during the end-of-trial dialog: the time stays what it was when the
    // attempt ended, however long the dialog was up, and the record is not rewritten.
    void skipAfterTheEndKeepsTheTime()
    {
        auto controller = startedController();
        MTTrial *trial = controller->currentTrial();
        trial->startTrialTimer();
        // The small monkey goes to tree 2 and then onto the medium one on tree 3, which solves
        // puzzle 1 in two moves.
        QVERIFY(trial->tryMove(1, 2));
        QVERIFY(trial->tryMove(2, 3));
        // stopTrialTimer returns the time; a second call later gives the same value, as checked
        // below.
        const qint64 ended = trial->stopTrialTimer();
        const QStringList before = records(*controller);
        QCOMPARE(before.size(), 1);
        // This wait comes after the end and must not be added to the time.
        QTest::qWait(60);
        connect(controller.get(), &MonkeyTowersController::trialSkipped, trial,
                [trial] { trial->stopTrialTimer(); });
        QVERIFY(controller->nextTrial(true));
        QCOMPARE(trial->trialTime(), ended);
        QCOMPARE(trial->stopTrialTimer(), ended);
        // The skip after the end does not rewrite the solved record.
        QCOMPARE(records(*controller), before);
        QCOMPARE(fields(before.at(0)).at(5).toLongLong(), ended);
        QCOMPARE(fields(before.at(0)).at(6), QStringLiteral("true"));
    }

    // A skip during the game-complete dialog, whether the game ended at its last
    // puzzle (which stays current) or early: no signal, no line, no second ending.
    void skipAfterTheGameStopped_data()
    {
        QTest::addColumn<QString>("outcomes");
        QTest::newRow("after the last puzzle") << "SSSSSSSSSSSSSS";
        QTest::newRow("after an early end") << "SSFF";
    }

    void skipAfterTheGameStopped()
    {
        QFETCH(QString, outcomes);
        auto controller = startedController();
        for (int i = 0; i < outcomes.size(); ++i) {
            play(*controller, outcomes.at(i));
            if (QTest::currentTestFailed())
                return;
            // No nextTrial after the last outcome, so the game stops with that puzzle still
            // current.
            if (i + 1 < outcomes.size())
                QVERIFY(controller->nextTrial());
        }
        QVERIFY(controller->shouldEndGame());
        controller->stopGame();
        QVERIFY(controller->hasStopped());
        const QStringList before = records(*controller);
        // 14 puzzle lines plus the closing line. For "SSFF" that is 4 played, 10 unplayed and 1
        // closing line, all written by stopGame before the shell closes.
        QCOMPARE(before.size(), 15);
        QSignalSpy skipped(controller.get(), &MonkeyTowersController::trialSkipped);
        QSignalSpy current(controller.get(), &TowerController::currentTrialChanged);
        const int index = controller->currentIndex();
        QVERIFY(!controller->nextTrial(true));
        QVERIFY(!controller->nextTrial(true));
        // Once stopped, neither a skip nor a plain nextTrial moves, signals or writes.
        QVERIFY(!controller->nextTrial());
        QCOMPARE(skipped.count(), 0);
        QCOMPARE(current.count(), 0);
        QCOMPARE(controller->currentIndex(), index);
        // Closing the shell after stopGame adds no second closing line.
        shellCloses(*controller, true);
        QCOMPARE(records(*controller), before);
        QCOMPARE(records(*controller).filter(QStringLiteral("Game Complete")).size(), 1);

        // A new run is not stopped.
        controller->startGame();
        QVERIFY(!controller->hasStopped());
        // After a new startGame the stop no longer applies, and a skip moves on to puzzle 2.
        QVERIFY(controller->nextTrial(true));
    }

    void practiceSkipWritesAndEmitsNothing()
    {
        // Even with a file open (it never is in practice), practice leaves it alone.
        auto controller = startedController();
        // Switching to practice on a logging controller; nothing practice does below may reach the
        // file.
        controller->startPractice();
        QSignalSpy skipped(controller.get(), &MonkeyTowersController::trialSkipped);
        controller->currentTrial()->startTrialTimer();
        QVERIFY(controller->currentTrial()->tryMove(1, 2));
        // In practice a skip still moves on but emits no trialSkipped.
        QVERIFY(controller->nextTrial(true));
        play(*controller, QLatin1Char('S'));
        QVERIFY(controller->nextTrial());
        controller->stopGame();
        QCOMPARE(skipped.count(), 0);
        QVERIFY(records(*controller).isEmpty());
        for (TowerTrial *trial : controller->towerTrials())
            QVERIFY(!trial->isLogged());
    }

    void nextTrialWithoutCurrentTrial()
    {
        MonkeyTowersController fresh;
        QSignalSpy freshSkipped(&fresh, &MonkeyTowersController::trialSkipped);
        QSignalSpy freshCurrent(&fresh, &TowerController::currentTrialChanged);
        // A controller never started has no current puzzle; both kinds of nextTrial return false
        // and emit nothing.
        QVERIFY(!fresh.nextTrial(true));
        QVERIFY(!fresh.nextTrial());
        QCOMPARE(fresh.currentIndex(), -1);
        QCOMPARE(freshSkipped.count(), 0);
        QCOMPARE(freshCurrent.count(), 0);

        // Walked past the end: no step back to the first puzzle, nothing written.
        auto controller = startedController();
        for (int i = 0; i < 14; ++i) {
            play(*controller, QLatin1Char('S'));
            if (QTest::currentTestFailed())
                return;
            // nextTrial moves on for puzzles 1 to 13 and returns false after puzzle 14.
            QCOMPARE(controller->nextTrial(), i < 13);
        }
        QCOMPARE(controller->currentIndex(), -1);
        // Fourteen records and no closing line, because stopGame was never called.
        QCOMPARE(records(*controller).size(), 14);
        QSignalSpy skipped(controller.get(), &MonkeyTowersController::trialSkipped);
        // With no current puzzle left, a skip is refused, writes nothing and does not wrap back to
        // puzzle 1.
        QVERIFY(!controller->nextTrial(true));
        QCOMPARE(controller->currentIndex(), -1);
        QCOMPARE(skipped.count(), 0);
        QCOMPARE(records(*controller).size(), 14);
    }

    void controllerInQml()
    {
        QQmlEngine engine;
        setRootContext(engine.rootContext());
        // Published as the registry test checks; the scene reaches it by that name.
        auto *controller = new MonkeyTowersController;
        controller->startGame();

        QQmlComponent reader(&engine);
        // The QML reaches the controller as monkeyTowersController. It reads the bottom monkey of
        // tree 3 from index 0 and creates a Monkey and an MTTrial itself.
        reader.setData("import QtQuick 2.0\n"
                       "import MonkeyTowers 1.0\n"
                       "QtObject {\n"
                       "  property MTTrial trial: monkeyTowersController.currentTrial\n"
                       "  property int count: monkeyTowersController.trials.length\n"
                       "  property int bottom: trial ? trial.tree3Monkeys[0].size : -1\n"
                       "  property bool largeIsTwo: Monkey.LargeMonkey === 2\n"
                       "  property int vine: Monkey.OnVine\n"
                       "  property int monkeys: trial ? trial.numMonkeys : -1\n"
                       "  property Monkey made: Monkey { size: Monkey.MediumMonkey }\n"
                       "  property MTTrial empty: MTTrial {}\n"
                       "  function next() { return monkeyTowersController.nextTrial() }\n"
                       "  function skip() { return monkeyTowersController.nextTrial(true) }\n"
                       "}\n",
                       QUrl());
        std::unique_ptr<QObject> object(reader.create());
        QVERIFY2(object, qPrintable(reader.errorString()));
        QCOMPARE(object->property("count").toInt(), 14);
        // Puzzle 1 has L under M on tree 3, so the bottom size is large.
        QCOMPARE(object->property("bottom").toInt(), int(L));
        QVERIFY(object->property("largeIsTwo").toBool());
        // OnVine has the value 0 as QML sees it.
        QCOMPARE(object->property("vine").toInt(), 0);
        QCOMPARE(object->property("monkeys").toInt(), 3);
        auto *made = object->property("made").value<Monkey *>();
        QVERIFY(made);
        // The Monkey created in QML as medium gets the medium width.
        QCOMPARE(made->width(), 142.0);

        // Both calls from QML reach the Monkey Towers rule: failing both puzzles of
        // level 1 leaves no next puzzle, with or without a skip.
        QSignalSpy skipped(controller, &MonkeyTowersController::trialSkipped);
        play(*controller, QLatin1Char('F'));
        QVariant result;
        QVERIFY(QMetaObject::invokeMethod(object.get(), "skip", Q_RETURN_ARG(QVariant, result)));
        // After a failed puzzle 1, puzzle 2 is still to come, so the skip from QML moves on and
        // emits trialSkipped once.
        QCOMPARE(result.toBool(), true);
        QCOMPARE(skipped.count(), 1);
        controller->startGame();
        play(*controller, QLatin1Char('F'));
        QVERIFY(controller->nextTrial());
        play(*controller, QLatin1Char('F'));
        QVERIFY(QMetaObject::invokeMethod(object.get(), "next", Q_RETURN_ARG(QVariant, result)));
        // Both puzzles of level 1 failed, so the plain nextTrial from QML returns false and clears
        // the current index.
        QCOMPARE(result.toBool(), false);
        QCOMPARE(controller->currentIndex(), -1);
        // A plain nextTrial emits no trialSkipped, so the count is still 1.
        QCOMPARE(skipped.count(), 1);

        QQmlComponent maker(&engine);
        maker.setData("import EBComponents 1.0\nMonkeyTowersController {}\n", QUrl());
        // The controller can be used from QML but not created there; the component must fail with
        // that message.
        QVERIFY(maker.isError());
        QVERIFY2(maker.errorString().contains(QLatin1String("Can't create MonkeyTowersController")),
                 qPrintable(maker.errorString()));

        // The QML object goes first because it binds to the controller, then the controller, and
        // last the root context is cleared.
        object.reset();
        delete controller;
        setRootContext(nullptr);
    }

    // Files the game writes are the files Process Data reads: one group of Moves,
    // Errors, Time and Solved per puzzle (empty for puzzles never reached), then whether
    // the game reached its end.
    void processDataReadsTheFile_data()
    {
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<int>("groups");

        QTest::newRow("early end") << "FF" << true << 14;
        QTest::newRow("every puzzle") << "SSSSSSSSSSSSSS" << true << 14;
        // K is a skip. Skipping puzzles 3 and 4 fails level 2 after puzzle 1 was skipped and
        // puzzle 2 solved, so the game ends complete with all 14 groups written.
        QTest::newRow("skips") << "KSKK" << true << 14;
        // A skip of puzzle 2 alone does not end the game, so the loop runs out and the shell is
        // closed without completion. Only two groups are written.
        QTest::newRow("interrupted after two") << "SK" << false << 2;
    }

    void processDataReadsTheFile()
    {
        QFETCH(QString, outcomes);
        QFETCH(bool, completed);
        QFETCH(int, groups);

        auto controller = startedController();
        for (int i = 0; i < outcomes.size(); ++i) {
            const bool skip = outcomes.at(i) == QLatin1Char('K');
            if (!skip) {
                play(*controller, outcomes.at(i));
                if (QTest::currentTestFailed())
                    return;
            }
            // The screen's part of a skip: stop the game when it ends there.
            QMetaObject::Connection stopper = connect(
                controller.get(), &MonkeyTowersController::trialSkipped, this, [&controller] {
                    if (controller->shouldEndGame())
                        controller->stopGame();
                });
            if (!skip && controller->shouldEndGame())
                controller->stopGame();
            // A plain next, or a skip, on the current puzzle; false means the game has ended and
            // the loop stops.
            const bool more = controller->nextTrial(skip);
            disconnect(stopper);
            if (!more)
                break;
        }
        shellCloses(*controller, completed);

        QTemporaryDir output;
        // The fixed date and time given to the processor are what name the summary file read
        // below.
        MTDataProcessor processor(output.path(), QDateTime(QDate(2026, 12, 5), QTime(14, 0)));
        QVERIFY2(processor.processFile(controller->logger()->filePath(), false),
                 qPrintable(processor.errorString()));
        const QStringList summary =
            DataFile::lines(output.filePath("summary monkeytowers 2026-12-05 14-00-00.csv"));
        QCOMPARE(summary.size(), 2);
        // Six leading columns, four per puzzle for 14 puzzles, and one completion column: 6 + 56 +
        // 1 = 63.
        QCOMPARE(fields(summary.at(0)).size(), 6 + 14 * 4 + 1);
        const QStringList row = fields(summary.at(1));
        // Every puzzle has its column group; those never reached stay empty.
        QCOMPARE(row.size(), 6 + 14 * 4 + 1);
        // Groups past the written ones are empty strings, not zeros.
        for (int g = groups; g < 14; ++g)
            QCOMPARE(row.mid(6 + g * 4, 4).join(QString()), QString());
        QCOMPARE(row.first(), QStringLiteral("31"));
        QCOMPARE(row.last(), completed ? QStringLiteral("true") : QStringLiteral("false"));
        for (int g = 0; g < groups; ++g) {
            // Past the played outcomes the character is null, for puzzles written as unplayed by
            // stopGame.
            const QChar outcome = g < outcomes.size() ? outcomes.at(g) : QChar();
            const bool solved = outcome == QLatin1Char('S');
            QCOMPARE(row.at(6 + g * 4 + 3),
                     solved ? QStringLiteral("true") : QStringLiteral("false"));
            // A solved puzzle used its target, g / 2 + 1. A failed one used its limit, g / 2 + 7.
            // Skipped and unplayed ones show 0. For example, in "KSKK" group 1 shows 1 move and
            // group 2 shows 0.
            const int moves = solved ? g / 2 + 1 : outcome == QLatin1Char('F') ? g / 2 + 7 : 0;
            QCOMPARE(row.at(6 + g * 4).toInt(), moves);
        }
    }

    // Interrupted before any puzzle was written: Process Data has nothing to
    // summarise, says so, and makes no summary file.
    void processDataSkipsAFileWithoutRecords()
    {
        auto controller = startedController();
        controller->currentTrial()->startTrialTimer();
        QVERIFY(controller->currentTrial()->tryMove(1, 2));
        shellCloses(*controller, false);
        // Puzzle 1 never ended, so the file holds only the closing line.
        QVERIFY(records(*controller) == QStringList{"Game Complete,false"});

        QTemporaryDir output;
        MTDataProcessor processor(output.path(), QDateTime(QDate(2026, 12, 5), QTime(14, 0)));
        QVERIFY(!processor.processFile(controller->logger()->filePath(), false));
        // processFile returns false with this message and creates no summary file in the output
        // folder.
        QCOMPARE(processor.errorString(), QStringLiteral("No data in file"));
        QVERIFY(QDir(output.path()).entryList(QDir::Files).isEmpty());
    }
};

ZUVUZIZOV_TEST_MAIN(TestMonkeyTowersBackend)
#include "tst_monkeytowersbackend.moc"
