#include "games/towers/towersqmltypes.h"

#include "games/towers/londontowerscontroller.h"
#include "games/towers/lttrial.h"
#include "games/towers/monkey.h"
#include "games/towers/monkeytowerscontroller.h"
#include "games/towers/mttrial.h"
#include "games/towers/squirrel.h"

#include <QtQml>

void registerLondonTowersQmlTypes()
{
    static const bool registered = [] {
        qmlRegisterType<Squirrel>("LondonTowers", 1, 0, "Squirrel");
        qmlRegisterType<LTTrial>("LondonTowers", 1, 0, "LTTrial");
        qmlRegisterUncreatableType<LondonTowersController>(
            "EBComponents", 1, 0, "LondonTowersController",
            QStringLiteral("Can't create LondonTowersController"));
        return true;
    }();
    Q_UNUSED(registered)
}

void registerMonkeyTowersQmlTypes()
{
    static const bool registered = [] {
        qmlRegisterType<Monkey>("MonkeyTowers", 1, 0, "Monkey");
        qmlRegisterType<MTTrial>("MonkeyTowers", 1, 0, "MTTrial");
        qmlRegisterUncreatableType<MonkeyTowersController>(
            "EBComponents", 1, 0, "MonkeyTowersController",
            QStringLiteral("Can't create MonkeyTowersController"));
        return true;
    }();
    Q_UNUSED(registered)
}
