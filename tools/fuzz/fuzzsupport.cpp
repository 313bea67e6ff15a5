/*
 * Shared setup and checks for the fuzz targets. initialize must run before runProcessor: it
 * silences all Qt messages but fatal ones, makes a temporary scratch folder (in /dev/shm where
 * that exists), points HOME and XDG_CONFIG_HOME into it and creates the core application.
 * runProcessor writes the input to one fixed file and runs a game's processor on it at a fixed
 * process time. It then checks that game's summary file: the file only grows, a new one starts
 * with its column line, no partial line is written, and the rows added match success or failure.
 */
#include "fuzzsupport.h"

#include "processing/gamedataprocessor.h"
#include "processing/gameregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

namespace {

// Created once in initialize and never deleted here, so the folder stays for the whole process.
QTemporaryDir *scratch = nullptr;
QString inputPath;
const QDateTime processTime(QDate(2026, 12, 5), QTime(14, 0, 0));

void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void initialize()
{
    // These are static because QCoreApplication keeps references to argc and argv, which must
    // outlive it.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qInstallMessageHandler(quiet);
    // Scratch space in memory where there is some, away from the user's own files.
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    scratch = new QTemporaryDir(base + QStringLiteral("/zuvuzizov-fuzz-XXXXXX"));
    // The variables are set before the application is created, so paths derived from the home or
    // config folder fall inside the scratch folder.
    qputenv("HOME", QFile::encodeName(scratch->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch->path() + QStringLiteral("/config")));
    new QCoreApplication(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));
    QDir().mkpath(scratch->path() + QStringLiteral("/out"));
    inputPath = scratch->path() + QStringLiteral("/input.csv");
}

void runProcessor(const GameDescriptor &game, const uint8_t *data, size_t size)
{
    const QString &gameId = game.id;
    {
        QFile input(inputPath);
        if (!input.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail("cannot write the input file");
        input.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QString folder = scratch->path() + QStringLiteral("/out");
    const QString summaryPath =
        QStringLiteral("%1/summary %2 2026-12-05 14-00-00.csv").arg(folder, gameId);
    // Keep the summary file small but let runs append to it now and then.
    if (QFileInfo(summaryPath).size() > 64 * 1024)
        QFile::remove(summaryPath);

    // Read before the run: if the file is new, its column line is one of the added lines.
    const bool existed = QFile::exists(summaryPath);
    const QByteArray before = readAll(summaryPath);
    std::unique_ptr<GameDataProcessor> processor =
        game.createProcessor(folder, processTime, nullptr);
    const bool ok = processor->processFile(inputPath, false);
    const QByteArray after = readAll(summaryPath);

    if (!after.startsWith(before))
        fail("the summary file lost what it held");
    const QByteArray added = after.mid(before.size());
    if (!existed && !after.isEmpty() && !after.startsWith(game.summaryColumnLine().toUtf8() + '\n'))
        fail("a new summary file does not start with its column line");
    if (!added.isEmpty() && !added.endsWith('\n'))
        fail("a partial line was written");
    const int newLines = added.count('\n');
    // Example: a new file with a column line and one row has two new lines, one of them the
    // header, so rowsAdded is 1.
    const int headerLines = existed ? 0 : (after.isEmpty() ? 0 : 1);
    const int rowsAdded = newLines - headerLines;
    if (ok) {
        if (rowsAdded < 1)
            fail("success without a row");
        // Only boxes may add more than one row for one file.
        if (gameId != QLatin1String("boxes") && rowsAdded != 1)
            fail("more than one row for one file");
    } else {
        if (rowsAdded != 0)
            fail("a failed file wrote a row");
        if (processor->errorString().isEmpty())
            fail("a failure without a message");
    }
}

} // namespace fuzz
