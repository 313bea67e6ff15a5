#include "app/qmltypes.h"
#include "app/screencontrollers.h"
#include "shell/frameupdates.h"
#include "shell/rootcontext.h"
#include "shell/shellinterface.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QStandardPaths>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // No system message boxes in front of a child: fail critical errors silently.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
#endif
    requestImmediateFrameUpdates();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.2.2"));

    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    loadApplicationFonts();

    auto engine = std::make_unique<QQmlApplicationEngine>();
    registerStartupQmlTypes();
    setRootContext(engine->rootContext());

    ShellInterface shell(screenControllerTypes());
    QObject::connect(engine.get(), &QQmlApplicationEngine::warnings, &shell,
                     &ShellInterface::onQmlWarnings);
    engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));

    const int result = app.exec();
    // The scenes go before the shell: a screen still open at exit releases its
    // controller through the shell, and no binding ever sees the shell missing.
    engine.reset();
    return result;
}
