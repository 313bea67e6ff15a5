#pragma once

#include "processing/gamedataprocessor.h"

// One record line of the Boys and Girls game:
// GameTime,Item,Stimulus,Response,ResponseType,ResponseTime
struct StroopRecord
{
    qint64 gameTime = 0;
    int item = 0;
    QString stimulus;
    QString response;
    bool correct = false;
    int responseTime = 0;
};

// The measures of one Boys and Girls section.
struct StroopSectionStats
{
    bool valid = false;
    int numStimuli = 0;
    int numCorrect = 0;
    double meanRT = 0;
    double rtSD = 0;
    double totalGameTime = 0; // seconds
};

// Boys and Girls: stimuli, correct answers, their response times and the duration of
// the baseline and the normal section.
class StroopDataProcessor : public GameDataProcessor
{
    Q_OBJECT

public:
    using GameDataProcessor::GameDataProcessor;

    static QString columnLine();
    // Throws Errors::DataError for a line without six fields or with an unreadable
    // GameTime, Item or (for a correct answer) ResponseTime.
    static StroopRecord parseStroopRecord(const QString &line);
    static StroopSectionStats computeStroopStats(const QList<StroopRecord> &records);
    // (lastTime + lastResponseTime - firstTime) / 1000 in seconds, for any times.
    static double spanSeconds(qint64 firstTime, qint64 lastTime, int lastResponseTime);

protected:
    bool process(DataFileReader &reader, Output) override;
};
