// Prints the speed and memory of processing N generated data files, for each N given
// (default 1000 and 10000):
//   zuvuzizov-bench-process [N...]
//   zuvuzizov-bench-process --generate FOLDER N   (only writes the files)
// For each N it times `cat` reading the same files, the command-line processor (plain,
// and with --reports --trials: "cli+extras") and ProcessDataController on an offscreen application,
// each the best of three runs of a fresh process from start to exit, as wall and CPU time; the
// ratios to cat; and, where strace is installed, the system calls per file of cat and of the
// processor. Then it times "add all" of the Process Data screen on 10,000 listed files: the C++
// list of chosen files alone, and with a list view of DataFileDelegate rows on it. Last, the
// longest wait between event-loop turns while the screen's folder list fills on 10,000 files
// and while they are processed. For each N it also times the reports phase alone (the PDFs
// of every participant, drawn after the files are read) on one thread and on every core,
// with the speed-up, the peak memory of each and whether both wrote the same bytes.
#include "datagenerator.h"

#include "processing/chosenfiles.h"
#include "processing/foldermodel.h"
#include "processing/gameregistry.h"
#include "processing/processcommand.h"
#include "processing/runextras.h"
#include "processing/screen/processdatacontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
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
    double cpuSeconds = 0;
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
    measure.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 +
                         usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
    measure.peakKiB = usage.ru_maxrss;
    measure.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return measure;
}

// The fastest of three runs (wall and CPU time each at its best); the memory peak of
// all three.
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
        if (run == 0 || measure.cpuSeconds < result.cpuSeconds)
            result.cpuSeconds = measure.cpuSeconds;
        result.peakKiB = qMax(result.peakKiB, measure.peakKiB);
        result.exitCode = measure.exitCode;
    }
    return result;
}

// All system calls of a command and its children, or -1 without strace.
long systemCalls(const QStringList &arguments, const QString &scratch)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        return -1;
    const QString report = scratch + QStringLiteral("/strace.txt");
    const Measure measure = runChild(QStringList{strace, QStringLiteral("-f"), QStringLiteral("-c"),
                                                 QStringLiteral("-o"), report} +
                                     arguments);
    QFile file(report);
    if (measure.exitCode != 0 || !file.open(QIODevice::ReadOnly))
        return -1;
    // The closing line: "100.00  seconds  usecs/call  calls  errors total".
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields =
            line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (fields.size() >= 5 && fields.last() == QLatin1String("total"))
            return fields.at(3).toLong();
    }
    return -1;
}

// The run's files (those whose names begin with `prefix`, when given) and their content.
QByteArray summaries(const QString &outputDir, const QString &prefix = QString())
{
    QByteArray all;
    const QString folder = ProcessBatch::outputFolderFor(outputDir, QDate::currentDate());
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (!name.startsWith(prefix))
            continue;
        QFile file(folder + QLatin1Char('/') + name);
        file.open(QIODevice::ReadOnly);
        // The run's time stamp is in the name, not the content.
        all += name.section(QLatin1Char(' '), 1, 1).toUtf8() + '\n' + file.readAll();
    }
    return all;
}

QStringList dataFiles(const QString &folder)
{
    QStringList files = FolderModel::findDataFiles(folder, FolderModel::allGameFilters(),
                                                   FolderModel::Readability::Any);
    files.sort();
    return files;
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
    ProcessDataController controller;
    return controller.processFiles(dataFiles(arguments.at(3)), arguments.at(2)) ? 0 : 1;
}

