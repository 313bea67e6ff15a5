#pragma once

#include "games/towers/towertrial.h"
#include "loggerscript.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Playing the tower games' puzzles from the tests, by rules the tests write out on their
// own rather than the trial's, so that a wrong rule in a game shows as a failed move.
namespace TowerPlay {

using Placement = TowerTrial::Placement;
using Move = QPair<int, int>; // from tree, to tree (1 to 3)
// Whether the top piece of tree `from` may go onto tree `to` (0 to 2) in `here`.
using Rule = std::function<bool(const Placement &here, int from, int to)>;
using Goal = std::function<bool(const Placement &here)>;

// A shortest list of moves from `start` to a placement that `goal` accepts, by
// breadth-first search; empty when there is none.
QList<Move> shortestSolution(const Placement &start, const Goal &goal, const Rule &allowed);

// Makes the moves through the trial's own rules; each must be taken, and the trial then
// ends solved.
void solveWith(TowerTrial *trial, const QList<Move> &moves);

// Uses up the trial's moves without solving it: the top piece of the first tree that has
// one goes back onto its own tree, which counts and changes nothing.
void fail(TowerTrial *trial);

// Plays the trial after starting its clock: 'S' solves it with `solution`, 'F' fails it.
void play(TowerTrial *trial, QChar outcome, const QList<Move> &solution);

QStringList fields(const QString &line);

// A controller whose logger has opened a data file in the fixture's session, as the
// shell's startGame does.
template<typename Controller>
std::unique_ptr<Controller> startedController(const LoggerSession &fixture)
{
    auto controller = std::make_unique<Controller>();
    controller->logger()->initialize(fixture.session());
    controller->logger()->writeHeader();
    controller->startGame();
    return controller;
}

// The shell's stopGame and interruptGame.
template<typename Controller> void shellCloses(Controller &controller, bool completed)
{
    controller.logger()->logGameComplete(completed);
    controller.logger()->close();
}

} // namespace TowerPlay
