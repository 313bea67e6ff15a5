/*
 * Parses tower puzzle records and builds the per-puzzle summary columns and values for both
 * layouts. towerColumns and towerValues must agree: five fields per group with the first-move
 * time, four without, then fourteen groups in all, then ValidEnd.
 */
#include "processing/towerrecord.h"

#include "logging/gameloggerfunctions.h"
#include "processing/recordfields.h"

TowerRecord parseTowerRecord(const QString &line, TowerRecord::Layout layout)
{
    const bool withFirstMove = layout == TowerRecord::Layout::WithFirstMoveTime;
    const RecordFields fields(line, withFirstMove ? 8 : 7);
    TowerRecord record;
    record.trialNumber = fields.toInt(0);
    record.targetMoves = fields.toInt(1);
    record.maxMoves = fields.toInt(2);
    record.moves = fields.toInt(3);
    record.errors = fields.toInt(4);
    // The later fields shift by one with the layout: Time is field 6 and Solved field 7 with the
    // first-move time, and fields 5 and 6 without it.
    int next = 5;
    if (withFirstMove)
        record.firstMoveTime = fields.toLongLong(next++);
    record.time = fields.toLongLong(next++);
    record.solved = fields.toBool(next);
    return record;
}

QString towerColumns(TowerRecord::Layout layout)
{
    const QString group = layout == TowerRecord::Layout::WithFirstMoveTime
                              ? QStringLiteral(",Moves_L%1,Errors_L%1,FirstMoveTime_L%1,Time_L%1,"
                                               "Solved_L%1")
                              : QStringLiteral(",Moves_L%1,Errors_L%1,Time_L%1,Solved_L%1");
    QString columns;
    // Every %1 of a group takes the same number, so puzzle 0 gives Moves_L0, Errors_L0 and so on,
    // up to L13.
    for (int puzzle = 0; puzzle < puzzleCount; ++puzzle)
        columns += group.arg(puzzle);
    return columns + QStringLiteral(",ValidEnd");
}

QString towerValues(const QList<TowerRecord> &records, TowerRecord::Layout layout, bool validEnd)
{
    const QChar comma(QLatin1Char(','));
    QString values;
    for (const TowerRecord &record : records) {
        values += comma + QString::number(record.moves) + comma + QString::number(record.errors);
        if (layout == TowerRecord::Layout::WithFirstMoveTime)
            values += comma + QString::number(record.firstMoveTime);
        values += comma + QString::number(record.time) + comma + boolToString(record.solved);
    }
    // A game stopped early has fewer puzzles: their groups stay empty, so that every value,
    // ValidEnd included, stands under its own column.
    const int groupSize = layout == TowerRecord::Layout::WithFirstMoveTime ? 5 : 4;
    // Example: ten records without first-move time leave four groups of four commas, 16 in all,
    // before the comma and ValidEnd.
    for (int puzzle = records.size(); puzzle < puzzleCount; ++puzzle)
        values += QString(groupSize, comma);
    return values + comma + boolToString(validEnd);
}
