#include "app/screencontrollers.h"

#include "games/boxes/boxescontroller.h"
#include "games/stimulus/cptcontroller.h"
#include "games/stimulus/gonogocontroller.h"
#include "games/stimulus/stroopcontroller.h"
#include "games/towers/londontowerscontroller.h"
#include "games/towers/monkeytowerscontroller.h"
#include "processing/processdatacontroller.h"

QVector<ScreenControllerType> screenControllerTypes()
{
    // Tested in this order; the first suffix that matches decides, so the longer
    // names ("monkeytowers.qml") come before any name they end with.
    return {
        screenControllerType<ProcessDataController>(QStringLiteral("process.qml")),
        screenControllerType<MonkeyTowersController>(QStringLiteral("monkeytowers.qml")),
        screenControllerType<LondonTowersController>(QStringLiteral("londontowers.qml")),
        screenControllerType<BoxesController>(QStringLiteral("boxes.qml")),
        screenControllerType<CPTController>(QStringLiteral("cpt.qml")),
        screenControllerType<GoNoGoController>(QStringLiteral("gonogo.qml")),
        screenControllerType<StroopController>(QStringLiteral("stroop.qml")),
    };
}
