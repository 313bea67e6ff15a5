#include "datafile.h"
#include "testenvironment.h"

#include "processing/cptdataprocessor.h"
#include "processing/processbatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString fixture(const QString &relative)
{
    return DataFile::fixture(QStringLiteral("processing/") + relative);
}

// Writes a fixture under a data file name, with another participant number if given.
QString place(const QString &folder, const QString &name, const QString &fixtureName,
              int participant = 17)
{
    const QString path = folder + QLatin1Char('/') + name;
    QByteArray bytes = DataFile::bytes(fixture(fixtureName));
    bytes.replace("Participant,17\n", "Participant," + QByteArray::number(participant) + '\n');
    if (!DataFile::write(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runTool(const QStringList &arguments, const QString &workingFolder = QString())
{
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(ZUVUZIZOV_PROCESS_EXE), arguments);
    if (!process.waitForFinished(60000))
        qFatal("zuvuzizov-process did not finish");
    Run run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString todaysFolder(const QString &outputDir)
{
    return ProcessBatch::outputFolderFor(outputDir, QDate::currentDate());
}

// The one summary file of a game in a "Processed" folder.
QString summaryOf(const QString &folder, const QString &gameId)
{
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("summary %1 *.csv").arg(gameId)}, QDir::Files);
    return names.size() == 1 ? folder + QLatin1Char('/') + names.first() : QString();
}

} // namespace

