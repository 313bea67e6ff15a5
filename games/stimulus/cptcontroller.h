#pragma once

#include "shell/screencontroller.h"

#include <QList>

class CPTGameLogger;

// Farm Animals: hands the screen its stimulus sequences and owns the game's logger.
class CPTController : public ScreenController
{
    Q_OBJECT

public:
    explicit CPTController(QObject *parent = nullptr);
    ~CPTController() override;

    Q_INVOKABLE QList<int> getPracticeSequence() const;
    Q_INVOKABLE QList<int> getGameSequence() const;

    CPTGameLogger *gameLogger() const;

    static const QList<int> &gameTargetPositions();
    static const QList<int> &practiceTargetPositions();
    static const QList<int> &nonTargetValues();
    static constexpr int gameLength = 200;
    static constexpr int practiceLength = 20;
};
