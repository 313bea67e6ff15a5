#pragma once

#include "games/stimulus/stimulusrecord.h"
#include "logging/gamelogger.h"

// Farm Animals: one seven-column line per animal shown, written when the next animal
// appears or the game ends, so a touch during the gap still counts for it.
class CPTGameLogger : public GameLogger
{
    Q_OBJECT

public:
    explicit CPTGameLogger(const QString &gameName, QObject *parent = nullptr);
    ~CPTGameLogger() override;

    void writeHeader() override;
    void logGameComplete(bool completed) override;
    void logPresentStimulus(qint64 gameTime, bool isTarget, int sequenceNum,
                            const QString &identifier) override;
    void logResponse(qint64 gameTime, int key) override;
    void logStartSection(const QString &sectionName) override;

    const StimulusRecord &record() const { return pendingRecord; }

private:
    void flushRecord();

    StimulusRecord pendingRecord;
};
