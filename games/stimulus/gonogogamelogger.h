#pragma once

#include "games/stimulus/stimulusgamelogger.h"

// Go or No Go: one seven-column line per picture, a section line before each block.
// Whether a picture was the target follows from the section and the compatibility
// setting, not from the screen, whose flag only says "sequence value 0" and that is
// the koala in half the blocks.
class GoNoGoGameLogger : public StimulusGameLogger
{
    Q_OBJECT

public:
    explicit GoNoGoGameLogger(const QString &gameName, QObject *parent = nullptr);

    // Whether the dog is the animal to touch in `section`; any other section name than
    // the four blocks' makes the koala the target.
    static bool dogIsTarget(const QString &section, bool compatibilityMode);

protected:
    bool decideTarget(bool reportedTarget, const QString &identifier) const override;
    void respond(StimulusRecord &record, double gameTime, int key) override;
};
