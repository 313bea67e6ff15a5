#pragma once

#include "games/stimulus/stimulusgamelogger.h"
#include "shell/session/stroopkeys.h"

// Boys and Girls: the researcher records what the child said with the key for "boy" or
// the one for "girl" (B and G in English; see StroopKeys). In the baseline the child names the
// picture; in every other section the child must say the opposite. The last key before the next
// picture is the one written, so a slip can be corrected during the gap.
class StroopGameLogger : public StimulusGameLogger
{
    Q_OBJECT

public:
    explicit StroopGameLogger(const QString &gameName, QObject *parent = nullptr);

    // The word a key code stands for; empty for any other key.
    QString word(int key) const;
    StroopKeys keys() const { return m_keys; }
    void setKeys(const StroopKeys &keys) { m_keys = keys; }

protected:
    void respond(StimulusRecord &record, double gameTime, int key) override;

private:
    StroopKeys m_keys;
};
