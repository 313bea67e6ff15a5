/*
 * Builds the game table in game-list order. Each row pairs an identifier with the controller type
 * for its scene, the list's untranslated name and description, and an icon. The shell's screen
 * controllers take each row's controller, GameTable reads the list texts, and processing() joins a
 * row to processing's registry by the same identifier.
 */
#include "app/gameregistration.h"

#include "games/boxes/boxescontroller.h"
#include "games/stimulus/cptcontroller.h"
#include "games/stimulus/gonogocontroller.h"
#include "games/stimulus/stroopcontroller.h"
#include "games/towers/londontowerscontroller.h"
#include "games/towers/monkeytowerscontroller.h"
#include "processing/gameregistry.h"

#include <QCoreApplication>

namespace {

// The controller of a game's scene: the screen whose identifier ends in "/<id>.qml".
template<typename Controller> ScreenControllerType controllerFor(const char *id)
{
    // For "cpt" the suffix is "/cpt.qml". The leading separator keeps it from also ending a screen
    // name such as "xcpt.qml".
    return screenControllerType<Controller>(QLatin1Char('/') + QLatin1String(id) +
                                            QStringLiteral(".qml"));
}

} // namespace

const GameDescriptor *GameRegistration::processing() const
{
    // Looked up by identifier on every call rather than stored. GameTable::data checks the result
    // for null before it reads the filter roles.
    return GameRegistry::find(id);
}

const QVector<GameRegistration> &gameRegistrations()
{
    // A function-local static: it is built on the first call, that construction is thread-safe,
    // and the returned reference stays valid for the rest of the program. QT_TRANSLATE_NOOP only
    // marks the texts for extraction, so they stay English here. Readers translate them in the
    // "GameList" context when they read them, so a language switch needs no rebuild of this table.
    static const QVector<GameRegistration> games{
        {QStringLiteral("cpt"), controllerFor<CPTController>("cpt"),
         QT_TRANSLATE_NOOP("GameList", "Farm Animals Game"),
         QT_TRANSLATE_NOOP("GameList",
                           "An adapted version of a continuous performance test (CPT) with "
                           "audiovisual stimuli of farm animals and of shortened duration (200 "
                           "animals, 30 of them sheep to touch)"),
         QStringLiteral("qrc:/cpt/images/cpt_thumbnail.png")},
        {QStringLiteral("stroop"), controllerFor<StroopController>("stroop"),
         QT_TRANSLATE_NOOP("GameList", "Boys and Girls Game"),
         QT_TRANSLATE_NOOP("GameList", "A test of the Stroop effect using pictures of boys and "
                                       "girls: the child answers aloud and the researcher "
                                       "records each answer with a key"),
         QStringLiteral("qrc:/stroop/images/stroop_thumbnail.png")},
        {QStringLiteral("gonogo"), controllerFor<GoNoGoController>("gonogo"),
         QT_TRANSLATE_NOOP("GameList", "Go or No Go Game"),
         QT_TRANSLATE_NOOP("GameList", "A Go/No Go test using animal pictures and a changing "
                                       "target"),
         QStringLiteral("qrc:/gng/images/gng_dog.svg")},
        {QStringLiteral("boxes"), controllerFor<BoxesController>("boxes"),
         QT_TRANSLATE_NOOP("GameList", "Jack in the Box Game"),
         QT_TRANSLATE_NOOP("GameList", "A self-ordered search task to measure working memory "
                                       "using a Jack in the Box"),
         QStringLiteral("qrc:/boxes/images/boxes_thumbnail.png")},
        {QStringLiteral("monkeytowers"), controllerFor<MonkeyTowersController>("monkeytowers"),
         QT_TRANSLATE_NOOP("GameList", "Monkey Towers Game"),
         QT_TRANSLATE_NOOP("GameList", "Towers of Hanoi using a family of monkeys trying to get "
                                       "to the banana tree"),
         QStringLiteral("qrc:/monkeytowers/images/monkeytowers_thumbnail.png")},
        {QStringLiteral("londontowers"), controllerFor<LondonTowersController>("londontowers"),
         QT_TRANSLATE_NOOP("GameList", "Sleepy Squirrels Game"),
         QT_TRANSLATE_NOOP("GameList", "Towers of London test of executive function using a "
                                       "family of squirrels jumping through the forest"),
         QStringLiteral("qrc:/londontowers/images/red_squirrel.svg")},
    };
    return games;
}
