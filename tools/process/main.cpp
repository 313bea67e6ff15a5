#include "processing/processcommand.h"

#include <QCoreApplication>
#include <QTextStream>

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
    QCoreApplication app(argc, argv);
    // The same identity as the application, so both read the same settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZUVUZIZOV_VERSION));
    ProcessCommand::silenceDebugOutput();

    QTextStream out(stdout);
    QTextStream err(stderr);
    ProcessCommand command(out, err, isatty(fileno(stderr)));
    return command.run(QCoreApplication::arguments());
}
