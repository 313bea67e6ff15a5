/*
 * Scores Boys and Girls responses: the researcher's key becomes a word, the word is compared with
 * the picture's name, and the current section decides whether matching is right.
 */
#include "games/stimulus/stroopgamelogger.h"

#include "shell/session/interfacelanguage.h"
#include "shell/session/settings.h"

#include <QLoggingCategory>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.games.debug=false" silences it.
Q_LOGGING_CATEGORY(lcGames, "zuvuzizov.games")
} // namespace

StroopGameLogger::StroopGameLogger(const QString &gameName, QObject *parent)
    : StimulusGameLogger(gameName, StimulusRecord::Layout::WithoutTargetColumn,
                         Omissions::NotMarked, parent),
      m_keys(StroopKeys::inForce(Settings().stroopKeys(), InterfaceLanguage::current()))
{
}

QString StroopGameLogger::word(int key) const
{
    // The words are the file's, whatever keys the language gave.
    if (key == m_keys.boy)
        return QStringLiteral("boy");
    if (key == m_keys.girl)
        return QStringLiteral("girl");
    return QString();
}

void StroopGameLogger::respond(StimulusRecord &record, double gameTime, int key)
{
    const QString said = word(key);
    qCDebug(lcGames) << "logActivated" << currentSection() << said << record.stimulus;
    const bool named = said == record.stimulus;
    // With the picture "girl" and the boy key, named is false: this is incorrect in "baseline" and
    // correct in any other section.
    const bool correct = currentSection() == QLatin1String("baseline") ? named : !named;
    record.respond(gameTime, said,
                   correct ? QStringLiteral("correct") : QStringLiteral("incorrect"));
}
