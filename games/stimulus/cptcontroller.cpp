/*
 * Supplies the Farm Animals stimulus sequences by passing randomSequence a length, the non-target
 * values and fixed target positions: 200 stimuli with 30 positions for the game, and 20 with 5 for
 * practice. The lists are function-local statics, built once and handed out by reference.
 */
#include "games/stimulus/cptcontroller.h"

#include "logging/gameloggerfunctions.h"

CPTController::CPTController(QObject *parent)
    : GameController(QStringLiteral("cptController"), QStringLiteral("cpt"), parent)
{
}

QList<int> CPTController::getPracticeSequence() const
{
    return randomSequence(practiceLength, nonTargetValues(), practiceTargetPositions());
}

QList<int> CPTController::getGameSequence() const
{
    return randomSequence(gameLength, nonTargetValues(), gameTargetPositions());
}

const QList<int> &CPTController::gameTargetPositions()
{
    // Every position is below gameLength; the largest is 199.
    static const QList<int> positions{2,   8,   19,  25,  30,  33,  39,  43,  48,  51,
                                      54,  73,  93,  101, 106, 108, 111, 131, 140, 143,
                                      146, 160, 167, 169, 176, 181, 186, 192, 195, 199};
    return positions;
}

const QList<int> &CPTController::practiceTargetPositions()
{
    static const QList<int> positions{3, 5, 8, 11, 14};
    return positions;
}

const QList<int> &CPTController::nonTargetValues()
{
    static const QList<int> values{1, 2, 3, 4};
    return values;
}
