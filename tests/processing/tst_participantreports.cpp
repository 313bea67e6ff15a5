/*
 * Tests of the per-participant PDF reports and of the report model that builds them. Some tests
 * run ProcessDataController over fixture data files and read the written PDFs back as plain text
 * through pdftotext. Others call ReportModel directly on a GameRun read from one fixture and check
 * the tables, charts, notes and lines it returns. init gives every test a fresh temporary folder
 * and resets the interface language and the default locale to US English. A test that installs
 * another language must therefore put English back itself. Several tests recompute their expected
 * values from the fixture's own record lines instead of hard-coding them.
 */
#include "app/translations.h"
#include "datafile.h"
#include "reportfixtures.h"
#include "testenvironment.h"

#include "processing/datarecord.h"
#include "processing/errors.h"
#include "processing/gameregistry.h"
#include "processing/gamerun.h"
#include "processing/reportmodel.h"
#include "processing/runextras.h"
#include "processing/screen/processdatacontroller.h"
#include "processing/towerrecord.h"
#include "shell/session/runtiming.h"

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// The text of each page of a PDF as pdftotext lays it out, with every run of white
// space made one space, so that wrapped lines and table gaps do not matter.
QStringList pdfPages(const QString &path)
{
    // findExecutable searches the PATH and returns an empty string when the tool is absent. qFatal
    // then stops the whole test binary instead of failing a single test, because none of the PDF
    // checks could run.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        qFatal("pdftotext is missing (scripts/setup installs poppler-utils)");
    QProcess process;
    // "-layout" keeps the page's physical arrangement, so a table row comes out on one line. "-"
    // as the output file sends the text to standard output, so no temporary file is needed.
    process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A run that takes longer than 60 seconds or exits with a non-zero code yields an empty list.
    // The caller's contains checks then fail that one test instead of crashing.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    // pdftotext ends each page with a form feed, so splitting on it gives one string per page.
    // SkipEmptyParts drops the empty piece that follows the last feed.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput())
                            .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // Collapsing white space makes layout gaps irrelevant. For example, "Sheep touched (hits)
    // 24" followed by a newline becomes "Sheep touched (hits) 24", which is how every expected
    // string in the tests is written.
    for (QString &page : pages)
        page =
            page.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
    // A page that held only white space is empty after trimming and is dropped. Page counts
    // therefore cover only pages that carry text.
    pages.removeAll(QString());
    return pages;
}

// The whole document as one string, with pages joined by a single space. A phrase split across a
// page break still matches, but callers lose the page boundaries.
QString pdfText(const QString &path)
{
    return pdfPages(path).join(QLatin1Char(' '));
}

// A second session of participant 17, three days after the first, recorded with its
// settings; a Monkey Towers run in it. Returns the data file's path.
QString placeSecondSession(const QString &folder, const SessionSettings &settings)
{
    // The session folder name carries the participant as UID-17 and a day three days after the
    // fixture's own session.
    const QString session = QStringLiteral("2014-03-10 09-00-00 UID-17");
    QByteArray bytes =
        DataFile::bytes(DataFile::fixture(QStringLiteral("processing/monkeytowers/complete.csv")));
    // QByteArray::replace changes nothing when the fixture's header line differs from the pattern.
    // In that case the run would silently stay on the first session's day and time.
    bytes.replace("Test Date,2014-03-07\n", "Test Date,2014-03-10\n");
    bytes.replace("Test Time,2:06 PM\n", "Test Time,9:05 AM\n");
    // The data file goes into the same session folder that the settings record below is written
    // to.
    const QString path = QDir(folder).filePath(
        session + QStringLiteral("/monkeytowers 2014-03-10 9-05-00-AM UID-17.csv"));
    if (!DataFile::write(path, bytes))
        qFatal("cannot write the second session");
    // The record names participant 17 and the session's start. Its settings are recorded a
    // fraction of a second after that start.
    SessionSettingsFile record(QDir(folder).filePath(session), 17,
                               QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
    if (!record.record(settings, QDateTime(QDate(2014, 3, 10), QTime(9, 0, 0, 400))))
        qFatal("cannot write the second session's record");
    // Only the data file's path is returned. It is the one the caller adds to the list of files to
    // process.
    return path;
}

// Every data file of a fixture session folder, placed under `folder`.
QStringList placeSession(const QString &folder, const QString &session)
{
    // Copies the fixture folder under trialtables/ into a folder of the same name under `folder`,
    // and returns the data files placed there.
    return DataFile::placeSession(folder, QStringLiteral("trialtables/") + session, session);
}

// Path of a fixture given relative to the fixture root.
QString dataFile(const QString &relative)
{
    return DataFile::fixture(relative);
}

// Reads a fixture straight into a GameRun without the controller, so no session record or run
// timing is attached. timingNotRecorded relies on this to get "Timing: not recorded".
GameRun runOf(const QString &relative, const QString &gameId)
{
    return GameRun::read(dataFile(relative), gameId);
}

// Returns a pointer into section.charts, which is valid only while `section` lives. The first
// chart with the title wins, and nullptr means none matched. Callers QVERIFY the pointer before
// using it.
const ReportChart *chartTitled(const ReportSection &section, const QString &title)
{
    for (const ReportChart &chart : section.charts) {
        if (chart.title == title)
            return &chart;
    }
    return nullptr;
}

// QMap::insert overwrites, so a label that appears twice keeps its last value. The original line
// order is lost.
QMap<QString, QString> linesOf(const ReportLines &lines)
{
    QMap<QString, QString> map;
    for (const auto &line : lines)
        map.insert(line.first, line.second);
    return map;
}

// Rates compared to a tenth of a percent; NaN only where NaN is expected.
bool sameRates(const QVector<double> &actual, const QVector<double> &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        if (std::isnan(expected.at(i)) != std::isnan(actual.at(i)))
            return false;
        if (!std::isnan(expected.at(i)) && std::abs(actual.at(i) - expected.at(i)) > 0.05)
            return false;
    }
    return true;
}

// Only used to print the actual series in a QVERIFY2 failure message.
QString rates(const QVector<double> &values)
{
    QStringList texts;
    for (double v : values)
        texts.append(QString::number(v));
    return texts.join(QStringLiteral(", "));
}

} // namespace

