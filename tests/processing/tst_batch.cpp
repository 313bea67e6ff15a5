/*
 * Qt Test cases for batch processing of game data files and for the models that list and pick
 * them. ProcessBatch takes a list of paths and an output root, picks a processor by file name,
 * writes summaries (and, when asked, reports and trial tables) into a dated folder under that
 * root, and keeps a log, failures, duplicates and counts, which the tests read after processFiles
 * returns. FolderModel scans a folder apart from the caller, so the tests wait for each scan;
 * ChosenFiles takes rows from it, and ProcessDataController runs those rows. Each test gets a
 * fresh temporary folder from init(). The file-level place() keeps one copy counter for the whole
 * program. Switches such as reports, tables, write faults and the between-files hook are set
 * before processFiles.
 */
#include "datafile.h"
#include "filemode.h"
#include "testenvironment.h"

#include "processing/boxesdataprocessor.h"
#include "processing/chosenfiles.h"
#include "processing/cptdataprocessor.h"
#include "processing/fileitem.h"
#include "processing/foldermodel.h"
#include "processing/processbatch.h"
#include "processing/screen/processdatacontroller.h"
#include "shell/rootcontext.h"
#include "shell/session/settings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The CPT fixture most tests place, as a path under the processing fixtures. The tests expect each
// copy of it that gets processed to add exactly one cptRow to the CPT summary.
const QString cptGood = QStringLiteral("cpt/hit-times-400-600.csv");
// The summary row the tests expect for one processed copy of cptGood. Summary files are compared
// as CPTDataProcessor::columnLine(), then this row once per processed copy, each line ending in
// '\n'.
const QString cptRow =
    QStringLiteral("17,none,2010-04-02,F,R,2014-03-07,4,2,0,0,500,100,6.18046,0,true");

