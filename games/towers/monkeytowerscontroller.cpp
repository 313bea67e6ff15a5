#include "games/towers/monkeytowerscontroller.h"

#include "games/towers/monkeytowerslogger.h"
#include "games/towers/towersqmltypes.h"

#include <QDebug>

namespace {

constexpr auto S = Monkey::SmallMonkey;
constexpr auto M = Monkey::MediumMonkey;
constexpr auto L = Monkey::LargeMonkey;

struct Puzzle
{
    int trialNumber;
    MTTrial::Sizes tree1, tree2, tree3;
};

// Each level's two puzzles take `trialNumber` moves at least; the attempt fails after
// six more.
QList<TowerTrial *> makeTrials(const QList<Puzzle> &puzzles, QObject *parent)
{
    QList<TowerTrial *> trials;
    for (const Puzzle &puzzle : puzzles) {
        const int target = puzzle.trialNumber;
        trials.append(new MTTrial(puzzle.trialNumber, target, target + 6, puzzle.tree1,
                                  puzzle.tree2, puzzle.tree3, parent));
    }
    return trials;
}

} // namespace

MonkeyTowersController::MonkeyTowersController(QObject *parent)
    : TowerController(QStringLiteral("monkeyTowersController"),
                      new MonkeyTowersLogger(QStringLiteral("monkeytowers")), parent)
{
    registerMonkeyTowersQmlTypes();
}

bool MonkeyTowersController::nextTrial(bool skipped)
{
    // A run that has stopped stays stopped: a late skip (the researcher double-clicking
    // during the closing dialog) must not end the game a second time.
    TowerTrial *current = currentTowerTrial();
    if (!current || hasStopped())
        return false;
    if (!practiceMode()) {
        if (skipped) {
            // The attempt ends as it stands before the screen hears of the skip: its time
            // stops once (a puzzle never started keeps 0) and its outcome is final.
            qDebug() << "MonkeyTowersController: puzzle skipped by the researcher";
            current->endAttempt();
            emit trialSkipped();
            if (current != currentTowerTrial())
                return false;
        }
        writeRecord(current);
    }
    if (shouldEndGame()) {
        setCurrentIndex(-1);
        return false;
    }
    setCurrentIndex(currentIndex() + 1);
    return true;
}

void MonkeyTowersController::attemptFinished(TowerTrial *trial)
{
    static_cast<MTTrial *>(trial)->setMonkeysCelebrating();
}

bool MonkeyTowersController::advance()
{
    return nextTrial(false);
}

QQmlListProperty<MTTrial> MonkeyTowersController::trials()
{
    return trialList<MTTrial>();
}

MTTrial *MonkeyTowersController::currentTrial() const
{
    return static_cast<MTTrial *>(currentTowerTrial());
}

MonkeyTowersLogger *MonkeyTowersController::gameLogger() const
{
    return static_cast<MonkeyTowersLogger *>(towerLogger());
}

QList<TowerTrial *> MonkeyTowersController::makeGameTrials(QObject *parent) const
{
    static const QList<Puzzle> puzzles{
        {1, {S}, {}, {L, M}},   {1, {}, {S}, {L, M}}, {2, {S}, {M}, {L}},   {2, {M}, {S}, {L}},
        {3, {M, S}, {}, {L}},   {3, {}, {M, S}, {L}}, {4, {M, S}, {L}, {}}, {4, {L}, {M, S}, {}},
        {5, {L, S}, {M}, {}},   {5, {L}, {M}, {S}},   {6, {}, {L, S}, {M}}, {6, {L, S}, {}, {M}},
        {7, {L, M, S}, {}, {}}, {7, {L}, {S}, {M}},
    };
    return makeTrials(puzzles, parent);
}

QList<TowerTrial *> MonkeyTowersController::makePracticeTrials(QObject *parent) const
{
    QList<Puzzle> puzzles;
    for (int i = 0; i < practiceLength; ++i)
        puzzles.append({7, {L, M, S}, {}, {}});
    return makeTrials(puzzles, parent);
}
