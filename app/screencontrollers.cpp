#include "app/screencontrollers.h"

#include "app/gameregistration.h"
#include "processing/screen/processdatacontroller.h"

QVector<ScreenControllerType> screenControllerTypes()
{
    // Each suffix starts at a folder separator, so none ends another and the order of
    // the rows does not matter.
    QVector<ScreenControllerType> types{
        screenControllerType<ProcessDataController>(QStringLiteral("/process.qml"))};
    for (const GameRegistration &game : gameRegistrations())
        types.append(game.controller);
    return types;
}
