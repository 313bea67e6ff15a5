/*
 * Registers the precise timer and the Go/No-Go blocks as creatable QML types, and Calibration as a
 * singleton, under "Stimulus" 1.0.
 */
#include "games/stimulus/stimulusqmltypes.h"

#include "games/stimulus/calibration.h"
#include "games/stimulus/gonogoblocks.h"
#include "games/stimulus/precisetimer.h"

#include <QtQml>

void registerStimulusQmlTypes()
{
    qmlRegisterType<PreciseTimer>("Stimulus", 1, 0, "PreciseTimer");
    qmlRegisterType<GoNoGoBlocks>("Stimulus", 1, 0, "GoNoGoBlocks");
    // The factory returns a parentless object, and the QML engine takes ownership of it.
    qmlRegisterSingletonType<Calibration>(
        "Stimulus", 1, 0, "Calibration",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new Calibration; });
}