// Qt Test case for participant reports. Each private slot is one test, and a slot ending in _data
// supplies the rows for the slot of the same name. Tests share only the temporary folder that init
// recreates. Those that switch the interface language restore English before they can fail.
class TestParticipantReports : public QObject
{
    Q_OBJECT

private:
    // Recreated by init for every test. Resetting the unique_ptr deletes the previous folder and
    // everything the last test wrote into it.
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    // Qt Test calls init before each test function, so every test starts with an empty folder and
    // the English locale.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The report follows the interface locale; English, as the program sets it.
        Translations::install(QStringLiteral("en"));
        // Every expected date and time in the English checks assumes the US format, such as
        // "5/6/2024 10:30 AM" and "3/7/2014".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // One run over the day: one PDF per child; the child whose only file failed gets one
    // that lists the failure, which the log names too. Each PDF holds its child's record, the games
    // in the order played with their measures, and a warning for each run that did not end
    // normally.
    void onePdfPerParticipant()
    {
        // The placed files cover participants 17, 23 and 31. ReportFixtures::failingName is the
        // one file that cannot be processed, and it belongs to 31.
        const QStringList files = ReportFixtures::place(m_dir->filePath(QStringLiteral("in")));
        ProcessDataController controller;
        controller.setWriteReports(true);
        // processFiles returns false here because one file fails. The log then holds exactly that
        // file's error message and nothing else.
        QVERIFY(!controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        QCOMPARE(controller.processLog(),
                 ReportFixtures::failingName() + QStringLiteral(": Error reading file data.<br/>"));

        // The reports are written into the run's own output folder inside "out". Their names come
        // from the participant id and the run's process time, which is why both are read back from
        // the controller.
        const QString folder = controller.outputFolder();
        const QDateTime stamp = controller.processTime();
        const QString report17 = folder + QLatin1Char('/') + RunExtras::reportFileName(17, stamp);
        const QString report23 = folder + QLatin1Char('/') + RunExtras::reportFileName(23, stamp);
        const QString report31 = folder + QLatin1Char('/') + RunExtras::reportFileName(31, stamp);
        // The extra files are exactly the three reports, in ascending order of participant id.
        QCOMPARE(controller.extraFiles(), (QStringList{report17, report23, report31}));
        QVERIFY(QFileInfo(report17).fileName().startsWith(QLatin1String("report UID-17 ")));
        // The sorted listing of PDFs in the folder must be exactly these three, so no other PDF
        // was written.
        const QStringList pdfs =
            QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        QCOMPARE(pdfs, (QStringList{QFileInfo(report17).fileName(), QFileInfo(report23).fileName(),
                                    QFileInfo(report31).fileName()}));
        // Participant 31 has no game run, yet still gets a one-page report that lists the failed
        // file with its message.
        const QString text31 = pdfText(report31);
        for (const QString &expected :
             {QStringLiteral("Participant 31"), QStringLiteral("Game runs: 0"),
              QStringLiteral("Files that failed processing: 1"),
              ReportFixtures::failingName() + QStringLiteral(" Error reading file data."),
              QStringLiteral("Participant 31 - page 1 of 1")})
            QVERIFY2(text31.contains(expected), qPrintable(expected));

        // After the white space is collapsed, a table row reads as its cells separated by spaces.
        // For example, "Baseline 25 25 25 0 0 496 100" is one block row of Go or No Go.
        const QString text17 = pdfText(report17);
        for (const char *expected :
             {"Participant 17", "Date of birth: 4/2/2010", "Age at testing: 3 years 11 months",
              "Gender: female", "Handedness: right-handed", "Flags: none", "Game runs: 6",
              "Files that failed processing: 0",
              "Session not recorded: 3/7/2014 \u2014 Farm Animals, Go or No Go, Boys and Girls, "
              "Jack in the Box, Sleepy Squirrels, Monkey Towers",
              "Settings: not recorded", "Report created:", "Participant 17 - page 1 of",
              // Farm Animals (complete-mixed): 200 animals, 30 sheep, 24 touched.
              "Animals shown 200", "Sheep touched (hits) 24", "Sheep not touched (omissions) 6",
              "Other animals touched (commissions) 17", "Mean response time of hits 500 ms",
              "Sensitivity (d') 2.12",
              // Go or No Go and Boys and Girls, per block and per section.
              "Baseline 25 25 25 0 0 496 100", "Block 2 25 14 14 0 0 500 0",
              "Normal 20 17 994 100 28.4",
              // Jack in the Box, the last task; the towers' totals.
              "10 6 3 3 5000 1633", "All 56 63 13 87.5 9 of 14 played",
              "Warning: This run did not end normally: it was interrupted.",
              "Hits, omissions and commissions per quarter of the run",
              "Response time over the run", "Response time per block", "Accuracy per block",
              "Accuracy per section", "Errors per task", "Moves against target moves per puzzle",
              "Response time (ms)", "Stimulus number", "Task (number of boxes)"}) {
            QVERIFY2(text17.contains(QString::fromUtf8(expected)), expected);
        }
        // The games in the order they were played.
        QStringList order{QStringLiteral("Farm Animals"),     QStringLiteral("Go or No Go"),
                          QStringLiteral("Boys and Girls"),   QStringLiteral("Jack in the Box"),
                          QStringLiteral("Sleepy Squirrels"), QStringLiteral("Monkey Towers")};
        // Checks play order. Each heading is searched from where the previous one was found and
        // must lie strictly beyond it.
        int at = 0;
        for (const QString &title : order) {
            // The title is searched together with the day, which matches only the section
            // headings. The session line lists the same titles separated by commas instead.
            const int found = text17.indexOf(title + QStringLiteral(" 3/7/2014"), at);
            QVERIFY2(found > at, qPrintable(title));
            at = found;
        }
        // Only one of participant 17's six runs ended abnormally, so exactly one warning is shown.
        QCOMPARE(text17.count(QStringLiteral("Warning:")), 1);
        // Neither of the other participants' file names appears in participant 17's report.
        QVERIFY(!text17.contains(QLatin1String("UID-23")));
        QVERIFY(!text17.contains(QLatin1String("UID-31")));

        // Participant 23 has two runs, each with a different kind of abnormal ending, and both
        // warnings are expected.
        const QString text23 = pdfText(report23);
        for (const char *expected :
             {"Participant 23", "Flags: said \"no\" twice", "Age at testing: 4 years 3 months",
              "Tested: 3/10/2014", "Condition pictures only", "Sheep touched (hits) 3",
              "Mean response time of hits 418 ms",
              "Warning: This run did not end normally: it was interrupted.",
              "Warning: This run did not end normally: the file ends without its closing line.",
              "All 6 9 3 20.5 2 of 3 played"}) {
            QVERIFY2(text23.contains(QLatin1String(expected)), expected);
        }
        // indexOf gives -1 when a title is missing. A missing Farm Animals would still pass this
        // check, but the earlier contains checks already require its measures.
        QVERIFY(text23.indexOf(QLatin1String("Farm Animals")) <
                text23.indexOf(QLatin1String("Monkey Towers")));
    }

    void quarterRates_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("denominators");
        QTest::addColumn<QVector<double>>("hits");
        QTest::addColumn<QVector<double>>("omissions");
        QTest::addColumn<QVector<double>>("commissions");
        // A full run of 200 animals splits into four quarters of 50 stimuli, each labelled by its
        // range of stimulus numbers.
        const QStringList fifties{"1-50", "51-100", "101-150", "151-200"};
        // The sheep and other animals shown in each quarter; every note adds up to 50. These
        // counts are the denominators of the quarter's rates.
        const QStringList shown{"9 sheep, 41 other", "4 sheep, 46 other", "8 sheep, 42 other",
                                "9 sheep, 41 other"};
        // Every sheep touched: 100 % in each quarter, although the quarters showed 9, 4,
        // 8 and 9 sheep.
        QTest::newRow("perfect run") << QStringLiteral("processing/cpt/complete-all-hits.csv")
                                     << fifties << shown << QVector<double>{100, 100, 100, 100}
                                     << QVector<double>{0, 0, 0, 0} << QVector<double>{0, 0, 0, 0};
        QTest::newRow("nothing touched")
            << QStringLiteral("processing/cpt/complete-no-response.csv") << fifties << shown
            << QVector<double>{0, 0, 0, 0} << QVector<double>{100, 100, 100, 100}
            << QVector<double>{0, 0, 0, 0};
        // Example from the fourth quarter: 3 of its 9 sheep touched gives 33.3 % hits and 6 of 9
        // omitted gives 66.7 %. Touching 4 of its 41 other animals gives 9.8 % commissions. Hits
        // and omissions of a quarter always add up to 100.
        QTest::newRow("mixed") << QStringLiteral("processing/cpt/complete-mixed.csv") << fifties
                               << shown << QVector<double>{100, 100, 100, 100.0 * 3 / 9}
                               << QVector<double>{0, 0, 0, 100.0 * 6 / 9}
                               << QVector<double>{100.0 * 5 / 41, 100.0 * 4 / 46, 100.0 * 4 / 42,
                                                  100.0 * 4 / 41};
        // A run interrupted after 8 stimuli still has four quarters, each of 2 stimuli. The
        // quarter size follows the stimuli actually shown.
        QTest::newRow("interrupted after eight")
            << QStringLiteral("reports/cpt-interrupted-quoted-flags.csv")
            << QStringList{"1-2", "3-4", "5-6", "7-8"}
            << QStringList{"1 sheep, 1 other", "1 sheep, 1 other", "1 sheep, 1 other",
                           "1 sheep, 1 other"}
            << QVector<double>{100, 0, 100, 100} << QVector<double>{0, 100, 0, 0}
            << QVector<double>{0, 100, 0, 0};
    }

    // Farm Animals per quarter: rates of the quarter's own sheep and other animals,
    // with the numbers shown under each quarter, never raw counts.
    void quarterRates()
    {
        QFETCH(QString, relative);
        QFETCH(QStringList, categories);
        QFETCH(QStringList, denominators);
        QFETCH(QVector<double>, hits);
        QFETCH(QVector<double>, omissions);
        QFETCH(QVector<double>, commissions);
        // ReportModel::section builds one game's part of the report from the run alone.
        const ReportSection section = ReportModel::section(runOf(relative, QStringLiteral("cpt")));
        const ReportChart *quarters = chartTitled(
            section, QStringLiteral("Hits, omissions and commissions per quarter of the run"));
        QVERIFY(quarters);
        QCOMPARE(quarters->kind, ReportChart::Kind::Bars);
        // Rates are plotted against a fixed 100 % axis, whatever the largest value is.
        QCOMPARE(quarters->yMaximum, 100.0);
        QCOMPARE(quarters->yTitle, QStringLiteral("Rate (%)"));
        QCOMPARE(quarters->categories, categories);
        QCOMPARE(quarters->categoryNotes, denominators);
        // There are three series in order: hits, omissions and commissions. Only the names of the
        // first and the third are checked here.
        QCOMPARE(quarters->series.size(), 3);
        QCOMPARE(quarters->series.at(0).name, QStringLiteral("Hits (% of sheep)"));
        QCOMPARE(quarters->series.at(2).name, QStringLiteral("Commissions (% of other animals)"));
        const QVector<QVector<double>> expected{hits, omissions, commissions};
        // The failure message prints the actual values of the series that did not match.
        for (int s = 0; s < 3; ++s)
            QVERIFY2(sameRates(quarters->series.at(s).values, expected.at(s)),
                     qPrintable(rates(quarters->series.at(s).values)));
    }

