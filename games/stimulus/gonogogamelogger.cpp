/*
 * Logs Go or No Go stimuli in the layout with a target column and marked omissions, and decides
 * from the current section and the compatibility mode which picture is the target. Only the first
 * touch of a picture is recorded, as a hit or a commission.
 */
#include "games/stimulus/gonogogamelogger.h"

#include "games/stimulus/gonogoblocks.h"
#include "shell/session/settings.h"

#include <QLoggingCategory>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.games.debug=false" silences it.
Q_LOGGING_CATEGORY(lcGames, "zuvuzizov.games")
} // namespace

GoNoGoGameLogger::GoNoGoGameLogger(const QString &gameName, QObject *parent)
    : StimulusGameLogger(gameName, StimulusRecord::Layout::WithTargetColumn, Omissions::Marked,
                         parent)
{
}

bool GoNoGoGameLogger::dogIsTarget(const QString &section, bool compatibilityMode)
{
    const int block = GoNoGoBlocks::blockOf(section);
    // A section outside the four blocks gives -1, so the dog is not the target there.
    return block >= 0 && GoNoGoBlocks::dogIsTarget(block, compatibilityMode);
}

bool GoNoGoGameLogger::decideTarget(bool, const QString &identifier) const
{
    const bool dog = dogIsTarget(currentSection(), Settings().compatibilityMode());
    if (identifier == QLatin1String("dog"))
        return dog;
    // Outside the blocks this makes the koala count as a target; any identifier other than dog or
    // koala never does.
    return identifier == QLatin1String("koala") && !dog;
}

void GoNoGoGameLogger::respond(StimulusRecord &record, double gameTime, int)
{
    // Only the first touch of a picture counts.
    if (!record.responseType.isEmpty())
        return;
    record.respond(gameTime, QStringLiteral("true"),
                   record.isTarget ? QStringLiteral("hit") : QStringLiteral("commission"));
    qCDebug(lcGames) << "log activated" << record.responseTime;
}
