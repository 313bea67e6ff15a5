#include "games/stimulus/cptgamelogger.h"

#include "shell/session/settings.h"

CPTGameLogger::CPTGameLogger(const QString &gameName, QObject *parent)
    : StimulusGameLogger(gameName, StimulusRecord::Layout::WithTargetColumn, Omissions::Marked,
                         parent)
{
}

void CPTGameLogger::logStartSection(const QString &)
{
    // One run is one section: nothing is written.
}

QStringList CPTGameLogger::extraHeaderLines() const
{
    Settings settings;
    return {QStringLiteral("Condition,") + settings.cptCondition()};
}

void CPTGameLogger::respond(StimulusRecord &record, double gameTime, int)
{
    // Only the first touch of an animal counts.
    if (!record.responseType.isEmpty())
        return;
    record.respond(gameTime, QStringLiteral("true"),
                   record.isTarget ? QStringLiteral("hit") : QStringLiteral("commission"));
}
