/*
 * Tests the London Towers game: Squirrel sizing and signals, LTTrial move rules, counters and
 * timing, the controller's 14 game and 6 practice puzzles, the data file the logger writes, and
 * LTDataProcessor reading that file. init gives every test function a fresh LoggerSession for user
 * 23, and cleanup removes it. startedController builds a controller whose logger has opened its
 * file. Solutions come from TowerPlay's search under the rule written out here, not from the
 * trial's own rule, so a wrong rule in the game shows up as a refused move.
 */
#include "datafile.h"
#include "games/towers/londontowerscontroller.h"
#include "games/towers/londontowerslogger.h"
#include "games/towers/lttrial.h"
#include "games/towers/squirrel.h"
#include "processing/ltdataprocessor.h"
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

// Short aliases, so placements read as lists of colours.
constexpr auto R = Squirrel::RedSquirrel;
constexpr auto Y = Squirrel::YellowSquirrel;
constexpr auto B = Squirrel::BlueSquirrel;

// `goal` chooses the goal squirrels or the start squirrels. Trees 1 to 3 fill indexes 0 to 2, with
// colours in the order the trial lists them.
Placement colorsOf(const LTTrial &trial, bool goal)
{
    Placement placement;
    for (int t = 1; t <= 3; ++t) {
        const QList<Squirrel *> &squirrels =
            goal ? trial.goalSquirrels(t) : trial.startSquirrels(t);
        for (const Squirrel *squirrel : squirrels)
            placement[t - 1].append(squirrel->color());
    }
    return placement;
}

// The Tower of London rule: trees hold at most 1, 2 and 3 squirrels; only the top one moves.
QList<Move> shortestSolution(const Placement &start, const Placement &goal)
{
    // Tree index `to` (0-based) holds at most to + 1 squirrels, that is 1, 2 and 3; `from` is not
    // used, since any top squirrel may move. The goal compares whole placements, so the order
    // within each tree matters.
    return TowerPlay::shortestSolution(
        start, [&goal](const Placement &here) { return here == goal; },
        [](const Placement &here, int, int to) { return here[to].size() < to + 1; });
}

// Plays the current trial of the controller: 'S' solves it, 'F' fails it.
void play(LondonTowersController &controller, QChar outcome)
{
    // A failing QVERIFY returns only from this helper; the caller carries on.
    LTTrial *trial = controller.currentTrial();
    QVERIFY(trial);
    TowerPlay::play(trial, outcome,
                    shortestSolution(colorsOf(*trial, false), colorsOf(*trial, true)));
}

} // namespace

class TestLondonTowersBackend : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoggerSession> m_fixture;

    std::unique_ptr<LondonTowersController> startedController()
    {
        return TowerPlay::startedController<LondonTowersController>(*m_fixture);
    }

