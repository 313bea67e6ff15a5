#include "games/stimulus/stroopcontroller.h"

StroopController::StroopController(QObject *parent)
    : GameController(QStringLiteral("stroopController"), QStringLiteral("stroop"), parent)
{
}

QList<int> StroopController::getGameSequence() const
{
    return {1, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1};
}

QList<int> StroopController::getPracticeSequence() const
{
    return {1, 0, 0, 1, 0, 1};
}
