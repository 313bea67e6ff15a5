/*
 * Finds solutions by breadth-first search over placements under rules the tests write out, and
 * plays a TowerTrial to a solved or failed end through QtTest checks. A failing QVERIFY returns
 * only from the helper it sits in, so callers that go on have to check QTest::currentTestFailed.
 */
#include "towerplay.h"

#include <QHash>
#include <QQueue>
#include <QtTest>

namespace TowerPlay {

namespace {

// A text key for the visited table, with trees split by '|' and pieces by spaces: {{0},{},{2,1}}
// gives "0||2 1".
QString key(const Placement &placement)
{
    QStringList parts;
    for (const QVector<int> &tree : placement) {
        QStringList pieces;
        for (int piece : tree)
            pieces << QString::number(piece);
        parts << pieces.join(QLatin1Char(' '));
    }
    return parts.join(QLatin1Char('|'));
}

} // namespace

QList<Move> shortestSolution(const Placement &start, const Goal &goal, const Rule &allowed)
{
    // paths maps each placement already reached to the moves that reach it. Being in the table
    // marks it visited, so each placement is queued once and keeps its first path, which is one of
    // the shortest.
    QHash<QString, QList<Move>> paths{{key(start), {}}};
    QQueue<Placement> queue;
    queue.enqueue(start);
    while (!queue.isEmpty()) {
        const Placement here = queue.dequeue();
        const QList<Move> path = paths.value(key(here));
        // The goal is tested on dequeue, so a start that already meets it gives an empty list.
        if (goal(here))
            return path;
        for (int from = 0; from < TowerTrial::treeCount; ++from) {
            if (here[from].isEmpty())
                continue;
            for (int to = 0; to < TowerTrial::treeCount; ++to) {
                if (to == from || !allowed(here, from, to))
                    continue;
                Placement next = here;
                // The last element is the top piece, and it goes onto the top of tree `to`.
                next[to].append(next[from].takeLast());
                if (paths.contains(key(next)))
                    continue;
                // Moves are stored 1-based, to match tryMove.
                paths.insert(key(next), path + QList<Move>{{from + 1, to + 1}});
                queue.enqueue(next);
            }
        }
    }
    // The queue ran dry, so no placement the rule allows meets the goal.
    return {};
}

void solveWith(TowerTrial *trial, const QList<Move> &moves)
{
    // An empty solution fails here, which catches a puzzle the search could not solve.
    QVERIFY(!moves.isEmpty());
    for (const Move &move : moves)
        QVERIFY(trial->tryMove(move.first, move.second));
    QVERIFY(trial->hasEnded());
    QVERIFY(!trial->failedTask());
}

void fail(TowerTrial *trial)
{
    int tree = 1;
    // The first tree, counting from 1, that has a piece.
    while (trial->pieces(tree).isEmpty())
        ++tree;
    while (trial->isRunning())
        QVERIFY(trial->tryMove(tree, tree));
    QCOMPARE(trial->moves(), trial->maxMoves());
    QVERIFY(trial->hasEnded());
    QVERIFY(trial->failedTask());
}

void play(TowerTrial *trial, QChar outcome, const QList<Move> &solution)
{
    QVERIFY(trial);
    trial->startTrialTimer();
    // Any outcome other than 'S' fails the trial.
    if (outcome == QLatin1Char('S'))
        solveWith(trial, solution);
    else
        fail(trial);
}

QStringList fields(const QString &line)
{
    return line.split(QLatin1Char(','));
}

} // namespace TowerPlay
