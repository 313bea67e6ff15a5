#include "games/stimulus/cptgamelogger.h"

#include "shell/settings.h"

CPTGameLogger::CPTGameLogger(const QString &gameName, QObject *parent)
    : GameLogger(gameName, parent)
{
}

CPTGameLogger::~CPTGameLogger()
{
    // A game still running when the program ends (the window closed mid-game) ends
    // as an interrupted one, with its last animal, rather than as a cut-off file.
    if (isOpened()) {
        logGameComplete(false);
        close();
    }
}

void CPTGameLogger::writeHeader()
{
    writeCommonHeader();
    if (isOpened()) {
        Settings settings;
        writeLine(QStringLiteral("Condition,") + settings.cptCondition());
    }
    writeDataMarker();
    if (isOpened())
        writeLine(QStringLiteral("GameTime,Item,Stimulus,IsTarget,Response,ResponseType,"
                                 "ResponseTime"));
}

void CPTGameLogger::logGameComplete(bool completed)
{
    pendingRecord.markOmission();
    flushRecord();
    writeGameComplete(completed);
}

void CPTGameLogger::logPresentStimulus(qint64 gameTime, bool isTarget, int sequenceNum,
                                       const QString &identifier)
{
    pendingRecord.markOmission();
    flushRecord();
    pendingRecord.present(gameTime, isTarget, sequenceNum, identifier);
}

void CPTGameLogger::logResponse(qint64 gameTime, int key)
{
    Q_UNUSED(key)
    // Only the first touch of an animal counts. A touch with no animal pending would
    // otherwise stick to the next animal's line as a response it never got.
    if (pendingRecord.written || !pendingRecord.responseType.isEmpty())
        return;
    pendingRecord.respond(gameTime, QStringLiteral("true"),
                          pendingRecord.isTarget ? QStringLiteral("hit")
                                                 : QStringLiteral("commission"));
}

void CPTGameLogger::logStartSection(const QString &sectionName)
{
    Q_UNUSED(sectionName)
}

void CPTGameLogger::flushRecord()
{
    if (const auto line = pendingRecord.take(StimulusRecord::Layout::WithTargetColumn))
        writeLine(*line);
}