private slots:
    // User id 23 comes back as the first summary field in processDataReadsTheFile.
    void init() { m_fixture = std::make_unique<LoggerSession>(23, QStringLiteral("towersdata/")); }

    void cleanup() { m_fixture.reset(); }

    void squirrelGeometry_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("expectedHeight");
        QTest::addColumn<QPoint>("hand");
        QTest::addColumn<QString>("picture");

        const QString images = QStringLiteral("qrc:/londontowers/images/");
        // A height of 0 means setHeight is not called and the picture's own size stays. Width
        // scales with height and is rounded: red at 237 wide for 200 high gives 118.5 at height
        // 100, stored as 119.
        QTest::newRow("red, picture size")
            << int(R) << 0.0 << 237.0 << 200.0 << QPoint(154, 30) << images + "red_squirrel.svg";
        QTest::newRow("red at 100: 118.5 rounds up")
            << int(R) << 100.0 << 119.0 << 100.0 << QPoint(77, 15) << images + "red_squirrel.svg";
        QTest::newRow("yellow, picture size")
            << int(Y) << 0.0 << 261.0 << 200.0 << QPoint(175, 26) << images + "yellow_squirrel.svg";
        // The height is rounded too: 66.4 is stored as 66, with the width at 70.
        QTest::newRow("blue at 66.4 stores 66")
            << int(B) << 66.4 << 70.0 << 66.0 << QPoint(48, 13) << images + "blue_squirrel.svg";
        QTest::newRow("blue at its picture height")
            << int(B) << 200.0 << 213.0 << 200.0 << QPoint(147, 40) << images + "blue_squirrel.svg";
        // An unknown colour value gives -1 for both sizes, no hand point and an empty picture URL.
        QTest::newRow("no such colour") << 7 << 0.0 << -1.0 << -1.0 << QPoint() << QString();
    }

    void squirrelGeometry()
    {
        QFETCH(int, color);
        QFETCH(double, height);
        QFETCH(double, width);
        QFETCH(double, expectedHeight);
        QFETCH(QPoint, hand);
        QFETCH(QString, picture);

        Squirrel squirrel(static_cast<Squirrel::SquirrelColor>(color), nullptr);
        // Rows with height 0 keep the default size.
        if (height > 0)
            squirrel.setHeight(height);
        QCOMPARE(squirrel.height(), expectedHeight);
        QCOMPARE(squirrel.width(), width);
        QCOMPARE(squirrel.handPos(), hand);
        QCOMPARE(squirrel.spriteURL().toString(), picture);
    }

    void squirrelSignals()
    {
        Squirrel squirrel(R, nullptr);
        QSignalSpy widthSpy(&squirrel, &Squirrel::widthChanged);
        QSignalSpy heightSpy(&squirrel, &Squirrel::heightChanged);
        QSignalSpy handSpy(&squirrel, &Squirrel::handPosChanged);
        QSignalSpy xSpy(&squirrel, &Squirrel::xChanged);

        squirrel.setHeight(100);
        // 100.2 rounds to the same 100, so each signal fires only once, for the first setHeight.
        squirrel.setHeight(100.2); // rounds to the same height
        QCOMPARE(heightSpy.count(), 1);
        QCOMPARE(widthSpy.count(), 1);
        QCOMPARE(handSpy.count(), 1);

        // A second layout scales from the picture again, not from the last width.
        squirrel.setHeight(50);
        // Scaled from the picture each time: 237 × 50 / 200 = 59.25, rounded to 59.
        QCOMPARE(squirrel.width(), 59.0);
        squirrel.setHeight(200);
        QCOMPARE(squirrel.width(), 237.0);

        squirrel.setX(12.5);
        // Setting the same x again emits nothing.
        squirrel.setX(12.5);
        QCOMPARE(xSpy.count(), 1);

        QSignalSpy pictureSpy(&squirrel, &Squirrel::spriteURLChanged);
        squirrel.setColor(Y);
        squirrel.setColor(Y);
        QCOMPARE(pictureSpy.count(), 1);
        // The new colour rescales at the current height of 200 to yellow's picture width.
        QCOMPARE(squirrel.width(), 261.0);

        // A squirrel made without a colour starts red, on its tree, at x 0.
        Squirrel plain(nullptr);
        QCOMPARE(plain.color(), R);
        QCOMPARE(plain.status(), Squirrel::OnTree);
        QCOMPARE(plain.x(), 0.0);
    }

    void trialConstruction()
    {
        // With no goal given, the goal is blue, yellow and red on tree 3.
        LTTrial trial(4, 4, 10, {B}, {R}, {Y}, nullptr);
        QCOMPARE(trial.numSquirrels(), 3);
        QCOMPARE(trial.trialNumber(), 4);
        QCOMPARE(trial.startSquirrels(1).size(), 1);
        QCOMPARE(trial.startSquirrels(1).first()->color(), B);
        // The trial owns its squirrels as their QObject parent.
        QCOMPARE(trial.startSquirrels(1).first()->parent(), &trial);
        QCOMPARE(colorsOf(trial, true), (Placement{{{}, {}, {B, Y, R}}}));
        QCOMPARE(trial.failedTask(), false);
        QCOMPARE(trial.moves(), 0);
        QCOMPARE(trial.trialTime(), 0);

        // QPointer goes null when setGoal deletes the old goal squirrels.
        QPointer<Squirrel> oldGoal = trial.goalSquirrels(3).first();
        trial.setGoal({R}, {B, Y}, {});
        QVERIFY(oldGoal.isNull());
        QCOMPARE(colorsOf(trial, true), (Placement{{{R}, {B, Y}, {}}}));
        QCOMPARE(trial.numSquirrels(), 3);

        LTTrial empty(nullptr);
        QCOMPARE(empty.numSquirrels(), 0);
        QCOMPARE(empty.maxMoves(), 0);
    }

    // Scripts of attempts on puzzle 1's start (tree 1 red, tree 3 blue, yellow; the
    // default goal): "a-b" a legal move from tree a to tree b, "a!b" an illegal one.
    void moveRules_data()
    {
        QTest::addColumn<int>("maxMoves");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("errors");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("failed");

        QTest::newRow("one-move solution") << 7 << QStringList{"1-3"} << 1 << 0 << true << false;
        // Once the red is on tree 2, its row holds only one, so the second move is refused and
        // counted as an error.
        QTest::newRow("tree 1 holds one at most")
            << 7 << QStringList{"3-2", "2!1"} << 1 << 1 << false << false;
        QTest::newRow("tree 2 holds two at most")
            << 7 << QStringList{"3-2", "3-2", "1!2"} << 2 << 1 << false << false;
        // Moving onto its own tree counts as a move and leaves the puzzle unsolved.
        QTest::newRow("back onto its own tree is a move")
            << 7 << QStringList{"1-1", "3-3"} << 2 << 0 << false << false;
        // Three moves with a limit of 3 end the attempt as failed.
        QTest::newRow("out of moves unsolved")
            << 3 << QStringList{"1-1", "1-1", "1-1"} << 3 << 0 << true << true;
        QTest::newRow("solved on the last allowed move")
            << 3 << QStringList{"1-1", "1-1", "1-3"} << 3 << 0 << true << false;
        // Refused moves raise errors, not moves, so six of them with a limit of 2 never end the
        // attempt.
        QTest::newRow("errors never end an attempt")
            << 2 << QStringList{"3-2", "2!1", "2!1", "2!1", "2!1", "2!1", "2!1"} << 1 << 6 << false
            << false;
        // After the solving move, further attempts are refused and count neither as moves nor as
        // errors.
        QTest::newRow("nothing counts after the end")
            << 7 << QStringList{"1-3", "3!1", "3!2"} << 1 << 0 << true << false;
        QTest::newRow("an empty tree has nothing to move")
            << 7 << QStringList{"2!1"} << 0 << 0 << false << false;
    }

    void moveRules()
    {
        QFETCH(int, maxMoves);
        QFETCH(QStringList, script);
        QFETCH(int, moves);
        QFETCH(int, errors);
        QFETCH(bool, ended);
        QFETCH(bool, failed);

        LTTrial trial(1, 1, maxMoves, {R}, {}, {B, Y}, nullptr);
        QSignalSpy endSpy(&trial, &TowerTrial::attemptEnded);
        trial.startTrialTimer();
        for (const QString &step : script) {
            // "a-b" must be accepted and "a!b" refused; digitValue reads the single-digit tree
            // numbers.
            const bool legal = step.at(1) == QLatin1Char('-');
            QCOMPARE(trial.tryMove(step.at(0).digitValue(), step.at(2).digitValue()), legal);
        }
        QCOMPARE(trial.moves(), moves);
        QCOMPARE(trial.errors(), errors);
        QCOMPARE(trial.hasEnded(), ended);
        QCOMPARE(trial.isRunning(), !ended);
        // attemptEnded fires exactly once for an attempt that ended, and never otherwise.
        QCOMPARE(endSpy.count(), ended ? 1 : 0);
        QCOMPARE(trial.failedTask(), failed);
        QCOMPARE(trial.isSolved(), ended && !failed);
    }

    void placementFollowsMoves()
    {
        LTTrial trial(2, 2, 8, {R}, {Y}, {B}, nullptr);
        trial.startTrialTimer();
        // Yellow goes from tree 2 onto blue; tree 3 holds up to three.
        QVERIFY(trial.tryMove(2, 3));
        QVERIFY(!trial.tryMove(3, 1)); // tree 1 is full
        QCOMPARE(trial.pieces(1), QVector<int>{R});
        QCOMPARE(trial.pieces(2), QVector<int>{});
        QCOMPARE(trial.pieces(3), (QVector<int>{B, Y}));
        // Red onto tree 3 gives blue, yellow, red there: the default goal.
        QVERIFY(trial.tryMove(1, 3));
        QVERIFY(trial.hasEnded());
        QVERIFY(trial.isSolved());
    }

    void nothingMovesBeforeTheStart()
    {
        LTTrial trial(1, 1, 7, {R}, {}, {B, Y}, nullptr);
        // Before startTrialTimer, moves are refused, presses are ignored, nothing is counted, and
        // stopTrialTimer returns 0.
        QVERIFY(!trial.tryMove(1, 3));
        trial.treePressed();
        QCOMPARE(trial.moves(), 0);
        QCOMPARE(trial.errors(), 0);
        QCOMPARE(trial.firstMoveTime(), 0);
        QVERIFY(!trial.isRunning());
        QCOMPARE(trial.stopTrialTimer(), 0);
    }

    void restartLaysOutTheStartAgain()
    {
        LTTrial trial(1, 1, 7, {R}, {}, {B, Y}, nullptr);
        trial.startTrialTimer();
        QVERIFY(trial.tryMove(1, 2));
        QVERIFY(trial.tryMove(3, 2));
        QVERIFY(!trial.tryMove(3, 2));
        QCOMPARE(trial.errors(), 1);
        // Restarting an unfinished attempt clears both counters and lays the start out again.
        trial.startTrialTimer();
        QCOMPARE(trial.moves(), 0);
        QCOMPARE(trial.errors(), 0);
        QCOMPARE(trial.pieces(1), QVector<int>{R});
        QVERIFY(trial.tryMove(1, 3));
        QVERIFY(trial.isSolved());
        // An ended attempt stays as it ended.
        trial.startTrialTimer();
        QVERIFY(trial.hasEnded());
        QCOMPARE(trial.moves(), 1);
    }

    void firstMoveAndTrialTimes()
    {
        LTTrial trial(1, 1, 7, {R}, {}, {B, Y}, nullptr);
        trial.startTrialTimer();
        QTest::qWait(30);
        trial.treePressed();
        const qint64 first = trial.firstMoveTime();
        // The first move time is measured from startTrialTimer to the first treePressed, so it is
        // at least the 30 ms waited; a later press leaves it unchanged.
        QVERIFY2(first >= 30, qPrintable(QString::number(first)));
        QTest::qWait(30);
        trial.treePressed();
        QCOMPARE(trial.firstMoveTime(), first);
        QVERIFY(trial.tryMove(1, 3));
        const qint64 time = trial.trialTime();
        // The trial time runs to the solving move, so it covers both waits.
        QVERIFY2(time >= first + 30, qPrintable(QString::number(time)));
        // The dialog after the end does not count.
        QTest::qWait(30);
        // After the end, the timer is frozen, and stopTrialTimer returns the stored time.
        QCOMPARE(trial.stopTrialTimer(), time);
        QCOMPARE(trial.trialTime(), time);
    }

    void counterSignalsOnChangeOnly()
    {
        LTTrial trial(1, 1, 7, {R}, {}, {B, Y}, nullptr);
        QSignalSpy moves(&trial, &TowerTrial::movesChanged);
        QSignalSpy errors(&trial, &TowerTrial::errorsChanged);
        QSignalSpy failed(&trial, &TowerTrial::failedTaskChanged);
        // Each setter emits only when the value changes, so the repeated calls add nothing.
        trial.setMoves(2);
        trial.setMoves(2);
        trial.setErrors(1);
        trial.setErrors(1);
        trial.setFailedTask(true);
        trial.setFailedTask(true);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(failed.count(), 1);
    }

    void gamePuzzles()
    {
        LondonTowersController controller;
        controller.startGame();
        const QList<TowerTrial *> trials = controller.towerTrials();
        // Two puzzles per level: index i has number and target moves i / 2 + 1 and at most i / 2 +
        // 7 moves, so index 5 is level 3 with 9 moves.
        QCOMPARE(trials.size(), 14);
        QCOMPARE(controller.currentIndex(), 0);
        QVERIFY(!controller.practiceMode());
        const QList<Placement> starts{{{{R}, {}, {B, Y}}}, {{{}, {R}, {B, Y}}}, {{{R}, {Y}, {B}}},
                                      {{{Y}, {R}, {B}}},   {{{R}, {Y, B}, {}}}, {{{}, {Y, R}, {B}}},
                                      {{{B}, {R}, {Y}}},   {{{B}, {R}, {Y}}},   {{{B}, {R}, {Y}}},
                                      {{{B}, {Y}, {R}}},   {{{R}, {}, {Y, B}}}, {{{Y}, {}, {R, B}}},
                                      {{{R}, {B}, {Y}}},   {{{Y}, {}, {R, B}}}};
        const Placement standard{{{}, {}, {B, Y, R}}};
        // Only indexes 6, 8 and 11 (puzzles 7, 9 and 12) have their own goal; goals.value falls
        // back to the standard one for the rest.
        const QHash<int, Placement> goals{
            {6, {{{R}, {B, Y}, {}}}}, {8, {{{}, {B, Y}, {R}}}}, {11, {{{}, {R}, {Y, B}}}}};
        for (int i = 0; i < 14; ++i) {
            const auto *trial = static_cast<LTTrial *>(trials.at(i));
            QCOMPARE(trial->parent(), &controller);
            QCOMPARE(trial->trialNumber(), i / 2 + 1);
            QCOMPARE(trial->targetMoves(), i / 2 + 1);
            QCOMPARE(trial->maxMoves(), i / 2 + 7);
            QCOMPARE(trial->numSquirrels(), 3);
            QCOMPARE(colorsOf(*trial, false), starts.at(i));
            QCOMPARE(colorsOf(*trial, true), goals.value(i, standard));
        }
    }

    void practicePuzzles()
    {
        LondonTowersController controller;
        QSignalSpy practiceSpy(&controller, &TowerController::practiceModeChanged);
        controller.startPractice();
        // The second call emits nothing, since practice mode is already on.
        controller.startPractice();
        QCOMPARE(practiceSpy.count(), 1);
        QVERIFY(controller.practiceMode());
        const QList<Placement> starts{{{{R}, {Y}, {B}}},   {{{}, {Y, R}, {B}}}, {{{Y}, {R}, {B}}},
                                      {{{Y}, {R, B}, {}}}, {{{B}, {Y}, {R}}},   {{{R}, {B}, {Y}}}};
        const QList<TowerTrial *> trials = controller.towerTrials();
        QCOMPARE(trials.size(), 6);
        for (int i = 0; i < 6; ++i) {
            const auto *trial = static_cast<LTTrial *>(trials.at(i));
            // Every practice puzzle reports number 7, target 7 and a limit of 13 moves.
            QCOMPARE(trial->trialNumber(), 7);
            QCOMPARE(trial->targetMoves(), 7);
            QCOMPARE(trial->maxMoves(), 13);
            QCOMPARE(colorsOf(*trial, false), starts.at(i));
            QCOMPARE(colorsOf(*trial, true), (Placement{{{}, {}, {B, Y, R}}}));
        }
    }

    // The fewest moves that solve each puzzle, found by a search that knows only the
    // rules, are the moves the child is asked for (puzzle 14 takes six, one fewer than
    // its seven), and the trial, playing them, ends solved on exactly the last one.
    void shortestSolutions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("fewest");
        for (int i = 0; i < 14; ++i)
            QTest::addRow("puzzle %d", i + 1) << i << (i == 13 ? 6 : i / 2 + 1);
    }

    void shortestSolutions()
    {
        QFETCH(int, index);
        QFETCH(int, fewest);
        LondonTowersController controller;
        controller.startGame();
        auto *trial = static_cast<LTTrial *>(controller.towerTrials().at(index));
        const QList<Move> moves = shortestSolution(colorsOf(*trial, false), colorsOf(*trial, true));
        QCOMPARE(moves.size(), fewest);
        // Index 13 is left out, since its 6 moves are one fewer than its target of 7.
        if (index != 13)
            QCOMPARE(moves.size(), trial->targetMoves());
        trial->startTrialTimer();
        for (int i = 0; i < moves.size(); ++i) {
            // Every move before the last leaves the trial running, so it is solved exactly on the
            // last one.
            QVERIFY(!trial->hasEnded());
            QVERIFY(trial->tryMove(moves.at(i).first, moves.at(i).second));
        }
        QVERIFY(trial->hasEnded());
        QVERIFY(trial->isSolved());
        QCOMPARE(trial->moves(), fewest);
        QCOMPARE(trial->errors(), 0);
    }

    // Failing the first two puzzles ends the game: the file holds those two as played
    // and the twelve others with zeros and not solved, then one closing line.
    void recordsAfterEarlyEnd()
    {
        auto controller = startedController();
        // Puzzle 1 fails by spending all 7 moves on tree 1.
        play(*controller, QLatin1Char('F'));
        QVERIFY(controller->nextTrial());
        LTTrial *second = controller->currentTrial();
        second->startTrialTimer();
        second->treePressed();
        // On puzzle 2's start, yellow goes from tree 3 to the empty tree 1.
        QVERIFY(second->tryMove(3, 1));
        QVERIFY(!second->tryMove(2, 1)); // tree 1 is full: one error
        fail(second);
        // Failing both puzzles of the first level ends the game.
        QVERIFY(controller->shouldEndGame());
        controller->stopGame();
        shellCloses(*controller, true);

        const QString path = controller->logger()->filePath();
        const QStringList lines = DataFile::lines(path);
        QCOMPARE(lines.at(0), QStringLiteral("Game Name,londontowers"));
        QCOMPARE(lines.at(9), QStringLiteral("***DATA***"));
        QCOMPARE(lines.at(10), QStringLiteral("TrialNumber,TargetMoves,MaxMoves,Moves,Errors,"
                                              "FirstMoveTime,Time,Solved"));
        const QStringList records = DataFile::recordLines(path);
        // 14 puzzle records plus the closing line.
        QCOMPARE(records.size(), 15);
        QCOMPARE(fields(records.at(0)).mid(0, 5), (QStringList{"1", "1", "7", "7", "0"}));
        QCOMPARE(fields(records.at(0)).at(7), QStringLiteral("false"));
        // Puzzle 2 also used all 7 moves, with its one error recorded.
        QCOMPARE(fields(records.at(1)).mid(0, 5), (QStringList{"1", "1", "7", "7", "1"}));
        QCOMPARE(fields(records.at(1)).at(7), QStringLiteral("false"));
        for (int i = 2; i < 14; ++i) {
            const int level = i / 2 + 1;
            // Unplayed puzzles are written as zero records: i = 2 gives "2,2,8,0,0,0,0,false".
            QCOMPARE(records.at(i),
                     QStringLiteral("%1,%1,%2,0,0,0,0,false").arg(level).arg(level + 6));
        }
        // Only one closing line, although stopGame and shellCloses both report completion.
        QCOMPARE(records.at(14), QStringLiteral("Game Complete,true"));
    }

    void solvedRecord()
    {
        auto controller = startedController();
        LTTrial *trial = controller->currentTrial();
        trial->startTrialTimer();
        QTest::qWait(20);
        trial->treePressed();
        QTest::qWait(20);
        QVERIFY(trial->tryMove(1, 3));
        // Written at the end of the attempt, before the screen moves on.
        const QStringList records = DataFile::recordLines(controller->logger()->filePath());
        QCOMPARE(records.size(), 1);
        const QStringList f = fields(records.at(0));
        // Eight fields: number, target, limit, moves, errors, first move time, time, solved.
        QCOMPARE(f.size(), 8);
        QCOMPARE(f.mid(0, 5), (QStringList{"1", "1", "7", "1", "0"}));
        QCOMPARE(f.at(5).toLongLong(), trial->firstMoveTime());
        QVERIFY(f.at(5).toLongLong() >= 20);
        QCOMPARE(f.at(6).toLongLong(), trial->trialTime());
        QVERIFY(f.at(6).toLongLong() >= f.at(5).toLongLong() + 20);
        QCOMPARE(f.at(7), QStringLiteral("true"));
        // Leaving it does not write it again.
        QVERIFY(controller->nextTrial());
        // Moving on does not add a second record for a puzzle already logged.
        QCOMPARE(DataFile::recordLines(controller->logger()->filePath()).size(), 1);
    }

    // How a run ends, and the lines of its file (times left out).
    void endings_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("expected");

        // After a stop, puzzle 1's record is followed by zero records for the 13 others, written
        // without the two time fields: i = 1 gives "1,1,7,0,0,false".
        QStringList stopped{"1,1,7,1,0,true"};
        for (int i = 1; i < 14; ++i)
            stopped << QStringLiteral("%1,%1,%2,0,0,false").arg(i / 2 + 1).arg(i / 2 + 7);

        QTest::newRow("interrupted during the Good Job dialog keeps the puzzle")
            << "solve, interrupt" << QStringList{"1,1,7,1,0,true", "Game Complete,false"};
        QTest::newRow("interrupted mid-puzzle writes no record for it")
            << "solve, next, move, interrupt"
            << QStringList{"1,1,7,1,0,true", "Game Complete,false"};
        QTest::newRow("the controller's closing line is the only one")
            << "solve, stop, shell stop" << stopped + QStringList{"Game Complete,true"};
        QTest::newRow("interrupted during the final dialog stays complete")
            << "solve, stop, interrupt" << stopped + QStringList{"Game Complete,true"};
    }

    void endings()
    {
        QFETCH(QString, ending);
        QFETCH(QStringList, expected);

        auto controller = startedController();
        for (const QString &step : ending.split(QStringLiteral(", "))) {
            LTTrial *trial = controller->currentTrial();
            if (step == QLatin1String("solve")) {
                trial->startTrialTimer();
                QVERIFY(trial->tryMove(1, 3));
            } else if (step == QLatin1String("next")) {
                QVERIFY(controller->nextTrial());
            } else if (step == QLatin1String("move")) {
                trial->startTrialTimer();
                // On puzzle 2, tree 2 holds the red, so this move back onto itself counts and
                // leaves the puzzle unfinished.
                QVERIFY(trial->tryMove(2, 2));
            } else if (step == QLatin1String("stop")) {
                controller->stopGame();
            } else if (step == QLatin1String("shell stop")) {
                shellCloses(*controller, true);
            } else if (step == QLatin1String("interrupt")) {
                shellCloses(*controller, false);
            }
        }
        QStringList records = DataFile::recordLines(controller->logger()->filePath());
        for (QString &record : records) {
            QStringList f = fields(record);
            // Only the 8-field puzzle records lose their two time fields. Index 6 is removed
            // before index 5, so index 5 still points at the right field. The 2-field closing line
            // stays as it is.
            if (f.size() == 8) {
                f.removeAt(6);
                f.removeAt(5);
                record = f.join(QLatin1Char(','));
            }
        }
        QCOMPARE(records, expected);
    }

    void practiceWritesNothing()
    {
        // Even with a file open (it never is in practice), practice leaves it alone.
        auto controller = startedController();
        controller->startPractice();
        play(*controller, QLatin1Char('S'));
        QVERIFY(controller->nextTrial());
        play(*controller, QLatin1Char('F'));
        QVERIFY(controller->nextTrial());
        controller->stopGame();
        // Nothing is written even though the file is open, and no trial is marked as logged.
        QVERIFY(DataFile::recordLines(controller->logger()->filePath()).isEmpty());
        for (TowerTrial *trial : controller->towerTrials())
            QVERIFY(!trial->isLogged());
    }

    void nextTrialWithoutCurrentTrial()
    {
        LondonTowersController fresh;
        QSignalSpy freshSpy(&fresh, &TowerController::currentTrialChanged);
        // Without startGame there is no current trial: nextTrial fails, the index stays -1, and
        // nothing is signalled.
        QVERIFY(!fresh.nextTrial());
        QCOMPARE(fresh.currentIndex(), -1);
        QCOMPARE(freshSpy.count(), 0);

        auto controller = startedController();
        // 13 steps reach puzzle 14; the next step goes past the end, returns false and leaves
        // index -1, with all 14 puzzles written, unplayed ones as zero records.
        for (int i = 0; i < 13; ++i)
            QVERIFY(controller->nextTrial());
        QVERIFY(!controller->nextTrial());
        QCOMPARE(controller->currentIndex(), -1);
        QVERIFY(!controller->currentTrial());
        const int written = DataFile::recordLines(controller->logger()->filePath()).size();
        QCOMPARE(written, 14);
        QSignalSpy spy(controller.get(), &TowerController::currentTrialChanged);
        // Past the end it stays there: no step back to the first puzzle, nothing written.
        QVERIFY(!controller->nextTrial());
        QVERIFY(!controller->nextTrial());
        QCOMPARE(controller->currentIndex(), -1);
        QCOMPARE(spy.count(), 0);
        // Running past the end does not ask for the game to end.
        QVERIFY(!controller->shouldEndGame());
        QCOMPARE(DataFile::recordLines(controller->logger()->filePath()).size(), written);
    }

    void restartReplacesTrials()
    {
        LondonTowersController controller;
        controller.startGame();
        QPointer<TowerTrial> first = controller.towerTrials().first();
        QSignalSpy current(&controller, &TowerController::currentTrialChanged);
        QSignalSpy trials(&controller, &TowerController::trialsChanged);
        // A second startGame deletes the old trials and builds new ones.
        controller.startGame();
        QVERIFY(first.isNull());
        QCOMPARE(controller.currentIndex(), 0);
        // Same index, another puzzle object: the screen hears of it.
        QCOMPARE(current.count(), 1);
        QCOMPARE(trials.count(), 1);
        QCOMPARE(controller.towerTrials().size(), 14);
    }

    void controllerInQml()
    {
        QQmlEngine engine;
        // Set before the controller is made, and cleared at the end, so no later test sees this
        // engine's context.
        setRootContext(engine.rootContext());
        // Published as the registry test checks; the scene reaches it by that name.
        auto *controller = new LondonTowersController;
        controller->startGame();

        QQmlComponent reader(&engine);
        // The scene reads the controller through its published name, and checks the enum values
        // and the QML types LTTrial and Squirrel.
        reader.setData("import QtQuick 2.0\n"
                       "import LondonTowers 1.0\n"
                       "QtObject {\n"
                       "  property LTTrial trial: londonTowersController.currentTrial\n"
                       "  property int count: londonTowersController.trials.length\n"
                       "  property int bottom: trial.tree3Squirrels[0].color\n"
                       "  property bool blueIsTwo: Squirrel.BlueSquirrel === 2\n"
                       "  property int vine: Squirrel.OnVine\n"
                       "  property int goalCount: trial.tree3Goal.length\n"
                       "  property Squirrel made: Squirrel { color: Squirrel.YellowSquirrel }\n"
                       "  property LTTrial empty: LTTrial {}\n"
                       "}\n",
                       QUrl());
        // The unique_ptr destroys the scene object before the controller and the engine go.
        std::unique_ptr<QObject> object(reader.create());
        QVERIFY2(object, qPrintable(reader.errorString()));
        QCOMPARE(object->property("count").toInt(), 14);
        QCOMPARE(object->property("bottom").toInt(), int(B));
        QVERIFY(object->property("blueIsTwo").toBool());
        QCOMPARE(object->property("vine").toInt(), 0);
        QCOMPARE(object->property("goalCount").toInt(), 3);
        auto *made = object->property("made").value<Squirrel *>();
        QVERIFY(made);
        QCOMPARE(made->width(), 261.0);

        QQmlComponent maker(&engine);
        // Creating the controller from QML has to fail, with Qt's "Can't create" message.
        maker.setData("import EBComponents 1.0\nLondonTowersController {}\n", QUrl());
        QVERIFY(maker.isError());
        QVERIFY2(maker.errorString().contains(QLatin1String("Can't create LondonTowersController")),
                 qPrintable(maker.errorString()));

        object.reset();
        // The controller has no parent, so it is deleted by hand once the scene has gone.
        delete controller;
        setRootContext(nullptr);
    }

    // Files the game writes are the files Process Data reads.
    void processDataReadsTheFile_data()
    {
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<int>("groups");

        // "FF" ends the game after two puzzles, yet all 14 groups have records; "SSS" then an
        // interrupt leaves only 3.
        QTest::newRow("early end") << "FF" << true << 14;
        QTest::newRow("every puzzle") << "SSSSSSSSSSSSSS" << true << 14;
        QTest::newRow("interrupted after three") << "SSS" << false << 3;
    }

    void processDataReadsTheFile()
    {
        QFETCH(QString, outcomes);
        QFETCH(bool, completed);
        QFETCH(int, groups);

        auto controller = startedController();
        for (int i = 0; i < outcomes.size(); ++i) {
            play(*controller, outcomes.at(i));
            // A failed check inside play returns only from play, so this test stops here.
            if (QTest::currentTestFailed())
                return;
            if (controller->shouldEndGame()) {
                controller->stopGame();
                break;
            }
            QVERIFY(controller->nextTrial());
        }
        shellCloses(*controller, completed);

        QTemporaryDir output;
        // A fixed run time makes the summary file's name predictable.
        LTDataProcessor processor(output.path(), QDateTime(QDate(2026, 12, 5), QTime(14, 0)));
        QVERIFY2(processor.processFile(controller->logger()->filePath(), false),
                 qPrintable(processor.errorString()));
        const QStringList summary =
            DataFile::lines(output.filePath("summary londontowers 2026-12-05 14-00-00.csv"));
        QCOMPARE(summary.size(), 2);
        const QStringList row = fields(summary.at(1));
        // Every puzzle has its column group; those never reached stay empty.
        QCOMPARE(row.size(), 6 + 14 * 5 + 1);
        for (int g = groups; g < 14; ++g)
            QCOMPARE(row.mid(6 + g * 5, 5).join(QString()), QString());
        QCOMPARE(row.first(), QStringLiteral("23"));
        QCOMPARE(row.last(), completed ? QStringLiteral("true") : QStringLiteral("false"));
        for (int g = 0; g < groups; ++g) {
            // The solved flag is at offset 4 within each puzzle's group.
            const bool solved = g < outcomes.size() && outcomes.at(g) == QLatin1Char('S');
            QCOMPARE(row.at(6 + g * 5 + 4),
                     solved ? QStringLiteral("true") : QStringLiteral("false"));
            // Moves sit at offset 0: unplayed gives 0, solved gives the fewest (6 for puzzle 14,
            // else g / 2 + 1), and failed gives the full limit g / 2 + 7, so g = 1 failed gives 7.
            const int moves = g >= outcomes.size() ? 0
                              : solved             ? (g == 13 ? 6 : g / 2 + 1)
                                                   : g / 2 + 7;
            QCOMPARE(row.at(6 + g * 5).toInt(), moves);
        }
    }
};

// The macro builds the TestEnvironment before the QGuiApplication, so the redirected folders are
// in place first.
ZUVUZIZOV_TEST_MAIN(TestLondonTowersBackend)
#include "tst_londontowersbackend.moc"
