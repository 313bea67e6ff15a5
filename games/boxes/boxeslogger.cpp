/*
 * Turns a finished BoxesTrial into one comma-separated line under the column header and hands it
 * to the base logger's writeLine. Each opened box is followed by a dash, so the sequence field
 * ends with one, and it is empty when no box was opened.
 */
#include "games/boxes/boxeslogger.h"

#include "games/boxes/boxestrial.h"

BoxesLogger::BoxesLogger(const QString &gameName, QObject *parent) : GameLogger(gameName, parent) {}

QString BoxesLogger::columnLine() const
{
    return QStringLiteral(
        "NumBoxes,Sequence,FoundTime,WithinConditionErrors,BetweenConditionErrors");
}

QString BoxesLogger::recordLine(const BoxesTrial &trial)
{
    QString sequence;
    const QList<int> moves = trial.moveSequence();
    for (int box : moves)
        sequence += QString::number(box) + QLatin1Char('-');
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(QString::number(trial.numBoxes()), sequence, QString::number(trial.foundTime()),
             QString::number(trial.withinTrialErrors()),
             QString::number(trial.betweenTrialErrors()));
}

void BoxesLogger::logTrial(const BoxesTrial &trial)
{
    writeLine(recordLine(trial));
}
