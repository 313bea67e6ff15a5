#include "games/stimulus/stimulusgamelogger.h"

StimulusGameLogger::StimulusGameLogger(const QString &gameName, StimulusRecord::Layout layout,
                                       Omissions omissions, QObject *parent)
    : GameLogger(gameName, parent), m_layout(layout), m_omissions(omissions)
{
}

void StimulusGameLogger::logGameComplete(bool completed)
{
    closePendingRecord();
    writeGameComplete(completed);
}

void StimulusGameLogger::logPresentStimulus(double gameTime, bool isTarget, int sequenceNum,
                                            const QString &identifier)
{
    closePendingRecord();
    m_pendingRecord.present(gameTime, decideTarget(isTarget, identifier), sequenceNum, identifier);
}

void StimulusGameLogger::amendOnset(double gameTime)
{
    m_pendingRecord.amendOnset(gameTime);
}

void StimulusGameLogger::logResponse(double gameTime, int key)
{
    // A response while no stimulus is pending (a key in the start delay, a touch after
    // a section line) answers nothing shown: it would be timed from 0 and scored
    // against no picture. Nor does one from before the picture appeared.
    if (m_pendingRecord.written || gameTime < m_pendingRecord.time)
        return;
    respond(m_pendingRecord, gameTime, key);
}

void StimulusGameLogger::logStartSection(const QString &sectionName)
{
    m_currentSection = sectionName;
    closePendingRecord();
    writeSection(sectionName);
}

QString StimulusGameLogger::columnLine() const
{
    return m_layout == StimulusRecord::Layout::WithTargetColumn
               ? QStringLiteral("GameTime,Item,Stimulus,IsTarget,Response,ResponseType,"
                                "ResponseTime")
               : QStringLiteral("GameTime,Item,Stimulus,Response,ResponseType,ResponseTime");
}

bool StimulusGameLogger::decideTarget(bool reportedTarget, const QString &) const
{
    return reportedTarget;
}

void StimulusGameLogger::closePendingRecord()
{
    if (m_omissions == Omissions::Marked)
        m_pendingRecord.markOmission();
    if (const auto line = m_pendingRecord.take(m_layout))
        writeLine(*line);
}
