#pragma once

#include "games/stimulus/stroopgamelogger.h"
#include "shell/screencontroller.h"

#include <QList>

// Boys and Girls: hands the screen its fixed sequences (0 the boy, 1 the girl) and owns
// the game's logger.
class StroopController : public GameController<StroopGameLogger>
{
    Q_OBJECT

public:
    explicit StroopController(QObject *parent = nullptr);

    Q_INVOKABLE QList<int> getGameSequence() const;
    Q_INVOKABLE QList<int> getPracticeSequence() const;
};
