/*
 * Formats tower trials as comma-separated record lines in the same order as the header from
 * columns. The layout fixed at construction decides whether the first-move time appears.
 */
#include "games/towers/towerlogger.h"

#include "games/towers/towertrial.h"
#include "logging/gameloggerfunctions.h"

#include <QStringList>

TowerLogger::TowerLogger(const QString &gameName, Layout layout, QObject *parent)
    : GameLogger(gameName, parent), m_layout(layout)
{
}

void TowerLogger::logTrial(const TowerTrial &trial)
{
    writeLine(recordLine(trial, m_layout));
}

QString TowerLogger::recordLine(const TowerTrial &trial, Layout layout)
{
    QStringList fields{QString::number(trial.trialNumber()), QString::number(trial.targetMoves()),
                       QString::number(trial.maxMoves()), QString::number(trial.moves()),
                       QString::number(trial.errors())};
    if (layout == Layout::WithFirstMoveTime)
        fields << QString::number(trial.firstMoveTime());
    // Time and Solved always close the line. For example, a layout without first-move time gives
    // 3,3,9,4,1,5234, then the flag as boolToString writes it.
    fields << QString::number(trial.trialTime()) << boolToString(trial.isSolved());
    return fields.join(QLatin1Char(','));
}

QString TowerLogger::columns(Layout layout)
{
    return layout == Layout::WithFirstMoveTime
               ? QStringLiteral("TrialNumber,TargetMoves,MaxMoves,Moves,Errors,FirstMoveTime,"
                                "Time,Solved")
               : QStringLiteral("TrialNumber,TargetMoves,MaxMoves,Moves,Errors,Time,Solved");
}

QString TowerLogger::columnLine() const
{
    // Gives the header line, in the same layout as every record.
    return columns(m_layout);
}
