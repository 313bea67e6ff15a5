/*
 * Registers the types QML uses from start-up under EBComponents 1.0, adds the bundled fonts once,
 * and sets the window icon. main calls the registration before it loads the main scene. Fonts are
 * added on demand through loadApplicationFonts, which the ApplicationFonts singleton and the
 * already-running notice both call.
 */
#include "app/qmltypes.h"

#include "app/applicationfonts.h"
#include "app/gametable.h"
#include "app/languages.h"
#include "games/stimulus/stimulusqmltypes.h"
#include "participants/participantage.h"
#include "processing/foldermodel.h"
#include "shell/deliberatetaparea.h"
#include "shell/localfile.h"
#include "shell/session/settings.h"
#include "shell/shellinterface.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QResource>
#include <QtQml>

void registerStartupQmlTypes()
{
    qmlRegisterType<Settings>("EBComponents", 1, 0, "Settings");
    qmlRegisterType<ShellInterface>("EBComponents", 1, 0, "ShellInterface");
    qmlRegisterSingletonType<LocalFile>("EBComponents", 1, 0, "LocalFile", &LocalFile::singleton);
    qmlRegisterType<FolderModel>("EBComponents", 1, 0, "FolderModel");
    qmlRegisterType<DeliberateTapArea>("EBComponents", 1, 0, "DeliberateTapArea");
    qmlRegisterType<GameTable>("EBComponents", 1, 0, "GameTable");
    qmlRegisterSingletonType<Languages>("EBComponents", 1, 0, "Languages", &Languages::singleton);
    qmlRegisterSingletonType<ApplicationFonts>("EBComponents", 1, 0, "ApplicationFonts",
                                               &ApplicationFonts::singleton);
    qmlRegisterSingletonType<ParticipantAge>(
        "EBComponents", 1, 0, "ParticipantAge",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new ParticipantAge; });

    registerStimulusQmlTypes();
}

namespace {

// The tree is stored uncompressed, so the font database can read the font straight
// from the executable's pages instead of from a copy on the heap.
void addResourceFont(const QString &path)
{
    const QResource resource(path);
    // Uncompressed data is wrapped in place with fromRawData, without a copy. Compressed data is
    // inflated into a heap copy instead.
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                      int(resource.size()))
            : resource.uncompressedData();
    QFontDatabase::addApplicationFontFromData(data);
}

} // namespace

void loadApplicationFonts()
{
    // The flag is set before any font is added, so a later call returns at once even if a font
    // failed to load.
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    addResourceFont(QStringLiteral(":/COOPBL.TTF"));
    // The scenes ask for "Comic Sans MS" and "Times New Roman"; free look-alikes ship with
    // the program so the games look the same on every system.
    const char *const bundled[] = {":/fonts/ComicNeue-Regular.otf", ":/fonts/ComicNeue-Bold.otf",
                                   ":/fonts/LiberationSerif-Regular.ttf",
                                   ":/fonts/LiberationSerif-Bold.ttf"};
    for (const char *font : bundled)
        addResourceFont(QString::fromLatin1(font));
    // Requests for the original family names now resolve to the bundled families. This only works
    // because those fonts were added above.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

void setApplicationIcon()
{
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/images/zuvuzizov.svg")));
}
