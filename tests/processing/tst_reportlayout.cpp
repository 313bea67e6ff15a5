#include "datafile.h"
#include "reportfixtures.h"
#include "testenvironment.h"

#include "processing/gamerun.h"
#include "processing/reportmodel.h"
#include "processing/reportwriter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QtTest>

#include <functional>

// The drawn participant report: every text inside its page and its room, none over
// another, on reports from realistic files and from values that push the layout.

using ReportWriter::DrawnText;

Q_DECLARE_METATYPE(std::function<ParticipantReport()>)

namespace {

using Build = std::function<ParticipantReport()>;

GameRun runOf(const QString &relative, const QString &gameId)
{
    return GameRun::read(DataFile::fixture(relative), gameId);
}

ParticipantReport reportOf(const QList<GameRun> &runs, const QList<FailedFile> &failed = {})
{
    QList<QPair<GameRun, ReportSection>> sections;
    for (const GameRun &run : runs)
        sections.append({run, ReportModel::section(run)});
    return ReportModel::participantReport(sections, failed,
                                          QDateTime(QDate(2024, 5, 6), QTime(10, 30)));
}

QVector<DrawnText> drawn(const ParticipantReport &report, int *pages = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVector<DrawnText> texts;
    if (!ReportWriter::draw(report, &buffer, &texts))
        qFatal("report not drawn");
    if (pages) {
        *pages = 0;
        for (const DrawnText &text : qAsConst(texts))
            *pages = std::max(*pages, text.page + 1);
    }
    return texts;
}

QString describe(const DrawnText &text)
{
    const QRectF &b = text.box;
    return QStringLiteral("\"%1\" on page %2 at %3,%4 %5x%6")
        .arg(text.text.left(60))
        .arg(text.page + 1)
        .arg(b.x())
        .arg(b.y())
        .arg(b.width())
        .arg(b.height());
}

// The first fault of the layout, empty when there is none.
QString layoutFault(const QVector<DrawnText> &texts)
{
    const QRectF page(QPointF(0, 0), ReportWriter::pageSize());
    // Every printer prints half an inch from the edge.
    const QRectF printable = page.adjusted(36, 36, -36, -36);
    for (const DrawnText &text : texts) {
        if (!printable.contains(text.box))
            return QStringLiteral("off the page: ") + describe(text);
        if (!text.room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.box))
            return QStringLiteral("out of its room: ") + describe(text);
    }
    for (int i = 0; i < texts.size(); ++i) {
        const QRectF a = texts.at(i).box.adjusted(0.3, 0.3, -0.3, -0.3);
        for (int j = i + 1; j < texts.size(); ++j) {
            if (texts.at(j).page == texts.at(i).page &&
                a.intersects(texts.at(j).box.adjusted(0.3, 0.3, -0.3, -0.3)))
                return QStringLiteral("overlap: ") + describe(texts.at(i)) +
                       QStringLiteral(" and ") + describe(texts.at(j));
        }
    }
    return QString();
}

QList<GameRun> dayOf(int userId)
{
    QList<GameRun> runs;
    for (const ReportFixtures::Placed &file : ReportFixtures::testingDay()) {
        if (!file.name.contains(QStringLiteral("UID-%1.").arg(userId)))
            continue;
        GameRun run = runOf(file.fixture, file.name.section(QLatin1Char(' '), 0, 0));
        run.fileName = file.name;
        runs.append(run);
    }
    return runs;
}

const QString longWord = QString(240, QLatin1Char('x'));

// The section of `run` with its table's rows repeated to `rows` (the totals row kept
// last), and its first chart's categories to match: a long run of one game.
ReportSection lengthened(const GameRun &run, int rows, bool totalsLast)
{
    ReportSection section = ReportModel::section(run);
    QList<QStringList> &table = section.measures.rows;
    const QStringList totals = totalsLast ? table.takeLast() : QStringList();
    const QList<QStringList> pattern = table;
    table.clear();
    for (int i = 0; i < rows; ++i) {
        QStringList row = pattern.at(i % pattern.size());
        row[0] = QString::number(i + 1);
        table.append(row);
    }
    if (totalsLast)
        table.append(totals);
    ReportChart &chart = section.charts.first();
    const ReportChart shape = chart;
    chart.categories.clear();
    chart.marks.clear();
    for (ChartSeries &series : chart.series)
        series.values.clear();
    for (int i = 0; i < rows; ++i) {
        const int k = i % shape.categories.size();
        chart.categories.append(QString::number(i + 1));
        if (!shape.marks.isEmpty())
            chart.marks.append(shape.marks.at(k));
        for (int s = 0; s < chart.series.size(); ++s)
            chart.series[s].values.append(shape.series.at(s).values.at(k));
    }
    return section;
}

