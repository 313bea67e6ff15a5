#pragma once

#include "logging/gamelogger.h"

class BoxesTrial;

// Jack in the Box data file: one line per trial in which Jack was found. The game has
// no stimulus, response or section events.
class BoxesLogger : public GameLogger
{
    Q_OBJECT

public:
    explicit BoxesLogger(const QString &gameName, QObject *parent = nullptr);

    void logTrial(const BoxesTrial &trial);

    // "NumBoxes,Sequence,FoundTime,WithinConditionErrors,BetweenConditionErrors", e.g.
    // 3,5-1-,2500,0,0 for boxes 5 then 1 opened.
    static QString recordLine(const BoxesTrial &trial);

protected:
    QString columnLine() const override;
};
