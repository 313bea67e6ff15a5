#pragma once

#include "logging/gamelogger.h"

class TowerTrial;

// The data file of a tower game: one record line per puzzle,
// TrialNumber,TargetMoves,MaxMoves,Moves,Errors,[FirstMoveTime,]Time,Solved
// Sleepy Squirrels writes the first-move time, Monkey Towers does not. Records come
// from the controller; the shell's event hooks write nothing.
class TowerLogger : public GameLogger
{
    Q_OBJECT

public:
    enum class Layout { WithFirstMoveTime, WithoutFirstMoveTime };

    // Writes the trial's record line (nothing while no file is open).
    void logTrial(const TowerTrial &trial);

    static QString recordLine(const TowerTrial &trial, Layout layout);
    static QString columns(Layout layout);

protected:
    TowerLogger(const QString &gameName, Layout layout, QObject *parent);

    QString columnLine() const override;

private:
    Layout m_layout;
};
