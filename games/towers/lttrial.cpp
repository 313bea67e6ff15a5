/*
 * Builds a Tower of London trial from bottom-first colour lists. Each colour becomes a Squirrel
 * object for QML, and the colours also go into a Placement that the base class works on. The goal
 * is kept in both forms, and isGoal compares only the colour placements. A tree accepts a move
 * while it holds fewer pieces than its own number.
 */
#include "games/towers/lttrial.h"

// This trial has no squirrels and an empty goal.
LTTrial::LTTrial(QObject *parent) : TowerTrial(0, 0, 0, false, parent) {}

LTTrial::LTTrial(int trialNumber, int targetMoves, int maxMoves, const Colors &tree1,
                 const Colors &tree2, const Colors &tree3, QObject *parent)
    : TowerTrial(trialNumber, targetMoves, maxMoves, false, parent)
{
    const Colors *trees[] = {&tree1, &tree2, &tree3};
    Placement placement;
    for (int t = 0; t < treeCount; ++t) {
        for (Squirrel::SquirrelColor color : *trees[t]) {
            m_start[t].append(new Squirrel(color, this));
            placement[t].append(color);
            ++m_numSquirrels;
        }
    }
    setStartPlacement(placement);
    // Each trial begins with the default goal; makeTrial replaces it through setGoal when a puzzle
    // gives its own.
    setGoal({}, {}, {Squirrel::BlueSquirrel, Squirrel::YellowSquirrel, Squirrel::RedSquirrel});
}

void LTTrial::setGoal(const Colors &tree1, const Colors &tree2, const Colors &tree3)
{
    const Colors *trees[] = {&tree1, &tree2, &tree3};
    for (int t = 0; t < treeCount; ++t) {
        // The old goal squirrels are deleted before the lists are cleared, so repeated setGoal
        // calls do not leave earlier squirrels alive as children.
        qDeleteAll(m_goal[t]);
        m_goal[t].clear();
        m_goalPlacement[t].clear();
        for (Squirrel::SquirrelColor color : *trees[t]) {
            m_goal[t].append(new Squirrel(color, this));
            m_goalPlacement[t].append(color);
        }
    }
}

namespace {
QQmlListProperty<Squirrel> listProperty(QObject *owner, QList<Squirrel *> &list)
{
    return QQmlListProperty<Squirrel>(owner, &list);
}
} // namespace

QQmlListProperty<Squirrel> LTTrial::tree1Squirrels()
{
    return listProperty(this, m_start[0]);
}
QQmlListProperty<Squirrel> LTTrial::tree2Squirrels()
{
    return listProperty(this, m_start[1]);
}
QQmlListProperty<Squirrel> LTTrial::tree3Squirrels()
{
    return listProperty(this, m_start[2]);
}
QQmlListProperty<Squirrel> LTTrial::tree1Goal()
{
    return listProperty(this, m_goal[0]);
}
QQmlListProperty<Squirrel> LTTrial::tree2Goal()
{
    return listProperty(this, m_goal[1]);
}
QQmlListProperty<Squirrel> LTTrial::tree3Goal()
{
    return listProperty(this, m_goal[2]);
}

const QList<Squirrel *> &LTTrial::startSquirrels(int treeNumber) const
{
    // Tree numbers outside 1 to 3 are clamped, so 0 reads tree 1 and 5 reads tree 3.
    return m_start[qBound(1, treeNumber, treeCount) - 1];
}

const QList<Squirrel *> &LTTrial::goalSquirrels(int treeNumber) const
{
    return m_goal[qBound(1, treeNumber, treeCount) - 1];
}

bool LTTrial::accepts(int treeNumber, const QVector<int> &pieces, int) const
{
    // Tree 2 holding one squirrel accepts a move (1 < 2), and holding two refuses it; the piece
    // itself is ignored.
    return pieces.size() < capacity(treeNumber);
}

bool LTTrial::isGoal(const Placement &placement) const
{
    return placement == m_goalPlacement;
}
