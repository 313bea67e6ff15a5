#pragma once

#include "games/towers/towerlogger.h"

// Sleepy Squirrels' data file: tower records with the first-move time.
class LondonTowersLogger : public TowerLogger
{
    Q_OBJECT

public:
    explicit LondonTowersLogger(const QString &gameName, QObject *parent = nullptr)
        : TowerLogger(gameName, Layout::WithFirstMoveTime, parent)
    {
    }
};
