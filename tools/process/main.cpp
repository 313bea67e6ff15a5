#include "app/translations.h"
#include "processing/processcommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstring>
#include <memory>

#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

int main(int argc, char *argv[])
{
    // Reports are drawn with fonts, which take a GUI application; it never shows a
    // window, so without a platform named it needs no display either.
    bool reports = false;
    for (int i = 1; i < argc; ++i)
        reports = reports || std::strcmp(argv[i], "--reports") == 0;
    if (reports && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_UNIX
    // The GUI application wants a runtime folder and warns on standard error without
    // one, in the shape of this program's own lines; a private one for this run keeps
    // that warning away.
    std::unique_ptr<QTemporaryDir> runtimeFolder;
    if (reports && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeFolder = std::make_unique<QTemporaryDir>(
            QDir::tempPath() + QStringLiteral("/zuvuzizov-runtime-XXXXXX"));
        if (runtimeFolder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
    }
#endif
    std::unique_ptr<QCoreApplication> app = reports
                                                ? std::make_unique<QGuiApplication>(argc, argv)
                                                : std::make_unique<QCoreApplication>(argc, argv);
    // The same identity as the application, so both read the same settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZUVUZIZOV_VERSION));
    ProcessCommand::silenceDebugOutput();
    // Messages and help follow the system language; the files written never do.
    Translations::install(QString());

    QTextStream out(stdout);
    QTextStream err(stderr);
    ProcessCommand command(out, err, isatty(fileno(stderr)));
    QList<QByteArray> native;
    for (int i = 1; i < argc; ++i)
        native.append(QByteArray(argv[i]));
    command.setNativeArguments(native);
    return command.run(QCoreApplication::arguments());
}