class TestCommand : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outContains");
        QTest::addColumn<QString>("errContains");

        QTest::newRow("no path")
            << QStringList() << 2 << ""
            << "Usage: zuvuzizov-process [--output DIR] [--reports] [--trials] PATH...";
        QTest::newRow("unknown option") << QStringList{"--fast", "x"} << 2 << ""
                                        << "Unknown option 'fast'";
        QTest::newRow("output without folder") << QStringList{"x", "--output"} << 2 << ""
                                               << "Missing value after '--output'";
        QTest::newRow("empty output folder") << QStringList{"--output=", "x"} << 2 << ""
                                             << "Usage:";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--output <DIR>"
                              << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "zuvuzizov-process 2.2.2\n"
                                 << "";
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outContains);
        QFETCH(QString, errContains);

        const Run run = runTool(arguments, m_dir->path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.out.contains(outContains), qPrintable(run.out));
        QVERIFY2(run.err.contains(errContains), qPrintable(run.err));
        if (exitCode == 0)
            QCOMPARE(run.err, QString());
        // A usage error processes nothing.
        QVERIFY(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // A folder is searched with its subfolders; summary files and files of no game are
    // left alone, and the files are taken in path order.
    void folderOfGoodFiles()
    {
        const QString data = m_dir->filePath(QStringLiteral("data"));
        place(data, QStringLiteral("2014-03-07 14-00-00 UID-9/cpt 2014-03-07 2-06-10-PM UID-9.csv"),
              QStringLiteral("cpt/hit-times-400-600.csv"), 9);
        place(data,
              QStringLiteral("2014-03-07 10-00-00 UID-5/cpt 2014-03-07 10-06-10-AM UID-5.csv"),
              QStringLiteral("cpt/hit-times-400-600.csv"), 5);
        place(data,
              QStringLiteral("2014-03-07 10-00-00 UID-5/boxes 2014-03-07 10-10-00-AM UID-5.csv"),
              QStringLiteral("boxes/found-times-1000-3000.csv"), 5);
        place(data, QStringLiteral("Processed Mar 7, 2014/summary cpt 2014-03-07 16-00-00.csv"),
              QStringLiteral("cpt/six-fields.csv"));
        place(data, QStringLiteral("notes.csv"), QStringLiteral("cpt/six-fields.csv"));

        const QString out = m_dir->filePath(QStringLiteral("out"));
        const Run run = runTool({QStringLiteral("--output"), out, data});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);

        const QString folder = todaysFolder(out);
        const QString cpt = summaryOf(folder, QStringLiteral("cpt"));
        const QString boxes = summaryOf(folder, QStringLiteral("boxes"));
        QVERIFY(!cpt.isEmpty());
        QVERIFY(!boxes.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
        QCOMPARE(QString::fromUtf8(DataFile::bytes(cpt)),
                 CPTDataProcessor::columnLine() +
                     "\n5,none,2010-04-02,F,R,2014-03-07,4,2,0,0,500,100,6.18046,0,true"
                     "\n9,none,2010-04-02,F,R,2014-03-07,4,2,0,0,500,100,6.18046,0,true\n");
        // The summary files with rows, as plain paths, one a line, in the order the run
        // first wrote to them.
        QCOMPARE(run.out,
                 QDir::toNativeSeparators(boxes) + '\n' + QDir::toNativeSeparators(cpt) + '\n');
    }

    // A command-line run started while the window's run writes into the same output
    // folder in the same second (so into the same summary files and tables) waits for
    // it, says so, and then adds its rows to the window run's: no row of either is lost.
    void runDuringWindowRun()
    {
        // Runs that straddle a second write files of their own and cannot lose rows: the
        // case is tried again until both runs share a second.
        for (int attempt = 0; attempt < 4; ++attempt) {
            const QString root = m_dir->filePath(QStringLiteral("try%1").arg(attempt));
            QStringList windowFiles;
            QStringList participants;
            for (int i = 0; i < 3; ++i) {
                windowFiles << place(
                    root + QStringLiteral("/window"),
                    QStringLiteral("cpt 2014-03-07 2-06-1%1-PM UID-%2.csv").arg(i).arg(1000 + i),
                    QStringLiteral("cpt/hit-times-400-600.csv"), 1000 + i);
                place(root + QStringLiteral("/command"),
                      QStringLiteral("cpt 2014-03-07 2-06-1%1-PM UID-%2.csv").arg(i).arg(5000 + i),
                      QStringLiteral("cpt/hit-times-400-600.csv"), 5000 + i);
                participants << QString::number(1000 + i) << QString::number(5000 + i);
            }
            const QString out = root + QStringLiteral("/out");
            // Early in a second, so that both runs are likely to start within it.
            while (QTime::currentTime().msec() > 100)
                QThread::msleep(5);

            ProcessBatch window;
            window.setWriteTrialTables(true);
            QProcess tool;
            tool.setReadChannel(QProcess::StandardError);
            QByteArray toolErr;
            window.setBetweenFiles([&](int done) {
                if (done != 1)
                    return;
                tool.start(QStringLiteral(ZUVUZIZOV_PROCESS_EXE),
                           {QStringLiteral("--trials"), QStringLiteral("--output"), out,
                            root + QStringLiteral("/command")});
                // Until the tool waits for this run, or has finished without waiting.
                QElapsedTimer waited;
                waited.start();
                while (waited.elapsed() < 60000 && !toolErr.contains("waiting until") &&
                       (tool.state() != QProcess::NotRunning || tool.bytesAvailable() > 0)) {
                    tool.waitForReadyRead(100);
                    toolErr += tool.readAllStandardError();
                }
            });
            QVERIFY(window.processFiles(windowFiles, out));
            QVERIFY(tool.waitForFinished(60000));
            toolErr += tool.readAllStandardError();
            QCOMPARE(tool.exitCode(), 0);

            const QString folder = todaysFolder(out);
            const QStringList summaries =
                QDir(folder).entryList({QStringLiteral("summary cpt *.csv")}, QDir::Files);
            if (summaries.size() != 1)
                continue;
            QVERIFY2(toolErr.contains("Another processing run is writing into "),
                     toolErr.constData());
            const QString stamp = summaries.first().mid(12, 19);
            // Each table, by its Participant column.
            for (const QString &table :
                 {QStringLiteral("summary cpt"), QStringLiteral("trials cpt"),
                  QStringLiteral("trials all")}) {
                const QStringList lines =
                    DataFile::lines(folder + QStringLiteral("/%1 %2.csv").arg(table, stamp));
                QVERIFY(!lines.isEmpty());
                const int column = lines.first().split(QLatin1Char(',')).indexOf("Participant");
                QVERIFY2(column >= 0, qPrintable(lines.first()));
                QSet<QString> found;
                for (const QString &line : lines.mid(1))
                    found.insert(line.section(QLatin1Char(','), column, column));
                QCOMPARE(found, QSet<QString>(participants.begin(), participants.end()));
            }
            return;
        }
        QFAIL("the two runs never started within one second");
    }

    // Failures are listed one per line; the good files still give their rows.
    void someFilesFail()
    {
        const QString data = m_dir->filePath(QStringLiteral("data"));
        const QString good = place(data, QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"),
                                   QStringLiteral("cpt/hit-times-400-600.csv"));
        const QString bad = place(data, QStringLiteral("stroop 2014-03-07 2-10-00-PM UID-17.csv"),
                                  QStringLiteral("stroop/seven-fields.csv"));
        const QString empty =
            place(data, QStringLiteral("monkeytowers 2014-03-07 2-12-00-PM UID-17.csv"),
                  QStringLiteral("monkeytowers/no-records.csv"));
        const QString unknown =
            place(data, QStringLiteral("notes.csv"), QStringLiteral("cpt/six-fields.csv"));
        const QString missing = data + QStringLiteral("/gone.csv");

        const Run run = runTool({good, bad, missing, empty, unknown}, data);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QStringLiteral(
                              "%1: No such file or folder\n"
                              "stroop 2014-03-07 2-10-00-PM UID-17.csv: Error reading file data.\n"
                              "monkeytowers 2014-03-07 2-12-00-PM UID-17.csv: No data in file\n"
                              "notes.csv: Cannot find game processor\n")
                              .arg(missing));
        // The output folder defaults to the current folder.
        const QString folder = todaysFolder(data);
        QVERIFY(!summaryOf(folder, QStringLiteral("cpt")).isEmpty());
        QCOMPARE(run.out,
                 QDir::toNativeSeparators(summaryOf(folder, QStringLiteral("cpt"))) + '\n');
    }

    // A name with control characters cannot make a line of its own on the terminal:
    // each failure is one line, its name escaped.
    void controlCharactersInNames()
    {
        const QString data = m_dir->filePath(QStringLiteral("data"));
        // The second is not found by a folder search (it does not start with a game id):
        // the files are named on the command line.
        const QStringList files{
            place(data, QStringLiteral("stroop 2014-03-07 2-10-00-PM UID-17\ncpt.csv"),
                  QStringLiteral("stroop/seven-fields.csv")),
            place(data, QStringLiteral("x.csv\ncpt 2014-03-07 2-06-10-PM UID-17.csv"),
                  QStringLiteral("cpt/hit-times-400-600.csv")),
            place(data, QStringLiteral("stroop 2014-03-07 2-12-00-PM\t\x1b[2J UID-17.csv"),
                  QStringLiteral("stroop/bad-response-time.csv"))};

        const Run run = runTool(
            QStringList{QStringLiteral("-o"), m_dir->filePath(QStringLiteral("out"))} + files);
        QCOMPARE(run.exitCode, 1);
        QStringList lines = run.err.split(QLatin1Char('\n'));
        QCOMPARE(lines.takeLast(), QString());
        lines.sort();
        QCOMPARE(
            lines,
            (QStringList{"No summary file written.",
                         "stroop 2014-03-07 2-10-00-PM UID-17\\ncpt.csv: Error reading file data.",
                         "stroop 2014-03-07 2-12-00-PM\\t\\x1b[2J UID-17.csv: Error reading "
                         "file data.",
                         "x.csv\\ncpt 2014-03-07 2-06-10-PM UID-17.csv: Cannot find game "
                         "processor"}));
        // The one summary file begun (Boys and Girls) got no row: it is neither listed
        // nor left behind.
        QCOMPARE(run.out, QString());
        QVERIFY(summaryOf(todaysFolder(m_dir->filePath(QStringLiteral("out"))),
                          QStringLiteral("stroop"))
                    .isEmpty());
    }

    // A file reached twice, through a symbolic link or a second hard link, gives one row.
    void fileReachedTwice()
    {
        const QString data = m_dir->filePath(QStringLiteral("data"));
        const QString file = place(data, QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"),
                                   QStringLiteral("cpt/hit-times-400-600.csv"));
        QVERIFY(QFile::link(file, data + QStringLiteral("/cpt 2014-03-07 3-00-00-PM UID-17.csv")));
        QVERIFY(QFile::link(file, m_dir->filePath(QStringLiteral("cpt 2014-03-07 4-00-00-PM "
                                                                 "UID-17.csv"))));
        QCOMPARE(::link(QFile::encodeName(file).constData(),
                        QFile::encodeName(data + QStringLiteral("/cpt 2014-03-07 5-00-00-PM "
                                                                "UID-17.csv"))
                            .constData()),
                 0);

        const QString out = m_dir->filePath(QStringLiteral("out"));
        const Run run = runTool({QStringLiteral("-o"), out, data,
                                 m_dir->filePath(QStringLiteral("cpt 2014-03-07 4-00-00-PM "
                                                                "UID-17.csv")),
                                 file});
        QCOMPARE(run.exitCode, 0);
        const QString summary = summaryOf(todaysFolder(out), QStringLiteral("cpt"));
        QCOMPARE(QString::fromUtf8(DataFile::bytes(summary)).count(QLatin1Char('\n')), 2);
        QCOMPARE(run.out, QDir::toNativeSeparators(summary) + '\n');
        const QString note =
            QStringLiteral(": a duplicate of %1 (the same content), processed once")
                .arg(QDir::toNativeSeparators(file));
        QCOMPARE(run.err, QStringLiteral("cpt 2014-03-07 3-00-00-PM UID-17.csv") + note + '\n' +
                              QStringLiteral("cpt 2014-03-07 5-00-00-PM UID-17.csv") + note + '\n' +
                              QStringLiteral("cpt 2014-03-07 4-00-00-PM UID-17.csv") + note + '\n');
    }

    // One session folder copied twice (dup/a, dup/b): each run counts once, the copies
    // are named on standard error beside the file they repeat, and every table row says
    // where it came from, from the folder processed.
    void copiedSessionFolder()
    {
        const QString dup = m_dir->filePath(QStringLiteral("dup"));
        const QString session = QStringLiteral("2014-03-07 14-05-00 UID-17");
        const QStringList names{QStringLiteral("boxes 2014-03-07 2-30-00-PM UID-17.csv"),
                                QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv")};
        const QStringList fixtures{QStringLiteral("boxes/complete.csv"),
                                   QStringLiteral("cpt/hit-times-400-600.csv")};
        for (const QString copy : {"a", "b"}) {
            for (int i = 0; i < names.size(); ++i)
                place(dup + '/' + copy + '/' + session, names.at(i), fixtures.at(i));
        }

        const QString out = m_dir->filePath(QStringLiteral("out"));
        const Run run = runTool({QStringLiteral("--trials"), QStringLiteral("-o"), out, dup});
        QCOMPARE(run.exitCode, 0);
        const QString folder = todaysFolder(out);
        QCOMPARE(QString::fromUtf8(DataFile::bytes(summaryOf(folder, QStringLiteral("cpt"))))
                     .count(QLatin1Char('\n')),
                 2);
        QCOMPARE(QString::fromUtf8(DataFile::bytes(summaryOf(folder, QStringLiteral("boxes"))))
                     .count(QLatin1Char('\n')),
                 11);
        QString expectedErr;
        for (const QString &name : names)
            expectedErr +=
                name + QStringLiteral(": a duplicate of %1 (the same content), processed once\n")
                           .arg(QDir::toNativeSeparators(dup + "/a/" + session + '/' + name));
        QCOMPARE(run.err, expectedErr);

        const QStringList trials =
            QDir(folder).entryList({QStringLiteral("trials all *.csv")}, QDir::Files);
        QCOMPARE(trials.size(), 1);
        const QStringList lines = DataFile::lines(folder + '/' + trials.first());
        const QStringList columns = lines.first().split(',');
        const int sessionAt = columns.indexOf(QStringLiteral("SessionFolder"));
        const int pathAt = columns.indexOf(QStringLiteral("SourcePath"));
        QVERIFY(sessionAt > 0 && pathAt > 0);
        QSet<QString> sources;
        for (const QString &line : lines.mid(1)) {
            const QStringList fields = line.split(',');
            QCOMPARE(fields.value(sessionAt), session);
            sources.insert(fields.value(pathAt));
        }
        QCOMPARE(lines.size(), 1 + 40 + 4);
        QCOMPARE(sources, (QSet<QString>{"a/" + session + '/' + names.at(0),
                                         "a/" + session + '/' + names.at(1)}));
    }

    // The disk fills up during the run (a file size limit stands in for it): a row
    // reaches the summary file whole or not at all; every file reported failed has no
    // row and every other file has its one.
    void diskFillsUp()
    {
        const QString data = m_dir->filePath(QStringLiteral("data"));
        const int count = 40;
        for (int i = 0; i < count; ++i)
            place(data,
                  QStringLiteral("cpt 2014-03-07 2-%1-00-PM UID-%2.csv").arg(10 + i).arg(100 + i),
                  QStringLiteral("cpt/complete-all-hits.csv"), 100 + i);

        const QString out = m_dir->filePath(QStringLiteral("out"));
        QProcess shell;
        // Ignoring the signal makes a write past the limit fail as on a full disk.
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\""),
                     QStringLiteral(ZUVUZIZOV_PROCESS_EXE), QStringLiteral("-o"), out, data});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), 1);
        const QStringList errors = QString::fromUtf8(shell.readAllStandardError())
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);

        QSet<int> failed;
        for (const QString &line : errors) {
            // The folder and the system's reason follow the message.
            QVERIFY2(line.contains(QLatin1String(
                         ".csv: Error opening output file.  Is the folder writeable? ")) &&
                         line.endsWith(todaysFolder(out) + QStringLiteral(": ") +
                                       qt_error_string(EFBIG)),
                     qPrintable(line));
            failed.insert(
                line.section(QLatin1String("UID-"), 1).section(QLatin1Char('.'), 0, 0).toInt());
        }
        QVERIFY(!failed.isEmpty());

        const QString summary = summaryOf(todaysFolder(out), QStringLiteral("cpt"));
        const QByteArray bytes = DataFile::bytes(summary);
        QVERIFY(bytes.endsWith('\n'));
        QStringList rows = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.takeFirst(), CPTDataProcessor::columnLine());
        QVERIFY(!rows.isEmpty());
        QSet<int> done;
        for (const QString &row : qAsConst(rows)) {
            const int id = row.section(QLatin1Char(','), 0, 0).toInt();
            QCOMPARE(row, QString::number(id) +
                              QStringLiteral(",none,2010-04-02,F,R,2014-03-07,200,30,0,0,500,100,"
                                             "6.18046,0,true"));
            QVERIFY(!done.contains(id));
            done.insert(id);
        }
        QVERIFY(!done.intersects(failed));
        QCOMPARE(done.size() + failed.size(), count);
        QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()),
                 QDir::toNativeSeparators(summary) + '\n');
    }

    void nothingToDo()
    {
        const QString data = m_dir->filePath(QStringLiteral("empty"));
        QDir().mkpath(data);
        const Run run =
            runTool({QStringLiteral("-o"), m_dir->filePath(QStringLiteral("out")), data});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QStringLiteral("No game data files found.\nNo summary file written.\n"));
        QCOMPARE(run.out, QString());
    }

    // The tool and the screen's controller make the same summary files from the same files.
    void sameAsController()
    {
        const QString data = m_dir->filePath(QStringLiteral("data"));
        const QStringList fixtures{
            "cpt/complete-mixed.csv", "gonogo/complete.csv",       "stroop/baseline-and-normal.csv",
            "boxes/complete.csv",     "londontowers/complete.csv", "monkeytowers/interrupted.csv"};
        QStringList files;
        int minute = 10;
        for (const QString &name : fixtures) {
            const QString game = name.section(QLatin1Char('/'), 0, 0);
            files.append(place(
                data, QStringLiteral("%1 2014-03-07 2-%2-00-PM UID-17.csv").arg(game).arg(minute++),
                name));
        }
        files.sort();

        ProcessBatch controller;
        QVERIFY(controller.processFiles(files, m_dir->filePath(QStringLiteral("screen"))));
        const Run run =
            runTool({QStringLiteral("--output"), m_dir->filePath(QStringLiteral("tool")), data});
        QCOMPARE(run.exitCode, 0);

        const QString screenFolder = todaysFolder(m_dir->filePath(QStringLiteral("screen")));
        const QString toolFolder = todaysFolder(m_dir->filePath(QStringLiteral("tool")));
        for (const char *game :
             {"cpt", "gonogo", "stroop", "boxes", "londontowers", "monkeytowers"}) {
            const QByteArray expected =
                DataFile::bytes(summaryOf(screenFolder, QLatin1String(game)));
            QVERIFY(expected.count('\n') >= 2);
            QCOMPARE(DataFile::bytes(summaryOf(toolFolder, QLatin1String(game))), expected);
        }
    }

    // Reports, tables and summaries on a filesystem that fills up during the run (a
    // small tmpfs, mounted where the test may): every file listed as written is whole
    // and on disk, every file on disk is listed, each that failed is named on standard
    // error with the reason, nothing is left under a temporary name, and the exit
    // status says that something failed.
    void outputsOnFullFilesystem()
    {
        const QString data = m_dir->filePath(QStringLiteral("data"));
        const int count = 40;
        for (int i = 0; i < count; ++i)
            place(data, QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-%1.csv").arg(100 + i),
                  QStringLiteral("cpt/complete-mixed.csv"), 100 + i);
        const QString mountPoint = m_dir->filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(mountPoint));
        if (::geteuid() != 0)
            QSKIP("mounting a small filesystem takes root");
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=400k"), QStringLiteral("tmpfs"), mountPoint}) !=
            0)
            QSKIP("no tmpfs can be mounted here");
        struct Unmount
        {
            QString path;
            ~Unmount() { QProcess::execute(QStringLiteral("umount"), {path}); }
        } unmount{mountPoint};

        const Run run = runTool({QStringLiteral("--reports"), QStringLiteral("--trials"),
                                 QStringLiteral("-o"), mountPoint, data});
        QCOMPARE(run.exitCode, 1);
        const QString folder = todaysFolder(mountPoint);
        QStringList listed = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList onDisk;
        for (const QString &name : QDir(folder).entryList(QDir::Files))
            onDisk.append(folder + QLatin1Char('/') + name);
        listed.sort();
        onDisk.sort();
        QCOMPARE(listed, onDisk);
        for (const QString &path : qAsConst(onDisk)) {
            const QByteArray bytes = DataFile::bytes(path);
            if (path.endsWith(QLatin1String(".pdf")))
                QVERIFY2(bytes.trimmed().endsWith("%%EOF"), qPrintable(path));
            else
                QVERIFY2(bytes.endsWith('\n'), qPrintable(path));
        }
        const QStringList errors = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!errors.isEmpty());
        int reportsFailed = 0;
        for (const QString &line : errors) {
            QVERIFY2(line.endsWith(qt_error_string(ENOSPC)), qPrintable(line));
            reportsFailed += line.startsWith(QLatin1String("report UID-"));
        }
        QVERIFY(reportsFailed > 0);
        // Every participant's report either is on disk whole or is named as failed.
        QCOMPARE(onDisk.filter(QStringLiteral("/report UID-")).size() + reportsFailed, count);
    }

    // Names that are not valid UTF-8 (made with raw bytes): files in a folder whose
    // name is not, and a file given by such a name. Each is named, escaped, with its
    // reason; the good file gives its row; the exit status says something failed.
    void namesNotValidText()
    {
        const QByteArray root = QFile::encodeName(m_dir->filePath(QStringLiteral("data")));
        const QByteArray content =
            DataFile::bytes(fixture(QStringLiteral("cpt/complete-mixed.csv")));
        QVERIFY(QDir().mkpath(QFile::decodeName(root)));
        QVERIFY(DataFile::writeRawNames(root,
                                        {QByteArray("Donn\xe9"
                                                    "es/s1/cpt 2014-03-07 2-06-10-PM UID-17.csv"),
                                         QByteArray("cpt 2014-03-07 2-07-10-PM UID-7\xff.csv"),
                                         QByteArray("cpt 2014-03-07 2-08-10-PM UID-8.csv")},
                                        content));
        const QString out = m_dir->filePath(QStringLiteral("out"));
        const QString shownRoot = QFile::decodeName(root);
        const QString reason =
            QStringLiteral(": The name is not valid UTF-8 text; rename it to process the file.");

        // The folder: one row, two files named.
        Run run = runTool({QStringLiteral("-o"), out, shownRoot});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, shownRoot + "/Donn\\xe9es/s1/cpt 2014-03-07 2-06-10-PM UID-17.csv" +
                              reason + '\n' + shownRoot +
                              "/cpt 2014-03-07 2-07-10-PM UID-7\\xff.csv" + reason + '\n');
        QCOMPARE(DataFile::lines(summaryOf(todaysFolder(out), QStringLiteral("cpt"))).size(), 2);

        // The file and the folder given by their bytes, through a shell.
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("exec \"$0\" -o \"$1\" \"$(printf '%s/cpt 2014-03-07 "
                                    "2-07-10-PM UID-7\\377.csv' \"$2\")\" \"$(printf "
                                    "'%s/Donn\\351es' \"$2\")\""),
                     QStringLiteral(ZUVUZIZOV_PROCESS_EXE), m_dir->filePath(QStringLiteral("out2")),
                     shownRoot});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(shell.readAllStandardError()),
                 shownRoot + "/Donn\\xe9es/s1/cpt 2014-03-07 2-06-10-PM UID-17.csv" + reason +
                     '\n' + shownRoot + "/cpt 2014-03-07 2-07-10-PM UID-7\\xff.csv" + reason +
                     "\nNo summary file written.\n");
    }

    // Without a runtime folder the GUI application behind --reports would warn on
    // standard error in the shape of a failed file's line; standard error holds only
    // the program's own lines.
    void reportsWithoutRuntimeFolder()
    {
        const QString data = m_dir->filePath(QStringLiteral("data"));
        place(data, QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"),
              QStringLiteral("cpt/hit-times-400-600.csv"));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZUVUZIZOV_PROCESS_EXE),
                      {QStringLiteral("--reports"), QStringLiteral("-o"),
                       m_dir->filePath(QStringLiteral("out")), data});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).count(QLatin1Char('\n')), 2);
    }
};

ZUVUZIZOV_TEST_MAIN(TestCommand)
#include "tst_command.moc"
