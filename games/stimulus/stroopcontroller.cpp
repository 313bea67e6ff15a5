/*
 * Gives the Boys and Girls screen its fixed sequences, twenty game items and six practice items,
 * and keeps the logger's keys in step with the settings and the language.
 */
#include "games/stimulus/stroopcontroller.h"

#include "shell/session/interfacelanguage.h"
#include "shell/session/settings.h"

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

void StroopController::refreshKeys()
{
    const StroopKeys keys =
        StroopKeys::inForce(Settings().stroopKeys(), InterfaceLanguage::current());
    // Keys that have not changed return early, so keysChanged fires only on a real change.
    if (keys == gameLogger()->keys())
        return;
    gameLogger()->setKeys(keys);
    emit keysChanged();
}
