#pragma once

#include "games/stimulus/gonogogamelogger.h"
#include "shell/screencontroller.h"

#include <QList>
#include <QString>

// Go or No Go: the fixed block sequences, the corners the pictures appear in and the
// animal each block asks for. The compatibility setting is read on every call, so a
// change on the Settings screen holds from the next block on.
class GoNoGoController : public GameController<GoNoGoGameLogger>
{
    Q_OBJECT

public:
    explicit GoNoGoController(QObject *parent = nullptr);

    // 25 corners (Settings::StimulusLocation values), never the same one twice in a row.
    Q_INVOKABLE QList<int> getPositions() const;
    // The block's stimuli, 0 for the dog and 1 for the koala; empty outside blocks 0 to 3.
    Q_INVOKABLE QList<int> getSequence(int block) const;
    Q_INVOKABLE QString getTargetName(int block) const;
    Q_INVOKABLE QString getNonTargetName(int block) const;

    static constexpr int blockCount = 4;
    static constexpr int blockLength = 25;
};
