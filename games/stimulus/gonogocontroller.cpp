/*
 * Serves the Go or No Go screen its per-block stimulus lists, random corner positions and target
 * and non-target animal names. A fresh Settings object is read on each call that needs the
 * compatibility mode. blockSequence is reached only through getSequence, after the range check.
 */
#include "games/stimulus/gonogocontroller.h"

#include "games/stimulus/gonogoblocks.h"
#include "logging/gameloggerfunctions.h"
#include "shell/session/settings.h"

namespace {

// The sequences without compatibility mode; with it every block but the baseline is
// the complement, so the targets stand at the same places in both modes.
const QList<int> &blockSequence(int block)
{
    static const QList<QList<int>> sequences{
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0},
        {1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 1},
        {1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1},
    };
    // Four rows of 25 with no guard here, so the caller passes blocks 0 to 3.
    return sequences.at(block);
}

bool inRange(int block)
{
    return block >= 0 && block < GoNoGoController::blockCount;
}

bool dogIsTarget(int block)
{
    return GoNoGoBlocks::dogIsTarget(block, Settings().compatibilityMode());
}

} // namespace

GoNoGoController::GoNoGoController(QObject *parent)
    : GameController(QStringLiteral("gonogoController"), QStringLiteral("gonogo"), parent)
{
}

QList<int> GoNoGoController::getPositions() const
{
    static const QList<int> corners{Settings::BottomLeftCorner, Settings::BottomRightCorner,
                                    Settings::TopLeftCorner, Settings::TopRightCorner};
    QList<int> positions;
    positions.reserve(blockLength);
    int previous = Settings::Center;
    for (int i = 0; i < blockLength; ++i) {
        int corner = corners.at(randomInt(0, 3));
        // Draws again until the corner differs from the previous one, which starts at
        // Settings::Center.
        while (corner == previous)
            corner = corners.at(randomInt(0, 3));
        positions.append(corner);
        previous = corner;
    }
    return positions;
}

QList<int> GoNoGoController::getSequence(int block) const
{
    if (!inRange(block))
        return {};
    QList<int> sequence = blockSequence(block);
    // In compatibility mode block 1 begins with 0 instead of 1. The all-zero baseline stays as it
    // is, since the dog is its target in both modes.
    if (block > 0 && Settings().compatibilityMode()) {
        for (int &value : sequence)
            value = 1 - value;
    }
    return sequence;
}

QString GoNoGoController::getTargetName(int block) const
{
    // Nothing checks the range here: block 5 gives dog without compatibility mode and koala with
    // it.
    return dogIsTarget(block) ? QStringLiteral("dog") : QStringLiteral("koala");
}

QString GoNoGoController::getNonTargetName(int block) const
{
    return dogIsTarget(block) ? QStringLiteral("koala") : QStringLiteral("dog");
}
