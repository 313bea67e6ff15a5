#pragma once

#include "shell/screencontrollertypes.h"

// The screens that carry a controller: the Process Data screen and every game of the
// registration (app/gameregistration.h).
QVector<ScreenControllerType> screenControllerTypes();
