#pragma once

#include "shell/screencontrollertypes.h"

// The screens that carry a controller, in the order their identifiers are tested. A
// new game adds its row here.
QVector<ScreenControllerType> screenControllerTypes();
