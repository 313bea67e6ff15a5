#pragma once

#include "games/stimulus/cptgamelogger.h"
#include "shell/screencontroller.h"

#include <QList>

// Farm Animals: hands the screen its stimulus sequences and owns the game's logger.
class CPTController : public GameController<CPTGameLogger>
{
    Q_OBJECT

public:
    explicit CPTController(QObject *parent = nullptr);

    Q_INVOKABLE QList<int> getPracticeSequence() const;
    Q_INVOKABLE QList<int> getGameSequence() const;

    static const QList<int> &gameTargetPositions();
    static const QList<int> &practiceTargetPositions();
    static const QList<int> &nonTargetValues();
    static constexpr int gameLength = 200;
    static constexpr int practiceLength = 20;
};
