/*
 * Runs the command-line processor: it parses the arguments, gathers the game data files from the
 * given paths, hands them to a ProcessBatch and prints the outcome. collectFiles turns paths into
 * a list of clean absolute paths, each once. run then looks again at paths that read as missing,
 * matching them against the byte arguments from setNativeArguments, since a name that is not valid
 * text cannot be found through a QString. Progress arrives as a signal and is drawn as a bar on
 * standard error. When the batch returns, failures and duplicates go to standard error and the
 * files written go to standard output.
 */
#include "processing/processcommand.h"

#include "processing/foldermodel.h"
#include "processing/printablename.h"
#include "processing/processbatch.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Set by silenceDebugOutput to the handler installed before it; warnings and errors are passed on
// to it.
QtMessageHandler previousHandler = nullptr;

// Tests a path given as raw bytes, so a name that is not valid text can still be checked: on Unix
// stat takes the bytes directly, elsewhere they are decoded with the file-name codec. stat follows
// symbolic links, so a link to a folder counts as a folder.
bool isNativeFolder(const QByteArray &path)
{
#ifdef Q_OS_UNIX
    struct stat status;
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
#else
    return QFileInfo(QFile::decodeName(path)).isDir();
#endif
}

// True for anything stat reaches, folders included; run calls it only after isNativeFolder said
// no.
bool isNativeFile(const QByteArray &path)
{
#ifdef Q_OS_UNIX
    struct stat status;
    return ::stat(path.constData(), &status) == 0;
#else
    return QFileInfo::exists(QFile::decodeName(path));
#endif
}

void dropDebugMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// The drawn line is BarWidth + 7 characters wide ('[', ']', a space, three digits and '%'), which
// is why the bar is cleared with BarWidth + 7 spaces.
constexpr int BarWidth = 40;

} // namespace

ProcessCommand::ProcessCommand(QTextStream &out, QTextStream &err, bool progress)
    : m_out(out), m_err(err), m_progress(progress)
{
}

void ProcessCommand::silenceDebugOutput()
{
    previousHandler = qInstallMessageHandler(dropDebugMessages);
}

// Order follows the paths given, and only each folder's files are sorted, not the whole list.
// Repeats are found by clean path alone: "a.csv" and "./a.csv" clean to one path and the second is
// dropped, while a copy or link under another path is kept for ProcessBatch's content check.
QStringList ProcessCommand::collectFiles(const QStringList &paths, QStringList *missing,
                                         QStringList *unusable)
{
    QStringList files;
    QSet<QString> seen;
    // Takes an absolute, clean path; shares its text with the set.
    auto add = [&](const QString &absolute) {
        if (seen.contains(absolute))
            return;
        seen.insert(absolute);
        files.append(absolute);
    };
    for (const QString &path : paths) {
        // A path that is not valid text decodes to a name that exists nowhere, so it lands in
        // `missing`; run looks at it again by its bytes.
        const QFileInfo info(path);
        if (info.isDir()) {
            // Unreadable files too: each one is then reported, not silently left out.
            QStringList found = FolderModel::findDataFiles(path, FolderModel::allGameFilters(),
                                                           FolderModel::Readability::Any, unusable);
            // Cleaning before `add` lets "data//x" and "data/x", reached through two given
            // folders, meet in `seen`.
            for (QString &file : found)
                file = QDir::cleanPath(file);
            found.sort();
            for (const QString &file : qAsConst(found))
                add(file);
        } else if (info.exists()) {
            add(QDir::cleanPath(info.absoluteFilePath()));
        } else if (missing) {
            missing->append(path);
        }
    }
    return files;
}

// For 37 percent, 37 * 40 / 100 = 14 '#' and 26 '.' (integer division). '\r' redraws the same
// line, and the field width of 3 keeps its length fixed so no old characters remain.
void ProcessCommand::drawProgress(int percent)
{
    const int filled = percent * BarWidth / 100;
    m_err << '\r' << '[' << QString(filled, QLatin1Char('#'))
          << QString(BarWidth - filled, QLatin1Char('.')) << "] " << qSetFieldWidth(3) << percent
          << qSetFieldWidth(0) << '%';
    m_err.flush();
}