    // Farm Animals: the response-time plot has one point per response at its stimulus.
    void farmAnimalsResponseTimes()
    {
        const QString relative = QStringLiteral("reports/cpt-interrupted-quoted-flags.csv");
        const ReportSection section = ReportModel::section(runOf(relative, QStringLiteral("cpt")));
        const ReportChart *times =
            chartTitled(section, QStringLiteral("Response time over the run"));
        QVERIFY(times);
        QCOMPARE(times->kind, ReportChart::Kind::Points);
        // The x axis ends at the last stimulus shown, which is the eighth in this interrupted run.
        QCOMPARE(times->xMaximum, 8.0);
        QCOMPARE(times->yTitle, QStringLiteral("Response time (ms)"));
        // Straight from the record lines: stimulus number and response time of each
        // touched animal, sheep apart from the others.
        QVector<QPointF> hits;
        QVector<QPointF> commissions;
        // ReportFixtures::records gives the fixture's record lines in order, so line i is stimulus
        // i + 1.
        const QStringList lines = ReportFixtures::records(dataFile(relative));
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList fields = lines.at(i).split(QLatin1Char(','));
            // Field 4 set to "true" marks a touched animal, and untouched ones have no response
            // time to plot. Field 3 set to "true" marks a sheep, which counts as a hit; any other
            // touched animal counts as a commission. Field 6 is the response time in milliseconds.
            if (fields.at(4) != QLatin1String("true"))
                continue;
            (fields.at(3) == QLatin1String("true") ? hits : commissions)
                .append(QPointF(i + 1, fields.at(6).toInt()));
        }
        // This fixture has three touched sheep, so a parse that finds no touches cannot pass by
        // chance.
        QCOMPARE(hits.size(), 3);
        // Series 0 holds the hits and series 1 the commissions. The points must match exactly, in
        // stimulus order.
        QCOMPARE(times->series.at(0).points, hits);
        QCOMPARE(times->series.at(1).points, commissions);
    }

    void noHits_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("gameId");
        QTest::addColumn<QString>("label"); // first column of the row
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("chart"); // the plot that has nothing to show
        // The "cpt" rows check column 1 of the measure rows, while the block and section rows of
        // the other games name their own column.
        const QString cpt = QStringLiteral("processing/cpt/complete-no-response.csv");
        const QString rtPlot = QStringLiteral("Response time over the run");
        QTest::newRow("mean") << cpt << "cpt"
                              << "Mean response time of hits" << 1 << "no hits" << rtPlot;
        QTest::newRow("spread") << cpt << "cpt"
                                << "Spread of hit response times (SD)" << 1 << "no hits" << rtPlot;
        QTest::newRow("d'") << cpt << "cpt"
                            << "Sensitivity (d')" << 1 << "not computable: no animal touched"
                            << rtPlot;
        QTest::newRow("beta") << cpt << "cpt"
                              << "Response bias (ln beta)" << 1
                              << "not computable: no animal touched" << rtPlot;
        // No such fixture exists, so noHits builds it from a complete run and writes it under the
        // temporary folder.
        const QString gonogo = QStringLiteral("gonogo-no-touch.csv");
        const QString blockPlot = QStringLiteral("Response time per block");
        // The mean response time sits in column 6 of the block rows and its spread in column 7;
        // both must read "no hits".
        QTest::newRow("Go or No Go mean") << gonogo << "gonogo"
                                          << "Baseline" << 6 << "no hits" << blockPlot;
        QTest::newRow("Go or No Go SD") << gonogo << "gonogo"
                                        << "Block 2" << 7 << "no hits" << blockPlot;
        const QString stroop = QStringLiteral("stroop-all-wrong.csv");
        const QString sectionPlot = QStringLiteral("Response time per section");
        // For Boys and Girls the missing mean reads "none correct" rather than "no hits".
        QTest::newRow("Boys and Girls mean") << stroop << "stroop"
                                             << "Normal" << 3 << "none correct" << sectionPlot;
    }

    // A child who touched nothing has no response time: no "0 ms", no d' made of
    // clamped rates, and a plot with nothing on it says so instead of drawing axes.
    void noHits()
    {
        QFETCH(QString, relative);
        QFETCH(QString, gameId);
        QFETCH(QString, label);
        QFETCH(int, column);
        QFETCH(QString, shown);
        QFETCH(QString, chart);
        QString path = dataFile(relative);
        // Falls back to building the file only when the fixture path does not exist. The generated
        // name therefore never shadows a real fixture.
        if (!QFileInfo::exists(path)) {
            // Made from a complete run with every answer turned into a miss.
            const bool gonogo = gameId == QLatin1String("gonogo");
            // Go or No Go starts from a complete run; Boys and Girls starts from a run with a
            // baseline and a normal section.
            QByteArray bytes = DataFile::bytes(
                dataFile(gonogo ? QStringLiteral("processing/gonogo/complete.csv")
                                : QStringLiteral("processing/stroop/baseline-and-normal.csv")));
            QList<QByteArray> lines = bytes.split('\n');
            bool records = false;
            for (QByteArray &line : lines) {
                // Records start after the "GameTime" column line. The header and that line itself
                // are kept as they are.
                if (line.startsWith("GameTime")) {
                    records = true;
                    continue;
                }
                // Section markers, the closing "Game Complete" line and empty lines are not
                // records, and they keep their fields.
                if (!records || line.startsWith("Section") || line.startsWith("Game Complete") ||
                    line.isEmpty())
                    continue;
                QList<QByteArray> fields = line.split(',');
                // Every stimulus becomes untouched. A target is marked as an omission, a
                // non-target gets an empty result, and the response time is 0.
                if (gonogo) {
                    fields[4] = "false";
                    fields[5] = fields.at(3) == "true" ? "omission" : "";
                    fields[6] = "0";
                } else {
                    // Every answer becomes "incorrect", so the run has no correct response.
                    fields[4] = "incorrect";
                }
                line = fields.join(',');
            }
            // The relative name has no folder part, so the file is written straight into the
            // temporary folder.
            path = m_dir->filePath(relative);
            // Joining with the newline that was split on keeps the file's layout, including a
            // trailing empty line.
            QVERIFY(DataFile::write(path, lines.join('\n')));
        }
        const ReportSection section = ReportModel::section(GameRun::read(path, gameId));
        bool found = false;
        // Every row with the label is checked, not just the first. found only confirms that at
        // least one such row exists.
        for (const QStringList &row : section.measures.rows) {
            if (row.value(0) == label) {
                QCOMPARE(row.value(column), shown);
                found = true;
            }
        }
        QVERIFY2(found, qPrintable(label));
        const ReportChart *plot = chartTitled(section, chart);
        QVERIFY(plot);
        // Nothing may be drawn: each series must have no points, and every bar value must be NaN
        // instead of 0.
        for (const ChartSeries &series : plot->series) {
            QVERIFY(series.points.isEmpty());
            for (double v : series.values)
                QVERIFY(std::isnan(v));
        }
        // The plot carries a text saying why it is empty, which is what the report shows in place
        // of axes.
        QVERIFY(!plot->emptyText.isEmpty());
    }

    // A first move the game did not measure (drag-and-drop play writes 0) reads "not
    // measured", never "0.0" seconds; a measured one shows its seconds.
    void firstMoveNotMeasured()
    {
        const ReportSection section = ReportModel::section(
            runOf(QStringLiteral("reports/londontowers-drag-and-drop.csv"), "londontowers"));
        // indexOf gives -1 for a missing column. Requiring more than 0 also rules out the label
        // column.
        const int column = section.measures.columns.indexOf(QStringLiteral("First move (s)"));
        QVERIFY(column > 0);
        QStringList shown;
        for (const QStringList &row : section.measures.rows)
            shown.append(row.value(column));
        // Four cells: two unmeasured first moves, one measured first move, and an empty last cell.
        QCOMPARE(shown, (QStringList{"not measured", "not measured", "2.3", QString()}));
    }

    // Each stimulus game's section counts the responses under 100 ms after the onset.
    void anticipatoryCounted_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("gameId");
        QTest::addColumn<QString>("note");
        // The fixture has three responses, two of them at 80 and 99 ms. 99 counts because the
        // limit is strictly less than 100.
        QTest::newRow("Farm Animals: 80 and 99 ms of 3")
            << "reports/cpt-anticipatory.csv"
            << "cpt"
            << "Anticipatory responses (less than 100 ms after the picture's onset): 2 of 3 "
               "responses.";
        // The note ends after "0 of", so the check does not depend on how many responses the run
        // has.
        QTest::newRow("Go or No Go: none")
            << "processing/gonogo/complete.csv"
            << "gonogo"
            << "Anticipatory responses (less than 100 ms after the picture's onset): 0 of";
        QTest::newRow("Boys and Girls: none")
            << "processing/stroop/baseline-and-normal.csv"
            << "stroop"
            << "Anticipatory responses (less than 100 ms after the picture's onset): 0 of";
    }

    void anticipatoryCounted()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, gameId);
        QFETCH(QString, note);
        const ReportSection section = ReportModel::section(runOf(fixture, gameId));
        // The notes are joined and printed on failure, so a changed wording is easy to see.
        QVERIFY2(section.notes.join('\n').contains(note), qPrintable(section.notes.join('\n')));
    }

    // d' and beta say when they cannot be computed, and what to know beside a number
    // that means little; the summary's columns stay as they are.
    void dPrimeCaveats_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("shown");
        // How `shown` is read: a value starting with a digit is the exact d' text; a value
        // starting with "(" is a caveat that must follow a number; any other value is the exact
        // text of both rows.
        QTest::newRow("enough of both, no rate at 0 or 1") << "processing/cpt/complete-mixed.csv"
                                                           << "2.12";
        // With no other animals shown, the false-alarm rate has a zero denominator, so neither
        // measure is given as a number.
        QTest::newRow("no other animals: the false-alarm rate is 0 / 0")
            << "processing/cpt/only-targets.csv"
            << "not computable: no other animals shown";
        // A hit rate of 1 is clamped before the inverse normal is taken, and the number carries
        // that caveat.
        QTest::newRow("every sheep touched") << "processing/cpt/complete-all-hits.csv"
                                             << "(a rate of 0 or 1 clamped to 0.001 or 0.999)";
        // Three sheep and two other animals are enough to compute a value, but it is flagged as
        // unstable.
        QTest::newRow("five animals")
            << "reports/cpt-anticipatory.csv"
            << "(only 3 sheep and 2 other animals: too few for a stable value)";
    }

    void dPrimeCaveats()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, shown);
        const ReportSection section = ReportModel::section(runOf(fixture, "cpt"));
        QStringList values;
        for (const QStringList &row : section.measures.rows) {
            if (row.value(0) == QLatin1String("Sensitivity (d')") ||
                row.value(0) == QLatin1String("Response bias (ln beta)"))
                values.append(row.value(1));
        }
        // Exactly one d' row and one beta row must exist.
        QCOMPARE(values.size(), 2);
        for (const QString &value : values) {
            // The caveat must follow a number, which may be negative, so a caveat alone with no
            // value fails.
            if (shown.startsWith('('))
                QVERIFY2(value.endsWith(shown) && (value.at(0).isDigit() || value.startsWith('-')),
                         qPrintable(value));
            else if (!shown.at(0).isDigit())
                QCOMPARE(value, shown);
        }
        // Only d' is compared against the exact number. Beta is not pinned in that case.
        if (shown.at(0).isDigit())
            QCOMPARE(values.first(), shown);
    }

    // Reports drawn side by side are the reports drawn one after another: the same
    // files in the same order, byte for byte but for the moment each PDF was made.
    void reportsDrawnSideBySide()
    {
        const QStringList files = ReportFixtures::place(m_dir->filePath(QStringLiteral("in")));
        // Runs the same files through RunExtras with the given number of report threads. Each
        // count writes into its own folder.
        const auto draw = [&](int threads) {
            const QString out = m_dir->filePath(QStringLiteral("out-%1").arg(threads));
            QDir().mkpath(out);
            // A fixed creation time gives both runs the same report names and the same printed
            // time, so only real differences remain.
            RunExtras extras(RunExtras::Options{true, false}, out,
                             QDateTime(QDate(2024, 5, 6), QTime(10, 30)));
            extras.setReportThreads(threads);
            for (const QString &file : files) {
                // The failing file is added like the others. Its failure is ignored here, because
                // the report of its participant must still list it.
                RunExtras::Failure failure;
                // GameRegistry::forFile is dereferenced directly, which assumes every placed
                // file's name maps to a known game.
                extras.add(file, GameRegistry::forFile(file)->id, &failure);
            }
            // The reports are written by finish, after which files() names them.
            extras.finish();
            QStringList drawn;
            for (const QString &path : extras.files()) {
                // fromLatin1 maps each byte to one character, so binary PDF streams keep their
                // exact bytes for the hash.
                QString text = QString::fromLatin1(DataFile::bytes(path));
                // Removes the PDF's /CreationDate entry, the one part that differs with the moment
                // each file was made.
                text.remove(QRegularExpression(QStringLiteral("/CreationDate \\([^)]*\\)")));
                // Name plus a content hash per file. Comparing the lists compares names, order and
                // bytes at once.
                drawn.append(QFileInfo(path).fileName() + ' ' + QString::number(qHash(text)));
            }
            return drawn;
        };
        const QStringList one = draw(1);
        QCOMPARE(one.size(), 3);
        // Three threads must give the same names, in the same order and with the same bytes, as
        // one thread.
        QCOMPARE(draw(3), one);
    }

    void towerPuzzles_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("gameId");
        QTest::addColumn<int>("played");
        // The totals row's last cell, which is the number solved out of the number played.
        QTest::addColumn<QString>("solved");         // the totals row
        QTest::addColumn<QString>("notReachedNote"); // empty: every puzzle played
        QTest::newRow("Sleepy Squirrels, interrupted")
            << QStringLiteral("processing/londontowers/interrupted.csv")
            << QStringLiteral("londontowers") << 3 << QStringLiteral("2 of 3 played") << QString();
        QTest::newRow("Sleepy Squirrels, complete")
            << QStringLiteral("processing/londontowers/complete.csv")
            << QStringLiteral("londontowers") << 14 << QStringLiteral("10 of 14 played")
            << QString();
        // Both puzzles of level 4 failed: the game wrote puzzles 9 to 14 with no move and
        // as solved.
        QTest::newRow("Sleepy Squirrels, stopped early")
            << QStringLiteral("reports/londontowers-stopped-early.csv")
            << QStringLiteral("londontowers") << 8 << QStringLiteral("5 of 8 played")
            << QStringLiteral("Puzzles not reached: 9, 10, 11, 12, 13, 14.");
        QTest::newRow("Monkey Towers, complete")
            << QStringLiteral("processing/monkeytowers/complete.csv")
            << QStringLiteral("monkeytowers") << 14 << QStringLiteral("9 of 14 played")
            << QString();
        QTest::newRow("Monkey Towers, stopped early")
            << QStringLiteral("reports/monkeytowers-stopped-early.csv")
            << QStringLiteral("monkeytowers") << 6 << QStringLiteral("4 of 6 played")
            << QStringLiteral("Puzzles not reached: 7, 8, 9, 10, 11, 12, 13, 14.");
        // The cut-off file has three records and all of them count as played, so no note about
        // unreached puzzles appears.
        QTest::newRow("Monkey Towers, cut off")
            << QStringLiteral("reports/monkeytowers-cut-off.csv") << QStringLiteral("monkeytowers")
            << 3 << QStringLiteral("2 of 3 played") << QString();
    }

    // Each puzzle is numbered by its place in the game with its level (the record's
    // trial number, shared by two puzzles) beside it. Puzzles the game never came to
    // are "not reached": in no total, no solved count and no plot.
    void towerPuzzles()
    {
        QFETCH(QString, relative);
        QFETCH(QString, gameId);
        QFETCH(int, played);
        QFETCH(QString, solved);
        QFETCH(QString, notReachedNote);
        const ReportSection section = ReportModel::section(runOf(relative, gameId));
        const ReportTable &table = section.measures;
        // The first two columns are the puzzle's running number and its level.
        QCOMPARE(table.columns.mid(0, 2), (QStringList{"Puzzle", "Level"}));
        const QStringList lines = ReportFixtures::records(dataFile(relative));
        // Every record has a row, unreached ones included, plus a final totals row labelled "All".
        QCOMPARE(table.rows.size(), lines.size() + 1);
        QCOMPARE(table.rows.last().value(0), QStringLiteral("All"));
        QCOMPARE(table.rows.last().last(), solved);

        // The first chart is moves against target moves, drawn as counts rather than rates.
        const ReportChart &chart = section.charts.first();
        QCOMPARE(chart.series.at(0).name, QStringLiteral("Moves"));
        QCOMPARE(chart.series.at(1).name, QStringLiteral("Target moves"));
        QVERIFY(chart.counts);
        // The chart and its solved marks cover only the played puzzles, so they have exactly
        // `played` entries.
        QCOMPARE(chart.categories.size(), played);
        QCOMPARE(chart.marks.size(), played);
        // Rows are compared record by record. Unreached records always follow the played ones in
        // these fixtures, so `i >= played` selects them.
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList fields = lines.at(i).split(QLatin1Char(','));
            const QStringList &row = table.rows.at(i);
            QCOMPARE(row.value(0), QString::number(i + 1));
            // Field 0 is the level and field 1 the target moves. Both are shown even for a puzzle
            // that was not reached.
            QCOMPARE(row.value(1), fields.at(0));
            QCOMPARE(row.value(2), fields.at(1));
            // An unreached puzzle shows no moves and says "not reached" in its last cell, where
            // played puzzles say yes or no.
            if (i >= played) {
                QCOMPARE(row.last(), QStringLiteral("not reached"));
                QCOMPARE(row.value(3), QString()); // no moves shown
                continue;
            }
            // Field 3 is the number of moves, shown as written. The last field is the solved flag,
            // shown as "yes" or "no".
            QCOMPARE(row.value(3), fields.at(3));
            QCOMPARE(row.last(), fields.last() == QLatin1String("true") ? QStringLiteral("yes")
                                                                        : QStringLiteral("no"));
            QCOMPARE(chart.categories.at(i), QString::number(i + 1));
            // Chart values are the record's numbers as doubles, at the puzzle's index.
            QCOMPARE(chart.series.at(0).values.at(i), fields.at(3).toDouble());
            QCOMPARE(chart.series.at(1).values.at(i), fields.at(1).toDouble());
            // A mark is set exactly for the solved puzzles.
            QCOMPARE(chart.marks.at(i), fields.last() == QLatin1String("true"));
        }
        const QString notes = section.notes.join(QLatin1Char('\n'));
        // A run where every puzzle was played has no note about unreached puzzles at all.
        if (notReachedNote.isEmpty())
            QVERIFY2(!notes.contains(QLatin1String("not reached")), qPrintable(notes));
        else
            QVERIFY2(notes.contains(notReachedNote), qPrintable(notes));
    }

    void notReachedRecord_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("withFirstMove");
        QTest::addColumn<bool>("notReached");
        // The two layouts differ by one field: Sleepy Squirrels records carry a first-move time
        // and Monkey Towers records do not.
        QTest::newRow("Sleepy Squirrels, written at the end as solved")
            << "5,5,11,0,0,0,0,true" << true << true;
        QTest::newRow("Monkey Towers, written at the end") << "4,4,10,0,0,0,false" << false << true;
        // Skipped without a move: the child was at the puzzle for a while.
        QTest::newRow("skipped without a move") << "2,2,8,0,0,5120,false" << false << false;
        QTest::newRow("played") << "1,1,7,1,0,0,2000,true" << true << false;
        // A non-zero error count alone makes the puzzle reached, even with no move and no time.
        QTest::newRow("an error, no legal move") << "3,3,9,0,1,0,0,false" << true << false;
    }

    void notReachedRecord()
    {
        QFETCH(QString, line);
        QFETCH(bool, withFirstMove);
        QFETCH(bool, notReached);
        // parseTowerRecord reads the line under the layout the row names. ReportModel::notReached
        // then decides on the parsed record only.
        const TowerRecord record =
            parseTowerRecord(line, withFirstMove ? TowerRecord::Layout::WithFirstMoveTime
                                                 : TowerRecord::Layout::WithoutFirstMoveTime);
        QCOMPARE(ReportModel::notReached(record), notReached);
    }

    void outlierLimit_data()
    {
        QTest::addColumn<QVector<double>>("times");
        QTest::addColumn<double>("limit"); // NaN: too few times to look
        // Three times are too few to take quartiles, so the limit is NaN however far the largest
        // time lies.
        QTest::newRow("three times") << QVector<double>{1000, 2000, 2402144} << qQNaN();
        // Q1 1150, Q3 1450 (linear interpolation), IQR 300.
        QTest::newRow("four times") << QVector<double>{1600, 1000, 1400, 1200} << 2350.0;
        // With an IQR of 0, the limit equals the common value itself.
        QTest::newRow("all alike") << QVector<double>{2000, 2000, 2000, 2000, 2000} << 2000.0;
        // Nine times: Q1 is index 2 (1200) and Q3 is index 6 (1600), so IQR 400. The far value
        // does not move the quartiles, and the limit is 1600 + 1200 = 2800.
        QTest::newRow("with a far one")
            << QVector<double>{1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 2402144}
            << 1600 + 3 * 400.0;
    }

    void outlierLimit()
    {
        QFETCH(QVector<double>, times);
        QFETCH(double, limit);
        const double actual = ReportModel::outlierLimit(times);
        // NaN never compares equal, so the NaN case is checked with isnan instead of QCOMPARE.
        if (std::isnan(limit))
            QVERIFY(std::isnan(actual));
        else
            QCOMPARE(actual, limit);
    }

    void boxesOutliers_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QStringList>("means"); // the mean column, task by task
        QTest::addColumn<QStringList>("notes"); // each found in the notes
        QTest::addColumn<bool>("marked");
        // The child left the table during the first search: 2,402,144 ms.
        QTest::newRow("one trial of 40 minutes")
            << QStringLiteral("reports/boxes-long-trial.csv")
            << QStringList{"1202352 *", "2000", "1200", "1100", "2000", "3000"}
            << QStringList{"Outlier rule: a found time above Q3 + 3 x IQR of the found times of "
                           "this run's completed tasks",
                           "here above 14000 ms",
                           "Task 1: outlier trial 2, 2402144 ms. The mean of its other trials "
                           "is 2560 ms."}
            << true;
        // The same rule is stated even when no time exceeds it, together with the limit for this
        // run.
        QTest::newRow("no outlier") << QStringLiteral("processing/boxes/complete.csv")
                                    << QStringList{"2000", "2000", "1200", "1100", "2000", "3000"}
                                    << QStringList{"Outlier rule:", "here above 14000 ms"} << false;
        // No means are compared here. Without enough found times, the notes say that outliers were
        // not looked for, and nothing is marked.
        QTest::newRow("too few times")
            << QStringLiteral("processing/boxes/interrupted-first-task.csv") << QStringList()
            << QStringList{"Outliers are not looked for: the run's completed tasks have fewer "
                           "than 4 found times."}
            << false;
    }

    // Jack in the Box: a found time far beyond the run's others is marked beside its
    // task's mean, the rule is on the report, and the mean without it is given.
    void boxesOutliers()
    {
        QFETCH(QString, relative);
        QFETCH(QStringList, means);
        QFETCH(QStringList, notes);
        QFETCH(bool, marked);
        const ReportSection section =
            ReportModel::section(runOf(relative, QStringLiteral("boxes")));
        // Column 4 of each measure row is the task's mean found time.
        QStringList shown;
        for (const QStringList &row : section.measures.rows)
            shown.append(row.value(4));
        // Only as many leading rows as `means` lists are compared, so later rows may hold
        // anything. With an empty list only the marks and notes are checked.
        QCOMPARE(shown.mid(0, means.size()), means);
        // An asterisk anywhere in the column means a marked mean. It must appear exactly when the
        // row expects one.
        QCOMPARE(shown.join(QString()).contains(QLatin1Char('*')), marked);
        const QString all = section.notes.join(QLatin1Char('\n'));
        for (const QString &note : notes)
            QVERIFY2(all.contains(note), qPrintable(all));
        // One wording for the two kinds of error, as the manual has it.
        QVERIFY(section.measures.columns.contains(QStringLiteral("Within-trial errors")));
        QVERIFY(section.measures.columns.contains(QStringLiteral("Between-trial errors")));
    }

    // Jack in the Box: the errors of each completed task, summed over its trials.
    void boxesPlotData()
    {
        const QString relative =
            QStringLiteral("processing/boxes/interrupted-first-4-box-task.csv");
        const ReportSection section =
            ReportModel::section(runOf(relative, QStringLiteral("boxes")));
        const ReportChart &chart = section.charts.first();
        QVector<double> within;
        QVector<double> between;
        QStringList categories;
        const QStringList lines = ReportFixtures::records(dataFile(relative));
        int task = 0;
        // Records are grouped into tasks. A task has as many trials as boxes, and field 0 of its
        // first record gives that count. The index then jumps by that count to the next task.
        for (int i = 0; i < lines.size();) {
            const int boxes = lines.at(i).section(QLatin1Char(','), 0, 0).toInt();
            // Fewer records than boxes remain only for the last task, which the interruption cut
            // short. It is left out, as the chart shows only completed tasks.
            if (i + boxes > lines.size())
                break; // the unfinished task
            double w = 0;
            double b = 0;
            for (int j = i; j < i + boxes; ++j) {
                // Fields 3 and 4 of a trial are its within-trial and between-trial errors, summed
                // over the task.
                w += lines.at(j).section(QLatin1Char(','), 3, 3).toInt();
                b += lines.at(j).section(QLatin1Char(','), 4, 4).toInt();
            }
            within.append(w);
            between.append(b);
            // The label is the task's number with its box count. For example, a third task of four
            // boxes reads "3 (4)".
            categories.append(QStringLiteral("%1 (%2)").arg(++task).arg(boxes));
            i += boxes;
        }
        // Four tasks are complete in this fixture, so an empty or shortened chart fails.
        QCOMPARE(categories.size(), 4);
        QCOMPARE(chart.categories, categories);
        QCOMPARE(chart.series.at(0).values, within);
        QCOMPARE(chart.series.at(1).values, between);
        // The interrupted run also carries a section warning that names the interruption.
        QVERIFY(section.warning.contains(QLatin1String("interrupted")));
    }

    // Go or No Go and Boys and Girls: accuracy per block or section from the records.
    void accuracyPlotData()
    {
        const ReportSection gonogo = ReportModel::section(runOf(
            QStringLiteral("processing/gonogo/interrupted-block-2.csv"), QStringLiteral("gonogo")));
        const ReportChart *blocks = chartTitled(gonogo, QStringLiteral("Accuracy per block"));
        QVERIFY(blocks);
        QVector<double> go;
        QVector<double> noGo;
        QStringList names;
        int targets = 0, hits = 0, others = 0, leftAlone = 0;
        // Closes a block. Go accuracy is the percentage of targets touched, and no-go accuracy the
        // percentage of other animals left alone. A block without targets, or without other
        // animals, gets NaN instead of dividing by zero. The counters are then reset for the next
        // block.
        auto close = [&] {
            go.append(targets ? 100.0 * hits / targets : std::nan(""));
            noGo.append(others ? 100.0 * leftAlone / others : std::nan(""));
            targets = hits = others = leftAlone = 0;
        };
        for (const QString &line : DataFile::recordLines(
                 dataFile(QStringLiteral("processing/gonogo/interrupted-block-2.csv")))) {
            // Lines after "Game Complete" are not records.
            if (line.startsWith(QLatin1String("Game Complete")))
                break;
            const QStringList fields = line.split(QLatin1Char(','));
            // A "Section" line starts a new block, named by its second field. The previous block
            // is closed only if one exists, so no empty entry comes before the first block.
            if (fields.first() == QLatin1String("Section")) {
                if (!names.isEmpty())
                    close();
                names.append(fields.at(1));
                continue;
            }
            const bool target = fields.at(3) == QLatin1String("true");
            const bool touched = fields.at(4) == QLatin1String("true");
            // Each bool adds 0 or 1 to its counter.
            targets += target;
            hits += target && touched;
            others += !target;
            leftAlone += !target && !touched;
        }
        // The last block has no following "Section" line, which is always the case in this
        // interrupted file, so it is closed here.
        close();
        QCOMPARE(blocks->categories.size(), names.size());
        QCOMPARE(blocks->yMaximum, 100.0);
        for (int i = 0; i < names.size(); ++i) {
            for (int s = 0; s < 2; ++s) {
                const double expected = (s == 0 ? go : noGo).at(i);
                const double actual = blocks->series.at(s).values.at(i);
                // A NaN is expected exactly where the block had none of that kind. Other values
                // are compared with qFuzzyCompare's relative tolerance.
                QVERIFY2(std::isnan(expected) ? std::isnan(actual)
                                              : qFuzzyCompare(actual, expected),
                         qPrintable(names.at(i)));
            }
        }

        const ReportSection stroop = ReportModel::section(runOf(
            QStringLiteral("processing/stroop/baseline-and-normal.csv"), QStringLiteral("stroop")));
        const ReportChart *sections = chartTitled(stroop, QStringLiteral("Accuracy per section"));
        QVERIFY(sections);
        QCOMPARE(sections->categories, (QStringList{"Baseline", "Normal"}));
        // Boys and Girls accuracy is given per section, 95 % and 85 %, in the first series.
        QCOMPARE(sections->series.first().values, (QVector<double>{95, 85}));
    }

    void participantOfFailedFile_data()
    {
        QTest::addColumn<QString>("name");
        // `known` says whether a participant is found at all, and `userId` is the id expected when
        // one is.
        QTest::addColumn<QByteArray>("bytes"); // empty: no such file
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("userId");
        const QByteArray good = "Game Name,cpt\nParticipant,17\nFlags,none\nDate of Birth,"
                                "2010-04-02\nGender,F\nHandedness,R\nTest Date,2014-03-07\n"
                                "***DATA***\nGameTime\n1,2\n";
        // The header names 17 and the file name names no one.
        QTest::newRow("header") << "cpt 2014-03-07 2-06-10-PM.csv" << good << true << 17;
        // The header is what the summaries group by.
        QTest::newRow("header before name")
            << "cpt 2014-03-07 2-06-10-PM UID-23.csv" << good << true << 17;
        // A header that does not parse leaves the id in the name as the only source.
        QTest::newRow("unreadable header, id in name")
            << "cpt 2014-03-07 2-06-10-PM UID-23.csv" << QByteArray("Participant;23\n") << true
            << 23;
        // A header id that is not a number, or is 0, counts as missing, so the name's id is used.
        QTest::newRow("id in header not a number")
            << "cpt 2014-03-07 2-06-10-PM UID-23.csv"
            << QByteArray(good).replace("Participant,17", "Participant,x") << true << 23;
        QTest::newRow("id in header out of range")
            << "cpt 2014-03-07 2-06-10-PM UID-23.csv"
            << QByteArray(good).replace("Participant,17", "Participant,0") << true << 23;
        // No file exists for this row, so only the name is read.
        QTest::newRow("file gone, id in name")
            << "cpt 2014-03-07 2-06-10-PM UID-5.csv" << QByteArray() << true << 5;
        // Neither the content nor the name gives an id.
        QTest::newRow("nowhere") << "cpt 2014-03-07.csv" << QByteArray("junk\n") << false << 0;
        // "UID-" preceded by other letters is not read as an id.
        QTest::newRow("not an id") << "cpt 2014-03-07 XUID-5.csv" << QByteArray() << false << 0;
    }

    // A failed file goes into the report of the participant its header names, else the
    // one its name names; one whose participant cannot be known goes into none.
    void participantOfFailedFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, known);
        QFETCH(int, userId);
        const QString path = m_dir->filePath(name);
        // A row with empty bytes writes no file, so participantOf must cope with a missing path.
        if (!bytes.isEmpty())
            QVERIFY(DataFile::write(path, bytes));
        // Starts at -1 so that a result left unset is visible. It is compared only when a
        // participant is expected.
        int found = -1;
        QCOMPARE(RunExtras::participantOf(path, name, &found), known);
        if (known)
            QCOMPARE(found, userId);
    }

    // The files of a participant that failed processing are listed in the report with
    // the processing error messages; the other participant's report lists none.
    void failedFilesListed()
    {
        QStringList files = ReportFixtures::place(m_dir->filePath(QStringLiteral("in")));
        const QString in = m_dir->filePath(QStringLiteral("in"));
        // Three more files of participant 17 that give no row: a bad record, a header
        // that does not read (the id is in the name only), a run without records; and
        // one whose participant cannot be known.
        QByteArray bad = DataFile::bytes(dataFile(QStringLiteral("reports/cpt-bad-record.csv")));
        bad.replace("Participant,31", "Participant,17");
        const QString badRecord = QStringLiteral("cpt 2014-03-07 3-00-00-PM UID-17.csv");
        QVERIFY(DataFile::write(in + QLatin1Char('/') + badRecord, bad));
        const QString badHeader = QStringLiteral("boxes 2014-03-07 3-10-00-PM UID-17.csv");
        // A header without its test date fails with the header error. The id then comes only from
        // the file name.
        QVERIFY(DataFile::write(
            in + QLatin1Char('/') + badHeader,
            DataFile::bytes(dataFile(QStringLiteral("processing/header/missing-test-date.csv")))));
        // A run file with no records, which fails with "No data in file".
        const QString empty = QStringLiteral("monkeytowers 2014-03-07 3-20-00-PM UID-17.csv");
        QByteArray noRecords =
            DataFile::bytes(dataFile(QStringLiteral("processing/monkeytowers/no-records.csv")));
        QVERIFY(DataFile::write(in + QLatin1Char('/') + empty, noRecords));
        const QString unknown = QStringLiteral("stroop 2014-03-07 3-30-00-PM.csv");
        // Neither the name nor the content names a participant, so the file appears in no report.
        QVERIFY(DataFile::write(in + QLatin1Char('/') + unknown, "junk\n"));
        for (const QString &name : {badRecord, badHeader, empty, unknown})
            files.append(in + QLatin1Char('/') + name);

        ProcessDataController controller;
        controller.setWriteReports(true);
        QVERIFY(!controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        // Five failures: the failing fixture plus the four files added here.
        QCOMPARE(controller.failedCount(), 5);
        const QString folder = controller.outputFolder() + QLatin1Char('/');
        const QDateTime stamp = controller.processTime();
        // Still only three reports. The unknown file creates none.
        QCOMPARE(controller.extraFiles(),
                 (QStringList{folder + RunExtras::reportFileName(17, stamp),
                              folder + RunExtras::reportFileName(23, stamp),
                              folder + RunExtras::reportFileName(31, stamp)}));
        const QString text17 = pdfText(folder + RunExtras::reportFileName(17, stamp));
        // Participant 17 keeps its six runs and lists its three failed files, each followed by its
        // error message.
        for (const QString &expected :
             {QStringLiteral("Game runs: 6"), QStringLiteral("Files that failed processing: 3"),
              badRecord + QStringLiteral(" Error reading file data."),
              badHeader + QStringLiteral(" Error reading file header."),
              empty + QStringLiteral(" No data in file")}) {
            QVERIFY2(text17.contains(expected), qPrintable(expected));
        }
        // Neither the unknown file nor participant 31's failing file appears in 17's report.
        QVERIFY(!text17.contains(unknown));
        QVERIFY(!text17.contains(ReportFixtures::failingName()));
        const QString text23 = pdfText(folder + RunExtras::reportFileName(23, stamp));
        // Participant 23's report has no failed files to list.
        QVERIFY(text23.contains(QLatin1String("Files that failed processing: 0")));
        QVERIFY(!text23.contains(badRecord));
    }

    // The first page says when and with what the report was made and the session
    // settings; every page says whose report it is and which page.
    void firstPageAndFooter()
    {
        GameRun cpt = runOf(QStringLiteral("processing/cpt/complete-mixed.csv"), "cpt");
        GameRun boxes = runOf(QStringLiteral("processing/boxes/complete.csv"), "boxes");
        ReportSection cptSection = ReportModel::section(cpt);
        ReportSection boxesSection = ReportModel::section(boxes);
        const QDateTime created(QDate(2024, 5, 6), QTime(10, 30));
        // The report is built from (run, section) pairs, the failed files as name and reason
        // pairs, and the creation time. Both runs belong to participant 17.
        const ParticipantReport report = ReportModel::participantReport(
            {{cpt, cptSection}, {boxes, boxesSection}},
            {{QStringLiteral("a.csv"), QStringLiteral("Error reading file data.")},
             {QStringLiteral("b.csv"), QString()}},
            created);
        // The creation time appears in the US locale set by init, followed by the program's name
        // and build version.
        QCOMPARE(report.origin,
                 (ReportLines{{"Report created", "5/6/2024 10:30 AM"},
                              {"Software", QStringLiteral("Zuvuzizov " ZUVUZIZOV_VERSION)}}));
        // Neither section has a session start, so the two runs share one "Session not recorded"
        // line naming their day and games.
        QCOMPARE(report.sessions, (ReportLines{{"Session not recorded",
                                                QStringLiteral("3/7/2014 \u2014 Farm Animals, "
                                                               "Jack in the Box")}}));
        // The footer takes the participant, the page number and the page count.
        QCOMPARE(ReportModel::pageFooter(report, 2, 5),
                 QStringLiteral("Participant 17 - page 2 of 5"));
        QCOMPARE(linesOf(report.details).value(QStringLiteral("Files that failed processing")),
                 QStringLiteral("2"));
        QCOMPARE(report.failedFiles.size(), 2);
        QCOMPARE(report.failedFiles.at(0).reason, QStringLiteral("Error reading file data."));
        // A failed file given an empty reason is listed with a fallback reason instead of a blank.
        QCOMPARE(report.failedFiles.at(1).reason,
                 QStringLiteral("no summary row; processing gave no reason"));
    }

    // The sessions as the records give them: one line per session start however often
    // its settings changed, in the order played; runs without a record by their day.
    void sessionLines()
    {
        GameRun cpt = runOf(QStringLiteral("processing/cpt/complete-mixed.csv"), "cpt");
        GameRun gonogo = runOf(QStringLiteral("processing/gonogo/complete.csv"), "gonogo");
        GameRun boxes = runOf(QStringLiteral("processing/boxes/complete.csv"), "boxes");
        // Moving the test dates puts these runs on two later days.
        boxes.header.testDate = QDate(2014, 3, 10);
        GameRun stroop =
            runOf(QStringLiteral("processing/stroop/baseline-and-normal.csv"), "stroop");
        stroop.header.testDate = QDate(2014, 3, 12);
        cpt.fileName = QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv");
        gonogo.fileName = QStringLiteral("gonogo 2014-03-07 2-16-10-PM UID-17.csv");
        boxes.fileName = QStringLiteral("boxes 2014-03-10 9-10-00-AM UID-17.csv");
        stroop.fileName = QStringLiteral("stroop 2014-03-12 9-10-00-AM UID-17.csv");
        QList<QPair<GameRun, ReportSection>> sections;
        // The sections are passed in reverse play order, so the report must sort the runs itself.
        // Afterwards, index 0 is stroop, 1 boxes, 2 gonogo and 3 cpt.
        for (const GameRun &run : {stroop, boxes, gonogo, cpt})
            sections.append({run, ReportModel::section(run)});
        const QDateTime first(QDate(2014, 3, 7), QTime(14, 0));
        const QDateTime second(QDate(2014, 3, 10), QTime(9, 0));
        // cpt and gonogo share the first start but differ in compatibility mode. boxes has a start
        // of its own. stroop gets no start and so falls under "not recorded" by its day.
        sections[3].second.sessionStart = first;
        sections[3].second.settings = {{"Compatibility mode", "off"}};
        sections[2].second.sessionStart = first;
        sections[2].second.settings = {{"Compatibility mode", "on"}};
        sections[1].second.sessionStart = second;
        sections[1].second.settings = {{"Compatibility mode", "on"}};
        // Only sessions with a start are numbered, in order of their start. The unrecorded run
        // comes last, under its day.
        QCOMPARE(ReportModel::participantReport(sections).sessions,
                 (ReportLines{
                     {"Session 1", QStringLiteral("3/7/2014 2:00 PM \u2014 Farm Animals, "
                                                  "Go or No Go (the settings changed "
                                                  "during the session: see each game)")},
                     {"Session 2", QStringLiteral("3/10/2014 9:00 AM \u2014 Jack in the "
                                                  "Box")},
                     {"Session not recorded", QStringLiteral("3/12/2014 \u2014 Boys and Girls")}}));
        // The same settings throughout: the session is named once, without the remark.
        sections[2].second.settings = sections[3].second.settings;
        // With equal settings, the remark about changed settings is gone.
        QCOMPARE(ReportModel::participantReport(sections).sessions.first().second,
                 QStringLiteral("3/7/2014 2:00 PM \u2014 Farm Animals, Go or No Go"));
    }

    // Each game says what it was played with: the record's settings in force at its
    // start, and for Go or No Go the target of each block as the file has it.
    void settingsLine()
    {
        const GameRun gonogo = runOf(QStringLiteral("processing/gonogo/complete.csv"), "gonogo");
        ReportSection section = ReportModel::section(gonogo);
        // Without recorded settings the line says so, but it still gives Go or No Go's target
        // animal per block as read from the file.
        QCOMPARE(ReportModel::settingsLine(section),
                 QStringLiteral("Settings: not recorded; Target animal per block: Baseline: dog, "
                                "Block 1: dog, Block 2: koala, Block 3: dog"));
        // With recorded settings and no settings from the file, the line holds only the recorded
        // pairs, each as "name: value" and separated by semicolons.
        section.settings = {{"Compatibility mode", "on"}, {"Presentation time", "900 ms"}};
        section.fileSettings.clear();
        QCOMPARE(ReportModel::settingsLine(section),
                 QStringLiteral("Settings: Compatibility mode: on; Presentation time: 900 ms"));
    }

    // Two sessions, the first with a change of compatibility mode between Farm Animals
    // and Go or No Go: the first page lists the two sessions by their start, whole, and
    // each game states the settings it was played with.
    void sessionsAndSettingsInTheReport()
    {
        const QString in = m_dir->filePath(QStringLiteral("in"));
        // The first session comes with its own settings records. The second session is made here
        // with different settings.
        QStringList files = placeSession(in, QStringLiteral("2014-03-07 14-05-00 UID-17"));
        // Fields left unset keep their defaults. The expected third line shows these as
        // compatibility mode off and the screen and refresh rate not recorded.
        SessionSettings later;
        later.softwareVersion = QStringLiteral("2.2.3");
        later.build = 250;
        later.presentationTimeMs = 1800;
        later.interstimulusIntervalMs = 500;
        later.fullScreenGames = false;
        files.append(placeSecondSession(in, later));
        ProcessDataController controller;
        controller.setWriteReports(true);
        // Every file processes without failure this time, so processFiles returns true.
        QVERIFY(controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        // Only participant 17 is in these sessions, so the first extra file is the only report.
        // Its pages are kept apart so the first page can be checked on its own.
        const QStringList pages = pdfPages(controller.extraFiles().first());
        QVERIFY(pages.size() >= 2);
        const QString text = pages.join(QLatin1Char(' '));
        const QString dash = QStringLiteral(" \u2014 ");
        const QString first = QStringLiteral("Session 1: 3/7/2014 2:05 PM") + dash +
                              QStringLiteral("Farm Animals, Go or No Go, Boys and Girls, Jack in "
                                             "the Box, Sleepy Squirrels (the settings changed "
                                             "during the session: see each game)");
        const QString second =
            QStringLiteral("Session 2: 3/10/2014 9:00 AM") + dash + QStringLiteral("Monkey Towers");
        QVERIFY2(pages.first().contains(first), qPrintable(pages.first()));
        QVERIFY2(pages.first().contains(second), qPrintable(pages.first()));
        // Exactly two numbered session lines appear in the whole document, and no unrecorded
        // session line.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("Session \\d+:"))), 2);
        QVERIFY(!text.contains(QLatin1String("Session not recorded")));
        QVERIFY(!text.contains(QLatin1String("session of")));
        // The first game begins on the first page.
        QVERIFY(pages.first().contains(QLatin1String("Animals shown")));

        // The screen part shared by the two lines of the first session.
        const QString common = QStringLiteral("Full screen: on; Screen: 1920 x 1080; ");
        // Three of the settings lines in report order: Farm Animals with mode off, then Go or No
        // Go with mode on plus its targets per block, then the second session's Monkey Towers. The
        // games between them are not checked.
        const QStringList settings{
            QStringLiteral(
                "Settings: Played with: Zuvuzizov 2.2.2 (build 243); Compatibility "
                "mode: off; Presentation time: 1400 ms; Interstimulus interval: 1 ms; ") +
                common + QStringLiteral("Refresh rate: 60 Hz"),
            QStringLiteral("Settings: Played with: Zuvuzizov 2.2.2 (build 243); Compatibility "
                           "mode: on; Presentation time: 900 ms; Interstimulus interval: 1 ms; ") +
                common +
                QStringLiteral("Refresh rate: 59.95 Hz; Target animal per block: Baseline: dog, "
                               "Block 1: dog"),
            QStringLiteral("Settings: Played with: Zuvuzizov 2.2.3 (build 250); Compatibility "
                           "mode: off; Presentation time: 1800 ms; Interstimulus interval: 500 "
                           "ms; Full screen: off; Screen: not recorded; Refresh rate: not "
                           "recorded")};
        // Each line is searched from the end of the previous match, so the lines must appear in
        // this order.
        int at = 0;
        for (const QString &line : settings) {
            const int found = text.indexOf(line, at);
            QVERIFY2(found >= at, qPrintable(line));
            at = found + line.size();
        }
    }

    // A German reader: the report's words, dates, times and decimals are German and no
    // code of the data files is left, while the summaries and per-trial tables are the
    // bytes of an English run.
    void reportInTheReadersLanguage()
    {
        const QStringList files = ReportFixtures::place(m_dir->filePath(QStringLiteral("in")));
        // Each output file but the reports, with the run's time stamp taken out.
        const auto outputs = [&](const QString &language, QString *report17) {
            // The language must be installed before processing, since the report's words are
            // produced during the run.
            Translations::install(language);
            ProcessDataController controller;
            controller.setWriteReports(true);
            controller.setWriteTrialTables(true);
            const QString out = m_dir->filePath(QStringLiteral("out-") + language);
            // The result is not checked here, because one of the placed files always fails.
            controller.processFiles(files, out);
            // The folder the run made inside `out`.
            const QString folder = controller.outputFolder();
            const QDateTime time = controller.processTime();
            // The stamp as it appears in folder and file names, written in the C locale so that it
            // is the same in both languages.
            const QString stamp =
                QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd hh-mm-ss"));
            // As the data package names its resources.
            const QString dashed =
                QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
            QMap<QString, QByteArray> bytes;
            QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                // The stamp in a name is replaced so that the two runs' keys compare equal.
                const QString name = QDir(folder).relativeFilePath(path).replace(stamp, "STAMP");
                if (name == RunExtras::reportFileName(17, time).replace(stamp, "STAMP"))
                    *report17 = pdfText(path);
                // Outside the PDFs, the run's time in its three written forms is replaced. Without
                // it the two runs could never match byte for byte.
                if (!name.endsWith(QLatin1String(".pdf")))
                    bytes.insert(name, DataFile::bytes(path)
                                           .replace(stamp.toUtf8(), "STAMP")
                                           .replace(dashed.toUtf8(), "STAMP")
                                           .replace(time.toString(Qt::ISODate).toUtf8(), "STAMP"));
            }
            // English is restored before returning, so the second run's German does not stay in
            // force for the rest of the test.
            Translations::install(QStringLiteral("en"));
            return bytes;
        };
        QString english;
        QString german;
        const QMap<QString, QByteArray> englishFiles = outputs(QStringLiteral("en"), &english);
        const QMap<QString, QByteArray> germanFiles = outputs(QStringLiteral("de"), &german);
        // The English run must produce at least six non-PDF files, so the comparison cannot pass
        // on nearly empty output.
        QVERIFY(englishFiles.size() >= 6);
        // The same file names in both languages, and each file identical byte for byte.
        QCOMPARE(germanFiles.keys(), englishFiles.keys());
        for (auto it = englishFiles.cbegin(); it != englishFiles.cend(); ++it)
            QVERIFY2(germanFiles.value(it.key()) == it.value(), qPrintable(it.key()));

        // Checks that the English report has the value whose German form is looked for below.
        QVERIFY2(english.contains(QLatin1String("Sensitivity (d') 2.12")), qPrintable(english));
        // German dates, times, decimal commas and translated words, including the condition and
        // the missing settings.
        for (const char *expected :
             {"07.03.2014 14:06", "02.04.2010", "2,12", "28,4", "87,5", "weiblich",
              "Händigkeit: rechts", "Bilder und Töne", "Einstellungen: nicht erfasst"})
            QVERIFY2(german.contains(QString::fromUtf8(expected)), expected);
        // None of the English words, the English number and time forms, or the raw codes from the
        // file may remain.
        for (const char *raw : {"2.12", "28.4", "87.5", "2:06 PM", "AudioVisual", "Gender",
                                "Handedness: R", "Participant 17", "File:", "Session"})
            QVERIFY2(!german.contains(QLatin1String(raw)), raw);
    }

    // The settings a run was played with, as the first page lists them; a screen the
    // session could not measure says so rather than "0 x 0".
    void sessionSettingsLines()
    {
        // Without settings, no lines are produced at all.
        QVERIFY(ReportModel::sessionSettings(std::nullopt).isEmpty());
        SessionSettings settings;
        settings.softwareVersion = QStringLiteral("2.2.2");
        settings.build = 243;
        settings.compatibilityMode = true;
        settings.presentationTimeMs = 900;
        settings.interstimulusIntervalMs = 1000;
        settings.fullScreenGames = true;
        settings.screenWidth = 1280;
        settings.screenHeight = 800;
        settings.refreshRateHz = 59.95;
        // Seven lines in a fixed order. Compatibility mode sits at index 1, the screen at 5 and
        // the refresh rate at 6, as the checks below rely on.
        QCOMPARE(ReportModel::sessionSettings(settings),
                 (ReportLines{{"Played with", "Zuvuzizov 2.2.2 (build 243)"},
                              {"Compatibility mode", "on"},
                              {"Presentation time", "900 ms"},
                              {"Interstimulus interval", "1000 ms"},
                              {"Full screen", "on"},
                              {"Screen", "1280 x 800"},
                              {"Refresh rate", "59.95 Hz"}}));
        settings.compatibilityMode = false;
        // Only the width is zeroed while the height stays at 800. That alone makes the screen "not
        // recorded" instead of "0 x 800".
        settings.screenWidth = 0;
        settings.refreshRateHz = 0;
        const ReportLines unknownScreen = ReportModel::sessionSettings(settings);
        // Switching compatibility mode changes its value to "off" without moving any line.
        QCOMPARE(unknownScreen.at(1).second, QStringLiteral("off"));
        QCOMPARE(unknownScreen.at(5),
                 qMakePair(QStringLiteral("Screen"), QStringLiteral("not recorded")));
        QCOMPARE(unknownScreen.at(6),
                 qMakePair(QStringLiteral("Refresh rate"), QStringLiteral("not recorded")));
    }

    void timingLine_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("lateFrames");
        QTest::addColumn<double>("delay");
        QTest::addColumn<int>("vsync");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<QString>("line");
        // The row stores the vsync state as an int, which timingLine converts back to the enum.
        const int yes = int(RunTiming::Vsync::Yes);
        // Vsync on and no early inputs add nothing after the delay. A delay of 3.0 is written as
        // "3", without a decimal.
        QTest::newRow("a clean run") << 200 << 0 << 3.0 << yes << 0
                                     << "Timing: 200 pictures, 0 late frames, largest delay 3 ms";
        // Singular forms for counts of 1. A delay of 0.04 rounds to "0" at a tenth of a
        // millisecond.
        QTest::newRow("one of each")
            << 1 << 1 << 0.04 << yes << 1
            << "Timing: 1 picture, 1 late frame, largest delay 0 ms, 1 touch or key before "
               "its picture";
        // 41.96 rounds to "42". "no vsync" and the early inputs follow the delay, in plural forms.
        QTest::newRow("no vsync, several inputs")
            << 12000 << 7 << 41.96 << int(RunTiming::Vsync::No) << 3
            << "Timing: 12000 pictures, 7 late frames, largest delay 42 ms, no vsync, 3 "
               "touches or keys before their pictures";
        // Unknown vsync is stated explicitly. 2.25 is written as "2.3".
        QTest::newRow("vsync unknown, nothing shown")
            << 0 << 0 << 2.25 << int(RunTiming::Vsync::Unknown) << 0
            << "Timing: 0 pictures, 0 late frames, largest delay 2.3 ms, vsync unknown";
    }

    // The section's timing line: counts with their plural, the delay to a tenth of a
    // millisecond, and only what a reader should know beyond that.
    void timingLine()
    {
        QFETCH(int, pictures);
        QFETCH(int, lateFrames);
        QFETCH(double, delay);
        QFETCH(int, vsync);
        QFETCH(int, inputs);
        QFETCH(QString, line);
        RunTiming timing;
        timing.pictures = pictures;
        // The refresh interval is set but appears in none of the expected lines.
        timing.refreshIntervalMs = 16.7;
        timing.lateFrames = lateFrames;
        timing.largestOnsetDelayMs = delay;
        timing.vsync = RunTiming::Vsync(vsync);
        timing.inputsBeforePicture = inputs;
        QCOMPARE(ReportModel::timingLine(timing), line);
    }

    // A run without a recorded timing says so, also where no record was looked up.
    void timingNotRecorded()
    {
        // std::nullopt stands for a run with no timing record.
        QCOMPARE(ReportModel::timingLine(std::nullopt), QStringLiteral("Timing: not recorded"));
        const GameRun run =
            runOf(QStringLiteral("processing/cpt/complete-mixed.csv"), QStringLiteral("cpt"));
        // A section built from a run read on its own, with no session folder, also says "not
        // recorded".
        QCOMPARE(ReportModel::section(run).timing, QStringLiteral("Timing: not recorded"));
    }

    void timingLineTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        // Every count and the delay equal `count`, and vsync is off, so each part of the line
        // shows its plural form for that number.
        QTest::newRow("German, one")
            << "de" << 1
            << "Zeitverhalten: 1 Bild, 1 verspätetes Einzelbild, größte Verzögerung 1 ms, kein "
               "VSync, 1 Berührung oder Taste vor ihrem Bild";
        QTest::newRow("German, two")
            << "de" << 2
            << "Zeitverhalten: 2 Bilder, 2 verspätete Einzelbilder, größte Verzögerung 2 ms, "
               "kein VSync, 2 Berührungen oder Tasten vor ihrem Bild";
        // French counts 0 as one; English does not.
        QTest::newRow("French, none")
            << "fr" << 0
            << "Minutage : 0 image, 0 trame en retard, retard maximal 0 ms, sans vsync";
        QTest::newRow("Chinese, many")
            << "zh_CN" << 5
            << "计时：5 张图片, 5 个延迟帧, 最大延迟 5 毫秒, 无垂直同步, 5 次触摸或按键早于其图片";
    }

    // Each language has its own plural forms for the counts; the numbers stay as the
    // rest of the report writes them.
    void timingLineTranslated()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, line);
        RunTiming timing;
        timing.pictures = count;
        timing.lateFrames = count;
        timing.largestOnsetDelayMs = count;
        timing.vsync = RunTiming::Vsync::No;
        timing.inputsBeforePicture = count;
        // Comparing the returned language checks that this translation was installed, rather than
        // English being used in its place.
        QCOMPARE(Translations::install(language), language);
        const QString translated = ReportModel::timingLine(timing);
        // English is restored before the comparison, because a failing QCOMPARE leaves the
        // function at once and would keep the other language.
        Translations::install(QStringLiteral("en"));
        QCOMPARE(translated, line);
    }

    // Processing a session folder that records run timings: each section of the PDF
    // carries its own run's line, and the run without a record says so.
    void timingInTheReport()
    {
        const QString session = QStringLiteral("2014-03-07 14-05-00 UID-17");
        // The fixture session folder holds five data files and other files beside them.
        const QDir source(DataFile::fixture(QStringLiteral("trialtables/") + session));
        QStringList files;
        // Every file is copied so the session's records sit next to its data files. Only the CSV
        // files go into the list to process.
        for (const QString &name : source.entryList(QDir::Files, QDir::Name)) {
            const QString path = DataFile::placeFixture(
                m_dir->filePath(QStringLiteral("in")), session + QLatin1Char('/') + name,
                QStringLiteral("trialtables/%1/%2").arg(session, name));
            if (name.endsWith(QLatin1String(".csv")))
                files.append(path);
        }
        // Five data files are expected, one per game played in the session.
        QCOMPARE(files.size(), 5);
        ProcessDataController controller;
        controller.setWriteReports(true);
        QVERIFY(controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        // All the files belong to one participant, so there is one report.
        QCOMPARE(controller.extraFiles().size(), 1);
        const QString text = pdfText(controller.extraFiles().first());
        // In play order: Farm Animals, Go or No Go, Boys and Girls, Jack in the Box,
        // Sleepy Squirrels.
        const QStringList lines{
            "Timing: 8 pictures, 0 late frames, largest delay 2.8 ms",
            "Timing: 10 pictures, 3 late frames, largest delay 41.5 ms, no vsync, 1 touch or key "
            "before its picture",
            "Timing: not recorded",
            "Timing: 0 pictures, 0 late frames, largest delay 0 ms, vsync unknown",
            "Timing: 14 pictures, 1 late frame, largest delay 8 ms, 2 touches or keys before "
            "their pictures"};
        int at = 0;
        for (const QString &line : lines) {
            // A space must follow each line, so a line cannot match the start of a longer one. For
            // example, "largest delay 2.8 ms" must not be followed by ", no vsync". The matches
            // must also come in this order.
            const int found = text.indexOf(line + QLatin1Char(' '), at);
            QVERIFY2(found >= at, qPrintable(line));
            at = found + line.size();
        }
        // No section has a second or a stray timing line.
        QCOMPARE(text.count(QStringLiteral("Timing: ")), lines.size());
    }

    void missingValues_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("label");
        // Each row empties or spoils one header line of a complete run, and names the report
        // detail expected to read "not recorded".
        QTest::newRow("gender") << QByteArray("Gender,F\n") << QByteArray("Gender,\n") << "Gender";
        QTest::newRow("handedness")
            << QByteArray("Handedness,R\n") << QByteArray("Handedness,\n") << "Handedness";
        QTest::newRow("birth date") << QByteArray("Date of Birth,2010-04-02\n")
                                    << QByteArray("Date of Birth,\n") << "Date of birth";
        // An unreadable birth date leaves the age unknown, not just the birth date.
        QTest::newRow("age") << QByteArray("Date of Birth,2010-04-02\n")
                             << QByteArray("Date of Birth,someday\n") << "Age at testing";
    }

    // One word for a value the file does not hold.
    void missingValues()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, label);
        QByteArray bytes =
            DataFile::bytes(dataFile(QStringLiteral("processing/cpt/complete-mixed.csv")));
        // Fails early if the fixture no longer holds the line, since the replace would then change
        // nothing.
        QVERIFY(bytes.contains(from));
        bytes.replace(from, to);
        const QString path =
            m_dir->filePath(QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"));
        QVERIFY(DataFile::write(path, bytes));
        const ParticipantReport report =
            ReportModel::participantReport(QList<GameRun>{GameRun::read(path, "cpt")});
        // The missing value reads "not recorded", not an empty field or a default.
        QCOMPARE(linesOf(report.details).value(label), QStringLiteral("not recorded"));
    }

    void ageAtTesting_data()
    {
        QTest::addColumn<QDate>("born");
        QTest::addColumn<QDate>("tested");
        QTest::addColumn<QString>("age");
        // A year or month counts only once its day is reached. A child tested five days after the
        // month of the birthday's eve is 3 years 11 months, not 4 years.
        QTest::newRow("day before the birthday")
            << QDate(2010, 4, 2) << QDate(2014, 3, 7) << QStringLiteral("3 years 11 months");
        // On the birthday itself the full years count, and the months read "0 months".
        QTest::newRow("on the birthday")
            << QDate(2010, 3, 7) << QDate(2014, 3, 7) << QStringLiteral("4 years 0 months");
        // Counts of 1 take the singular, as in "1 year 1 month".
        QTest::newRow("one and one")
            << QDate(2013, 2, 7) << QDate(2014, 3, 7) << QStringLiteral("1 year 1 month");
        // A birth on the 31st and a test on the 28th of the next month count as no month yet,
        // although the test day is that month's last day.
        QTest::newRow("month end")
            << QDate(2013, 1, 31) << QDate(2013, 2, 28) << QStringLiteral("0 years 0 months");
        // An invalid birth date, or a test date before the birth, gives an empty string instead of
        // a negative age.
        QTest::newRow("unknown birth date") << QDate() << QDate(2014, 3, 7) << QString();
        QTest::newRow("tested before birth") << QDate(2015, 1, 1) << QDate(2014, 3, 7) << QString();
    }

    void ageAtTesting()
    {
        QFETCH(QDate, born);
        QFETCH(QDate, tested);
        QFETCH(QString, age);
        QCOMPARE(ReportModel::age(born, tested), age);
    }

    // Files of one id that disagree about the child are reported, not silently merged.
    // Values from the file are shown with their control characters escaped: a
    // right-to-left override must not make "evil" read as "live", and a line break
    // must not start a line of its own.
    void controlCharactersShownEscaped()
    {
        QByteArray bytes =
            DataFile::bytes(dataFile(QStringLiteral("processing/cpt/complete-mixed.csv")));
        // Puts control characters into the flags, the gender and the condition of one run.
        bytes.replace("Flags,none\n", "Flags,\xe2\x80\xae"
                                      "live\n");
        bytes.replace("Gender,F\n", "Gender,F\x1b[2J\n");
        bytes.replace("Condition,AudioVisual\n", "Condition,Audio\xe2\x80\x8fVisual\n");
        const QString path =
            m_dir->filePath(QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"));
        QVERIFY(DataFile::write(path, bytes));
        const GameRun run = GameRun::read(path, QStringLiteral("cpt"));
        const ParticipantReport report = ReportModel::participantReport(QList<GameRun>{run});
        QMap<QString, QString> details;
        for (const auto &line : report.details)
            details.insert(line.first, line.second);
        QCOMPARE(details.value(QStringLiteral("Flags")), QStringLiteral("\\u202elive"));
        QCOMPARE(details.value(QStringLiteral("Gender")), QStringLiteral("F\\x1b[2J"));
        QCOMPARE(report.sections.size(), 1);
        // The condition is the first row of the section's measures, and its value is escaped the
        // same way.
        QCOMPARE(report.sections.first().measures.rows.first(),
                 (QStringList{QStringLiteral("Condition"), QStringLiteral("Audio\\u200fVisual")}));
    }

    void disagreeingRecordsAreNoted()
    {
        GameRun first =
            runOf(QStringLiteral("processing/cpt/complete-mixed.csv"), QStringLiteral("cpt"));
        GameRun second =
            runOf(QStringLiteral("processing/boxes/complete.csv"), QStringLiteral("boxes"));
        // Two runs that agree on the child give an empty note.
        QVERIFY(ReportModel::participantReport({first, second}).note.isEmpty());
        // Changing both birth date and gender on the second run makes the note name both, in this
        // order.
        second.header.user.birthDate = QDate(2011, 4, 2);
        second.header.user.gender = QStringLiteral("M");
        const ParticipantReport report = ReportModel::participantReport({first, second});
        QVERIFY2(report.note.contains(QLatin1String("date of birth, gender")),
                 qPrintable(report.note));
    }

    // Without the option a run writes its summary files only, byte for byte the same
    // as a run that also writes reports.
    void summariesUnchangedByReports()
    {
        const QStringList files = ReportFixtures::place(m_dir->filePath(QStringLiteral("in")));
        // Runs processing with reports on or off and collects the top-level files of the output
        // folder. Each file is keyed by a name that is the same in both runs.
        auto summaries = [&](bool reports, const QString &out) {
            ProcessDataController controller;
            controller.setWriteReports(reports);
            controller.processFiles(files, m_dir->filePath(out));
            QMap<QString, QByteArray> contents;
            const QDir folder(controller.outputFolder());
            for (const QString &name : folder.entryList(QDir::Files)) {
                // Only the first two words of a summary's name are kept, dropping the stamped part
                // that differs between the runs. Other names stay whole.
                contents.insert(name.startsWith(QLatin1String("summary"))
                                    ? name.section(QLatin1Char(' '), 0, 1)
                                    : name,
                                DataFile::bytes(folder.filePath(name)));
            }
            return contents;
        };
        const QMap<QString, QByteArray> plain = summaries(false, QStringLiteral("plain"));
        QMap<QString, QByteArray> withReports = summaries(true, QStringLiteral("reports"));
        // Without reports the folder holds six files, and all of them are summaries.
        QCOMPARE(plain.size(), 6);
        for (const QString &name : plain.keys())
            QVERIFY2(name.startsWith(QLatin1String("summary ")), qPrintable(name));
        int pdfs = 0;
        // keys() returns a copy, so removing entries inside the loop is allowed.
        for (const QString &name : withReports.keys()) {
            if (name.endsWith(QLatin1String(".pdf"))) {
                ++pdfs;
                withReports.remove(name);
            }
        }
        // Removing the three reports must leave exactly the summaries of the run without reports,
        // byte for byte.
        QCOMPARE(pdfs, 3); // 17, 23, and 31 whose one file failed
        QCOMPARE(withReports, plain);
    }
};

// ZUVUZIZOV_TEST_MAIN provides the test program's entry point for this class, and the moc include
// supplies the code for its Q_OBJECT slots.
ZUVUZIZOV_TEST_MAIN(TestParticipantReports)
#include "tst_participantreports.moc"
