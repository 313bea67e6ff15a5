#pragma once

#include "games/towers/squirrel.h"
#include "games/towers/towertrial.h"

#include <QList>
#include <QQmlListProperty>

// One Sleepy Squirrels puzzle (Tower of London): three squirrels on trees holding at
// most 1, 2 and 3, to be rearranged into the goal picture. The trial owns the squirrels
// of its start and goal placements.
class LTTrial : public TowerTrial
{
    Q_OBJECT
    Q_PROPERTY(int numSquirrels READ numSquirrels NOTIFY numMonkeysChanged)
    Q_PROPERTY(QQmlListProperty<Squirrel> tree1Squirrels READ tree1Squirrels CONSTANT)
    Q_PROPERTY(QQmlListProperty<Squirrel> tree2Squirrels READ tree2Squirrels CONSTANT)
    Q_PROPERTY(QQmlListProperty<Squirrel> tree3Squirrels READ tree3Squirrels CONSTANT)
    Q_PROPERTY(QQmlListProperty<Squirrel> tree1Goal READ tree1Goal CONSTANT)
    Q_PROPERTY(QQmlListProperty<Squirrel> tree2Goal READ tree2Goal CONSTANT)
    Q_PROPERTY(QQmlListProperty<Squirrel> tree3Goal READ tree3Goal CONSTANT)

public:
    using Colors = QList<Squirrel::SquirrelColor>;

    explicit LTTrial(QObject *parent = nullptr);
    // Colour lists bottom first; the goal starts as the default one (all three on tree
    // 3: blue, yellow, red).
    LTTrial(int trialNumber, int targetMoves, int maxMoves, const Colors &tree1,
            const Colors &tree2, const Colors &tree3, QObject *parent);

    // Replaces the goal squirrels.
    void setGoal(const Colors &tree1, const Colors &tree2, const Colors &tree3);

    int numSquirrels() const { return m_numSquirrels; }
    QQmlListProperty<Squirrel> tree1Squirrels();
    QQmlListProperty<Squirrel> tree2Squirrels();
    QQmlListProperty<Squirrel> tree3Squirrels();
    QQmlListProperty<Squirrel> tree1Goal();
    QQmlListProperty<Squirrel> tree2Goal();
    QQmlListProperty<Squirrel> tree3Goal();

    const QList<Squirrel *> &startSquirrels(int treeNumber) const;
    const QList<Squirrel *> &goalSquirrels(int treeNumber) const;
    // How many squirrels tree `treeNumber` (1 to 3) holds at most.
    static int capacity(int treeNumber) { return treeNumber; }

protected:
    bool accepts(int treeNumber, const QVector<int> &pieces, int piece) const override;
    bool isGoal(const Placement &placement) const override;

private:
    QList<Squirrel *> m_start[treeCount];
    QList<Squirrel *> m_goal[treeCount];
    Placement m_goalPlacement;
    int m_numSquirrels = 0;
};