// The settings two sessions recorded, the first changed between its first two games.
ReportLines settingsOf(bool compatibility, int presentation)
{
    SessionSettings settings;
    settings.softwareVersion = QStringLiteral("2.2.2");
    settings.build = 243;
    settings.compatibilityMode = compatibility;
    settings.presentationTimeMs = presentation;
    settings.interstimulusIntervalMs = 500;
    settings.fullScreenGames = true;
    settings.screenWidth = 1920;
    settings.screenHeight = 1080;
    settings.refreshRateHz = 60;
    return ReportModel::sessionSettings(settings);
}

// Participant 17's day in two sessions: Farm Animals, then a change of compatibility
// mode, then Go or No Go and Boys and Girls; the towers and Jack in the Box after lunch.
ParticipantReport twoSessions()
{
    QList<QPair<GameRun, ReportSection>> sections;
    for (const GameRun &run : dayOf(17)) {
        ReportSection section = ReportModel::section(run);
        const QTime time = run.nameTime().time();
        const bool morning = time < QTime(14, 30);
        section.sessionStart =
            QDateTime(run.header.testDate, morning ? QTime(14, 0) : QTime(14, 30));
        section.settings = settingsOf(morning && time > QTime(14, 10), morning ? 1400 : 900);
        sections.append({run, section});
    }
    return ReportModel::participantReport(sections, {},
                                          QDateTime(QDate(2024, 5, 6), QTime(10, 30)));
}

// The first fault of how the report falls on its pages, empty when there is none: a
// section's heading away from its table's start, a chart on a page without its game's
// heading, a page of charts alone, or a page but the last that is less than half full.
QString pagingFault(const ParticipantReport &report, const QVector<DrawnText> &texts, int pages)
{
    const auto isFooter = [&](const DrawnText &t) {
        return t.text == ReportModel::pageFooter(report, t.page + 1, pages);
    };
    // Where a chart's texts are: from its title down the chart's height.
    QList<QPair<int, QPair<double, double>>> chartBands;
    int at = 0;
    const auto find = [&](const QString &text, int from) {
        for (int i = from; i < texts.size(); ++i) {
            if (texts.at(i).text == text)
                return i;
        }
        return -1;
    };
    for (const ReportSection &section : report.sections) {
        const int title = find(section.title, at);
        if (title < 0)
            return QStringLiteral("no heading ") + section.title;
        const int head = find(section.measures.columns.value(0), title);
        const int firstRow = find(section.measures.rows.value(0).value(0), head + 1);
        if (head < 0 || firstRow < 0)
            return QStringLiteral("no table under ") + section.title;
        if (texts.at(head).page != texts.at(title).page ||
            texts.at(firstRow).page != texts.at(title).page)
            return QStringLiteral("heading away from its table: ") + describe(texts.at(title));
        at = firstRow;
        const QString continued = section.title + QStringLiteral(" (continued)");
        for (const ReportChart &chart : section.charts) {
            const int c = find(chart.title, at);
            if (c < 0)
                return QStringLiteral("no chart ") + chart.title;
            const int page = texts.at(c).page;
            const bool headed =
                std::any_of(texts.begin(), texts.begin() + c, [&](const DrawnText &t) {
                    return t.page == page && (t.text == section.title || t.text == continued);
                });
            if (!headed)
                return QStringLiteral("chart without its game's heading: ") + describe(texts.at(c));
            chartBands.append({page, {texts.at(c).box.top(), texts.at(c).box.top() + 214}});
            at = c;
        }
    }
    const double height = ReportWriter::pageSize().height();
    for (int page = 0; page < pages; ++page) {
        double bottom = 0;
        bool onlyCharts = true;
        for (const DrawnText &t : texts) {
            if (t.page != page || isFooter(t))
                continue;
            bottom = std::max(bottom, t.box.bottom());
            const bool inChart =
                std::any_of(chartBands.begin(), chartBands.end(), [&](const auto &band) {
                    return band.first == page && t.box.top() >= band.second.first - 0.5 &&
                           t.box.bottom() <= band.second.second;
                });
            onlyCharts = onlyCharts && (inChart || t.text.endsWith(QLatin1String(" (continued)")));
        }
        if (onlyCharts)
            return QStringLiteral("page %1 holds charts alone").arg(page + 1);
        // From the top margin to the footer, in points.
        const double full = (bottom - 42) / (height - 84 - 20);
        if (page < pages - 1 && full < 0.5)
            return QStringLiteral("page %1 is only %2 % full").arg(page + 1).arg(int(full * 100));
    }
    return QString();
}

} // namespace