// The reports phase alone, in a process of its own: reads every file into the reports,
// then draws them on `threads` threads (0: one per core); writes the seconds the drawing
// took beside the reports.
int reportsPhaseRun(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ProcessCommand::silenceDebugOutput();
    const QStringList arguments = QCoreApplication::arguments();
    const int threads = arguments.at(2).toInt();
    const QString out = arguments.at(3);
    QDir().mkpath(out);
    RunExtras extras(RunExtras::Options{true, false}, out,
                     QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
    extras.setReportThreads(threads);
    for (const QString &file : dataFiles(arguments.at(4))) {
        RunExtras::Failure failure;
        extras.add(file, GameRegistry::forFile(file)->id, &failure);
    }
    QElapsedTimer timer;
    timer.start();
    const bool written = extras.finish().isEmpty();
    const double seconds = timer.nsecsElapsed() / 1e9;
    QFile result(out + QStringLiteral("/seconds.txt"));
    if (!written || !result.open(QIODevice::WriteOnly) ||
        result.write(QByteArray::number(seconds, 'f', 6)) < 0 || !result.flush())
        return 1;
    return 0;
}

void benchReportsPhase(int count)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    generateDataFiles(data, count);
    const QString self = QCoreApplication::applicationFilePath();
    struct Phase
    {
        double seconds = 0;
        long peakKiB = 0;
        QByteArray bytes;
    };
    // The better of two runs.
    const auto run = [&](int threads) {
        Phase best;
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QString out =
                dir.filePath(QStringLiteral("reports-%1-%2").arg(threads).arg(attempt));
            const Measure measure = runChild(
                {self, QStringLiteral("--reports-phase"), QString::number(threads), out, data});
            QFile seconds(out + QStringLiteral("/seconds.txt"));
            if (measure.exitCode != 0 || !seconds.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "the reports phase on %d threads failed\n", threads);
                std::exit(1);
            }
            const double taken = seconds.readAll().toDouble();
            if (attempt == 0 || taken < best.seconds)
                best.seconds = taken;
            best.peakKiB = qMax(best.peakKiB, measure.peakKiB);
            if (attempt == 0) {
                for (const QString &name :
                     QDir(out).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
                    QFile pdf(out + QLatin1Char('/') + name);
                    pdf.open(QIODevice::ReadOnly);
                    // The moment each PDF was made is in it; nothing else may differ.
                    QString text = QString::fromLatin1(pdf.readAll());
                    text.remove(QRegularExpression(QStringLiteral("/CreationDate \\([^)]*\\)")));
                    best.bytes += name.toUtf8() + '\n' + text.toLatin1();
                }
            }
        }
        return best;
    };
    const Phase one = run(1);
    const Phase all = run(0);
    std::printf("%8d  reports phase: 1 thread %.2f s, %d threads %.2f s, speed-up %.2fx; peak "
                "memory %.1f MiB and %.1f MiB (%.2fx); same files and bytes: %s\n",
                count, one.seconds, QThread::idealThreadCount(), all.seconds,
                one.seconds / all.seconds, one.peakKiB / 1024.0, all.peakKiB / 1024.0,
                double(all.peakKiB) / one.peakKiB, one.bytes == all.bytes ? "yes" : "NO");
    std::fflush(stdout);
    if (one.bytes != all.bytes)
        std::exit(1);
}

void benchProcessing(int count)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    generateDataFiles(data, count);
    const QStringList files = dataFiles(data);
    const QString self = QCoreApplication::applicationFilePath();
    const QString cat = QStandardPaths::findExecutable(QStringLiteral("cat"));

    const Measure catRead = bestOfThree([&](int) { return QStringList{cat} + files; });
    const Measure cli = bestOfThree([&](int run) {
        return QStringList{QStringLiteral(ZUVUZIZOV_PROCESS_EXE), QStringLiteral("--output"),
                           dir.filePath(QStringLiteral("cli-%1").arg(run)), data};
    });
    // The same with a PDF report per participant and a per-trial table per game.
    const Measure extras = bestOfThree([&](int run) {
        return QStringList{QStringLiteral(ZUVUZIZOV_PROCESS_EXE),
                           QStringLiteral("--reports"),
                           QStringLiteral("--trials"),
                           QStringLiteral("--output"),
                           dir.filePath(QStringLiteral("extras-%1").arg(run)),
                           data};
    });
    const Measure controller = bestOfThree([&](int run) {
        return QStringList{self, QStringLiteral("--controller-run"),
                           dir.filePath(QStringLiteral("screen-%1").arg(run)), data};
    });
    if (summaries(dir.filePath(QStringLiteral("cli-0"))) !=
            summaries(dir.filePath(QStringLiteral("screen-0"))) ||
        summaries(dir.filePath(QStringLiteral("cli-0"))) !=
            summaries(dir.filePath(QStringLiteral("extras-0")), QStringLiteral("summary "))) {
        std::fprintf(stderr, "the two runners wrote different summaries\n");
        std::exit(1);
    }

    auto print = [count, &catRead](const char *runner, const Measure &measure) {
        std::printf("%8d  %-11s %10.0f %9.3f %9.3f %8.2f %8.2f %9.1f MiB\n", count, runner,
                    count / measure.seconds, measure.seconds, measure.cpuSeconds,
                    measure.seconds / catRead.seconds, measure.cpuSeconds / catRead.cpuSeconds,
                    measure.peakKiB / 1024.0);
    };
    print("cat", catRead);
    print("cli", cli);
    print("cli+extras", extras);
    print("controller", controller);

    const long catCalls = systemCalls(QStringList{cat} + files, dir.path());
    const long cliCalls =
        systemCalls({QStringLiteral(ZUVUZIZOV_PROCESS_EXE), QStringLiteral("--output"),
                     dir.filePath(QStringLiteral("strace")), data},
                    dir.path());
    if (catCalls >= 0 && cliCalls >= 0)
        std::printf("%8d  system calls per file: cat %.1f, cli %.1f\n", count,
                    double(catCalls) / count, double(cliCalls) / count);
    std::fflush(stdout);
}

