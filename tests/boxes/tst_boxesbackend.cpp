/*
 * Tests for the Boxes game back end, from building the schedule of tasks and trials to the
 * processed summary. The controller holds ten tasks (one in practice), each task holds trials, and
 * each trial scores the boxes opened as within-trial errors (a box opened again in the same trial)
 * and between-trial errors (a box where Jack was found in an earlier trial of the task).
 * `makeTrial` builds trials by hand, `ScriptedChild` and `playRun` drive a controller through a
 * whole run while predicting each record line, and `processedSummary` feeds the written file to
 * `BoxesDataProcessor`. Every slot runs between `init` and `cleanup`, so each test starts with an
 * empty data folder and a new session.
 */
#include "datafile.h"
#include "games/boxes/boxescontroller.h"
#include "games/boxes/boxeslogger.h"
#include "games/boxes/boxestask.h"
#include "games/boxes/boxestrial.h"
#include "processing/boxesdataprocessor.h"
#include "shell/rootcontext.h"
#include "shell/session/session.h"
#include "shell/session/settings.h"
#include "testenvironment.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString columnLine =
    QStringLiteral("NumBoxes,Sequence,FoundTime,WithinConditionErrors,BetweenConditionErrors");

// A trial whose schedule puts Jack in the k-th new box.
BoxesTrial *makeTrial(BoxesTask *task, int k)
{
    // One entry per new box the child opens, true on the box that holds Jack: k = 3 gives {false,
    // false, true}, k = 1 gives {true}.
    QList<bool> schedule;
    for (int i = 1; i < k; ++i)
        schedule << false;
    schedule << true;
    // The trial is not put in the task's trial list; tests that need it there call `setTrials`
    // themselves.
    return new BoxesTrial(schedule, task, false);
}

// The sequence field as the file writes it.
QString sequenceField(const QList<int> &moves)
{
    // Every box number is followed by a dash, the last one included: moves {2, 3} give "2-3-", and
    // no moves give an empty field, as in the record "2,,0,0,0".
    QString field;
    for (int box : moves)
        field += QString::number(box) + QLatin1Char('-');
    return field;
}

// A child who opens the boxes in the order the task lists them, starting one box
// further along in each trial, and who opens the box before again after every second
// empty box: some trials hold within and between errors, and every move is legal.
struct ScriptedChild
{
    // Set when a box opened a second time held Jack, which no schedule allows.
    bool jackOnASecondLook = false;

    // Returns every move made, repeated looks included, so the caller can build the expected
    // sequence field. Example: 3 boxes listed {5, 1, 4}, trialIndex 1: box 1, then box 4 (the
    // second empty box), then box 4 again.
    QList<int> movesOf(BoxesTrial *trial, int trialIndex)
    {
        QList<int> moves;
        const QVariantList boxes = trial->boxIndices();
        int empty = 0;
        // Ends once Jack is found, whether by the break or by a repeated look; the modulo makes
        // the order wrap round the listed boxes.
        for (int i = 0; !trial->isFound(); ++i) {
            const int box = boxes.at((trialIndex + i) % boxes.size()).toInt();
            moves << box;
            if (trial->addMove(box))
                break;
            // Every second empty box is opened again at once, which adds a within-trial error
            // without ever counting as a new box.
            if (++empty % 2 == 0) {
                moves << box;
                // Noted rather than failed here, so `playRun` can turn it into one telling
                // expected line.
                jackOnASecondLook |= trial->addMove(box);
            }
        }
        return moves;
    }
};

} // namespace

// Each data file and the whole data folder live under the home directory and are removed before
// and after every test.
class TestBoxesBackend : public QObject
{
    Q_OBJECT

private:
    QString m_dataFolder;
    std::unique_ptr<Session> m_session;

    // A controller whose logger has an open data file, as after the shell's startGame.
    std::unique_ptr<BoxesController> startedController()
    {
        // The logger needs the session before it can write its header, and the header has to be
        // written before any trial is logged.
        auto controller = std::make_unique<BoxesController>();
        controller->gameLogger()->initialize(m_session.get());
        controller->gameLogger()->writeHeader();
        // Out of practice mode, so trials are written to the file; `practiceWritesNothing` shows
        // that practice writes none.
        controller->setPracticeMode(false);
        controller->startGame();
        return controller;
    }

