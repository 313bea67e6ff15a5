#include "games/stimulus/stroopgamelogger.h"

#include <QLoggingCategory>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.games.debug=false" silences it.
Q_LOGGING_CATEGORY(lcGames, "zuvuzizov.games")
} // namespace

StroopGameLogger::StroopGameLogger(const QString &gameName, QObject *parent)
    : StimulusGameLogger(gameName, StimulusRecord::Layout::WithoutTargetColumn,
                         Omissions::NotMarked, parent),
      m_keyWords{{Qt::Key_B, QStringLiteral("boy")}, {Qt::Key_G, QStringLiteral("girl")}}
{
}

void StroopGameLogger::respond(StimulusRecord &record, double gameTime, int key)
{
    const QString said = word(key);
    qCDebug(lcGames) << "logActivated" << currentSection() << said << record.stimulus;
    const bool named = said == record.stimulus;
    const bool correct = currentSection() == QLatin1String("baseline") ? named : !named;
    record.respond(gameTime, said,
                   correct ? QStringLiteral("correct") : QStringLiteral("incorrect"));
}