// Copies a processing fixture into `folder` under a data file name. Each copy of a game
// data file gets a header line of its own, which no summary reads: files of the same
// content are processed once, and these stand for different runs.
QString place(const QString &folder, const QString &name, const QString &fixtureName)
{
    // Static, so the count runs across every call in the test program, not per test. Copies placed
    // in different tests, or twice in one test, therefore never carry the same Copy number.
    static int copies = 0;
    // fixtureName is relative to the processing fixtures, so callers pass names such as
    // "cpt/hit-times-400-600.csv".
    QByteArray bytes =
        DataFile::bytes(DataFile::fixture(QStringLiteral("processing/") + fixtureName));
    // Index of the first newline: -1 when the file has none, 0 when the file opens with an empty
    // line.
    const int firstLine = bytes.indexOf('\n');
    // Only a file that opens with a "Game Name," line longer than nothing gets the extra line,
    // right after that first line. "Game Name,X\nrest" becomes "Game Name,X\nCopy,1\nrest" for the
    // first copy and "...Copy,2..." for the next. Any other fixture, such as a header test file,
    // is copied unchanged.
    if (bytes.startsWith("Game Name,") && firstLine > 0)
        bytes.insert(firstLine + 1, "Copy," + QByteArray::number(++copies) + '\n');
    // name may hold a subfolder, such as "sub/cpt ..." in oneSummaryFilePerGame. It is joined with
    // '/' so the test can place a file deeper than folder.
    const QString path = folder + QLatin1Char('/') + name;
    // The file's own parent folder is made first so a subfolder in name works. The mkpath result
    // is not checked; a folder that cannot be made shows up as the write below failing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // qFatal ends the whole test program, not just the current test, since no later test could
    // trust its fixtures.
    if (!DataFile::write(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Makes an empty file at path. The folder and chosen-file tests look only at names and paths, so
// no content is needed. A failed write ends the program.
void touch(const QString &path)
{
    if (!DataFile::write(path, QByteArray()))
        qFatal("cannot create %s", qPrintable(path));
}

// Collects every row's FileNameRole text and sorts it, so comparisons do not depend on the order
// in which a scan delivers rows. QString sorting is case-sensitive, which is why "CPT ..." comes
// before "cpt ..." in folderModelFilters.
QStringList namesIn(const FolderModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.data(model.index(row), FileItem::FileNameRole).toString());
    names.sort();
    return names;
}

} // namespace

// Each private slot is one Qt Test case. Slots with a _data twin run once per data row, and init()
// runs before every case and every row.
class TestBatch : public QObject
{
    Q_OBJECT

private:
    // Replaced in each init(). Dropping the previous QTemporaryDir removes the former test's input
    // and output folders, so counts of files on disk start from nothing.
    std::unique_ptr<QTemporaryDir> m_dir;

    // The dated folder ProcessBatch is expected to use for the root "<tmp>/out" and today's date.
    // Every test that passes "out" as output root checks its results here.
    QString todaysFolder() const
    {
        return ProcessBatch::outputFolderFor(m_dir->filePath(QStringLiteral("out")),
                                             QDate::currentDate());
    }

private slots:
    // Runs before every test case and every data row.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // A temporary folder that could not be made fails the test before any path under it is
        // used.
        QVERIFY(m_dir->isValid());
    }

    // Checks the dated folder name alone, with no run.
    void outputFolderName()
    {
        // Root "/data" and 5 December 2026 give "/data/Processed Dec 5, 2026": abbreviated English
        // month, day without a leading zero, comma, year.
        const QString folder =
            ProcessBatch::outputFolderFor(QStringLiteral("/data"), QDate(2026, 12, 5));
        // In English whatever the system's language, as every date the program writes.
        QCOMPARE(folder, QStringLiteral("/data/Processed Dec 5, 2026"));
        // A root typed with trailing slashes, even doubled, gives the same folder as "/data": the
        // slashes are not kept before "Processed".
        const QString typed =
            ProcessBatch::outputFolderFor(QStringLiteral("/data//"), QDate(2026, 12, 5));
        QCOMPARE(typed, QStringLiteral("/data/Processed Dec 5, 2026"));
    }

    // The second of three files has no game processor: the run goes on, two rows, one
    // log line, 33 / 67 / 100 percent, false.
    void threeFilesOneUnknown()
    {
        // Input files go under "<tmp>/in", apart from the "out" root, so listing today's folder
        // shows only outputs.
        const QString in = m_dir->filePath(QStringLiteral("in"));
        // The middle name does not start with a game name, so no processor is found for it,
        // although its content is a good CPT file. The two cpt names get different Copy lines from
        // place() and count as two runs.
        const QStringList files{
            place(in, QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"), cptGood),
            place(in, QStringLiteral("notes.csv"), cptGood),
            place(in, QStringLiteral("cpt 2014-03-07 3-00-00-PM UID-17.csv"), cptGood)};
        // A plain ProcessBatch with no reports or tables, so only summaries are written.
        ProcessBatch controller;
        // Filled by a slot so every value the property takes is kept in order, not just the last
        // one.
        QList<int> percents;
        QList<bool> processingStates;
        // The slot reads the property when the signal fires. With three files the values are 1/3
        // and 2/3 of 100 rounded, then 100: 33, 67, 100.
        connect(&controller, &ProcessBatch::percentCompleteChanged, this,
                [&] { percents.append(controller.percentComplete()); });
        // Recorded the same way, so the test sees processing turn on at the start and off at the
        // end, one signal each.
        connect(&controller, &ProcessBatch::processingChanged, this,
                [&] { processingStates.append(controller.processing()); });
        // Counts log changes. Only the unknown file adds a log line, so one change is expected.
        QSignalSpy logSpy(&controller, &ProcessBatch::processLogChanged);

        // processFiles returns false when any file failed, even though the two good files were
        // processed and written.
        QVERIFY(!controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        QCOMPARE(percents, (QList<int>{33, 67, 100}));
        QCOMPARE(processingStates, (QList<bool>{true, false}));
        // A log line is the bare file name, a colon, the message and "<br/>".
        QCOMPARE(controller.processLog(),
                 QStringLiteral("notes.csv: Cannot find game processor<br/>"));
        QCOMPARE(logSpy.count(), 1);
        // The folder actually used is today's dated folder under "out".
        QCOMPARE(controller.outputFolder(), todaysFolder());

        // The summary is named with the game and the run's start time. A run started at 14:05:09
        // on 7 March 2014 would write "summary cpt 2014-03-07 14-05-09.csv".
        const QString summary =
            todaysFolder() + QStringLiteral("/summary cpt ") +
            controller.processTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")) +
            QStringLiteral(".csv");
        // Two rows, one per cpt-named file. The notes.csv copy adds none, and the Copy lines
        // placed by place() do not appear.
        QCOMPARE(QString::fromUtf8(DataFile::bytes(summary)),
                 CPTDataProcessor::columnLine() + '\n' + cptRow + '\n' + cptRow + '\n');
        // summaryFiles lists only files that were written, here the one CPT summary.
        QCOMPARE(controller.summaryFiles(), QStringList{summary});
        // Failures keep the bare file name and whether a processor was found. processorFound is
        // false for a name no game matches.
        QCOMPARE(controller.failures().size(), 1);
        QCOMPARE(controller.failures().first().fileName, QStringLiteral("notes.csv"));
        QVERIFY(!controller.failures().first().processorFound);
    }

    // Two games in one run: one summary file each, named with the run's time.
    void oneSummaryFilePerGame()
    {
        // Two cpt files and one boxes file, one cpt file in a subfolder of the input. Summaries
        // are grouped by game only, so both cpt files land in one summary.
        const QString in = m_dir->filePath(QStringLiteral("in"));
        const QStringList files{
            place(in, QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"), cptGood),
            place(in, QStringLiteral("boxes 2014-03-07 2-10-00-PM UID-17.csv"),
                  QStringLiteral("boxes/found-times-1000-3000.csv")),
            place(in, QStringLiteral("sub/cpt 2014-03-07 2-20-00-PM UID-17.csv"), cptGood)};
        ProcessBatch controller;
        // Every file succeeds, so processFiles returns true and the log stays empty.
        QVERIFY(controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        QCOMPARE(controller.processLog(), QString());
        QCOMPARE(controller.percentComplete(), 100);

        // All summaries of one run share this stamp, taken from processTime().
        const QString stamp =
            controller.processTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
        // entryList sorted by name, so "summary boxes" comes before "summary cpt".
        const QStringList written = QDir(todaysFolder()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written, (QStringList{QStringLiteral("summary boxes %1.csv").arg(stamp),
                                       QStringLiteral("summary cpt %1.csv").arg(stamp)}));
        // Both cpt copies, including the one from the subfolder, add their row to the one CPT
        // summary.
        QCOMPARE(QString::fromUtf8(DataFile::bytes(
                     todaysFolder() + QStringLiteral("/summary cpt %1.csv").arg(stamp))),
                 CPTDataProcessor::columnLine() + '\n' + cptRow + '\n' + cptRow + '\n');
        // The boxes summary has its column line and one row for the single boxes file.
        QCOMPARE(QString::fromUtf8(DataFile::bytes(
                     todaysFolder() + QStringLiteral("/summary boxes %1.csv").arg(stamp))),
                 BoxesDataProcessor::columnLine() +
                     QStringLiteral("\n17,none,2010-04-02,F,R,2014-03-07,2,0,0,2000,1000\n"));
    }

    // Each failing file gets its line in the log, with the processor's message, and the
    // run goes on.
    void failureLog()
    {
        // Six inputs, each meant to end a different way. Stroop fails reading data, the no-records
        // Monkey Towers file has no data, and the London Towers path is never placed, so it cannot
        // be opened. The gonogo header has a comma in its flags, and its name holds "<b>" to show
        // the log escapes it. "CPT" in capitals finds no processor. The last file, an interrupted
        // Monkey Towers run, is processed.
        const QString in = m_dir->filePath(QStringLiteral("in"));
        const QStringList files{
            place(in, QStringLiteral("stroop 2014-03-07 2-06-10-PM UID-17.csv"),
                  QStringLiteral("stroop/seven-fields.csv")),
            place(in, QStringLiteral("monkeytowers 2014-03-07 2-10-00-PM UID-17.csv"),
                  QStringLiteral("monkeytowers/no-records.csv")),
            in + QStringLiteral("/londontowers 2014-03-07 2-11-00-PM UID-17.csv"),
            place(in, QStringLiteral("gonogo 2014-03-07 2-12-00-PM UID-<b>.csv"),
                  QStringLiteral("header/flags-with-comma.csv")),
            place(in, QStringLiteral("CPT 2014-03-07 2-13-00-PM UID-17.csv"), cptGood),
            place(in, QStringLiteral("monkeytowers 2014-03-07 2-14-00-PM UID-17.csv"),
                  QStringLiteral("monkeytowers/interrupted.csv"))};
        // A default controller: only summaries are written, so each failure below comes from
        // reading or processing a file.
        ProcessBatch controller;
        // Five failures make the run return false, even though one file is done.
        QVERIFY(!controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        // Log lines come in the order of the list, one per failing file. The name with "<b>"
        // appears HTML-escaped as "&lt;b&gt;".
        QCOMPARE(
            controller.processLog(),
            QStringLiteral(
                "stroop 2014-03-07 2-06-10-PM UID-17.csv: Error reading file data.<br/>"
                "monkeytowers 2014-03-07 2-10-00-PM UID-17.csv: No data in file<br/>"
                "londontowers 2014-03-07 2-11-00-PM UID-17.csv: Error opening input file.  Is the "
                "file readable?<br/>"
                "gonogo 2014-03-07 2-12-00-PM UID-&lt;b&gt;.csv: Error reading file header.<br/>"
                "CPT 2014-03-07 2-13-00-PM UID-17.csv: Cannot find game processor<br/>"));
        // Five of the six files fail; the interrupted Monkey Towers file is the one done.
        QCOMPARE(controller.failures().size(), 5);
        // Failures keep the raw name with "<" and ">", unlike the escaped log line. Index 3 is the
        // gonogo file, fourth in the list.
        QCOMPARE(controller.failures().at(3).fileName,
                 QStringLiteral("gonogo 2014-03-07 2-12-00-PM UID-<b>.csv"));
        // The stroop summary file got no row and is not left behind; Monkey Towers has
        // its one row.
        QCOMPARE(controller.summaryFiles().size(), 1);
        // The one summary written belongs to Monkey Towers.
        QVERIFY(controller.summaryFiles().first().contains(QLatin1String("summary monkeytowers ")));
        // A stroop processor was found, but the file gave no row, so its summary file is not left
        // in today's folder.
        QVERIFY(!QFileInfo::exists(
            todaysFolder() + QStringLiteral("/summary stroop ") +
            controller.processTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")) +
            QStringLiteral(".csv")));
        // Done and failed add up to the six files in the list.
        QCOMPARE(controller.doneCount(), 1);
        QCOMPARE(controller.failedCount(), 5);
    }

    // A summary write that fails part way: that file is reported failed and has no
    // row, the others are done and have theirs, in order, each whole.
    void failedSummaryWrite()
    {
        // Three cpt files with different names and Copy lines, so all three are processed into one
        // summary.
        const QString in = m_dir->filePath(QStringLiteral("in"));
        const QStringList files{
            place(in, QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"), cptGood),
            place(in, QStringLiteral("cpt 2014-03-07 2-07-10-PM UID-17.csv"), cptGood),
            place(in, QStringLiteral("cpt 2014-03-07 2-08-10-PM UID-17.csv"), cptGood)};
        // The fault is injected into this controller before its run.
        ProcessBatch controller;
        // Write 1 is the column line, 3 the second file's row.
        controller.injectWriteFault(3, 30);
        // Counting the writes as the comment above does, the fault hits the second file's row:
        // write 1 is the column line, 2 the first row, 3 the second row. The third file's row
        // comes after it and is still written, so the run returns false with two files done.
        QVERIFY(!controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        // The message every researcher knows, then the folder and the system's reason.
        QCOMPARE(controller.processLog(),
                 QStringLiteral("cpt 2014-03-07 2-07-10-PM UID-17.csv: Error opening output file.  "
                                "Is the folder writeable? %1: %2<br/>")
                     .arg(todaysFolder(), qt_error_string(ENOSPC)));
        // Two files done, the second one failed.
        QCOMPARE(controller.doneCount(), 2);
        QCOMPARE(controller.failedCount(), 1);
        // The summary still exists, since other files gave it rows.
        QCOMPARE(controller.summaryFiles().size(), 1);
        // Only the column line and two whole rows, from the first and third files. Nothing of the
        // failed second row is in the file.
        QCOMPARE(QString::fromUtf8(DataFile::bytes(controller.summaryFiles().first())),
                 CPTDataProcessor::columnLine() + '\n' + cptRow + '\n' + cptRow + '\n');

        // The seam is for one run only.
        QVERIFY(controller.processFiles(files, m_dir->filePath(QStringLiteral("out2"))));
    }

    // Each file is processed once however often the list reaches it; the others are
    // counted, not failed. A name's control characters are escaped in the log.
    void fileListedTwice()
    {
        // The original cpt file. Its path is what duplicates are reported as repeating.
        const QString in = m_dir->filePath(QStringLiteral("in"));
        const QString file =
            place(in, QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"), cptGood);
        // A second name, in the same folder, for the same content.
        const QString link = in + QStringLiteral("/cpt 2014-03-07 2-07-10-PM UID-17.csv");
        // QFile::link makes the link and returns true when it is made; the test fails here when it
        // cannot be.
        QVERIFY(QFile::link(file, link));
        // A name with a newline inside and a boxes fixture with no records. It shows both a
        // failure and the escaping of control characters in the log.
        const QString odd = place(in, QStringLiteral("boxes 2014-03-07 2-06-10-PM UID-17\n.csv"),
                                  QStringLiteral("boxes/no-records.csv"));
        // A fresh controller, so the duplicate count starts from zero.
        ProcessBatch controller;
        // Counts duplicate-count signals across both runs below.
        QSignalSpy duplicateSpy(&controller, &ProcessBatch::duplicateCountChanged);
        // List order: file, link, file again, odd. The link and the second mention of file repeat
        // content already processed. The odd boxes file fails, so the run returns false.
        QVERIFY(!controller.processFiles({file, link, file, odd},
                                         m_dir->filePath(QStringLiteral("out"))));
        // Only the first mention of the cpt content is processed.
        QCOMPARE(controller.doneCount(), 1);
        // Two entries, the link and the repeated file, are counted as duplicates and not as
        // failures.
        QCOMPARE(controller.duplicateCount(), 2);
        // The count went from 0 to 2 in this run, yet the signal fired once.
        QCOMPARE(duplicateSpy.count(), 1);
        // The first duplicate recorded is the link, second in the list. sameAs holds the full path
        // of the file processed first.
        QCOMPARE(controller.duplicates().first().fileName, QFileInfo(link).fileName());
        QCOMPARE(controller.duplicates().first().sameAs, file);
        // The outcome names each copy left out and the file it repeats.
        const QString repeated = QStringLiteral(": a duplicate of %1 (the same content), "
                                                "processed once<br/>")
                                     .arg(QDir::toNativeSeparators(file).toHtmlEscaped());
        // Log order follows the list: the link, the repeated file, then the boxes failure. The
        // newline in the boxes name is written as the two characters "\n".
        QCOMPARE(controller.processLog(),
                 QFileInfo(link).fileName() + repeated + QFileInfo(file).fileName() + repeated +
                     QStringLiteral("boxes 2014-03-07 2-06-10-PM UID-17\\n.csv: No complete task "
                                    "in file<br/>"));
        // One row only: the duplicates added nothing to the summary.
        QCOMPARE(QString::fromUtf8(DataFile::bytes(controller.summaryFiles().first())),
                 CPTDataProcessor::columnLine() + '\n' + cptRow + '\n');

        // A new run starts a new count.
        QVERIFY(controller.processFiles({file}, m_dir->filePath(QStringLiteral("out2"))));
        // The count was reset to 0 at the start of the new run.
        QCOMPARE(controller.duplicateCount(), 0);
        // The reset from 2 to 0 is the second duplicate-count signal.
        QCOMPARE(duplicateSpy.count(), 2);
    }

    // A run over no files.
    void emptyList()
    {
        ProcessBatch controller;
        QSignalSpy percentSpy(&controller, &ProcessBatch::percentCompleteChanged);
        // An empty list counts as all good.
        QVERIFY(controller.processFiles({}, m_dir->filePath(QStringLiteral("out"))));
        // Percent stays at 0 and never signals, since nothing was processed.
        QCOMPARE(controller.percentComplete(), 0);
        QCOMPARE(percentSpy.count(), 0);
        QCOMPARE(controller.processLog(), QString());
        QVERIFY(!controller.processing());
        // The dated output folder is still made, and left empty.
        QVERIFY(QFileInfo(todaysFolder()).isDir());
        QVERIFY(QDir(todaysFolder()).isEmpty());
        QVERIFY(controller.summaryFiles().isEmpty());
    }

    // A single-file run, to show how progress starts and ends.
    void oneFile()
    {
        const QString file = place(m_dir->filePath(QStringLiteral("in")),
                                   QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"), cptGood);
        ProcessBatch controller;
        // Starting from 42 lets the reset to 0 at the run's start show as a change. From 0 the
        // setter would not signal, as propertiesNotifyOnlyOnChange checks.
        controller.setPercentComplete(42); // a previous run's figure
        QList<int> percents;
        connect(&controller, &ProcessBatch::percentCompleteChanged, this,
                [&] { percents.append(controller.percentComplete()); });
        QVERIFY(controller.processFiles({file}, m_dir->filePath(QStringLiteral("out"))));
        // One file gives no values in between: the reset to 0, then 100.
        QCOMPARE(percents, (QList<int>{0, 100}));
    }

    // Another run holds the output folder (a command-line run, say): this run says in its
    // log that it waits, touches no output meanwhile, and goes on once the other is done;
    // a stop while it waits ends it with nothing written.
    void waitsForAnotherRun_data()
    {
        // One row lets the other run finish; the other stops this run while it waits.
        QTest::addColumn<bool>("stopWhileWaiting");
        QTest::newRow("other run finishes") << false;
        QTest::newRow("stopped while waiting") << true;
    }

    void waitsForAnotherRun()
    {
        // The case for this row: stop while waiting, or let the other run finish.
        QFETCH(bool, stopWhileWaiting);
        const QString file = place(m_dir->filePath(QStringLiteral("in")),
                                   QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"), cptGood);
        // Today's folder must exist before a lock file can be made in it.
        QVERIFY(QDir().mkpath(todaysFolder()));
        // Stands for the other run. The lock file is in today's folder under the name this run
        // looks for, so this run finds the folder held.
        QLockFile otherRun(todaysFolder() + QStringLiteral("/.zuvuzizov-processing.lock"));
        // A wait time of 0 takes the lock at once or fails; a lock that cannot be taken fails the
        // test.
        QVERIFY(otherRun.tryLock(0));

        // The expected log line, naming today's folder with native separators.
        const QString waitLine =
            QStringLiteral("Another processing run is writing into %1: waiting until it has "
                           "finished.<br/>")
                .arg(QDir::toNativeSeparators(todaysFolder()));
        ProcessBatch controller;
        // Trial tables are on so there is more the run could write early. None of it may appear
        // while it waits.
        controller.setWriteTrialTables(true);
        bool waited = false;
        QStringList writtenWhileWaiting;
        // The slot runs while processFiles is still busy, each time the log changes. The waited
        // flag makes only the first change that holds the wait line act, so stop or unlock happens
        // once.
        connect(&controller, &ProcessBatch::processLogChanged, this, [&] {
            if (waited || !controller.processLog().contains(waitLine))
                return;
            waited = true;
            // Snapshot of today's folder at the moment the run says it waits.
            writtenWhileWaiting = QDir(todaysFolder()).entryList(QDir::Files);
            // One row ends the run from inside its wait. The other frees the lock so the run can
            // go on.
            if (stopWhileWaiting)
                controller.stop();
            else
                otherRun.unlock();
        });
        // Returns only once the run has stopped or finished.
        const bool allGood =
            controller.processFiles({file}, m_dir->filePath(QStringLiteral("out")));
        QVERIFY(waited);
        QCOMPARE(writtenWhileWaiting, QStringList());
        // A stopped run returns false; a run that waited and then finished returns true.
        QCOMPARE(allGood, !stopWhileWaiting);
        QCOMPARE(controller.stopped(), stopWhileWaiting);
        // The wait line is the first thing in the log, before any file's outcome.
        QVERIFY(controller.processLog().startsWith(waitLine));
        if (stopWhileWaiting) {
            // A run stopped during the wait leaves no files in today's folder.
            QCOMPARE(QDir(todaysFolder()).entryList(QDir::Files), QStringList());
            return;
        }
        QCOMPARE(controller.summaryFiles().size(), 1);
        // value(1) is the first line after the column line, the single file's row.
        QCOMPARE(DataFile::lines(controller.summaryFiles().first()).value(1), cptRow);
        // The lock goes with the run.
        QCOMPARE(QDir(todaysFolder()).entryList(QDir::Hidden | QDir::Files).filter("lock"),
                 QStringList());
    }

    // What a run writes holds participant data: the output folder, summaries, tables,
    // codebook and reports are the researcher's alone whatever the umask, or also the
    // group's with the setting.
    void outputsArePrivate_data()
    {
        // The umask in force while the run writes, given in octal.
        QTest::addColumn<int>("mask");
        // The value given to the group-readable setting for this row.
        QTest::addColumn<bool>("groupReadable");
        // 022 would normally leave files readable by others. The run must still write them 0600
        // and folders 0700.
        QTest::newRow("umask 022") << 022 << false;
        // 000 would allow everything. With the setting on, files are expected at 0640 and folders
        // at 0750.
        QTest::newRow("umask 000, group may read") << 0 << true;
    }

    void outputsArePrivate()
    {
#ifndef Q_OS_UNIX
        QSKIP("POSIX permissions");
#else
        // The umask applied only for the block around processFiles.
        QFETCH(int, mask);
        QFETCH(bool, groupReadable);
        // A stored setting, read by the run, so it is set before processFiles and cleared
        // afterwards.
        Settings().setGroupReadableData(groupReadable);
        const QString file = place(m_dir->filePath(QStringLiteral("in")),
                                   QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"), cptGood);
        ProcessBatch controller;
        // Tables and reports on, so every kind of output has its mode checked.
        controller.setWriteTrialTables(true);
        controller.setWriteReports(true);
        bool allGood = false;
        {
            // The umask is held only for the block around processFiles, not for the checks below.
            const ScopedUmask scopedMask(mask);
            allGood = controller.processFiles({file}, m_dir->filePath(QStringLiteral("out")));
        }
        // Cleared before the first check. A failing QVERIFY returns from the test and would
        // otherwise leave the setting for later tests.
        Settings().clearValue(QStringLiteral("groupReadableData"));
        // On failure the log is shown as the message, to tell why the run failed.
        QVERIFY2(allGood, qPrintable(controller.processLog()));
        // A short name for fileMode from filemode.h, used for every mode compared below.
        const auto mode = &fileMode;
        // Both the output root, made by the run, and the dated folder inside it get the private
        // mode.
        QCOMPARE(mode(m_dir->filePath(QStringLiteral("out"))), groupReadable ? 0750 : 0700);
        QCOMPARE(mode(todaysFolder()), groupReadable ? 0750 : 0700);
        // Every file in today's folder is checked, not only the ones the controller reports.
        const QStringList written = QDir(todaysFolder()).entryList(QDir::Files);
        // summary, report, two trial tables, runs table, codebook, data package
        QCOMPARE(written.size(), 7);
        // Every output file gets the same mode, private or group-readable, whatever the umask
        // allowed.
        for (const QString &name : written)
            QCOMPARE(mode(todaysFolder() + QLatin1Char('/') + name), groupReadable ? 0640 : 0600);
#endif
    }

    // With no folder to write into, every file that reaches its summary step fails.
    void outputFolderCannotBeMade()
    {
        // The input is good; only the output side is blocked.
        const QString file = place(m_dir->filePath(QStringLiteral("in")),
                                   QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"), cptGood);
        // blocked is made as an empty file, so no folder can be created beneath it.
        const QString blocked = m_dir->filePath(QStringLiteral("blocked"));
        touch(blocked);
        ProcessBatch controller;
        // The file processes, but its summary cannot be written, so the run returns false.
        QVERIFY(!controller.processFiles({file}, blocked));
        // The message names the dated folder that would have been used under blocked. The system
        // reason is the text for "not a directory".
        QCOMPARE(controller.processLog(),
                 QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv: Error opening output file.  "
                                "Is the folder writeable? %1: %2<br/>")
                     .arg(ProcessBatch::outputFolderFor(blocked, QDate::currentDate()),
                          qt_error_string(ENOTDIR)));
    }

    // Maps a name to the processor class the controller should choose, empty when none.
    void processorForFile_data()
    {
        // The path given to processorForFile.
        QTest::addColumn<QString>("name");
        // The expected metaObject class name, empty when no processor should be made.
        QTest::addColumn<QString>("className");

        QTest::newRow("cpt") << "cpt 2026-12-05 2-15-03-PM UID-3.csv"
                             << "CPTDataProcessor";
        QTest::newRow("stroop") << "stroop 2026-12-05 2-15-03-PM UID-3.csv"
                                << "StroopDataProcessor";
        QTest::newRow("gonogo") << "gonogo 2026-12-05 2-15-03-PM UID-3.csv"
                                << "GoNoGoDataProcessor";
        QTest::newRow("boxes") << "boxes 2026-12-05 2-15-03-PM UID-3.csv"
                               << "BoxesDataProcessor";
        // "monkeytowers a b c" still finds a processor, so past the game name the parts are not
        // read as a date.
        QTest::newRow("monkeytowers") << "monkeytowers a b c"
                                      << "MTDataProcessor";
        QTest::newRow("londontowers") << "londontowers 2026-12-05 2-15-03-PM UID-3.csv"
                                      << "LTDataProcessor";
        // The game name is matched case-sensitively, so "Cpt" finds nothing.
        QTest::newRow("capital letters") << "Cpt 2026-12-05 2-15-03-PM UID-3.csv"
                                         << "";
        // The "three parts" name lacks the UID part, and the doubled space adds an empty part;
        // neither finds a processor.
        QTest::newRow("three parts") << "cpt 2026-12-05 2-15-03-PM.csv"
                                     << "";
        QTest::newRow("doubled space") << "cpt  2026-12-05 2-15-03-PM UID-3.csv"
                                       << "";
        QTest::newRow("one part") << "cpt.csv"
                                  << "";
        // A summary's name starts with "summary", so the run never treats its own outputs as game
        // data.
        QTest::newRow("summary file") << "summary cpt 2026-12-05 14-00-00.csv"
                                      << "";
        // Only the file name is split, so spaces in the folders above do not count.
        QTest::newRow("folder with spaces") << "my data/x y/cpt 2026-12-05 2-15-03-PM UID-3.csv"
                                            << "CPTDataProcessor";
    }

    // Creates the processor for the row's name and checks its class and parent.
    void processorForFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        ProcessBatch controller;
        // Declared after controller, so it is destroyed first. The unique_ptr deletes the
        // processor while its parent still exists, and the parent then no longer lists it as a
        // child.
        const std::unique_ptr<GameDataProcessor> processor = controller.processorForFile(name);
        // The class name read through Qt's meta-object, or an empty string when no processor was
        // made.
        QCOMPARE(processor ? QString::fromLatin1(processor->metaObject()->className()) : QString(),
                 className);
        // A processor that is made is parented to the controller that made it.
        if (processor)
            QCOMPARE(processor->parent(), &controller);
    }

    void contextProperty()
    {
        // A local engine, destroyed at the end of this test.
        QQmlEngine engine;
        // Gives the shell this engine's root context, where a new controller registers itself.
        setRootContext(engine.rootContext());
        // Constructing the controller alone must set the "processDataController" context property
        // to it.
        auto *controller = new ProcessDataController;
        QCOMPARE(engine.rootContext()
                     ->contextProperty(QStringLiteral("processDataController"))
                     .value<QObject *>(),
                 controller);
        // No logger is set on a new controller.
        QVERIFY(!controller->logger());
        // Deleting the controller clears its context property.
        delete controller;
        QVERIFY(!engine.rootContext()
                     ->contextProperty(QStringLiteral("processDataController"))
                     .value<QObject *>());
        // Resets the shared root context, so no later controller registers into this engine after
        // it is gone.
        setRootContext(nullptr);
    }

    // Setters signal only when the value really changes.
    void propertiesNotifyOnlyOnChange()
    {
        // A fresh controller with every property at its default.
        ProcessBatch controller;
        QSignalSpy processing(&controller, &ProcessBatch::processingChanged);
        QSignalSpy percent(&controller, &ProcessBatch::percentCompleteChanged);
        QSignalSpy log(&controller, &ProcessBatch::processLogChanged);
        // Each setter is called twice with the same value. The first call changes the value and
        // signals; the second must not, hence the counts of 1 below.
        controller.setProcessing(true);
        controller.setProcessing(true);
        controller.setPercentComplete(5);
        controller.setPercentComplete(5);
        controller.setProcessLog(QStringLiteral("x"));
        controller.setProcessLog(QStringLiteral("x"));
        QCOMPARE(processing.count(), 1);
        QCOMPARE(percent.count(), 1);
        QCOMPARE(log.count(), 1);
    }

    // The screen may go while the events between two files are handled: the run stops
    // there instead of carrying on with a deleted controller.
    void controllerDeletedDuringRun()
    {
        // Two files, so the run reaches a point between files.
        const QString in = m_dir->filePath(QStringLiteral("in"));
        const QStringList files{
            place(in, QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"), cptGood),
            place(in, QStringLiteral("cpt 2014-03-07 2-07-10-PM UID-17.csv"), cptGood)};
        // Made on the heap because the timer below deletes it during its own processFiles.
        auto *controller = new ProcessDataController;
        // A zero timer fires only when events are handled. By the comment above, the run handles
        // them between the two files, so the controller is deleted while processFiles is still
        // running.
        QTimer::singleShot(0, this, [controller] { delete controller; });
        // The run sees its controller gone, stops and returns false.
        QVERIFY(!controller->processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        // Nothing is left in today's folder: the stopped run wrote no output.
        QVERIFY(QDir(todaysFolder()).isEmpty());
    }

    // A folder with data files of two games, in the session folders the application makes.
    void folderModelFilters()
    {
        // A folder tree of game files, other files and names that must not be listed.
        const QString root = m_dir->filePath(QStringLiteral("data"));
        // A cpt file at the root.
        touch(root + QStringLiteral("/cpt 2026-12-05 2-15-03-PM UID-3.csv"));
        // A cpt and a stroop file inside a session folder, one level down.
        touch(root +
              QStringLiteral("/2026-12-05 14-15-00 UID-3/cpt 2026-12-05 2-16-03-PM UID-3.csv"));
        touch(root +
              QStringLiteral("/2026-12-05 14-15-00 UID-3/stroop 2026-12-05 2-20-00-PM UID-3.csv"));
        // Two levels down, with capitals in both "CPT" and ".CSV": the filters below still list
        // it.
        touch(root + QStringLiteral(
                         "/2026-12-05 14-15-00 UID-3/deeper/CPT 2026-12-05 2-30-00-PM UID-3.CSV"));
        // Summary files, at the root and in a dated output folder. "cpt*.csv" does not match them,
        // because their names start with "summary".
        touch(root + QStringLiteral("/summary cpt 2026-12-05 10-00-00.csv"));
        touch(root + QStringLiteral("/Processed Dec 5, 2026/summary cpt 2026-12-05 10-00-00.csv"));
        // A game word alone; "cpt*.csv" still matches it.
        touch(root + QStringLiteral("/cpt.csv"));
        // A hidden file; it is not listed although its name holds "cpt".
        touch(root + QStringLiteral("/.cpt hidden.csv"));
        // Wrong extension, so it is left out.
        touch(root + QStringLiteral("/cpt notes.txt"));

        // A new model with no root and no filters yet.
        FolderModel model;
        QSignalSpy rootSpy(&model, &FolderModel::rootFolderPathChanged);
        QSignalSpy filterSpy(&model, &FolderModel::nameFiltersChanged);
        QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
        // Filters are set before the root. The scan is asynchronous, so the test waits for it
        // after each change.
        model.setNameFilters({QStringLiteral("cpt*.csv")});
        model.waitForScan();
        model.setRootFolderPath(root);
        model.waitForScan();
        // Four of the nine files match "cpt*.csv": the ones in subfolders, the capitalised one and
        // the bare "cpt.csv". The summaries, the hidden file and the .txt file are left out.
        QCOMPARE(namesIn(model), (QStringList{"CPT 2026-12-05 2-30-00-PM UID-3.CSV",
                                              "cpt 2026-12-05 2-15-03-PM UID-3.csv",
                                              "cpt 2026-12-05 2-16-03-PM UID-3.csv", "cpt.csv"}));
        QCOMPARE(model.count(), 4);
        // One signal each for the root and the filters, both set once.
        QCOMPARE(rootSpy.count(), 1);
        QCOMPARE(filterSpy.count(), 1);

        // The same values again change nothing.
        resetSpy.clear();
        // The same filters and root set again.
        model.setNameFilters({QStringLiteral("cpt*.csv")});
        model.waitForScan();
        model.setRootFolderPath(root);
        model.waitForScan();
        // Setting the same values again neither resets the model nor signals.
        QCOMPARE(resetSpy.count(), 0);
        QCOMPARE(filterSpy.count(), 1);
        QCOMPARE(rootSpy.count(), 1);

        // With the filters for every game, the stroop file joins the list, five files in all.
        model.setNameFilters(FolderModel::allGameFilters());
        model.waitForScan();
        QCOMPARE(model.count(), 5);
        // A filter that matches nothing empties the list.
        model.setNameFilters({QStringLiteral("DONTMATCHANYTHING")});
        model.waitForScan();
        QCOMPARE(model.count(), 0);
        // The stroop filter alone leaves the one stroop file.
        model.setNameFilters({QStringLiteral("stroop*.csv")});
        model.waitForScan();
        QCOMPARE(namesIn(model), QStringList{"stroop 2026-12-05 2-20-00-PM UID-3.csv"});
        // A root that does not exist gives an empty list, not an error.
        model.setRootFolderPath(m_dir->filePath(QStringLiteral("no such folder")));
        model.waitForScan();
        QCOMPARE(model.count(), 0);
        // An empty root gives an empty list too.
        model.setRootFolderPath(QString());
        model.waitForScan();
        QCOMPARE(model.count(), 0);
    }

    // The folder is searched beside the window: the model says while it searches,
    // and a new folder chosen meanwhile drops what the earlier search still sends.
    void folderSearchedAside()
    {
        // Two roots: a large one and a small one.
        const QString first = m_dir->filePath(QStringLiteral("first"));
        const QString second = m_dir->filePath(QStringLiteral("second"));
        // 200 session folders, each with one cpt file, so a scan lasts long enough to be seen
        // under way. arg(i) fills both %1 places: i = 7 gives "s7/cpt ... UID-7.csv".
        for (int i = 0; i < 200; ++i)
            touch(first + QStringLiteral("/s%1/cpt 2026-12-05 2-15-03-PM UID-%1.csv").arg(i));
        // The small root holds a single boxes file.
        touch(second + QStringLiteral("/boxes 2026-12-05 2-16-03-PM UID-9.csv"));
        FolderModel model;
        model.setNameFilters(FolderModel::allGameFilters());
        // Counts changes of the scanning flag.
        QSignalSpy scanningSpy(&model, &FolderModel::scanningChanged);
        model.setRootFolderPath(first);
        // scanning is already true when setRootFolderPath returns, before any result.
        QVERIFY(model.scanning());
        // QTRY_VERIFY polls and handles events until the scan ends.
        QTRY_VERIFY(!model.scanning());
        QCOMPARE(model.count(), 200);
        // One change to true, one back to false.
        QCOMPARE(scanningSpy.count(), 2);

        // This root contains both folders and would list 201 files. The second root replaces it at
        // once, while its scan is still under way.
        model.setRootFolderPath(first + QStringLiteral("/.."));
        model.setRootFolderPath(second);
        QTRY_VERIFY(!model.scanning());
        // Only the second root's file is listed, so nothing from the replaced search is kept.
        QCOMPARE(namesIn(model), QStringList{"boxes 2026-12-05 2-16-03-PM UID-9.csv"});
    }

    // Expected fields read from file names.
    void fileItemFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gameName");
        QTest::addColumn<int>("userId");
        QTest::addColumn<QDateTime>("testTime");

        // "2-15-03-PM" reads as 14:15:03.
        QTest::newRow("application's name")
            << "cpt 2026-12-05 2-15-03-PM UID-3.csv"
            << "cpt" << 3 << QDateTime(QDate(2026, 12, 5), QTime(14, 15, 3));
        // A 12 AM hour reads as 0, so "12-05-09-AM" gives 00:05:09.
        QTest::newRow("morning") << "londontowers 2014-03-07 12-05-09-AM UID-117.csv"
                                 << "londontowers" << 117
                                 << QDateTime(QDate(2014, 3, 7), QTime(0, 5, 9));
        // A name without the game parts gives no game, id 0 and an invalid time.
        QTest::newRow("no game parts") << "cpt.csv"
                                       << "" << 0 << QDateTime();
        // An id that is not a number reads as 0, while the game and time are still read.
        QTest::newRow("user id not a number")
            << "boxes 2026-12-05 2-15-03-PM UID-x.csv"
            << "boxes" << 0 << QDateTime(QDate(2026, 12, 5), QTime(14, 15, 3));
        // Without the dash after "UID", the id is 0 too.
        QTest::newRow("id without dash")
            << "boxes 2026-12-05 2-15-03-PM UID3.csv"
            << "boxes" << 0 << QDateTime(QDate(2026, 12, 5), QTime(14, 15, 3));
        // Month 13 gives an invalid time, while the game and id are kept.
        QTest::newRow("bad date") << "stroop 2026-13-05 2-15-03-PM UID-3.csv"
                                  << "stroop" << 3 << QDateTime();
        // The base name ends at the first dot, so ".backup.csv" is dropped and "UID-3" is still
        // read.
        QTest::newRow("first dot ends the base")
            << "gonogo 2026-12-05 2-15-03-PM UID-3.backup.csv"
            << "gonogo" << 3 << QDateTime(QDate(2026, 12, 5), QTime(14, 15, 3));
    }

    // Builds a FileItem from the row's name and checks each role.
    void fileItemFromName()
    {
        QFETCH(QString, name);
        QFETCH(QString, gameName);
        QFETCH(int, userId);
        QFETCH(QDateTime, testTime);

        // The file is never created: the item is built from the name alone.
        const QString path = m_dir->filePath(name);
        // Brace initialisation, so the QFileInfo argument cannot be read as a function
        // declaration.
        const FileItem item{QFileInfo(path)};
        QCOMPARE(item.data(FileItem::FileNameRole).toString(), name);
        QCOMPARE(item.data(FileItem::FilePathRole).toString(), QFileInfo(path).absoluteFilePath());
        // id() is the absolute path, the same as FilePathRole.
        QCOMPARE(item.id(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(item.data(FileItem::GameNameRole).toString(), gameName);
        QCOMPARE(item.data(FileItem::UserIdRole).toInt(), userId);
        // The date text is empty exactly when the expected time is invalid. Its wording depends on
        // the locale, which testDateTextFromFileName checks.
        QCOMPARE(item.data(FileItem::TestDateRole).toString().isEmpty(), !testTime.isValid());
        // The item gives nothing for Qt::DisplayRole.
        QVERIFY(!item.data(Qt::DisplayRole).isValid());
    }

    // The list shows the run's start as the interface language writes dates and times
    // (the default locale, which the language choice sets), never an English pattern
    // filled with local month names.
    void testDateTextFromFileName_data()
    {
        // The locale made the default for this row.
        QTest::addColumn<QString>("locale");
        // The text the item should show for 5 December 2026, 2:15 PM.
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << "en_US" << QStringLiteral("12/5/2026 2:15 PM");
        QTest::newRow("German") << "de_DE" << QStringLiteral("05.12.2026 14:15");
        QTest::newRow("Spanish") << "es_ES" << QStringLiteral("5/12/2026 14:15");
        QTest::newRow("French") << "fr_FR" << QStringLiteral("05/12/2026 14:15");
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << QStringLiteral("05/12/2026 14:15");
        QTest::newRow("Simplified Chinese") << "zh_CN" << QStringLiteral("2026/12/5 下午2:15");
    }

    void testDateTextFromFileName()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // A default-constructed QLocale copies the current default, so it can be put back below.
        const QLocale before;
        // Sets the default the item reads when it formats its date.
        QLocale::setDefault(QLocale(locale));
        // The file need not exist; the date comes from the name.
        const FileItem item{QFileInfo(QStringLiteral("/x/cpt 2026-12-05 2-15-03-PM UID-3.csv"))};
        const QString shown = item.testDate();
        // Restored before the comparison, so a failing QCOMPARE, which returns, does not leave the
        // locale for later tests.
        QLocale::setDefault(before);
        QCOMPARE(shown, expected);
    }

    // The chosen files: each file once, in the order chosen, whatever the folder list
    // shows; ">>" on ten thousand rows is one insertion.
    void chosenFiles()
    {
        // The chosen list is filled from a folder listing.
        const QString root = m_dir->filePath(QStringLiteral("data"));
        // Three files of three games, at the root.
        const QStringList names{"cpt 2026-12-05 2-15-03-PM UID-3.csv",
                                "boxes 2026-12-05 2-16-03-PM UID-3.csv",
                                "stroop 2026-12-05 2-17-03-PM UID-4.csv"};
        for (const QString &name : names)
            touch(root + QLatin1Char('/') + name);
        // Filters are set before the root, waiting on each scan, as in folderModelFilters.
        FolderModel folder;
        folder.setNameFilters(FolderModel::allGameFilters());
        folder.waitForScan();
        folder.setRootFolderPath(root);
        folder.waitForScan();
        // All three files are listed.
        QCOMPARE(folder.count(), 3);
        // Finds the folder row for a name, -1 when none has it. The folder's own order is never
        // assumed.
        const auto rowOf = [&](const QString &name) {
            for (int row = 0; row < folder.count(); ++row) {
                if (folder.get(row).value(QStringLiteral("fileName")) == name)
                    return row;
            }
            return -1;
        };

        // An empty chosen list.
        ChosenFiles chosen;
        QSignalSpy countSpy(&chosen, &ChosenFiles::countChanged);
        QSignalSpy insertSpy(&chosen, &QAbstractItemModel::rowsInserted);
        // The boxes file is chosen twice by row.
        chosen.add(&folder, rowOf(names.at(1)));
        chosen.add(&folder, rowOf(names.at(1)));
        // Choosing a file already in the list changes nothing: one row, one count signal.
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(countSpy.count(), 1);
        // The chosen row carries the same values as the folder row it came from.
        QCOMPARE(chosen.get(0), folder.get(rowOf(names.at(1))));
        // The same role names as the folder model.
        QCOMPARE(chosen.roleNames(), folder.roleNames());

        // Adds every folder row not yet chosen.
        chosen.addAll(&folder);
        QCOMPARE(chosen.count(), 3);
        // One insertion from the first add, one for the two rows addAll added, however many rows
        // there are.
        QCOMPARE(insertSpy.count(), 2); // the rest of the list in one insertion
        // The file chosen first stays first.
        QCOMPARE(chosen.filePaths().first(),
                 QFileInfo(root + QLatin1Char('/') + names.at(1)).absoluteFilePath());
        // The rest follow in the folder's order, skipping the row chosen before.
        QStringList inFolderOrder;
        for (int row = 0; row < folder.count(); ++row) {
            if (row != rowOf(names.at(1)))
                inFolderOrder.append(folder.get(row).value(QStringLiteral("filePath")).toString());
        }
        QCOMPARE(chosen.filePaths().mid(1), inFolderOrder);

        // Nothing new to add, so no insertion and no count signal.
        chosen.addAll(&folder);
        QCOMPARE(chosen.count(), 3);
        QCOMPARE(countSpy.count(), 2);

        // A removed file can be chosen again.
        chosen.remove(0);
        // The boxes file at index 0 is removed.
        QCOMPARE(chosen.count(), 2);
        // An index past the end is ignored.
        chosen.remove(5);
        // A folder row past the end, and a null folder, are ignored too; the count stays at 2.
        chosen.add(&folder, 7);
        chosen.add(nullptr, 0);
        QCOMPARE(chosen.count(), 2);
        // A removed file can be chosen again. It goes to the end, index 2.
        chosen.add(&folder, rowOf(names.at(1)));
        QCOMPARE(chosen.count(), 3);
        // The row's fields are read through the model roles, like a folder row's.
        QCOMPARE(chosen.data(chosen.index(2), FileItem::UserIdRole).toInt(), 3);
        QCOMPARE(chosen.data(chosen.index(2), FileItem::GameNameRole).toString(),
                 QStringLiteral("boxes"));

        // The chosen files stay when the folder list changes.
        folder.setNameFilters({QStringLiteral("DONTMATCHANYTHING")});
        // The folder now lists nothing, yet the chosen files stay.
        folder.waitForScan();
        QCOMPARE(chosen.count(), 3);
        countSpy.clear();
        // Clearing twice signals once, since the second call finds nothing to remove.
        chosen.clear();
        chosen.clear();
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(countSpy.count(), 1);
        QVERIFY(chosen.filePaths().isEmpty());
        // get() past the end gives an empty map.
        QVERIFY(chosen.get(0).isEmpty());
    }

    // The fixed role numbers and their names.
    void roles()
    {
        FolderModel model;
        const QHash<int, QByteArray> roles = model.roleNames();
        // Five roles. 257 to 261 are Qt::UserRole (256) plus 1 to 5.
        QCOMPARE(roles.size(), 5);
        QCOMPARE(roles.value(257), QByteArray("fileName"));
        QCOMPARE(roles.value(258), QByteArray("filePath"));
        QCOMPARE(roles.value(259), QByteArray("gameName"));
        QCOMPARE(roles.value(260), QByteArray("userId"));
        QCOMPARE(roles.value(261), QByteArray("testDate"));

        // One boxes file in the test folder, with id 9.
        touch(m_dir->filePath(QStringLiteral("boxes 2026-12-05 2-15-03-PM UID-9.csv")));
        model.setRootFolderPath(m_dir->path());
        model.waitForScan();
        QCOMPARE(model.count(), 1);
        // Role 260 is the user id, read from "UID-9".
        QCOMPARE(model.data(model.index(0), 260).toInt(), 9);
        // A row past the end gives an invalid value.
        QVERIFY(!model.data(model.index(1), 260).isValid());
        // get() gives the same fields by name.
        const QVariantMap row = model.get(0);
        QCOMPARE(row.value(QStringLiteral("gameName")).toString(), QStringLiteral("boxes"));
        QCOMPARE(row.value(QStringLiteral("userId")).toInt(), 9);
        QCOMPARE(row.value(QStringLiteral("filePath")).toString(),
                 QFileInfo(m_dir->filePath(QStringLiteral("boxes 2026-12-05 2-15-03-PM UID-9.csv")))
                     .absoluteFilePath());
        // Rows past either end give an empty map.
        QVERIFY(model.get(1).isEmpty());
        QVERIFY(model.get(-1).isEmpty());
    }

    // A run cut short between files (killed, or the machine stops) leaves no file
    // under a final name in the output folder: only temporary ".part" files, which a
    // stopped run takes away again. The hook looks at the folder after every file.
    void runCutShortLeavesNoFinalName_data()
    {
        // Whether reports and trial tables are written too.
        QTest::addColumn<bool>("extras");
        // How many files are done when the stop is asked for.
        QTest::addColumn<int>("stopAfter");

        // With summaries only, the stop comes after two files.
        QTest::newRow("summaries, stopped after the second file") << false << 2;
        // With reports and tables on, it comes after three.
        QTest::newRow("with reports and tables, stopped after the third file") << true << 3;
    }

    void runCutShortLeavesNoFinalName()
    {
        QFETCH(bool, extras);
        QFETCH(int, stopAfter);

        // Eight inputs: a cpt and a boxes file for each i. i = 0 gives "cpt 2014-03-07 2-00-10-PM
        // UID-10.csv" and "boxes 2014-03-07 2-10-10-PM UID-10.csv".
        const QString in = m_dir->filePath(QStringLiteral("in"));
        QStringList files;
        for (int i = 0; i < 4; ++i)
            files << place(in, QStringLiteral("cpt 2014-03-07 2-0%1-10-PM UID-1%1.csv").arg(i),
                           cptGood)
                  << place(in, QStringLiteral("boxes 2014-03-07 2-1%1-10-PM UID-1%1.csv").arg(i),
                           QStringLiteral("boxes/complete.csv"));
        ProcessBatch controller;
        controller.setWriteReports(extras);
        controller.setWriteTrialTables(extras);
        // Names without ".part" seen between files. None may appear.
        QStringList finalNamesSeen;
        int partsSeen = 0;
        // Called after each file with the number done so far. It lists today's folder and requests
        // the stop at stopAfter.
        controller.setBetweenFiles([&](int done) {
            for (const QString &name : QDir(todaysFolder()).entryList(QDir::Files)) {
                // Outputs under way show as ".part" files. Seeing some proves outputs are written
                // before the run ends.
                if (name.endsWith(QLatin1String(".part")))
                    ++partsSeen;
                else
                    finalNamesSeen.append(name);
            }
            // The stop is requested from inside the hook. The run ends at that point, not after
            // the last file.
            if (done == stopAfter)
                controller.stop();
        });
        // stoppedChanged must fire once for the stop.
        QSignalSpy stoppedSpy(&controller, &ProcessBatch::stoppedChanged);
        // A stopped run returns false.
        QVERIFY(!controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        QVERIFY2(finalNamesSeen.isEmpty(), qPrintable(finalNamesSeen.join(QLatin1Char('\n'))));
        // At least one ".part" file was seen, so the check for final names had something to look
        // at.
        QVERIFY(partsSeen > 0);
        QVERIFY(controller.stopped());
        QCOMPARE(stoppedSpy.count(), 1);
        QVERIFY(!controller.processing());
        // A stopped run writes nothing at all and says so.
        QCOMPARE(QDir(todaysFolder()).entryList(QDir::Files), QStringList());
        QVERIFY(controller.summaryFiles().isEmpty());
        QVERIFY(controller.extraFiles().isEmpty());
        // The log says the run stopped early.
        QVERIFY(controller.processLog().contains(QLatin1String("Stopped before the end")));

        // The next run goes through whole and is no longer "stopped".
        controller.setBetweenFiles({});
        // The same files, in a new run without the hook, go through.
        QVERIFY(controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        // A new run clears stopped.
        QVERIFY(!controller.stopped());
        // Two summaries: cpt and boxes.
        QCOMPARE(controller.summaryFiles().size(), 2);
        // A run that finishes leaves no ".part" files behind.
        for (const QString &name : QDir(todaysFolder()).entryList(QDir::Files))
            QVERIFY2(!name.endsWith(QLatin1String(".part")), qPrintable(name));
    }

    // Stopped while the reports are written: the reports already written go again, and
    // neither the summaries nor the tables take their final names.
    void runStoppedDuringReports()
    {
        // Three cpt files.
        const QString in = m_dir->filePath(QStringLiteral("in"));
        QStringList files;
        // Each copy's participant is changed to 10, 11 or 12, giving three participants and so
        // three reports.
        for (int i = 0; i < 3; ++i) {
            files << place(in, QStringLiteral("cpt 2014-03-07 2-0%1-10-PM UID-1%1.csv").arg(i),
                           cptGood);
            QByteArray bytes = DataFile::bytes(files.last());
            // Assumes the placed file holds a "Participant,17" line. Without it the bytes are
            // written back unchanged and the three files share one participant.
            bytes.replace("Participant,17\n", "Participant,1" + QByteArray::number(i) + '\n');
            QVERIFY(DataFile::write(files.last(), bytes));
        }
        ProcessBatch controller;
        // Reports and tables on, so reports follow the files.
        controller.setWriteReports(true);
        controller.setWriteTrialTables(true);
        int reportsSeen = 0;
        // Files take progress up to 50 and reports the rest, so a value above 50 means the reports
        // are under way.
        connect(&controller, &ProcessBatch::percentCompleteChanged, this, [&] {
            if (controller.percentComplete() <= 50)
                return;
            // Counts reports on disk at that moment, then asks the run to stop.
            reportsSeen = QDir(todaysFolder()).entryList({QStringLiteral("report *.pdf")}).size();
            controller.stop();
        });
        QVERIFY(!controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        // Drawn side by side, a later report may be written already; it goes too.
        QVERIFY(reportsSeen >= 1);
        QVERIFY(controller.stopped());
        // Everything is removed, including reports already written.
        QCOMPARE(QDir(todaysFolder()).entryList(QDir::Files), QStringList());
        // No extra outputs are reported for a stopped run.
        QVERIFY(controller.extraFiles().isEmpty());
    }

    // A write of any output that fails part way (a disk filling up): that output is
    // named with the folder and the reason, has no final name when it cannot be whole,
    // and the run says it failed. Reports and tables as well as summaries.
    void failedOutputWrite_data()
    {
        // Which write, counted from 1, fails.
        QTest::addColumn<int>("failingWrite");
        // A wildcard pattern for the failure's file name.
        QTest::addColumn<QString>("failedName");
        // The failure's message. A "%1" in it is filled with today's folder.
        QTest::addColumn<QString>("message");
        // Wildcard patterns of the outputs expected whole on disk.
        QTest::addColumn<QStringList>("written");

        // With one Farm Animals file: write 1 is the summary's column line, 2 its row,
        // 3 the table's column line, 4 the table's rows, 5 and 6 the same for the long
        // table, 7 and 8 for the runs table, 9 the report, 10 the codebook, 11 the data
        // package.
        const QString reason = qt_error_string(ENOSPC);
        // The report fails alone: the failure names the report, and the other six outputs are
        // whole.
        QTest::newRow("report") << 9 << QStringLiteral("report UID-17 *.pdf")
                                << QStringLiteral("Error writing participant report: ") + reason
                                << QStringList{QStringLiteral("summary cpt *.csv"),
                                               QStringLiteral("trials cpt *.csv"),
                                               QStringLiteral("trials all *.csv"),
                                               QStringLiteral("runs *.csv"),
                                               QStringLiteral("codebook *.csv"),
                                               QStringLiteral("datapackage.json")};
        // A failing codebook leaves the summary, report, tables and data package.
        QTest::newRow("codebook") << 10 << QStringLiteral("codebook *.csv")
                                  << QStringLiteral("Error writing per-trial table: ") + reason
                                  << QStringList{QStringLiteral("summary cpt *.csv"),
                                                 QStringLiteral("report UID-17 *.pdf"),
                                                 QStringLiteral("trials cpt *.csv"),
                                                 QStringLiteral("trials all *.csv"),
                                                 QStringLiteral("runs *.csv"),
                                                 QStringLiteral("datapackage.json")};
        // A failing data package leaves the other six.
        QTest::newRow("data package")
            << 11 << QStringLiteral("datapackage.json")
            << QStringLiteral("Error writing per-trial table: ") + reason
            << QStringList{
                   QStringLiteral("summary cpt *.csv"), QStringLiteral("report UID-17 *.pdf"),
                   QStringLiteral("trials cpt *.csv"),  QStringLiteral("trials all *.csv"),
                   QStringLiteral("runs *.csv"),        QStringLiteral("codebook *.csv")};
        // A failing runs table is reported under the input file's name, and the runs file is the
        // one missing.
        QTest::newRow("runs table")
            << 8 << QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv")
            << QStringLiteral("Error writing per-trial table: %1: ") + reason
            << QStringList{
                   QStringLiteral("summary cpt *.csv"), QStringLiteral("report UID-17 *.pdf"),
                   QStringLiteral("trials cpt *.csv"),  QStringLiteral("trials all *.csv"),
                   QStringLiteral("codebook *.csv"),    QStringLiteral("datapackage.json")};
        // A failing per-trial table row leaves only the report and the summary: neither table, the
        // runs table, the codebook nor the data package is written.
        QTest::newRow("per-trial table")
            << 4 << QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv")
            << QStringLiteral("Error writing per-trial table: %1: ") + reason
            << QStringList{QStringLiteral("report UID-17 *.pdf"),
                           QStringLiteral("summary cpt *.csv")};
        // A failing summary row leaves only the report.
        QTest::newRow("summary row")
            << 2 << QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv")
            << QStringLiteral("Error opening output file.  Is the folder writeable? %1: ") + reason
            // The participant's report lists the file that failed.
            << QStringList{QStringLiteral("report UID-17 *.pdf")};
    }

    void failedOutputWrite()
    {
        // The write number that fails in this row.
        QFETCH(int, failingWrite);
        QFETCH(QString, failedName);
        QFETCH(QString, message);
        QFETCH(QStringList, written);

        // One CPT file for participant 17.
        const QString file = place(m_dir->filePath(QStringLiteral("in")),
                                   QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"), cptGood);
        // Both extras on, so all eleven writes counted above take place.
        ProcessBatch controller;
        controller.setWriteReports(true);
        controller.setWriteTrialTables(true);
        // Arms the fault for this controller's run.
        controller.injectWriteFault(failingWrite, 100);
        QVERIFY(!controller.processFiles({file}, m_dir->filePath(QStringLiteral("out"))));
        // Only messages that hold "%1" are filled with the folder.
        const QString expected =
            message.contains(QLatin1String("%1")) ? message.arg(todaysFolder()) : message;
        // Failures from files and from extra outputs are taken together, and exactly one is
        // expected.
        const QList<ProcessBatch::Failure> failures =
            controller.failures() + controller.extraFailures();
        QCOMPARE(failures.size(), 1);
        // A wildcard match, so time stamps in output names need not be known.
        QVERIFY2(QRegExp(failedName, Qt::CaseSensitive, QRegExp::Wildcard)
                     .exactMatch(failures.first().fileName),
                 qPrintable(failures.first().fileName));
        QCOMPARE(failures.first().message, expected);
        // The log holds the message HTML-escaped.
        QVERIFY(controller.processLog().contains(expected.toHtmlEscaped()));

        // On disk exactly the outputs reported written, each whole.
        QStringList onDisk = QDir(todaysFolder()).entryList(QDir::Files);
        QStringList reported;
        for (const QString &path : controller.summaryFiles() + controller.extraFiles())
            reported.append(QFileInfo(path).fileName());
        // Both lists are sorted, so only their contents are compared.
        onDisk.sort();
        reported.sort();
        QCOMPARE(onDisk, reported);
        // The count matches the row's expected list.
        QCOMPARE(onDisk.size(), written.size());
        // Each expected pattern matches one file, and that file is whole.
        for (const QString &pattern : written) {
            const QStringList match =
                onDisk.filter(QRegExp(pattern, Qt::CaseSensitive, QRegExp::Wildcard));
            QCOMPARE(match.size(), 1);
            const QByteArray bytes = DataFile::bytes(todaysFolder() + '/' + match.first());
            // A whole PDF ends with "%%EOF" once trailing white space is trimmed.
            if (pattern.endsWith(QLatin1String(".pdf")))
                QVERIFY(bytes.trimmed().endsWith("%%EOF"));
            else
                QVERIFY(bytes.endsWith('\n') && bytes.count('\n') >= 2);
        }
    }

    // With reports the files take the first half of the progress and the reports the
    // rest: 100 percent only once the last report is written.
    void progressCoversReports()
    {
        // Two cpt files, named for participants 17 and 18.
        const QString in = m_dir->filePath(QStringLiteral("in"));
        const QStringList files{
            place(in, QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"), cptGood),
            place(in, QStringLiteral("cpt 2014-03-07 2-07-10-PM UID-18.csv"), cptGood)};
        // Two participants only in name: the reports follow the header's participant.
        QByteArray bytes = DataFile::bytes(files.last());
        bytes.replace("Participant,17\n", "Participant,18\n");
        QVERIFY(DataFile::write(files.last(), bytes));
        ProcessBatch controller;
        // Reports on, so progress covers them.
        controller.setWriteReports(true);
        QList<int> percents;
        QList<int> reportsOnDisk;
        // At each progress change the slot records the value and how many reports are on disk.
        connect(&controller, &ProcessBatch::percentCompleteChanged, this, [&] {
            percents.append(controller.percentComplete());
            reportsOnDisk.append(
                QDir(todaysFolder()).entryList({QStringLiteral("report *.pdf")}).size());
        });
        QVERIFY(controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        // Two files, then two reports: 25 and 50 after each file, 75 and 100 after each report.
        QCOMPARE(percents, (QList<int>{25, 50, 75, 100}));
        // The reports are drawn side by side: when the first is counted the second may be
        // written already, never before the files are done.
        QCOMPARE(reportsOnDisk.mid(0, 2), (QList<int>{0, 0}));
        QVERIFY(reportsOnDisk.at(2) >= 1);
        // At 100 both reports are on disk.
        QCOMPARE(reportsOnDisk.at(3), 2);
    }

    // Names that are not valid UTF-8 (made with raw bytes): a folder of them and a file
    // among good ones. The good file is listed and processed; every other one is named,
    // escaped, with its reason in the run's outcome, and the run says it failed.
    void namesNotValidText()
    {
#ifndef Q_OS_UNIX
        QSKIP("names are text on this system");
#else
        // Raw bytes of the temporary folder's path.
        const QByteArray root = QFile::encodeName(m_dir->path());
        const QByteArray content =
            DataFile::bytes(DataFile::fixture(QStringLiteral("processing/") + cptGood));
        // Three names under the root, all with the same CPT content. The first holds a folder
        // whose name is not valid UTF-8; the second has such a byte in the file name. Only the
        // third is valid.
        QVERIFY(DataFile::writeRawNames(root,
                                        {QByteArray("Donn\xe9"
                                                    "es/s1/cpt 2014-03-07 2-06-10-PM UID-17.csv"),
                                         QByteArray("cpt 2014-03-07 2-07-10-PM UID-7\xff.csv"),
                                         QByteArray("cpt 2014-03-07 2-08-10-PM UID-8.csv")},
                                        content));

        // A model without filters; only the one valid file is listed.
        FolderModel model;
        QSignalSpy unusableSpy(&model, &FolderModel::unusableChanged);
        model.setRootFolderPath(m_dir->path());
        model.waitForScan();
        QCOMPARE(namesIn(model), QStringList{"cpt 2014-03-07 2-08-10-PM UID-8.csv"});
        // unusableChanged fires once for both unusable paths.
        QCOMPARE(unusableSpy.count(), 1);
        QStringList unusable = model.unusableFiles();
        unusable.sort();
        const QString shownRoot = m_dir->path();
        // Unusable paths are shown with each bad byte written as a backslash, x and two hex
        // digits.
        QCOMPARE(unusable,
                 (QStringList{shownRoot + "/Donn\\xe9es/s1/cpt 2014-03-07 2-06-10-PM UID-17.csv",
                              shownRoot + "/cpt 2014-03-07 2-07-10-PM UID-7\\xff.csv"}));
        QCOMPARE(model.unusableCount(), 2);

        // The controller, whose chosen files are processed by processChosenFiles.
        ProcessDataController controller;
        // addAll also carries the model's unusable files into the chosen list.
        controller.chosenFiles()->addAll(&model);
        // Runs the chosen files into "out". The unusable ones make it fail.
        QVERIFY(!controller.processChosenFiles(m_dir->filePath(QStringLiteral("out"))));
        // The valid file is done; the two unusable ones count as failed.
        QCOMPARE(controller.doneCount(), 1);
        QCOMPARE(controller.failedCount(), 2);
        // Each log line is the shown path, ": " and the fixed unusable reason, all HTML-escaped.
        for (const QString &name : unusable) {
            QVERIFY(controller.processLog().contains(
                (name + QStringLiteral(": ") + FolderModel::unusableReason()).toHtmlEscaped()));
        }
        // Emptying the chosen list forgets them too.
        controller.chosenFiles()->clear();
        // Clearing the chosen list forgets the unusable files too.
        QVERIFY(controller.chosenFiles()->unusableFiles().isEmpty());
#endif
    }
};

ZUVUZIZOV_TEST_MAIN(TestBatch)
#include "tst_batch.moc"
