#include "datafile.h"
#include "reportfixtures.h"
#include "testenvironment.h"

#include "processing/datarecord.h"
#include "processing/errors.h"
#include "processing/gamerun.h"
#include "processing/reportmodel.h"
#include "processing/runextras.h"
#include "processing/screen/processdatacontroller.h"
#include "processing/towerrecord.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// The text of a PDF as pdftotext lays it out, with every run of white space made one
// space, so that wrapped lines and table gaps do not matter.
QString pdfText(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        qFatal("pdftotext is missing (scripts/setup installs poppler-utils)");
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

QString dataFile(const QString &relative)
{
    return DataFile::fixture(relative);
}

GameRun runOf(const QString &relative, const QString &gameId)
{
    return GameRun::read(dataFile(relative), gameId);
}

const ReportChart *chartTitled(const ReportSection &section, const QString &title)
{
    for (const ReportChart &chart : section.charts) {
        if (chart.title == title)
            return &chart;
    }
    return nullptr;
}

} // namespace

class TestParticipantReports : public QObject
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

    // One run over the day: one PDF per child, none for the child whose only file
    // failed, which the log names. Each PDF holds its child's record, the games in the
    // order played with their measures, and a warning for each run that did not end
    // normally.
    void onePdfPerParticipant()
    {
        const QStringList files = ReportFixtures::place(m_dir->filePath(QStringLiteral("in")));
        ProcessDataController controller;
        controller.setWriteReports(true);
        QVERIFY(!controller.processFiles(files, m_dir->filePath(QStringLiteral("out"))));
        QCOMPARE(controller.processLog(),
                 ReportFixtures::failingName() + QStringLiteral(": Error reading file data.<br/>"));

        const QString folder = controller.outputFolder();
        const QDateTime stamp = controller.processTime();
        const QString report17 = folder + QLatin1Char('/') + RunExtras::reportFileName(17, stamp);
        const QString report23 = folder + QLatin1Char('/') + RunExtras::reportFileName(23, stamp);
        QCOMPARE(controller.extraFiles(), (QStringList{report17, report23}));
        QVERIFY(QFileInfo(report17).fileName().startsWith(QLatin1String("report UID-17 ")));
        const QStringList pdfs =
            QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        QCOMPARE(pdfs,
                 (QStringList{QFileInfo(report17).fileName(), QFileInfo(report23).fileName()}));

        const QString text17 = pdfText(report17);
        for (const char *expected :
             {"Participant 17", "Date of birth: 2010-04-02", "Age at testing: 3 years 11 months",
              "Gender: F", "Handedness: R", "Flags: none", "Game runs: 6",
              // Farm Animals (complete-mixed): 200 animals, 30 sheep, 24 touched.
              "Animals shown 200", "Sheep touched (hits) 24", "Sheep not touched (omissions) 6",
              "Other animals touched (commissions) 17", "Mean response time of hits 500 ms",
              "Sensitivity (d') 2.12",
              // Go or No Go and Boys and Girls, per block and per section.
              "Baseline 25 25 25 0 0 496 100", "Block 2 25 14 14 0 0 500 0",
              "Normal 20 17 994 100 28.4",
              // Jack in the Box, the last task; the towers' totals.
              "10 6 3 3 5000 1633", "All 56 63 13 87.5 9 of 14",
              "Warning: This run did not end normally: it was interrupted.",
              "Hits, omissions and commissions per quarter of the run",
              "Response time over the run", "Response time per block", "Accuracy per block",
              "Accuracy per section", "Errors per task", "Moves against target moves per puzzle",
              "Response time (ms)", "Stimulus number", "Task (number of boxes)"}) {
            QVERIFY2(text17.contains(QLatin1String(expected)), expected);
        }
        // The games in the order they were played.
        QStringList order{QStringLiteral("Farm Animals"),     QStringLiteral("Go or No Go"),
                          QStringLiteral("Boys and Girls"),   QStringLiteral("Jack in the Box"),
                          QStringLiteral("Sleepy Squirrels"), QStringLiteral("Monkey Towers")};
        int at = 0;
        for (const QString &title : order) {
            const int found = text17.indexOf(title + QStringLiteral(" 2014-03-07"), at);
            QVERIFY2(found > at, qPrintable(title));
            at = found;
        }
        QCOMPARE(text17.count(QStringLiteral("Warning:")), 1);
        QVERIFY(!text17.contains(QLatin1String("UID-23")));
        QVERIFY(!text17.contains(QLatin1String("UID-31")));

        const QString text23 = pdfText(report23);
        for (const char *expected :
             {"Participant 23", "Flags: said \"no\" twice", "Age at testing: 4 years 3 months",
              "Tested: 2014-03-10", "Condition Visual", "Sheep touched (hits) 3",
              "Mean response time of hits 418 ms",
              "Warning: This run did not end normally: it was interrupted.",
              "Warning: This run did not end normally: the file ends without its closing line.",
              "All 6 9 3 20.5 2 of 3"}) {
            QVERIFY2(text23.contains(QLatin1String(expected)), expected);
        }
        QVERIFY(text23.indexOf(QLatin1String("Farm Animals")) <
                text23.indexOf(QLatin1String("Monkey Towers")));
    }

    // Farm Animals: the quarters count hits, omissions and commissions of the records
    // in order, and the response-time plot has one point per response at its stimulus.
    void farmAnimalsPlotData()
    {
        const QString relative = QStringLiteral("reports/cpt-interrupted-quoted-flags.csv");
        const ReportSection section = ReportModel::section(runOf(relative, QStringLiteral("cpt")));
        const ReportChart *quarters = chartTitled(
            section, QStringLiteral("Hits, omissions and commissions per quarter of the run"));
        QVERIFY(quarters);
        QCOMPARE(quarters->kind, ReportChart::Kind::Bars);
        QCOMPARE(quarters->categories, (QStringList{"1-2", "3-4", "5-6", "7-8"}));
        QCOMPARE(quarters->series.size(), 3);
        QCOMPARE(quarters->series.at(0).values, (QVector<double>{1, 0, 1, 1})); // hits
        QCOMPARE(quarters->series.at(1).values, (QVector<double>{0, 1, 0, 0})); // omissions
        QCOMPARE(quarters->series.at(2).values, (QVector<double>{0, 1, 0, 0})); // commissions

        const ReportChart *times =
            chartTitled(section, QStringLiteral("Response time over the run"));
        QVERIFY(times);
        QCOMPARE(times->kind, ReportChart::Kind::Points);
        QCOMPARE(times->xMaximum, 8.0);
        QCOMPARE(times->yTitle, QStringLiteral("Response time (ms)"));
        // Straight from the record lines: stimulus number and response time of each
        // touched animal, sheep apart from the others.
        QVector<QPointF> hits;
        QVector<QPointF> commissions;
        const QStringList lines = ReportFixtures::records(dataFile(relative));
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList fields = lines.at(i).split(QLatin1Char(','));
            if (fields.at(4) != QLatin1String("true"))
                continue;
            (fields.at(3) == QLatin1String("true") ? hits : commissions)
                .append(QPointF(i + 1, fields.at(6).toInt()));
        }
        QCOMPARE(hits.size(), 3);
        QCOMPARE(times->series.at(0).points, hits);
        QCOMPARE(times->series.at(1).points, commissions);
    }

    void towerPlotData_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("gameId");
        QTest::newRow("Sleepy Squirrels, interrupted")
            << QStringLiteral("processing/londontowers/interrupted.csv")
            << QStringLiteral("londontowers");
        QTest::newRow("Sleepy Squirrels, complete")
            << QStringLiteral("processing/londontowers/complete.csv")
            << QStringLiteral("londontowers");
        QTest::newRow("Monkey Towers, complete")
            << QStringLiteral("processing/monkeytowers/complete.csv")
            << QStringLiteral("monkeytowers");
        QTest::newRow("Monkey Towers, cut off")
            << QStringLiteral("reports/monkeytowers-cut-off.csv") << QStringLiteral("monkeytowers");
    }

    // Moves, target moves and solved per puzzle are the record's fields, puzzle by
    // puzzle, for both tower games (whose records differ in their columns).
    void towerPlotData()
    {
        QFETCH(QString, relative);
        QFETCH(QString, gameId);
        const ReportSection section = ReportModel::section(runOf(relative, gameId));
        QCOMPARE(section.charts.size(), 1);
        const ReportChart &chart = section.charts.first();
        QCOMPARE(chart.series.size(), 2);
        QCOMPARE(chart.series.at(0).name, QStringLiteral("Moves"));
        QCOMPARE(chart.series.at(1).name, QStringLiteral("Target moves"));
        QCOMPARE(chart.marksTitle, QStringLiteral("Solved"));

        const QStringList lines = ReportFixtures::records(dataFile(relative));
        QVERIFY(!lines.isEmpty());
        QCOMPARE(chart.categories.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList fields = lines.at(i).split(QLatin1Char(','));
            QCOMPARE(chart.categories.at(i), fields.at(0));
            QCOMPARE(chart.series.at(0).values.at(i), fields.at(3).toDouble());
            QCOMPARE(chart.series.at(1).values.at(i), fields.at(1).toDouble());
            QCOMPARE(chart.marks.at(i), fields.last() == QLatin1String("true"));
        }
        // The table has a row per puzzle and one for the whole game.
        QCOMPARE(section.measures.rows.size(), lines.size() + 1);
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
        for (int i = 0; i < lines.size();) {
            const int boxes = lines.at(i).section(QLatin1Char(','), 0, 0).toInt();
            if (i + boxes > lines.size())
                break; // the unfinished task
            double w = 0;
            double b = 0;
            for (int j = i; j < i + boxes; ++j) {
                w += lines.at(j).section(QLatin1Char(','), 3, 3).toInt();
                b += lines.at(j).section(QLatin1Char(','), 4, 4).toInt();
            }
            within.append(w);
            between.append(b);
            categories.append(QStringLiteral("%1 (%2)").arg(++task).arg(boxes));
            i += boxes;
        }
        QCOMPARE(categories.size(), 4);
        QCOMPARE(chart.categories, categories);
        QCOMPARE(chart.series.at(0).values, within);
        QCOMPARE(chart.series.at(1).values, between);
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
        auto close = [&] {
            go.append(targets ? 100.0 * hits / targets : std::nan(""));
            noGo.append(others ? 100.0 * leftAlone / others : std::nan(""));
            targets = hits = others = leftAlone = 0;
        };
        for (const QString &line : DataFile::recordLines(
                 dataFile(QStringLiteral("processing/gonogo/interrupted-block-2.csv")))) {
            if (line.startsWith(QLatin1String("Game Complete")))
                break;
            const QStringList fields = line.split(QLatin1Char(','));
            if (fields.first() == QLatin1String("Section")) {
                if (!names.isEmpty())
                    close();
                names.append(fields.at(1));
                continue;
            }
            const bool target = fields.at(3) == QLatin1String("true");
            const bool touched = fields.at(4) == QLatin1String("true");
            targets += target;
            hits += target && touched;
            others += !target;
            leftAlone += !target && !touched;
        }
        close();
        QCOMPARE(blocks->categories.size(), names.size());
        QCOMPARE(blocks->yMaximum, 100.0);
        for (int i = 0; i < names.size(); ++i) {
            for (int s = 0; s < 2; ++s) {
                const double expected = (s == 0 ? go : noGo).at(i);
                const double actual = blocks->series.at(s).values.at(i);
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
        QCOMPARE(sections->series.first().values, (QVector<double>{95, 85}));
    }

    void ageAtTesting_data()
    {
        QTest::addColumn<QDate>("born");
        QTest::addColumn<QDate>("tested");
        QTest::addColumn<QString>("age");
        QTest::newRow("day before the birthday")
            << QDate(2010, 4, 2) << QDate(2014, 3, 7) << QStringLiteral("3 years 11 months");
        QTest::newRow("on the birthday")
            << QDate(2010, 3, 7) << QDate(2014, 3, 7) << QStringLiteral("4 years 0 months");
        QTest::newRow("one and one")
            << QDate(2013, 2, 7) << QDate(2014, 3, 7) << QStringLiteral("1 year 1 month");
        QTest::newRow("month end")
            << QDate(2013, 1, 31) << QDate(2013, 2, 28) << QStringLiteral("0 years 0 months");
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
        QCOMPARE(report.sections.first().measures.rows.first(),
                 (QStringList{QStringLiteral("Condition"), QStringLiteral("Audio\\u200fVisual")}));
    }

    void disagreeingRecordsAreNoted()
    {
        GameRun first =
            runOf(QStringLiteral("processing/cpt/complete-mixed.csv"), QStringLiteral("cpt"));
        GameRun second =
            runOf(QStringLiteral("processing/boxes/complete.csv"), QStringLiteral("boxes"));
        QVERIFY(ReportModel::participantReport({first, second}).note.isEmpty());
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
        auto summaries = [&](bool reports, const QString &out) {
            ProcessDataController controller;
            controller.setWriteReports(reports);
            controller.processFiles(files, m_dir->filePath(out));
            QMap<QString, QByteArray> contents;
            const QDir folder(controller.outputFolder());
            for (const QString &name : folder.entryList(QDir::Files)) {
                contents.insert(name.startsWith(QLatin1String("summary"))
                                    ? name.section(QLatin1Char(' '), 0, 1)
                                    : name,
                                DataFile::bytes(folder.filePath(name)));
            }
            return contents;
        };
        const QMap<QString, QByteArray> plain = summaries(false, QStringLiteral("plain"));
        QMap<QString, QByteArray> withReports = summaries(true, QStringLiteral("reports"));
        QCOMPARE(plain.size(), 6);
        for (const QString &name : plain.keys())
            QVERIFY2(name.startsWith(QLatin1String("summary ")), qPrintable(name));
        int pdfs = 0;
        for (const QString &name : withReports.keys()) {
            if (name.endsWith(QLatin1String(".pdf"))) {
                ++pdfs;
                withReports.remove(name);
            }
        }
        QCOMPARE(pdfs, 2);
        QCOMPARE(withReports, plain);
    }
};

ZUVUZIZOV_TEST_MAIN(TestParticipantReports)
#include "tst_participantreports.moc"
