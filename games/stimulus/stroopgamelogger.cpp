#include "games/stimulus/stroopgamelogger.h"

#include <QDebug>

StroopGameLogger::StroopGameLogger(const QString &gameName, QObject *parent)
    : StimulusGameLogger(gameName, StimulusRecord::Layout::WithoutTargetColumn,
                         Omissions::NotMarked, parent),
      m_keyWords{{Qt::Key_B, QStringLiteral("boy")}, {Qt::Key_G, QStringLiteral("girl")}}
{
}

void StroopGameLogger::respond(StimulusRecord &record, qint64 gameTime, int key)
{
    const QString said = word(key);
    qDebug() << "logActivated" << currentSection() << said << record.stimulus;
    const bool named = said == record.stimulus;
    const bool correct = currentSection() == QLatin1String("baseline") ? named : !named;
    record.respond(gameTime, said,
                   correct ? QStringLiteral("correct") : QStringLiteral("incorrect"));
}
