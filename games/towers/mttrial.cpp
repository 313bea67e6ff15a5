/*
 * Builds a Monkey Towers puzzle from three size lists. Each starting monkey becomes a Monkey
 * object owned by the trial, for the screen. Its size value also goes into the base trial's
 * placement, and only that placement is moved and judged.
 */
#include "games/towers/mttrial.h"

MTTrial::MTTrial(QObject *parent) : TowerTrial(0, 0, 0, true, parent) {}

MTTrial::MTTrial(int trialNumber, int targetMoves, int maxMoves, const Sizes &tree1,
                 const Sizes &tree2, const Sizes &tree3, QObject *parent)
    : TowerTrial(trialNumber, targetMoves, maxMoves, true, parent)
{
    const Sizes *trees[] = {&tree1, &tree2, &tree3};
    Placement placement;
    for (int t = 0; t < treeCount; ++t) {
        for (Monkey::MonkeySize size : *trees[t]) {
            m_start[t].append(new Monkey(size, this));
            placement[t].append(size);
            // Counts the monkeys on all three trees, e.g. 3 for {S}, {}, {L, M}; isGoal compares
            // the banana tree's count with this total.
            ++m_numMonkeys;
        }
    }
    setStartPlacement(placement);
}

QQmlListProperty<Monkey> MTTrial::tree1Monkeys()
{
    return QQmlListProperty<Monkey>(this, &m_start[0]);
}

QQmlListProperty<Monkey> MTTrial::tree2Monkeys()
{
    return QQmlListProperty<Monkey>(this, &m_start[1]);
}

QQmlListProperty<Monkey> MTTrial::tree3Monkeys()
{
    return QQmlListProperty<Monkey>(this, &m_start[2]);
}

const QList<Monkey *> &MTTrial::startMonkeys(int treeNumber) const
{
    // Out-of-range numbers are clamped: 0 gives tree 1, 5 gives tree 3.
    return m_start[qBound(1, treeNumber, treeCount) - 1];
}

void MTTrial::setMonkeysCelebrating()
{
    for (const QList<Monkey *> &tree : m_start) {
        for (Monkey *monkey : tree)
            monkey->setStatus(Monkey::OnTreeCelebrating);
    }
}

// Sizes compare as their enum values: a medium (1) may go on a large (2), but a large never goes
// on a medium.
bool MTTrial::accepts(int, const QVector<int> &pieces, int piece) const
{
    // Only onto a larger monkey; two of the same size never share a tree.
    return pieces.isEmpty() || pieces.last() > piece;
}

bool MTTrial::isGoal(const Placement &placement) const
{
    const int onBananaTree = placement[treeCount - 1].size();
    return onBananaTree == m_numMonkeys || onBananaTree == 3;
}
