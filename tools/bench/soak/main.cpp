// Soak benchmark: a researcher's long day in one process. Each run is a short Farm
// Animals run (a practice's length) through the real shell, game controller, logger, sync
// thread and session record, followed by the Process Data screen's folder model listing
// a folder of generated data files. Resident memory is printed every 10 runs; what it
// grows after the first 10 (caches filled, libraries loaded) would be a leak.

#include "app/qmltypes.h"
#include "app/screencontrollers.h"
#include "datagenerator.h"
#include "participants/userdatabase.h"
#include "processing/foldermodel.h"
#include "shell/rootcontext.h"
#include "shell/session/session.h"
#include "shell/session/settings.h"
#include "shell/shellinterface.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

#include <unistd.h>

namespace {

// Resident memory from /proc, in MiB; -1 where there is none.
double residentMiB()
{
    // Reads /proc/self/statm. Its second field is the resident set in pages, and the page size
    // from sysconf turns that into bytes. For example, 25600 resident pages of 4096 bytes gives
    // 100.0 MiB. The result is -1 where the file cannot be opened or has fewer than two fields.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    return fields.at(1).toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    // The soak needs no display, so the offscreen platform is used unless the environment already
    // names a platform, which is then kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Resident memory over many game runs and "
                                                    "folder listings in one process."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Game runs."),
                                        QStringLiteral("n"), QStringLiteral("50"));
    const QCommandLineOption filesOption(QStringLiteral("files"),
                                         QStringLiteral("Data files listed after each run."),
                                         QStringLiteral("n"), QStringLiteral("10000"));
    const QCommandLineOption stimuliOption(QStringLiteral("stimuli"),
                                           QStringLiteral("Pictures per run."), QStringLiteral("n"),
                                           QStringLiteral("20"));
    parser.addOptions({runsOption, filesOption, stimuliOption});
    parser.process(app);
    // Runs are at least 10 so that the figure sampled after run 10 exists for the growth line.
    // Files and stimuli are at least 1, and a value that is not a number reads as 0 and falls to
    // these floors.
    const int runs = qMax(10, parser.value(runsOption).toInt());
    const int files = qMax(1, parser.value(filesOption).toInt());
    const int stimuli = qMax(1, parser.value(stimuliOption).toInt());

    // The temporary folder holds both the listed files and the session's data folder, and is
    // removed when dir goes out of scope as main returns.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "soak: no temporary folder\n");
        return 2;
    }
    const QString listed = dir.filePath(QStringLiteral("listed"));
    // The files are generated once, before the loop. Every run lists the same folder, so each
    // listing's row count must equal files.
    generateDataFiles(listed, files);
    Settings().setDataFolder(dir.filePath(QStringLiteral("data")));
    // The application's local data folder is created before the shell and its participant database
    // are set up.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));

    registerStartupQmlTypes();
    QQmlEngine engine;
    setRootContext(engine.rootContext());
    ShellInterface shell(screenControllerTypes());
    UserDatabase *users = shell.userModel();
    // startSession needs a participant key, and the database gives the reason when adding one
    // fails.
    if (!users->addUser()) {
        std::fprintf(stderr, "soak: no participant: %s\n", qPrintable(users->failure()));
        return 2;
    }
    shell.startSession(users->lastAddedKey());
    if (!shell.session()) {
        std::fprintf(stderr, "soak: no session\n");
        return 2;
    }
    // The session folder is read now because stopSession comes after the loop, and the written
    // data files are counted there at the end.
    const QString sessionFolder = shell.session()->folderPath();

    std::printf("soak: %d Farm Animals runs of %d pictures, each followed by listing %d data "
                "files; resident memory every 10 runs\n",
                runs, stimuli, files);
    FolderModel model;
    model.setNameFilters(FolderModel::allGameFilters());
    double afterTen = 0;
    double last = 0;
    int listedWrong = 0;
    const QString scene = QStringLiteral("games/cpt.qml");
    for (int run = 1; run <= runs; ++run) {
        shell.initScreen(scene);
        shell.startGame();
        for (int i = 0; i < stimuli; ++i) {
            // Every third picture (0, 3, 6, ...) is logged with true as the first argument, and
            // every even one is followed by a user activation. With 20 stimuli that is 7 and 10
            // calls.
            shell.logPresentStimulus(i % 3 == 0, i, QStringLiteral("sheep"));
            if (i % 2 == 0)
                shell.logUserActivated();
        }
        shell.stopGame();
        shell.deinitScreen(scene);
        // Clearing the root first makes the next call a change of path even though the path is the
        // same every run. waitForScan then blocks until rowCount reflects the new listing.
        model.setRootFolderPath(QString());
        model.setRootFolderPath(listed);
        model.waitForScan();
        if (model.rowCount() != files)
            ++listedWrong;
        // What the runs left for the event loop (finished sync threads, deferred deletes).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // Memory is sampled only every tenth run, and the run-10 sample is kept as the baseline.
        if (run % 10 == 0) {
            last = residentMiB();
            if (run == 10)
                afterTen = last;
            std::printf("  after run %3d: resident %.1f MiB\n", run, last);
            std::fflush(stdout);
        }
    }
    shell.stopSession();
    // Each run should have left one file matching "cpt *.csv" in the session folder, so written
    // should equal runs.
    const int written =
        QDir(sessionFolder).entryList({QStringLiteral("cpt *.csv")}, QDir::Files).size();
    std::printf("data files written: %d of %d runs\n", written, runs);
    std::printf("listings not showing all %d files: %d\n", files, listedWrong);
    // Growth is the last sample minus the run-10 sample. With --runs 55 the last sample is from
    // run 50, so runs after the last multiple of 10 add nothing.
    std::printf("growth after the first 10 runs: %.2f MiB (goal: at most 2 MiB)\n",
                last - afterTen);
    // The exit status reflects only the written-file count and the listings. The memory goal is
    // printed but never changes the status.
    return written == runs && listedWrong == 0 ? 0 : 1;
}
