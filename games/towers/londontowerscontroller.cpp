/*
 * Builds Sleepy Squirrels' fourteen game puzzles and six practice puzzles from fixed tables and
 * hands them to the shared tower controller, together with a London towers logger. Each Puzzle row
 * gives the minimum number of moves, the bottom-first colours on each of the three trees, and an
 * optional goal. makeTrial turns one row into an LTTrial with its move limits, and makeTrials
 * keeps the order of the rows. The trials take the parent that the base controller passes in.
 */
#include "games/towers/londontowerscontroller.h"

#include "games/towers/londontowerslogger.h"
#include "games/towers/towersqmltypes.h"

namespace {

// One-letter aliases keep the puzzle tables below readable.
constexpr auto R = Squirrel::RedSquirrel;
constexpr auto Y = Squirrel::YellowSquirrel;
constexpr auto B = Squirrel::BlueSquirrel;

struct Puzzle
{
    int trialNumber;
    LTTrial::Colors tree1, tree2, tree3;
    // Empty for the default goal (all three on tree 3: blue, yellow, red).
    QList<LTTrial::Colors> goal;
};

// Each level's two puzzles take `trialNumber` moves at least (puzzle 14 can be done in
// six, but the child is asked for seven like its twin); the attempt fails after six
// more.
LTTrial *makeTrial(const Puzzle &puzzle, QObject *parent)
{
    const int target = puzzle.trialNumber;
    // For example, a level-3 puzzle gets a target of 3 moves and a limit of 9.
    auto *trial = new LTTrial(puzzle.trialNumber, target, target + 6, puzzle.tree1, puzzle.tree2,
                              puzzle.tree3, parent);
    // A non-empty goal must hold three lists, one per tree, because indices 0 to 2 are read.
    if (!puzzle.goal.isEmpty())
        trial->setGoal(puzzle.goal.at(0), puzzle.goal.at(1), puzzle.goal.at(2));
    return trial;
}

QList<TowerTrial *> makeTrials(const QList<Puzzle> &puzzles, QObject *parent)
{
    QList<TowerTrial *> trials;
    for (const Puzzle &puzzle : puzzles)
        trials.append(makeTrial(puzzle, parent));
    return trials;
}

} // namespace

LondonTowersController::LondonTowersController(QObject *parent)
    : TowerController(QStringLiteral("londonTowersController"),
                      new LondonTowersLogger(QStringLiteral("londontowers")), parent)
{
    registerLondonTowersQmlTypes();
}

QQmlListProperty<LTTrial> LondonTowersController::trials()
{
    return trialList<LTTrial>();
}

LTTrial *LondonTowersController::currentTrial() const
{
    return static_cast<LTTrial *>(currentTowerTrial());
}

LondonTowersLogger *LondonTowersController::gameLogger() const
{
    return static_cast<LondonTowersLogger *>(towerLogger());
}

QList<TowerTrial *> LondonTowersController::makeGameTrials(QObject *parent) const
{
    static const QList<Puzzle> puzzles{
        {1, {R}, {}, {B, Y}, {}},
        {1, {}, {R}, {B, Y}, {}},
        {2, {R}, {Y}, {B}, {}},
        {2, {Y}, {R}, {B}, {}},
        {3, {R}, {Y, B}, {}, {}},
        {3, {}, {Y, R}, {B}, {}},
        {4, {B}, {R}, {Y}, {{R}, {B, Y}, {}}},
        {4, {B}, {R}, {Y}, {}},
        {5, {B}, {R}, {Y}, {{}, {B, Y}, {R}}},
        {5, {B}, {Y}, {R}, {}},
        {6, {R}, {}, {Y, B}, {}},
        {6, {Y}, {}, {R, B}, {{}, {R}, {Y, B}}},
        {7, {R}, {B}, {Y}, {}},
        {7, {Y}, {}, {R, B}, {}},
    };
    return makeTrials(puzzles, parent);
}

QList<TowerTrial *> LondonTowersController::makePracticeTrials(QObject *parent) const
{
    // Each practice row counts as a seven-move puzzle, so each one allows 13 moves, whatever its
    // actual solution length.
    static const QList<Puzzle> puzzles{
        {7, {R}, {Y}, {B}, {}},   {7, {}, {Y, R}, {B}, {}}, {7, {Y}, {R}, {B}, {}},
        {7, {Y}, {R, B}, {}, {}}, {7, {B}, {Y}, {R}, {}},   {7, {R}, {B}, {Y}, {}},
    };
    return makeTrials(puzzles, parent);
}
