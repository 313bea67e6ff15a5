#pragma once

#include "games/towers/mttrial.h"
#include "games/towers/towercontroller.h"

#include <QQmlListProperty>

class MonkeyTowersLogger;

// Monkey Towers: fourteen puzzles, two per level of one to seven moves, and ten
// practice runs of the three-monkey tower, on the shared tower trial flow. The
// researcher may skip a puzzle at any moment of a scored run.
class MonkeyTowersController : public TowerController
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<MTTrial> trials READ trials NOTIFY trialsChanged)
    Q_PROPERTY(MTTrial *currentTrial READ currentTrial NOTIFY currentTrialChanged)

public:
    explicit MonkeyTowersController(QObject *parent = nullptr);

    // Leaves the current puzzle for the next one; false (and no current puzzle) when
    // the game is over: past the last puzzle, or both puzzles of a level failed. With
    // `skipped` (the researcher's skip) the puzzle's attempt ends first, as it stands,
    // and trialSkipped tells the screen. Nothing happens in a run that has stopped or
    // has no current puzzle.
    Q_INVOKABLE bool nextTrial(bool skipped = false);

    QQmlListProperty<MTTrial> trials();
    MTTrial *currentTrial() const;
    MonkeyTowersLogger *gameLogger() const;

    static constexpr int gameLength = 14;
    static constexpr int practiceLength = 10;

signals:
    // The current puzzle's attempt was ended by a skip; it is still current.
    void trialSkipped();

protected:
    QList<TowerTrial *> makeGameTrials(QObject *parent) const override;
    QList<TowerTrial *> makePracticeTrials(QObject *parent) const override;
    // Every attempt ends with the monkeys cheering, solved or not.
    void attemptFinished(TowerTrial *trial) override;
    bool advance() override;
};
