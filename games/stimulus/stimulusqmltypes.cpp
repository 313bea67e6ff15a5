#include "games/stimulus/stimulusqmltypes.h"

#include "games/stimulus/precisetimer.h"

#include <QtQml>

void registerStimulusQmlTypes()
{
    qmlRegisterType<PreciseTimer>("Stimulus", 1, 0, "PreciseTimer");
}