class TestReportLayout : public QObject
{
    Q_OBJECT

private slots:
    void nothingClipsOrOverlaps_data()
    {
        QTest::addColumn<Build>("build");
        QTest::newRow("testing day, participant 17") << Build([] {
            return reportOf(dayOf(17), {{ReportFixtures::failingName(),
                                         QStringLiteral("Error reading file data.")}});
        });
        QTest::newRow("testing day, participant 23") << Build([] { return reportOf(dayOf(23)); });
        QTest::newRow("stopped early, perfect, silent, an outlier") << Build([] {
            return reportOf(
                {runOf(QStringLiteral("reports/londontowers-stopped-early.csv"),
                       QStringLiteral("londontowers")),
                 runOf(QStringLiteral("reports/monkeytowers-stopped-early.csv"),
                       QStringLiteral("monkeytowers")),
                 runOf(QStringLiteral("reports/boxes-long-trial.csv"), QStringLiteral("boxes")),
                 runOf(QStringLiteral("processing/cpt/complete-all-hits.csv"),
                       QStringLiteral("cpt")),
                 runOf(QStringLiteral("processing/cpt/complete-no-response.csv"),
                       QStringLiteral("cpt"))});
        });
        // Values from the files without a place to break: names, flags, a condition.
        QTest::newRow("long names") << Build([] {
            GameRun cpt =
                runOf(QStringLiteral("processing/cpt/complete-mixed.csv"), QStringLiteral("cpt"));
            cpt.fileName = QStringLiteral("cpt ") + longWord + QStringLiteral(".csv");
            cpt.condition = longWord;
            cpt.header.user.flags = longWord + QStringLiteral(" and ") + longWord;
            cpt.header.user.gender = longWord;
            GameRun gonogo =
                runOf(QStringLiteral("processing/gonogo/complete.csv"), QStringLiteral("gonogo"));
            for (GameRunRecord &record : gonogo.records) {
                if (record.section != QLatin1String("baseline"))
                    record.section = longWord + record.section;
            }
            QList<QPair<GameRun, ReportSection>> sections{{cpt, ReportModel::section(cpt)},
                                                          {gonogo, ReportModel::section(gonogo)}};
            sections[0].second.settings = {{longWord, longWord},
                                           {QStringLiteral("Sound"), QStringLiteral("on")}};
            sections[1].second.settings = sections[0].second.settings;
            return ReportModel::participantReport(sections,
                                                  {{longWord + QStringLiteral(".csv"), longWord}});
        });
        QTest::newRow("many failed files") << Build([] {
            QList<FailedFile> failed;
            for (int i = 0; i < 90; ++i)
                failed.append({QStringLiteral("cpt 2014-03-07 %1-00-00-PM UID-17.csv").arg(i),
                               QStringLiteral("Error reading file data.")});
            return reportOf({runOf(QStringLiteral("processing/monkeytowers/complete.csv"),
                                   QStringLiteral("monkeytowers"))},
                            failed);
        });
    }

    // No text runs off its page or out of the room it was given, and none is drawn over
    // another: axis titles, legends, bar values, tables and the footer all keep apart.
    // Every page names the participant and its number.
    void nothingClipsOrOverlaps()
    {
        QFETCH(Build, build);
        const ParticipantReport report = build();
        int pages = 0;
        const QVector<DrawnText> texts = drawn(report, &pages);
        QVERIFY(pages >= 1);
        const QString fault = layoutFault(texts);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (int page = 0; page < pages; ++page) {
            const QString footer = ReportModel::pageFooter(report, page + 1, pages);
            QVERIFY2(
                std::any_of(texts.begin(), texts.end(),
                            [&](const DrawnText &t) { return t.page == page && t.text == footer; }),
                qPrintable(footer));
        }
    }

