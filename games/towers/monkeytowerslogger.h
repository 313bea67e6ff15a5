#pragma once

#include "games/towers/towerlogger.h"

// Monkey Towers' data file: tower records without a first-move time.
class MonkeyTowersLogger : public TowerLogger
{
    Q_OBJECT

public:
    explicit MonkeyTowersLogger(const QString &gameName, QObject *parent = nullptr)
        : TowerLogger(gameName, Layout::WithoutFirstMoveTime, parent)
    {
    }
};
