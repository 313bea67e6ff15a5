#include "shell/qmltypes.h"
#include "shell/rootcontext.h"
#include "shell/shellinterface.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // No system message boxes in front of a child: fail critical errors silently.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
#endif
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.2.2"));

    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    loadApplicationFonts();

    QQmlApplicationEngine engine;
    registerStartupQmlTypes();
    setRootContext(engine.rootContext());

    ShellInterface shell;
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, &shell,
                     &ShellInterface::onQmlWarnings);
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));

    return app.exec();
}