    // However a table falls on the pages, its last row ("All") is never alone on a
    // page: the row before it goes along.
    void lastRowNeverAlone()
    {
        const GameRun run = runOf(QStringLiteral("processing/monkeytowers/complete.csv"),
                                  QStringLiteral("monkeytowers"));
        ReportSection section = ReportModel::section(run);
        const QStringList totals = section.measures.rows.takeLast();
        const QStringList row = section.measures.rows.first();
        // Tables of one row more each time, longer than a page, so that the break
        // falls before every one of a page's rows in turn.
        for (int rows = 40; rows < 110; ++rows) {
            ReportSection longer = section;
            longer.measures.rows.clear();
            for (int i = 1; i <= rows; ++i) {
                QStringList numbered = row;
                numbered[0] = QString::number(i);
                longer.measures.rows.append(numbered);
            }
            longer.measures.rows.append(totals);
            const QVector<DrawnText> texts = drawn(ReportModel::participantReport({{run, longer}}));
            const auto all = std::find_if(texts.begin(), texts.end(), [](const DrawnText &t) {
                return t.text == QLatin1String("All");
            });
            QVERIFY(all != texts.end());
            const auto before = std::find_if(texts.begin(), texts.end(), [&](const DrawnText &t) {
                return t.text == QString::number(rows) &&
                       std::abs(t.box.left() - all->box.left()) < 1;
            });
            QVERIFY(before != texts.end());
            QVERIFY2(before->page == all->page, qPrintable(QString::number(rows)));
            const QString fault = layoutFault(texts);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    void pagesHoldTogether_data()
    {
        QTest::addColumn<Build>("build");
        QTest::newRow("testing day, participant 17") << Build([] {
            return reportOf(dayOf(17), {{ReportFixtures::failingName(),
                                         QStringLiteral("Error reading file data.")}});
        });
        // The first page names two sessions and goes on with the first game.
        QTest::newRow("two sessions") << Build(twoSessions);
        // Long tables: a chart must not be left alone after them.
        QTest::newRow("many Jack in the Box tasks") << Build([] {
            const GameRun boxes = runOf(QStringLiteral("processing/boxes/complete.csv"), "boxes");
            const GameRun cpt = runOf(QStringLiteral("processing/cpt/complete-mixed.csv"), "cpt");
            return ReportModel::participantReport(
                {{cpt, ReportModel::section(cpt)}, {boxes, lengthened(boxes, 34, false)}});
        });
        for (int rows : {24, 30, 38, 46, 52}) {
            QTest::addRow("Monkey Towers, %d puzzles", rows) << Build([rows] {
                const GameRun run =
                    runOf(QStringLiteral("processing/monkeytowers/complete.csv"), "monkeytowers");
                const GameRun gonogo =
                    runOf(QStringLiteral("processing/gonogo/complete.csv"), "gonogo");
                return ReportModel::participantReport(
                    {{gonogo, ReportModel::section(gonogo)}, {run, lengthened(run, rows, true)}});
            });
        }
    }

    // How the report falls on its pages: each game's heading with its table's first rows,
    // every chart on a page that names its game, no page of charts alone, no page but the
    // last less than half full; and still nothing clips or overlaps.
    void pagesHoldTogether()
    {
        QFETCH(Build, build);
        const ParticipantReport report = build();
        int pages = 0;
        const QVector<DrawnText> texts = drawn(report, &pages);
        const QString fault = pagingFault(report, texts, pages);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QString overlap = layoutFault(texts);
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
    }

    // Two sessions fit on the first page in a few lines, and the first game begins there.
    void firstPageListsSessions()
    {
        const ParticipantReport report = twoSessions();
        QCOMPARE(report.sessions.size(), 2);
        int pages = 0;
        const QVector<DrawnText> texts = drawn(report, &pages);
        for (const auto &line : report.sessions) {
            const auto value = std::find_if(texts.begin(), texts.end(), [&](const DrawnText &t) {
                return t.text == line.second;
            });
            QVERIFY2(value != texts.end(), qPrintable(line.second));
            QCOMPARE(value->page, 0);
        }
        const auto first = std::find_if(texts.begin(), texts.end(), [&](const DrawnText &t) {
            return t.text == report.sections.first().title;
        });
        QVERIFY(first != texts.end());
        QCOMPARE(first->page, 0);
        // Each session's line is at most two lines high.
        for (const DrawnText &t : texts) {
            if (t.page == 0 && t.text.contains(QStringLiteral(" \u2014 ")))
                QVERIFY2(t.box.height() < 30, qPrintable(describe(t)));
        }
    }

    void plotsShowOnlyWhatThereIs_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("gameId");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Nothing touched: the response-time plot says so and has no axis.
        QTest::newRow("no hits")
            << QStringLiteral("processing/cpt/complete-no-response.csv") << QStringLiteral("cpt")
            << QStringList{"No animal was touched: there is no response time to plot."}
            << QStringList{"Response time (ms)", "Stimulus number", "0.2"};
        // Counts of errors go in whole steps.
        QTest::newRow("counts") << QStringLiteral("processing/boxes/complete.csv")
                                << QStringLiteral("boxes") << QStringList{"Errors", "1", "2"}
                                << QStringList{"0.5", "1.5", "2.5"};
    }

    void plotsShowOnlyWhatThereIs()
    {
        QFETCH(QString, relative);
        QFETCH(QString, gameId);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QStringList texts;
        for (const DrawnText &text : drawn(reportOf({runOf(relative, gameId)})))
            texts.append(text.text);
        for (const QString &text : present)
            QVERIFY2(texts.contains(text), qPrintable(text));
        for (const QString &text : absent)
            QVERIFY2(!texts.contains(text), qPrintable(text));
    }
};

ZUVUZIZOV_TEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
