/*
 * Sets QT_QPA_UPDATE_IDLE_TIME to zero only when the environment leaves it unset.
 */
#include "shell/frameupdates.h"

#include <QByteArray>
#include <QtGlobal>

void requestImmediateFrameUpdates()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}