// "Add all" on the Process Data screen: the chosen-files model takes every row of the
// folder list, alone and with a list view of the screen's row component attached.
void benchAddAll(int count)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    generateDataFiles(data, count);
    FolderModel folder;
    folder.setNameFilters(FolderModel::allGameFilters());
    QElapsedTimer timer;
    timer.start();
    folder.setRootFolderPath(data);
    folder.waitForScan();
    const double listMs = timer.nsecsElapsed() / 1e6;

    ChosenFiles chosen;
    timer.restart();
    chosen.addAll(&folder);
    const double addMs = timer.nsecsElapsed() / 1e6;
    if (chosen.count() != count) {
        std::fprintf(stderr, "add all chose %d of %d files\n", chosen.count(), count);
        std::exit(1);
    }

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.1\n"
                      "import \"qrc:/qml/components\"\n"
                      "ListView { width: 400; height: 600; delegate: DataFileDelegate {} }\n",
                      QUrl(QStringLiteral("qrc:/bench-add-all.qml")));
    std::unique_ptr<QObject> view(component.create());
    if (!view) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    ChosenFiles shown;
    view->setProperty("model", QVariant::fromValue<QObject *>(&shown));
    timer.restart();
    shown.addAll(&folder);
    QMetaObject::invokeMethod(view.get(), "forceLayout");
    QCoreApplication::processEvents();
    const double viewMs = timer.nsecsElapsed() / 1e6;

    std::printf("add all on %d listed files: %.1f ms (list view with rows: %.1f ms); "
                "listing the folder: %.0f ms\n",
                count, addMs, viewMs, listMs);
    std::fflush(stdout);
}

// The longest time the event loop waits between two turns (what a window would freeze
// for), measured by a timer that fires on every turn.
class LoopGaps
{
public:
    LoopGaps()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_clock.isValid())
                m_longest = std::max(m_longest, m_clock.nsecsElapsed() / 1e6);
            m_clock.restart();
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.invalidate();
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        return m_longest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_longest = 0;
};

// Opening the Process Data screen on `count` files (the folder list with its row
// component fills while the folder is searched) and a run over them: the longest gap
// between event-loop turns in each, against a goal of 100 ms.
void benchResponsiveness(int count)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    generateDataFiles(data, count);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.1\n"
                      "import \"qrc:/qml/components\"\n"
                      "ListView { width: 400; height: 600; delegate: DataFileDelegate {} }\n",
                      QUrl(QStringLiteral("qrc:/bench-open-screen.qml")));
    std::unique_ptr<QObject> view(component.create());
    if (!view) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    FolderModel folder;
    folder.setNameFilters(FolderModel::allGameFilters());
    view->setProperty("model", QVariant::fromValue<QObject *>(&folder));
    LoopGaps gaps;
    QElapsedTimer timer;
    gaps.start();
    timer.start();
    folder.setRootFolderPath(data);
    while (folder.scanning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    const double openMs = timer.nsecsElapsed() / 1e6;
    const double openGap = gaps.stop();
    if (folder.count() != count) {
        std::fprintf(stderr, "the folder list holds %d of %d files\n", folder.count(), count);
        std::exit(1);
    }

    ProcessDataController controller;
    const QStringList files = FolderModel::findDataFiles(data, FolderModel::allGameFilters());
    gaps.start();
    timer.restart();
    controller.processFiles(files, dir.filePath(QStringLiteral("out")));
    const double runMs = timer.nsecsElapsed() / 1e6;
    const double runGap = gaps.stop();

    std::printf("longest wait between event-loop turns (goal < 100 ms), %d files: opening "
                "the screen %.1f ms (list filled in %.0f ms); processing %.1f ms (run %.0f ms)\n",
                count, openGap, openMs, runGap, runMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--controller-run") == 0)
        return controllerRun(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--reports-phase") == 0)
        return reportsPhaseRun(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--generate") == 0) {
        // Leaves the files in place, for profiling one runner by hand.
        QCoreApplication app(argc, argv);
        generateDataFiles(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
        return 0;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));
    ProcessCommand::silenceDebugOutput();

    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QByteArray(argv[i]).toInt());
    if (counts.isEmpty())
        counts = {1000, 10000};

    std::printf("%8s  %-11s %10s %9s %9s %8s %8s %13s\n", "N", "runner", "files/s", "wall s",
                "CPU s", "wall/cat", "CPU/cat", "peak memory");
    for (int count : counts)
        benchProcessing(count);
    for (int count : counts)
        benchReportsPhase(count);
    benchAddAll(10000);
    benchResponsiveness(10000);
    return 0;
}
