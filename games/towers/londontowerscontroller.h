#pragma once

#include "games/towers/lttrial.h"
#include "games/towers/towercontroller.h"

#include <QQmlListProperty>

class LondonTowersLogger;

// Sleepy Squirrels: fourteen puzzles, two per level of one to seven moves, and six
// practice puzzles, on the shared tower trial flow.
class LondonTowersController : public TowerController
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<LTTrial> trials READ trials NOTIFY trialsChanged)
    Q_PROPERTY(LTTrial *currentTrial READ currentTrial NOTIFY currentTrialChanged)

public:
    explicit LondonTowersController(QObject *parent = nullptr);

    QQmlListProperty<LTTrial> trials();
    LTTrial *currentTrial() const;
    LondonTowersLogger *gameLogger() const;

    static constexpr int gameLength = 14;
    static constexpr int practiceLength = 6;

protected:
    QList<TowerTrial *> makeGameTrials(QObject *parent) const override;
    QList<TowerTrial *> makePracticeTrials(QObject *parent) const override;
};