int ProcessCommand::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "ProcessCommand",
        "Turns game data files into one summary file per game, as the Process Data screen "
        "does. Each PATH is a game data file or a folder, searched with its subfolders for "
        "game data files."));
    parser.addOption(
        {{QStringLiteral("o"), QStringLiteral("output")},
         QCoreApplication::translate(
             "ProcessCommand", "Write the \"Processed ...\" folder into DIR (default: the current "
                               "folder)."),
         QStringLiteral("DIR")});
    const QCommandLineOption reports(
        QStringLiteral("reports"),
        QCoreApplication::translate(
            "ProcessCommand", "Also write a PDF report for every participant among the files."));
    const QCommandLineOption trials(
        QStringLiteral("trials"),
        QCoreApplication::translate(
            "ProcessCommand", "Also write a per-trial table (one row per record) for every game."));
    parser.addOption(reports);
    parser.addOption(trials);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        QCoreApplication::translate("ProcessCommand", "Game data files or folders."),
        QStringLiteral("PATH..."));

    // The optional outputs are in --help; the short line keeps to what a run needs.
    const QString usage =
        QStringLiteral("Usage: zuvuzizov-process [--output DIR] [--reports] [--trials] PATH...");
    // parse, not process, so a bad option returns UsageError instead of ending the application.
    if (!parser.parse(arguments)) {
        m_err << parser.errorText() << '\n' << usage << '\n';
        m_err.flush();
        return UsageError;
    }
    // Help and version are answered before the PATH checks, so they need no PATH.
    if (parser.isSet(help)) {
        m_out << parser.helpText();
        m_out.flush();
        return Success;
    }
    if (parser.isSet(version)) {
        m_out << "zuvuzizov-process " << QCoreApplication::applicationVersion() << '\n';
        m_out.flush();
        return Success;
    }
    const QStringList paths = parser.positionalArguments();
    // An explicit empty --output gives an empty folder, rejected below.
    const QString outputDir = parser.isSet(QStringLiteral("output"))
                                  ? parser.value(QStringLiteral("output"))
                                  : QDir::currentPath();
    if (paths.isEmpty() || outputDir.isEmpty()) {
        m_err << (paths.isEmpty() ? QStringLiteral("No PATH given.")
                                  : QStringLiteral("The output folder is empty."))
              << '\n'
              << usage << '\n';
        m_err.flush();
        return UsageError;
    }

    // Drawing a report needs fonts, which only a GUI application object has.
    if (parser.isSet(reports) && !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_err << "--reports needs a GUI application object\n";
        m_err.flush();
        return UsageError;
    }

    QStringList missing;
    QStringList unusable;
    QStringList files = collectFiles(paths, &missing, &unusable);
    // A path that is not valid text reads as missing; found by its bytes, a file is
    // named as unusable and a folder is searched.
    for (int i = missing.size() - 1; i >= 0; --i) {
        for (const QByteArray &native : qAsConst(m_native)) {
            if (nameIsText(native) || QFile::decodeName(native) != missing.at(i))
                continue;
            if (isNativeFolder(native)) {
                QStringList found =
                    FolderModel::findDataFilesNative(native, FolderModel::allGameFilters(),
                                                     FolderModel::Readability::Any, &unusable);
                found.sort();
                files += found;
            } else if (isNativeFile(native)) {
                unusable.append(printableNativeName(native));
            } else {
                continue;
            }
            missing.removeAt(i);
            break;
        }
    }
    // Sorted so the failures come out in a stable order; processorFound is true so the reason is
    // printed rather than "Cannot find game processor".
    unusable.sort();
    QList<ProcessBatch::Failure> notProcessed;
    for (const QString &name : qAsConst(unusable))
        notProcessed.append({name, FolderModel::unusableReason(), true});
    // Names are printed with their control characters escaped: a line break in a file
    // name must not make a line of its own that reads like another file's.
    for (const QString &path : qAsConst(missing))
        m_err << printableName(path) << ": "
              << QCoreApplication::translate("ProcessCommand", "No such file or folder") << '\n';
    // Only when nothing at all was found; missing and unusable paths have already been named.
    if (files.isEmpty() && missing.isEmpty() && unusable.isEmpty())
        m_err << QCoreApplication::translate("ProcessCommand", "No game data files found.") << '\n';
    m_err.flush();

    // `context` is declared after `controller`, so it is destroyed first and cuts the lambdas,
    // which capture locals by reference, before the controller goes away.
    ProcessBatch controller;
    // The tables name each file from the folder given (from the deepest folder holding
    // every PATH when several are given).
    QStringList given;
    // A file gives its folder and a folder its own absolute path; for /d/a/x.csv and /d/b the
    // common folder is /d.
    for (const QString &path : paths)
        given.append(QFileInfo(path).isDir() ? QDir(path).absolutePath()
                                             : QFileInfo(path).absolutePath());
    controller.setSourceFolder(ProcessBatch::commonFolder(given));
    controller.setWriteReports(parser.isSet(reports));
    controller.setWriteTrialTables(parser.isSet(trials));
    QObject context;
    // Said at once: a run that seems to hang is waiting for another one.
    QObject::connect(&controller, &ProcessBatch::waitingForOutputFolder, &context,
                     [&](const QString &message) {
                         // Clears the bar first so the message does not run on after it; the bar
                         // is drawn again at the next percent change.
                         if (m_progress && !files.isEmpty())
                             m_err << '\r' << QString(BarWidth + 7, QLatin1Char(' ')) << '\r';
                         m_err << message << '\n';
                         m_err.flush();
                     });
    // No bar when nothing is to be processed, matching the same test when the bar is cleared.
    if (m_progress && !files.isEmpty()) {
        drawProgress(0);
        QObject::connect(&controller, &ProcessBatch::percentCompleteChanged, &context,
                         [&] { drawProgress(controller.percentComplete()); });
    }
    const bool allGood = controller.processFiles(files, QDir::cleanPath(outputDir), notProcessed);
    // Clears the bar so the lines that follow start at column 0.
    if (m_progress && !files.isEmpty())
        m_err << '\r' << QString(BarWidth + 7, QLatin1Char(' ')) << '\r';

    const QList<ProcessBatch::Failure> failures = controller.failures();
    for (const ProcessBatch::Failure &failure : failures) {
        // A failure without a processor prints a fixed message, and its own message is not used.
        m_err << printableName(failure.fileName) << ": "
              << (failure.processorFound
                      ? failure.message
                      : QCoreApplication::translate("ProcessCommand", "Cannot find game processor"))
              << '\n';
    }
    for (const ProcessBatch::Failure &failure : controller.extraFailures())
        m_err << printableName(failure.fileName) << ": " << failure.message << '\n';
    for (const ProcessBatch::Duplicate &duplicate : controller.duplicates()) {
        m_err << printableName(duplicate.fileName) << ": "
              << QCoreApplication::translate("ProcessCommand",
                                             "a duplicate of %1 (the same content), processed once")
                     .arg(printableName(QDir::toNativeSeparators(duplicate.sameAs)))
              << '\n';
    }
    m_err.flush();

    // Standard output holds the files written and nothing else, one path a line, so
    // that a script can take them as they are: the summary files, then any reports and
    // per-trial tables.
    const QStringList summaries = controller.summaryFiles();
    // The note goes to standard error, so a script reading standard output gets an empty list.
    if (summaries.isEmpty())
        m_err << QCoreApplication::translate("ProcessCommand", "No summary file written.") << '\n';
    m_err.flush();
    // The summary files come first, then the reports and per-trial tables.
    for (const QString &file : summaries + controller.extraFiles())
        m_out << printableName(QDir::toNativeSeparators(file)) << '\n';
    m_out.flush();

    // A missing path gives SomeFilesFailed even when the batch reports every file processed.
    return allGood && missing.isEmpty() ? Success : SomeFilesFailed;
}
