#pragma once

#include "games/towers/monkey.h"
#include "games/towers/towertrial.h"

#include <QList>
#include <QQmlListProperty>

// One Monkey Towers puzzle (Towers of Hanoi): monkeys of three sizes on three trees,
// all to be brought onto tree 3, the banana tree, never a monkey on a smaller one.
// Until its attempt ends solved a trial counts as failed, so a puzzle that is skipped,
// interrupted or never reached is written as not solved.
class MTTrial : public TowerTrial
{
    Q_OBJECT
    Q_PROPERTY(int numMonkeys READ numMonkeys NOTIFY numMonkeysChanged)
    Q_PROPERTY(QQmlListProperty<Monkey> tree1Monkeys READ tree1Monkeys CONSTANT)
    Q_PROPERTY(QQmlListProperty<Monkey> tree2Monkeys READ tree2Monkeys CONSTANT)
    Q_PROPERTY(QQmlListProperty<Monkey> tree3Monkeys READ tree3Monkeys CONSTANT)

public:
    using Sizes = QList<Monkey::MonkeySize>;

    explicit MTTrial(QObject *parent = nullptr);
    // Size lists bottom first.
    MTTrial(int trialNumber, int targetMoves, int maxMoves, const Sizes &tree1, const Sizes &tree2,
            const Sizes &tree3, QObject *parent);

    int numMonkeys() const { return m_numMonkeys; }
    QQmlListProperty<Monkey> tree1Monkeys();
    QQmlListProperty<Monkey> tree2Monkeys();
    QQmlListProperty<Monkey> tree3Monkeys();
    const QList<Monkey *> &startMonkeys(int treeNumber) const;

    // Every monkey of the puzzle cheers, whatever the outcome: the end of a puzzle is
    // a small party for the child either way.
    Q_INVOKABLE void setMonkeysCelebrating();

protected:
    bool accepts(int treeNumber, const QVector<int> &pieces, int piece) const override;
    bool isGoal(const Placement &placement) const override;

private:
    QList<Monkey *> m_start[treeCount];
    int m_numMonkeys = 0;
};