    // Plays every trial of the run to the end; returns the lines the file should hold.
    QStringList playRun(BoxesController &controller, bool leaveLastTrial = true)
    {
        // One expected record line per trial, in play order.
        QStringList expected;
        ScriptedChild child;
        int trialIndex = 0;
        BoxesTask *task = controller.currentTask();
        // `currentTrial` becomes null once the last trial of the last task is left, which ends the
        // loop.
        while (BoxesTrial *trial = controller.currentTrial()) {
            // The child's starting offset counts trials within a task, so the count restarts at
            // each new task.
            if (controller.currentTask() != task) {
                task = controller.currentTask();
                trialIndex = 0;
            }
            // Started before the moves, so `foundTime` measures something; the expected line reads
            // it back after the moves.
            trial->startTrialTimer();
            const QList<int> moves = child.movesOf(trial, trialIndex++);
            // Built from the trial's own counts after its moves, in the same comma-separated
            // layout as `BoxesLogger::recordLine`.
            expected << QStringLiteral("%1,%2,%3,%4,%5")
                            .arg(trial->numBoxes())
                            .arg(sequenceField(moves))
                            .arg(trial->foundTime())
                            .arg(trial->withinTrialErrors())
                            .arg(trial->betweenTrialErrors());
            // The last trial is the last one of the last task; with `leaveLastTrial` false, the
            // loop stops there without calling `nextTrial`, as when the researcher ends the run on
            // it.
            const bool last = controller.currentTaskIndex() == controller.tasks().size() - 1 &&
                              task->currentTrialIndex() == task->trials().size() - 1;
            if (last && !leaveLastTrial)
                break;
            controller.nextTrial();
        }
        // A single line no data file can hold, so the caller's comparison fails and its message
        // says why.
        if (child.jackOnASecondLook)
            return {QStringLiteral("Jack was found in a box opened before")};
        return expected;
    }

    // The output folder is removed when this returns, so the summary is read into a string first;
    // `ok` reports whether processing succeeded.
    QString processedSummary(const QString &dataFile, bool *ok)
    {
        QTemporaryDir output;
        // A fixed processing time makes the summary file name known in advance.
        const QDateTime processTime(QDate(2026, 12, 5), QTime(14, 0, 0));
        BoxesDataProcessor processor(output.path(), processTime);
        *ok = processor.processFile(dataFile, false);
        // The summary file name is built from the processing time above.
        return QString::fromUtf8(DataFile::bytes(
            output.filePath(QStringLiteral("summary boxes 2026-12-05 14-00-00.csv"))));
    }

private slots:
    void init()
    {
        // Settings stored by earlier runs would otherwise carry over into this test.
        QSettings().clear();
        m_dataFolder = QDir::home().filePath(QStringLiteral("boxesdata/"));
        QDir(m_dataFolder).removeRecursively();
        // The data folder is set before the session is made, and the logger later writes its file
        // under it.
        Settings().setDataFolder(m_dataFolder);
        UserInfo user;
        user.userId = 17;
        // Each test gets a session for user 17, made fresh at the current time.
        m_session = std::make_unique<Session>(user, QDateTime::currentDateTime());
    }

    void cleanup()
    {
        // The session goes before its folder is removed.
        m_session.reset();
        QDir(m_dataFolder).removeRecursively();
    }

