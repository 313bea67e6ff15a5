#include "processing/towerrecord.h"

#include "logging/gameloggerfunctions.h"
#include "processing/errors.h"

#include <QVector>

TowerRecord parseTowerRecord(const QString &line, TowerRecord::Layout layout)
{
    const bool withFirstMove = layout == TowerRecord::Layout::WithFirstMoveTime;
    const QVector<QStringRef> parts = line.splitRef(QLatin1Char(','));
    if (parts.size() != (withFirstMove ? 8 : 7))
        throw Errors::DataError;

    TowerRecord record;
    bool ok = true;
    auto toInt = [&](int index) {
        bool fieldOk = false;
        const int value = parts.at(index).toInt(&fieldOk, 10);
        ok = ok && fieldOk;
        return value;
    };
    auto toLongLong = [&](int index) {
        bool fieldOk = false;
        const qint64 value = parts.at(index).toLongLong(&fieldOk, 10);
        ok = ok && fieldOk;
        return value;
    };
    record.trialNumber = toInt(0);
    record.targetMoves = toInt(1);
    record.maxMoves = toInt(2);
    record.moves = toInt(3);
    record.errors = toInt(4);
    int next = 5;
    if (withFirstMove)
        record.firstMoveTime = toLongLong(next++);
    record.time = toLongLong(next++);
    record.solved = stringToBool(parts.at(next).toString());
    if (!ok)
        throw Errors::DataError;
    return record;
}

QString towerColumns(TowerRecord::Layout layout)
{
    const QString group = layout == TowerRecord::Layout::WithFirstMoveTime
                              ? QStringLiteral(",Moves_L%1,Errors_L%1,FirstMoveTime_L%1,Time_L%1,"
                                               "Solved_L%1")
                              : QStringLiteral(",Moves_L%1,Errors_L%1,Time_L%1,Solved_L%1");
    QString columns;
    for (int puzzle = 0; puzzle < 14; ++puzzle)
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
    return values + comma + boolToString(validEnd);
}
