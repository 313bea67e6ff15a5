// Prints files per second and peak memory of processing N generated data files with
// the command-line processor and with ProcessDataController on an offscreen
// application, for each N given (default 1000 and 10000):
//   zuvuzizov-bench-process [N...]
//   zuvuzizov-bench-process --generate FOLDER N   (only writes the files)
// Each figure is the best of three runs of a fresh process, timed from start to exit.
#include "datagenerator.h"

#include "processing/foldermodel.h"
#include "processing/processcommand.h"
#include "processing/processdatacontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Measure
{
    double seconds = 0;
    long peakKiB = 0;
    int exitCode = -1;
};

Measure runChild(const QStringList &arguments)
{
    QList<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.append(QFile::encodeName(argument));
    QVector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.append(argument.data());
    argv.append(nullptr);

    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Measure measure;
    measure.seconds = timer.nsecsElapsed() / 1e9;
    measure.peakKiB = usage.ru_maxrss;
    measure.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return measure;
}

// The fastest of three runs; the memory peak of all three.
Measure bestOfThree(const std::function<QStringList(int run)> &argumentsFor)
{
    Measure result;
    for (int run = 0; run < 3; ++run) {
        const QStringList arguments = argumentsFor(run);
        const Measure measure = runChild(arguments);
        if (measure.exitCode != 0) {
            std::fprintf(stderr, "%s failed with %d\n", qPrintable(arguments.first()),
                         measure.exitCode);
            std::exit(1);
        }
        if (run == 0 || measure.seconds < result.seconds)
            result.seconds = measure.seconds;
        result.peakKiB = qMax(result.peakKiB, measure.peakKiB);
        result.exitCode = measure.exitCode;
    }
    return result;
}

QByteArray summaries(const QString &outputDir)
{
    QByteArray all;
    const QString folder = ProcessDataController::outputFolderFor(outputDir, QDate::currentDate());
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        QFile file(folder + QLatin1Char('/') + name);
        file.open(QIODevice::ReadOnly);
        // The run's time stamp is in the name, not the content.
        all += name.section(QLatin1Char(' '), 1, 1).toUtf8() + '\n' + file.readAll();
    }
    return all;
}

// The screen's way: the folder list's files through the controller, offscreen.
int controllerRun(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));
    ProcessCommand::silenceDebugOutput();
    const QStringList arguments = QCoreApplication::arguments();
    const QString output = arguments.at(2);
    QStringList files = FolderModel::findDataFiles(arguments.at(3), FolderModel::allGameFilters());
    files.sort();
    ProcessDataController controller;
    return controller.processFiles(files, output) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--controller-run") == 0)
        return controllerRun(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--generate") == 0) {
        // Leaves the files in place, for profiling one runner by hand.
        QCoreApplication app(argc, argv);
        generateDataFiles(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
        return 0;
    }

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));
    ProcessCommand::silenceDebugOutput();
    const QString self = QCoreApplication::applicationFilePath();

    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QByteArray(argv[i]).toInt());
    if (counts.isEmpty())
        counts = {1000, 10000};

    std::printf("%8s  %-10s %12s %10s %14s\n", "N", "runner", "files/s", "us/file", "peak memory");
    for (int count : counts) {
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        generateDataFiles(data, count);

        const Measure cli = bestOfThree([&](int run) {
            return QStringList{QStringLiteral(ZUVUZIZOV_PROCESS_EXE), QStringLiteral("--output"),
                               dir.filePath(QStringLiteral("cli-%1").arg(run)), data};
        });
        const Measure controller = bestOfThree([&](int run) {
            return QStringList{self, QStringLiteral("--controller-run"),
                               dir.filePath(QStringLiteral("screen-%1").arg(run)), data};
        });
        if (summaries(dir.filePath(QStringLiteral("cli-0"))) !=
            summaries(dir.filePath(QStringLiteral("screen-0")))) {
            std::fprintf(stderr, "the two runners wrote different summaries\n");
            return 1;
        }
        const double cliRate = count / cli.seconds;
        const double controllerRate = count / controller.seconds;
        std::printf("%8d  %-10s %12.0f %10.1f %11.1f MiB\n", count, "cli", cliRate, 1e6 / cliRate,
                    cli.peakKiB / 1024.0);
        std::printf("%8d  %-10s %12.0f %10.1f %11.1f MiB\n", count, "controller", controllerRate,
                    1e6 / controllerRate, controller.peakKiB / 1024.0);
        std::printf("%8d  ratio cli/controller %.2f\n", count, cliRate / controllerRate);
        std::fflush(stdout);
    }
    return 0;
}
