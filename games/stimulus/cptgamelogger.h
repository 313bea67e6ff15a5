#pragma once

#include "games/stimulus/stimulusgamelogger.h"

// Farm Animals: one seven-column line per animal shown; the first touch of an animal
// is a hit on the sheep and a commission on any other animal, an untouched sheep an
// omission. The game has no sections and one extra header line, its condition.
class CPTGameLogger : public StimulusGameLogger
{
    Q_OBJECT

public:
    explicit CPTGameLogger(const QString &gameName, QObject *parent = nullptr);

    void logStartSection(const QString &sectionName) override;

protected:
    QStringList extraHeaderLines() const override;
    void respond(StimulusRecord &record, double gameTime, int key) override;
};
