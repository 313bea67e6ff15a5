#include "app/qmltypes.h"
#include "app/screencontrollers.h"
#include "app/singleinstance.h"
#include "app/translations.h"
#include "shell/frameupdates.h"
#include "shell/rootcontext.h"
#include "shell/session/dataaccess.h"
#include "shell/session/settings.h"
#include "shell/shellinterface.h"

#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QWindow>

#include <cstdlib>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.app.debug=false" silences it.
Q_LOGGING_CATEGORY(lcApp, "zuvuzizov.app")

QtMessageHandler printMessage = nullptr;

// The areas' categories ("zuvuzizov.<area>") print their lines as plain debug lines,
// without the category in front: scripts and the end-to-end tests read those lines.
void printOwnCategoriesPlain(QtMsgType type, const QMessageLogContext &context,
                             const QString &message)
{
    if (context.category && qstrncmp(context.category, "zuvuzizov.", 10) == 0) {
        const QMessageLogContext plain(context.file, context.line, context.function, "default");
        printMessage(type, plain, message);
        return;
    }
    printMessage(type, context, message);
}
} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // No system message boxes in front of a child: fail critical errors silently.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
#endif
    printMessage = qInstallMessageHandler(printOwnCategoriesPlain);
    requestImmediateFrameUpdates();
    // Qt Quick sizes its texture atlas after the window: 1024 x 1024 here, 4 MiB held from
    // the first frame on for a few small icons. 512 x 512 holds them as well; pictures
    // over 256 pixels get textures of their own. A setting in the environment is kept.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") &&
        !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZUVUZIZOV_VERSION));

    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // It holds the participant list.
    DataAccess::makeFolder(dataFolder);
    setApplicationIcon();
    // The language chosen in Settings, or the system's; Settings switches it later.
    Translations::install(Settings().language());

    SingleInstance instance(dataFolder);
    if (!instance.acquire()) {
        loadApplicationFonts();
        QQmlApplicationEngine notice;
        if (instance.folderProblem().isEmpty()) {
            qCDebug(lcApp) << "Zuvuzizov is already running; asking it to come forward";
            instance.notifyRunningCopy();
        } else {
            qCDebug(lcApp).noquote() << instance.folderProblem();
            notice.setInitialProperties({{QStringLiteral("problem"), instance.folderProblem()}});
        }
        notice.load(QUrl(QStringLiteral("qrc:/qml/AlreadyRunning.qml")));
        const int result = app.exec();
        return instance.folderProblem().isEmpty() ? result : EXIT_FAILURE;
    }

    auto engine = std::make_unique<QQmlApplicationEngine>();
    registerStartupQmlTypes();
    setRootContext(engine->rootContext());

    ShellInterface shell(screenControllerTypes());
    QObject::connect(engine.get(), &QQmlApplicationEngine::warnings, &shell,
                     &ShellInterface::onQmlWarnings);
    engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    QObject::connect(&instance, &SingleInstance::raiseRequested, engine.get(), [&engine] {
        qCDebug(lcApp) << "Another copy was started: bringing the window forward";
        const auto roots = engine->rootObjects();
        if (auto *window = roots.isEmpty() ? nullptr : qobject_cast<QWindow *>(roots.first())) {
            window->show();
            window->raise();
            window->requestActivate();
        }
    });

    const int result = app.exec();
    // The scenes go before the shell: a screen still open at exit releases its
    // controller through the shell, and no binding ever sees the shell missing.
    engine.reset();
    return result;
}
