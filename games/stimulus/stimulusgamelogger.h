#pragma once

#include "games/stimulus/stimulusrecord.h"
#include "logging/gamelogger.h"

// What the loggers of the stimulus games share: one pending record per stimulus shown,
// written when the next stimulus appears, a section starts or the game ends (a
// response may still arrive during the gap after the picture), and the current
// section. A game supplies how a response fills the record and, where the screen's
// flag is not the truth, which stimulus is the target.
class StimulusGameLogger : public GameLogger
{
    Q_OBJECT

public:
    // Whether a target nobody responded to is written as an "omission".
    enum class Omissions { Marked, NotMarked };

    StimulusGameLogger(const QString &gameName, StimulusRecord::Layout layout, Omissions omissions,
                       QObject *parent);

    void logGameComplete(bool completed) override;
    void logPresentStimulus(double gameTime, bool isTarget, int sequenceNum,
                            const QString &identifier) override;
    void amendOnset(double gameTime) override;
    void logResponse(double gameTime, int key) override;
    // The section becomes current, the pending record is written, then the section line.
    void logStartSection(const QString &sectionName) override;

    const StimulusRecord &record() const { return m_pendingRecord; }
    QString currentSection() const { return m_currentSection; }

protected:
    QString columnLine() const override;
    // The target flag stored for a presentation; by default the one the screen reports.
    virtual bool decideTarget(bool reportedTarget, const QString &identifier) const;
    // Fills `record` for a response at `gameTime`; `key` is -1 for the child's touch,
    // otherwise the researcher's key code. Called only while a stimulus is pending.
    virtual void respond(StimulusRecord &record, double gameTime, int key) = 0;

private:
    void closePendingRecord();

    StimulusRecord::Layout m_layout;
    Omissions m_omissions;
    StimulusRecord m_pendingRecord;
    QString m_currentSection;
};
