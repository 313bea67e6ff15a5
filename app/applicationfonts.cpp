/*
 * Hands QML a new object whose load() adds the bundled fonts once.
 */
#include "app/applicationfonts.h"

#include "app/qmltypes.h"

QObject *ApplicationFonts::singleton(QQmlEngine *, QJSEngine *)
{
    return new ApplicationFonts;
}

void ApplicationFonts::load()
{
    loadApplicationFonts();
}
