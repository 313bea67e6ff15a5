/*
 * Registers each tower game's types with QML: a game's piece and trial go in its own module, and
 * its controller goes in the shared one.
 */
#include "games/towers/towersqmltypes.h"

#include "games/towers/londontowerscontroller.h"
#include "games/towers/lttrial.h"
#include "games/towers/monkey.h"
#include "games/towers/monkeytowerscontroller.h"
#include "games/towers/mttrial.h"
#include "games/towers/squirrel.h"

#include <QtQml>

namespace {

// A tower game's piece and trial types in its own module, and its controller (not
// creatable) in "EBComponents" 1.0.
template<typename Piece, typename Trial, typename Controller>
void registerTowerGame(const char *module, const char *piece, const char *trial,
                       const char *controller)
{
    qmlRegisterType<Piece>(module, 1, 0, piece);
    qmlRegisterType<Trial>(module, 1, 0, trial);
    // The controller can be reached from QML but not created there; trying gives the message Can't
    // create followed by its name.
    qmlRegisterUncreatableType<Controller>("EBComponents", 1, 0, controller,
                                           QStringLiteral("Can't create %1")
                                               .arg(QLatin1String(controller)));
}

} // namespace

void registerLondonTowersQmlTypes()
{
    // A function-local static is initialised once, even with concurrent callers. So the
    // registration lambda runs on the first call only, and later calls do nothing.
    static const bool registered = [] {
        registerTowerGame<Squirrel, LTTrial, LondonTowersController>(
            "LondonTowers", "Squirrel", "LTTrial", "LondonTowersController");
        return true;
    }();
    Q_UNUSED(registered)
}

void registerMonkeyTowersQmlTypes()
{
    static const bool registered = [] {
        registerTowerGame<Monkey, MTTrial, MonkeyTowersController>(
            "MonkeyTowers", "Monkey", "MTTrial", "MonkeyTowersController");
        return true;
    }();
    Q_UNUSED(registered)
}
