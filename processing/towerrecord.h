#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One puzzle record line of the two tower games:
// TrialNumber,TargetMoves,MaxMoves,Moves,Errors,[FirstMoveTime,]Time,Solved
// Sleepy Squirrels writes the first-move time, Monkey Towers does not.
struct TowerRecord
{
    enum class Layout { WithFirstMoveTime, WithoutFirstMoveTime };

    int trialNumber = 0;
    int targetMoves = 0;
    int maxMoves = 0;
    int moves = 0;
    int errors = 0;
    qint64 firstMoveTime = 0;
    qint64 time = 0;
    bool solved = false;
};

// Throws Errors::DataError for a wrong field count or a non-numeric count or time.
TowerRecord parseTowerRecord(const QString &line, TowerRecord::Layout layout);

// Puzzles of a tower game, and so column groups of its summary row.
constexpr int puzzleCount = 14;

// The fourteen per-puzzle column groups (numbered 0 to 13) and ValidEnd; a game has
// fourteen puzzles whatever a file holds.
QString towerColumns(TowerRecord::Layout layout);

// One group of values per record in file order, empty groups up to the fourteenth for a
// game stopped early, then the valid end, each after a ",".
QString towerValues(const QList<TowerRecord> &records, TowerRecord::Layout layout, bool validEnd);