    // The run's schedule: ten tasks of 2 to 6 boxes, each size twice, with the second of each pair
    // marked as a repeat; `newBoxOfJack` gives k, the new box holding Jack, for every trial.
    void gameTasks()
    {
        BoxesController controller;
        controller.startGame();
        const QList<int> boxes{2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
        const QList<QList<int>> newBoxOfJack{
            {1, 1},       {2, 1},          {1, 2, 1},       {2, 2, 1},          {2, 3, 2, 1},
            {4, 3, 2, 1}, {3, 2, 3, 2, 1}, {2, 4, 3, 1, 1}, {4, 5, 3, 2, 2, 1}, {6, 3, 4, 3, 1, 1}};
        QCOMPARE(controller.tasks().size(), 10);
        QCOMPARE(controller.practiceMode(), false);
        int trials = 0;
        for (int t = 0; t < 10; ++t) {
            const BoxesTask *task = controller.tasks().at(t);
            QCOMPARE(task->numBoxes(), boxes.at(t));
            QCOMPARE(task->parent(), &controller);
            QCOMPARE(task->trials().size(), task->numBoxes());
            for (int i = 0; i < task->trials().size(); ++i) {
                const BoxesTrial *trial = task->trials().at(i);
                const int k = newBoxOfJack.at(t).at(i);
                QCOMPARE(trial->task(), task);
                QCOMPARE(trial->parent(), task);
                QCOMPARE(trial->isRepeatTrial(), t % 2 == 1);
                QCOMPARE(trial->jackSchedule().size(), k);
                QCOMPARE(trial->jackSchedule().count(true), 1);
                QCOMPARE(trial->jackSchedule().last(), true);
                // Trial i (from 0) has numBoxes - i boxes that never held Jack.
                QVERIFY(k <= task->numBoxes() - i);
                ++trials;
            }
            // Only one box is left unused by the last trial, so Jack is always in the first new
            // box.
            QCOMPARE(task->trials().last()->jackSchedule(), QList<bool>{true});
        }
        // 2 + 2 + 3 + 3 + 4 + 4 + 5 + 5 + 6 + 6 = 40 trials.
        QCOMPARE(trials, 40);
        QCOMPARE(controller.currentTask(), controller.tasks().first());
        QCOMPARE(controller.currentTrial(), controller.tasks().first()->trials().first());
    }

    // Practice is one 3-box task: Jack in the second new box twice, then in the first new box.
    void practiceTask()
    {
        BoxesController controller;
        controller.startPractice();
        QCOMPARE(controller.practiceMode(), true);
        QCOMPARE(controller.tasks().size(), 1);
        const BoxesTask *task = controller.tasks().first();
        QCOMPARE(task->numBoxes(), 3);
        QCOMPARE(task->trials().size(), 3);
        QCOMPARE(task->trials().at(0)->jackSchedule(), (QList<bool>{false, true}));
        QCOMPARE(task->trials().at(1)->jackSchedule(), (QList<bool>{false, true}));
        QCOMPARE(task->trials().at(2)->jackSchedule(), QList<bool>{true});
        QCOMPARE(task->trials().at(0)->isRepeatTrial(), false);
    }

    // The box indices each box count uses; a count without a row in the table, such as 7, yields
    // no indices.
    void boxLocations_data()
    {
        QTest::addColumn<int>("numBoxes");
        QTest::addColumn<QVariantList>("locations");
        QTest::newRow("2") << 2 << QVariantList{2, 3};
        QTest::newRow("3") << 3 << QVariantList{5, 1, 4};
        QTest::newRow("4") << 4 << QVariantList{2, 3, 5, 6};
        QTest::newRow("5") << 5 << QVariantList{0, 4, 5, 6, 7};
        QTest::newRow("6") << 6 << QVariantList{0, 2, 3, 4, 5, 8};
        QTest::newRow("no entry") << 7 << QVariantList{};
    }

    void boxLocations()
    {
        QFETCH(int, numBoxes);
        QFETCH(QVariantList, locations);
        // A task without a parent; the trial reads its box count and box indices from it.
        BoxesTask task(numBoxes, nullptr);
        BoxesTrial *trial = makeTrial(&task, 1);
        QCOMPARE(trial->numBoxes(), numBoxes);
        QCOMPARE(trial->boxIndices(), locations);
        // Handed to QML as numbers.
        for (const QVariant &location : trial->boxIndices())
            QCOMPARE(location.userType(), int(QMetaType::Int));
    }

    // Earlier trials of the task are played first (each ends on its last move, where
    // Jack was found); then the trial under test gets its moves one by one.
    void moves_data()
    {
        // `earlierTrials` holds the moves of the task's earlier trials, `k` the new box where Jack
        // is for the trial under test, `found` what each move returns, and `record` the line the
        // logger would write.
        QTest::addColumn<int>("numBoxes");
        QTest::addColumn<QList<QList<int>>>("earlierTrials");
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QList<bool>>("found");
        QTest::addColumn<int>("within");
        QTest::addColumn<int>("between");
        QTest::addColumn<QString>("record");

        QTest::newRow("first trial of a 2-box task: the first box")
            << 2 << QList<QList<int>>{} << 1 << QList<int>{2} << QList<bool>{true} << 0 << 0
            << "2,2-,0,0,0";
        // Jack was in box 2 in the earlier trial: opening it again is one between-trial error, and
        // box 3 is the first new box.
        QTest::newRow("previous-Jack box, then the other box")
            << 2 << QList<QList<int>>{{2}} << 1 << QList<int>{2, 3} << QList<bool>{false, true} << 0
            << 1 << "2,2-3-,0,0,1";
        // Opening box 5 again is a within-trial error and does not count as a second new box, so
        // Jack turns up in box 1.
        QTest::newRow("A, A, B with k = 2")
            << 3 << QList<QList<int>>{} << 2 << QList<int>{5, 5, 1}
            << QList<bool>{false, false, true} << 1 << 0 << "3,5-5-1-,0,1,0";
        // Box 1 held Jack before, so none of its three opens counts as new: 3 between-trial
        // errors, 2 of them repeats as well; box 5 is the first new box and box 4 the second.
        QTest::newRow("repeated clicks on a previous-Jack box")
            << 3 << QList<QList<int>>{{5, 1}} << 2 << QList<int>{1, 1, 1, 5, 4}
            << QList<bool>{false, false, false, false, true} << 2 << 3 << "3,1-1-1-5-4-,0,2,3";
        // Boxes 2, 3 and 5 all held Jack earlier: four between-trial errors, the second look at 2
        // also a within-trial error, and 6 is the first new box.
        QTest::newRow("last trial ends on the first new box")
            << 4 << QList<QList<int>>{{2}, {3}, {5}} << 1 << QList<int>{2, 3, 5, 2, 6}
            << QList<bool>{false, false, false, false, true} << 1 << 4 << "4,2-3-5-2-6-,0,1,4";
        // New boxes 0, 4 and 5 count 1, 2 and 3; the repeats of 0, 4 and 0 make 3 within-trial
        // errors.
        QTest::newRow("an empty new box opened again does not advance the count")
            << 5 << QList<QList<int>>{} << 3 << QList<int>{0, 0, 4, 4, 0, 5}
            << QList<bool>{false, false, false, false, false, true} << 3 << 0
            << "5,0-0-4-4-0-5-,0,3,0";
        QTest::newRow("k = 6 of six boxes")
            << 6 << QList<QList<int>>{} << 6 << QList<int>{0, 2, 3, 4, 5, 8}
            << QList<bool>{false, false, false, false, false, true} << 0 << 0
            << "6,0-2-3-4-5-8-,0,0,0";
    }

    void moves()
    {
        QFETCH(int, numBoxes);
        QFETCH(QList<QList<int>>, earlierTrials);
        QFETCH(int, k);
        QFETCH(QList<int>, moves);
        QFETCH(QList<bool>, found);
        QFETCH(int, within);
        QFETCH(int, between);
        QFETCH(QString, record);

        // The earlier trials use k equal to their number of moves, so Jack is in each one's last
        // move and that move ends it.
        BoxesTask task(numBoxes, nullptr);
        QList<BoxesTrial *> trials;
        for (const QList<int> &earlier : earlierTrials) {
            // Jack in the last new box of the earlier trial's moves.
            trials << makeTrial(&task, earlier.size());
        }
        BoxesTrial *trial = makeTrial(&task, k);
        // The trial under test comes last, so every earlier trial is before it in the task.
        task.setTrials(trials + QList<BoxesTrial *>{trial});
        // Earlier trials are finished first, because between-trial errors look at where Jack was
        // found in them.
        for (int i = 0; i < earlierTrials.size(); ++i) {
            for (int box : earlierTrials.at(i))
                trials.at(i)->addMove(box);
            QVERIFY(trials.at(i)->isFound());
        }

        // The sequence signal fires once per move; the error signals fire only when their counts
        // change, which the loop counts by comparing before and after each move.
        QSignalSpy sequenceSpy(trial, &BoxesTrial::moveSequenceChanged);
        QSignalSpy withinSpy(trial, &BoxesTrial::withinTrialErrorsChanged);
        QSignalSpy betweenSpy(trial, &BoxesTrial::betweenTrialErrorsChanged);
        int withinChanges = 0;
        int betweenChanges = 0;
        for (int i = 0; i < moves.size(); ++i) {
            const int withinBefore = trial->withinTrialErrors();
            const int betweenBefore = trial->betweenTrialErrors();
            QCOMPARE(trial->addMove(moves.at(i)), found.at(i));
            withinChanges += trial->withinTrialErrors() != withinBefore;
            betweenChanges += trial->betweenTrialErrors() != betweenBefore;
        }
        QCOMPARE(trial->moveSequence(), moves);
        QCOMPARE(trial->withinTrialErrors(), within);
        QCOMPARE(trial->betweenTrialErrors(), between);
        QCOMPARE(sequenceSpy.count(), moves.size());
        QCOMPARE(withinSpy.count(), withinChanges);
        QCOMPARE(betweenSpy.count(), betweenChanges);
        // The timer is never started in this test, so every record holds 0 as its found time.
        QCOMPARE(BoxesLogger::recordLine(*trial), record);
    }

    // Trial one finds Jack in box 5; trial two (k = 2) opens box 5 twice: the first open is a
    // between-trial error, the second is both a between-trial and a within-trial error, and the
    // handlers record the order the signals come in.
    void errorSignalsFollowTheSequenceSignal()
    {
        BoxesTask task(3, nullptr);
        BoxesTrial *first = makeTrial(&task, 1);
        BoxesTrial *second = makeTrial(&task, 2);
        task.setTrials({first, second});
        QVERIFY(first->addMove(5));
        QStringList order;
        connect(second, &BoxesTrial::moveSequenceChanged, [&] { order << "sequence"; });
        connect(second, &BoxesTrial::betweenTrialErrorsChanged, [&] { order << "between"; });
        connect(second, &BoxesTrial::withinTrialErrorsChanged, [&] { order << "within"; });
        second->addMove(5);
        second->addMove(5);
        QCOMPARE(order, (QStringList{"sequence", "between", "sequence", "between", "within"}));
    }

    // Found time counts from `startTrialTimer` to the move that finds Jack, so after the 40 ms
    // wait it is at least 40.
    void foundTimeAndMovesAfterJack()
    {
        BoxesTask task(2, nullptr);
        BoxesTrial *trial = makeTrial(&task, 2);
        task.setTrials({trial});
        QSignalSpy foundSpy(trial, &BoxesTrial::jackFound);
        trial->startTrialTimer();
        QVERIFY(!trial->addMove(2));
        QCOMPARE(trial->foundTime(), 0);
        QTest::qWait(40);
        QVERIFY(trial->addMove(3));
        const qint64 foundTime = trial->foundTime();
        QVERIFY2(foundTime >= 40, qPrintable(QString::number(foundTime)));
        QCOMPARE(foundSpy.count(), 1);

        // A finished trial keeps what its record says: no more moves, the same time.
        QSignalSpy sequenceSpy(trial, &BoxesTrial::moveSequenceChanged);
        // The wait shows that moves after Jack do not restart or extend the clock.
        QTest::qWait(5);
        QVERIFY(!trial->addMove(3));
        QVERIFY(!trial->addMove(2));
        QCOMPARE(trial->moveSequence(), (QList<int>{2, 3}));
        QCOMPARE(trial->foundTime(), foundTime);
        QCOMPARE(sequenceSpy.count(), 0);
        QCOMPARE(foundSpy.count(), 1);
    }

    // An earlier trial with no moves yet logs the expected debug message and counts as no error.
    void betweenErrorsWithAnEmptyEarlierTrial()
    {
        BoxesTask task(3, nullptr);
        BoxesTrial *first = makeTrial(&task, 1);
        BoxesTrial *second = makeTrial(&task, 1);
        BoxesTrial *outside = makeTrial(&task, 1);
        task.setTrials({first, second});
        QTest::ignoreMessage(QtDebugMsg,
                             "ERROR sequence for previous trials should never be empty");
        QVERIFY(!task.isBetweenTrialError(5, second));
        // A trial that is not in the task has no trials before it.
        QVERIFY(!task.isBetweenTrialError(5, outside));
        QVERIFY(first->addMove(5));
        QVERIFY(task.isBetweenTrialError(5, second));
        // Box 5 held Jack in `first` itself, but no trial comes before `first`, so it is no
        // between-trial error there.
        QVERIFY(!task.isBetweenTrialError(5, first));
        QVERIFY(!task.isBetweenTrialError(5, outside));
    }

    // `nextTrial` is true while another trial follows; past the last one the index becomes -1 and
    // the trial null, with one signal, and later calls change nothing.
    void taskSteps()
    {
        BoxesTask task(2, nullptr);
        task.setTrials({makeTrial(&task, 1), makeTrial(&task, 1)});
        QSignalSpy spy(&task, &BoxesTask::currentTrialChanged);
        QCOMPARE(task.currentTrial(), task.trials().at(0));
        QVERIFY(task.nextTrial());
        QCOMPARE(task.currentTrial(), task.trials().at(1));
        QVERIFY(!task.nextTrial());
        QCOMPARE(task.currentTrialIndex(), -1);
        QCOMPARE(task.currentTrial(), nullptr);
        QCOMPARE(spy.count(), 2);
        QVERIFY(!task.nextTrial());
        QCOMPARE(spy.count(), 2);
    }

    // Stepping within a task signals only the trial; crossing to the next task signals the task
    // first, then the trial.
    void signalsWhileStepping()
    {
        BoxesController controller;
        QStringList heard;
        connect(&controller, &BoxesController::currentTaskChanged, [&] {
            heard << QStringLiteral("task %1").arg(
                controller.currentTask() ? controller.currentTask()->numBoxes() : 0);
        });
        connect(&controller, &BoxesController::currentTrialChanged, [&] {
            heard << (controller.currentTrial() ? QStringLiteral("trial") : QStringLiteral("none"));
        });
        controller.startGame();
        QCOMPARE(heard, (QStringList{"task 2", "trial"}));
        heard.clear();
        QVERIFY(controller.nextTrial());
        QCOMPARE(heard, QStringList{"trial"});
        heard.clear();
        // The first task has 2 trials, so this second step moves on to task 1, which also has 2
        // boxes.
        QVERIFY(controller.nextTrial());
        // The screen sets up the new task's badges before it hears of its trial.
        QCOMPARE(heard, (QStringList{"task 2", "trial"}));
        QCOMPARE(controller.currentTaskIndex(), 1);
        QCOMPARE(controller.currentTrial(), controller.tasks().at(1)->trials().first());
    }

    // The signal fires only when the value changes; `startPractice` leaves the mode as set, and
    // `startGame` clears it.
    void practiceModeNotifiesOnChange()
    {
        BoxesController controller;
        QSignalSpy spy(&controller, &BoxesController::practiceModeChanged);
        controller.setPracticeMode(false);
        QCOMPARE(spy.count(), 0);
        controller.setPracticeMode(true);
        controller.setPracticeMode(true);
        QCOMPARE(spy.count(), 1);
        controller.startPractice();
        QCOMPARE(spy.count(), 1);
        controller.startGame();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(controller.practiceMode(), false);
    }

    // Before any start the controller has no task; stepping does nothing and signals nothing.
    void nextTrialWithoutARun()
    {
        BoxesController controller;
        QSignalSpy spy(&controller, &BoxesController::currentTrialChanged);
        QCOMPARE(controller.currentTaskIndex(), -1);
        QVERIFY(!controller.nextTrial());
        QCOMPARE(controller.currentTrial(), nullptr);
        QCOMPARE(controller.currentTask(), nullptr);
        QCOMPARE(spy.count(), 0);
    }

    // The whole game, as the screen drives it; the file holds one line per trial in
    // play order, and Process Data makes ten task rows of it.
    void fullGame()
    {
        auto controller = startedController();
        // Made after `startGame`, so the run's first task does not count: 9 moves between the ten
        // tasks plus the final change to none make 10.
        QSignalSpy taskSpy(controller.get(), &BoxesController::currentTaskChanged);
        const QStringList expected = playRun(*controller);
        QCOMPARE(expected.size(), 40);
        QCOMPARE(controller->currentTaskIndex(), -1);
        QCOMPARE(controller->currentTask(), nullptr);
        QCOMPARE(controller->currentTrial(), nullptr);
        QCOMPARE(taskSpy.count(), 10);
        QVERIFY(!controller->nextTrial());
        controller->gameLogger()->logGameComplete(true);
        controller->gameLogger()->close();

        const QString path = controller->gameLogger()->filePath();
        const QStringList lines = DataFile::lines(path);
        QCOMPARE(lines.at(0), QStringLiteral("Game Name,boxes"));
        QCOMPARE(lines.at(9), QStringLiteral("***DATA***"));
        QCOMPARE(lines.at(10), columnLine);
        // `recordLines` skips the header, so the file holds the 40 trial lines followed by the
        // completion line.
        QCOMPARE(DataFile::recordLines(path), expected + QStringList{"Game Complete,true"});
        // The child's mistakes reach the file.
        int within = 0;
        int between = 0;
        for (const QString &line : expected) {
            // Fields 3 and 4 of a record line are the within-trial and between-trial error counts.
            within += line.section(QLatin1Char(','), 3, 3).toInt();
            between += line.section(QLatin1Char(','), 4, 4).toInt();
        }
        QVERIFY(within > 0);
        QVERIFY(between > 0);

        bool ok = false;
        const QStringList summary =
            processedSummary(path, &ok).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(ok);
        // One column row plus one row per task; field 6 of each task row holds its box count.
        QCOMPARE(summary.size(), 11);
        QCOMPARE(summary.first(), BoxesDataProcessor::columnLine());
        const QList<int> boxes{2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
        for (int t = 0; t < 10; ++t)
            QCOMPARE(summary.at(t + 1).section(QLatin1Char(','), 6, 6).toInt(), boxes.at(t));
    }

    // The researcher ends the run on the "Congratulations!" of the last trial, before
    // the screen asks for the next trial: the trial is in the file all the same, and
    // the last task keeps its summary row.
    void interruptAfterTheLastJack()
    {
        // Stops on the last trial without leaving it; its line is still there because a trial is
        // written as soon as Jack is found.
        auto controller = startedController();
        const QStringList expected = playRun(*controller, false);
        QCOMPARE(expected.size(), 40);
        controller->gameLogger()->logGameComplete(false);
        controller->gameLogger()->close();
        const QString path = controller->gameLogger()->filePath();
        QCOMPARE(DataFile::recordLines(path), expected + QStringList{"Game Complete,false"});

        bool ok = false;
        const QStringList summary =
            processedSummary(path, &ok).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(ok);
        QCOMPARE(summary.size(), 11);
        QCOMPARE(summary.last().section(QLatin1Char(','), 6, 6), QStringLiteral("6"));
    }

    // A trial is written when Jack is found, not when it is left, and only once.
    void trialWrittenOnceWhenJackIsFound()
    {
        auto controller = startedController();
        const QString path = controller->gameLogger()->filePath();
        BoxesTrial *first = controller->currentTrial();
        first->startTrialTimer();
        QVERIFY(first->addMove(3));
        const QString line = QStringLiteral("2,3-,%1,0,0").arg(first->foundTime());
        QCOMPARE(DataFile::recordLines(path), QStringList{line});
        // A stray move on the finished trial, then leaving it: nothing more is written.
        QVERIFY(!first->addMove(2));
        QVERIFY(controller->nextTrial());
        QCOMPARE(DataFile::recordLines(path), QStringList{line});

        // Interrupted right after the second Jack: both trials, each once.
        BoxesTrial *second = controller->currentTrial();
        second->startTrialTimer();
        // Box 3 held Jack in the first trial: a between-trial error; box 2 is the first new box
        // and holds Jack.
        QVERIFY(!second->addMove(3));
        QVERIFY(second->addMove(2));
        controller->gameLogger()->logGameComplete(false);
        controller->gameLogger()->close();
        QCOMPARE(DataFile::recordLines(path),
                 (QStringList{line, QStringLiteral("2,3-2-,%1,0,1").arg(second->foundTime()),
                              "Game Complete,false"}));
    }

    // A trial left before Jack was found (not something the screen does) is still
    // written when it is left, as before.
    void trialLeftUnfinishedIsWrittenByNextTrial()
    {
        auto controller = startedController();
        const QString path = controller->gameLogger()->filePath();
        controller->currentTrial()->startTrialTimer();
        QVERIFY(controller->nextTrial());
        QCOMPARE(DataFile::recordLines(path), QStringList{"2,,0,0,0"});
    }

    void practiceWritesNothing()
    {
        auto controller = std::make_unique<BoxesController>();
        controller->gameLogger()->initialize(m_session.get());
        controller->gameLogger()->writeHeader();
        const QString path = controller->gameLogger()->filePath();
        // Compared byte for byte, so even a blank line written during practice would fail the
        // test.
        const QByteArray before = DataFile::bytes(path);
        controller->setPracticeMode(true);
        controller->startPractice();
        QCOMPARE(playRun(*controller).size(), 3);
        QCOMPARE(controller->currentTrial(), nullptr);
        QCOMPARE(DataFile::bytes(path), before);
        QVERIFY(DataFile::recordLines(path).isEmpty());
    }

    // `startGame` after part of a practice starts a new run at its first 2-box task with untouched
    // trials, signalling the task and the trial once each.
    void freshGameAfterAnInterruptedPractice()
    {
        BoxesController controller;
        controller.setPracticeMode(true);
        controller.startPractice();
        BoxesTrial *trial = controller.currentTrial();
        QVERIFY(!trial->addMove(5));
        QVERIFY(trial->addMove(1));
        QVERIFY(controller.nextTrial());
        QCOMPARE(controller.currentTaskIndex(), 0);

        QSignalSpy taskSpy(&controller, &BoxesController::currentTaskChanged);
        QSignalSpy trialSpy(&controller, &BoxesController::currentTrialChanged);
        controller.setPracticeMode(false);
        controller.startGame();
        QCOMPARE(taskSpy.count(), 1);
        QCOMPARE(trialSpy.count(), 1);
        QCOMPARE(controller.practiceMode(), false);
        QCOMPARE(controller.currentTaskIndex(), 0);
        QCOMPARE(controller.currentTask()->numBoxes(), 2);
        QCOMPARE(controller.currentTrial(), controller.tasks().first()->trials().first());
        QVERIFY(controller.currentTrial()->moveSequence().isEmpty());

        // And a second start of the game, from its first task, begins again too.
        QVERIFY(controller.currentTrial()->addMove(2));
        controller.startGame();
        QCOMPARE(taskSpy.count(), 2);
        QVERIFY(controller.currentTrial()->moveSequence().isEmpty());
    }

    void publishedAndRegisteredForQml()
    {
        QQmlEngine engine;
        // The controller made next is the one the scene reaches through the root context, under
        // the name the registry test checks.
        setRootContext(engine.rootContext());
        // Published as the registry test checks; the scene reaches it by that name.
        auto *controller = new BoxesController;

        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick 2.1\nimport Boxes 1.0\n"
            "Item { property BoxesTask task: BoxesTask {}\n"
            "       property BoxesTrial trial: BoxesTrial {}\n"
            "       property int boxes: boxesController.currentTask.numBoxes\n"
            "       property var locations: boxesController.currentTrial.boxIndicies }",
            QUrl());
        // Started before the component is created, so the bindings find a current task and trial.
        controller->startGame();
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QCOMPARE(item->property("boxes").toInt(), 2);
        QCOMPARE(item->property("locations").toList(), (QVariantList{2, 3}));
        auto *trial = item->property("trial").value<BoxesTrial *>();
        QVERIFY(trial);
        // A trial made in QML without a task has no boxes and no box indices.
        QCOMPARE(trial->numBoxes(), 0);
        QVERIFY(trial->boxIndices().isEmpty());
        QCOMPARE(item->property("task").value<BoxesTask *>()->numBoxes(), 0);

        // The item goes first, so no binding outlives the controller; then the root context is
        // cleared.
        item.reset();
        delete controller;
        setRootContext(nullptr);
    }
};

ZUVUZIZOV_TEST_MAIN(TestBoxesBackend)
#include "tst_boxesbackend.moc"
