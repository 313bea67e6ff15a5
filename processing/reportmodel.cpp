#include "processing/reportmodel.h"

#include "processing/printablename.h"

#include "processing/boxesdataprocessor.h"
#include "processing/cptdataprocessor.h"
#include "processing/datarecord.h"
#include "processing/gameregistry.h"
#include "processing/gamerun.h"
#include "processing/gonogodataprocessor.h"
#include "processing/stroopdataprocessor.h"
#include "processing/towerrecord.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

// The helpers sit inside ReportModel so that lupdate files their texts under the
// context they are looked up in.
namespace ReportModel {
namespace {

const double noValue = std::numeric_limits<double>::quiet_NaN();

QString tr(const char *text)
{
    return QCoreApplication::translate("ReportModel", text);
}

QString fixed(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("-");
    if (value == 0)
        value = 0; // no "-0"
    return QLocale::c().toString(value, 'f', decimals);
}

QString whole(qint64 value)
{
    return QString::number(value);
}

double percent(int part, int whole)
{
    return whole > 0 ? 100.0 * part / whole : noValue;
}

// The records of each section in the order the sections first appear.
QList<QPair<QString, QStringList>> bySection(const GameRun &run)
{
    QList<QPair<QString, QStringList>> sections;
    for (const GameRunRecord &record : run.records) {
        auto it = std::find_if(sections.begin(), sections.end(),
                               [&](const auto &entry) { return entry.first == record.section; });
        if (it == sections.end())
            sections.append({record.section, {record.line}});
        else
            it->second.append(record.line);
    }
    return sections;
}

QStringList linesOf(const GameRun &run)
{
    QStringList lines;
    for (const GameRunRecord &record : run.records)
        lines.append(record.line);
    return lines;
}

template<typename Record, typename Parse>
QList<Record> parseAll(const QStringList &lines, Parse parse)
{
    QList<Record> records;
    for (const QString &line : lines)
        records.append(parse(line));
    return records;
}

} // namespace

void cptSection(const GameRun &run, ReportSection *section)
{
    const QList<DataRecord> records = parseAll<DataRecord>(linesOf(run), &parseDataRecord);
    const CPTMeasures m = CPTDataProcessor::measure(records);

    ReportTable &table = section->measures;
    table.columns = QStringList{tr("Measure"), tr("Value")};
    if (!run.condition.isEmpty())
        table.rows.append({tr("Condition"), printableName(run.condition)});
    table.rows.append({tr("Animals shown"), whole(m.numStimuli)});
    table.rows.append({tr("Sheep shown (targets)"), whole(m.targets)});
    table.rows.append({tr("Sheep touched (hits)"), whole(m.hits)});
    table.rows.append({tr("Sheep not touched (omissions)"), whole(m.omissions)});
    table.rows.append({tr("Other animals touched (commissions)"), whole(m.commissions)});
    table.rows.append({tr("Mean response time of hits"), fixed(m.meanHitRT, 0) + tr(" ms")});
    table.rows.append({tr("Spread of hit response times (SD)"), fixed(m.rtSD, 0) + tr(" ms")});
    if (m.targets > 0) {
        table.rows.append({tr("Sensitivity (d')"), fixed(m.dPrime, 2)});
        table.rows.append({tr("Response bias (ln beta)"), fixed(m.beta, 2)});
    }

    // Four quarters of equal numbers of stimuli, in the order shown.
    const int count = records.size();
    ReportChart quarters;
    quarters.title = tr("Hits, omissions and commissions per quarter of the run");
    quarters.xTitle = tr("Quarter of the run (stimulus numbers)");
    quarters.yTitle = tr("Count");
    ChartSeries hits{tr("Hits"), QVector<double>(4, 0), {}};
    ChartSeries omissions{tr("Omissions"), QVector<double>(4, 0), {}};
    ChartSeries commissions{tr("Commissions"), QVector<double>(4, 0), {}};
    int first[4] = {0, 0, 0, 0};
    int last[4] = {-1, -1, -1, -1};
    for (int i = count - 1; i >= 0; --i) {
        const int q = int(qint64(i) * 4 / count);
        first[q] = i;
        if (last[q] < 0)
            last[q] = i;
        const DataRecord &record = records.at(i);
        if (record.isTarget && record.responded)
            ++hits.values[q];
        else if (record.isTarget)
            ++omissions.values[q];
        else if (record.responded)
            ++commissions.values[q];
    }
    for (int q = 0; q < 4; ++q) {
        if (last[q] < 0) {
            quarters.categories.append(tr("none"));
            hits.values[q] = omissions.values[q] = commissions.values[q] = noValue;
        } else {
            quarters.categories.append(QStringLiteral("%1-%2").arg(first[q] + 1).arg(last[q] + 1));
        }
    }
    quarters.series = {hits, omissions, commissions};
    section->charts.append(quarters);

    ReportChart times;
    times.kind = ReportChart::Kind::Points;
    times.title = tr("Response time over the run");
    times.xTitle = tr("Stimulus number");
    times.yTitle = tr("Response time (ms)");
    times.xMaximum = count;
    ChartSeries hitTimes{tr("Hits"), {}, {}};
    ChartSeries commissionTimes{tr("Commissions"), {}, {}};
    for (int i = 0; i < count; ++i) {
        const DataRecord &record = records.at(i);
        if (!record.responded)
            continue;
        (record.isTarget ? hitTimes : commissionTimes)
            .points.append(QPointF(i + 1, record.responseTime));
    }
    times.series = {hitTimes, commissionTimes};
    section->charts.append(times);
}

namespace {

QString sectionLabel(const QString &name)
{
    if (name == QLatin1String("baseline"))
        return tr("Baseline");
    if (name == QLatin1String("normal"))
        return tr("Normal");
    bool number = false;
    name.toInt(&number);
    return number ? tr("Block %1").arg(name) : name;
}

} // namespace

void gonogoSection(const GameRun &run, ReportSection *section)
{
    ReportTable &table = section->measures;
    table.columns =
        QStringList{tr("Block"),     tr("Stimuli"),     tr("Targets"),      tr("Hits"),
                    tr("Omissions"), tr("Commissions"), tr("Mean RT (ms)"), tr("RT SD (ms)")};
    ReportChart times;
    times.title = tr("Response time per block");
    times.xTitle = tr("Block");
    times.yTitle = tr("Mean response time of hits (ms)");
    ChartSeries meanTimes{tr("Mean response time"), {}, {}};
    ReportChart accuracy;
    accuracy.title = tr("Accuracy per block");
    accuracy.xTitle = tr("Block");
    accuracy.yTitle = tr("Correct (%)");
    accuracy.yMaximum = 100;
    ChartSeries go{tr("Targets touched"), {}, {}};
    ChartSeries noGo{tr("Non-targets left alone"), {}, {}};

    for (const auto &entry : bySection(run)) {
        const QList<DataRecord> records = parseAll<DataRecord>(entry.second, &parseDataRecord);
        const SectionStats stats = GoNoGoDataProcessor::computeSectionStats(records);
        const QString label = sectionLabel(entry.first);
        const int nonTargets = records.size() - stats.numTargets;
        table.rows.append({label, whole(records.size()), whole(stats.numTargets), whole(stats.hits),
                           whole(stats.omissions), whole(stats.commissions), fixed(stats.meanRT, 0),
                           fixed(stats.rtSD, 0)});
        times.categories.append(label);
        meanTimes.values.append(stats.hits > 0 ? stats.meanRT : noValue);
        accuracy.categories.append(label);
        go.values.append(percent(stats.hits, stats.numTargets));
        noGo.values.append(percent(nonTargets - stats.commissions, nonTargets));
    }
    times.series = {meanTimes};
    accuracy.series = {go, noGo};
    section->charts = {times, accuracy};
}

void stroopSection(const GameRun &run, ReportSection *section)
{
    ReportTable &table = section->measures;
    table.columns = QStringList{tr("Section"),    tr("Pictures"),
                                tr("Correct"),    tr("Mean RT of correct (ms)"),
                                tr("RT SD (ms)"), tr("Duration (s)")};
    ReportChart accuracy;
    accuracy.title = tr("Accuracy per section");
    accuracy.xTitle = tr("Section");
    accuracy.yTitle = tr("Correct answers (%)");
    accuracy.yMaximum = 100;
    ChartSeries correct{tr("Correct"), {}, {}};
    ReportChart times;
    times.title = tr("Response time per section");
    times.xTitle = tr("Section");
    times.yTitle = tr("Mean response time of correct answers (ms)");
    ChartSeries meanTimes{tr("Mean response time"), {}, {}};

    for (const auto &entry : bySection(run)) {
        const QList<StroopRecord> records =
            parseAll<StroopRecord>(entry.second, &StroopDataProcessor::parseStroopRecord);
        const StroopSectionStats stats = StroopDataProcessor::computeStroopStats(records);
        const QString label = sectionLabel(entry.first);
        table.rows.append({label, whole(stats.numStimuli), whole(stats.numCorrect),
                           fixed(stats.meanRT, 0), fixed(stats.rtSD, 0),
                           fixed(stats.totalGameTime, 1)});
        accuracy.categories.append(label);
        correct.values.append(percent(stats.numCorrect, stats.numStimuli));
        times.categories.append(label);
        meanTimes.values.append(stats.numCorrect > 0 ? stats.meanRT : noValue);
    }
    accuracy.series = {correct};
    times.series = {meanTimes};
    section->charts = {accuracy, times};
}

void boxesSection(const GameRun &run, ReportSection *section)
{
    const QList<BoxesRecord> records =
        parseAll<BoxesRecord>(linesOf(run), &BoxesDataProcessor::parseBoxesRecord);
    const QList<BoxesTaskMeasures> tasks = BoxesDataProcessor::completedTasks(records);

    ReportTable &table = section->measures;
    table.columns = QStringList{tr("Task"),
                                tr("Boxes"),
                                tr("Within-search errors"),
                                tr("Between-search errors"),
                                tr("Mean time to find (ms)"),
                                tr("SD (ms)")};
    ReportChart errors;
    errors.title = tr("Errors per task");
    errors.xTitle = tr("Task (number of boxes)");
    errors.yTitle = tr("Errors");
    ChartSeries within{tr("Within-search errors"), {}, {}};
    ChartSeries between{tr("Between-search errors"), {}, {}};
    for (int i = 0; i < tasks.size(); ++i) {
        const BoxesTaskMeasures &task = tasks.at(i);
        table.rows.append({whole(i + 1), whole(task.numBoxes), whole(task.withinErrors),
                           whole(task.betweenErrors), fixed(task.meanRT, 0), fixed(task.rtSD, 0)});
        errors.categories.append(QStringLiteral("%1 (%2)").arg(i + 1).arg(task.numBoxes));
        within.values.append(task.withinErrors);
        between.values.append(task.betweenErrors);
    }
    errors.series = {within, between};
    section->charts = {errors};
}

namespace {

void towersSection(const GameRun &run, TowerRecord::Layout layout, ReportSection *section)
{
    const bool firstMove = layout == TowerRecord::Layout::WithFirstMoveTime;
    const QList<TowerRecord> records = parseAll<TowerRecord>(
        linesOf(run), [layout](const QString &line) { return parseTowerRecord(line, layout); });

    ReportTable &table = section->measures;
    table.columns = QStringList{tr("Puzzle"), tr("Target moves"), tr("Moves"), tr("Errors")};
    if (firstMove)
        table.columns.append(tr("First move (s)"));
    table.columns += QStringList{tr("Time (s)"), tr("Solved")};

    ReportChart moves;
    moves.title = tr("Moves against target moves per puzzle");
    moves.xTitle = tr("Puzzle");
    moves.yTitle = tr("Moves");
    moves.marksTitle = tr("Solved");
    ChartSeries made{tr("Moves"), {}, {}};
    ChartSeries target{tr("Target moves"), {}, {}};
    qint64 totalTarget = 0;
    qint64 totalMoves = 0;
    qint64 totalErrors = 0;
    qint64 totalTime = 0;
    int solved = 0;
    for (const TowerRecord &record : records) {
        QStringList row{whole(record.trialNumber), whole(record.targetMoves), whole(record.moves),
                        whole(record.errors)};
        if (firstMove)
            row.append(fixed(record.firstMoveTime / 1000.0, 1));
        row += QStringList{fixed(record.time / 1000.0, 1), record.solved ? tr("yes") : tr("no")};
        table.rows.append(row);
        moves.categories.append(whole(record.trialNumber));
        made.values.append(record.moves);
        target.values.append(record.targetMoves);
        moves.marks.append(record.solved);
        totalTarget += record.targetMoves;
        totalMoves += record.moves;
        totalErrors += record.errors;
        totalTime += record.time;
        solved += record.solved ? 1 : 0;
    }
    QStringList totals{tr("All"), whole(totalTarget), whole(totalMoves), whole(totalErrors)};
    if (firstMove)
        totals.append(QString());
    totals +=
        QStringList{fixed(totalTime / 1000.0, 1), tr("%1 of %2").arg(solved).arg(records.size())};
    table.rows.append(totals);
    moves.series = {made, target};
    section->charts = {moves};
}

// Play order: the start written in the file name (to the second) where it has one,
// else the header's test day and minute; the file name breaks ties.
QString sortKey(const GameRun &run)
{
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QDateTime start = run.nameTime();
    if (!start.isValid())
        start = QDateTime(run.header.testDate, run.testTimeOfDay());
    return QLocale::c().toString(start, format) + QLatin1Char(' ') + run.fileName;
}

} // namespace

void londonTowersSection(const GameRun &run, ReportSection *section)
{
    towersSection(run, TowerRecord::Layout::WithFirstMoveTime, section);
}

void monkeyTowersSection(const GameRun &run, ReportSection *section)
{
    towersSection(run, TowerRecord::Layout::WithoutFirstMoveTime, section);
}

QString age(const QDate &birthDate, const QDate &testDate)
{
    if (!birthDate.isValid() || !testDate.isValid() || testDate < birthDate)
        return QString();
    int months = (testDate.year() - birthDate.year()) * 12 + testDate.month() - birthDate.month();
    if (testDate.day() < birthDate.day())
        --months;
    const int years = months / 12;
    months %= 12;
    return (years == 1 ? tr("1 year") : tr("%1 years").arg(years)) + QLatin1Char(' ') +
           (months == 1 ? tr("1 month") : tr("%1 months").arg(months));
}

ReportSection section(const GameRun &run)
{
    ReportSection section;
    const GameDescriptor *game = GameRegistry::find(run.gameId);
    section.title = game ? game->displayName() : run.gameId;
    // Values from the file are shown with their control characters escaped, as the
    // command line shows names: a direction override must not make "evil" read "live".
    section.fileName = printableName(run.fileName);
    section.when = (QLocale::c().toString(run.header.testDate, QStringLiteral("yyyy-MM-dd")) +
                    QLatin1Char(' ') + printableName(run.testTime))
                       .trimmed();
    section.age = age(run.header.user.birthDate, run.header.testDate);
    if (run.ending == GameRun::Ending::Interrupted)
        section.warning = tr("This run did not end normally: it was interrupted. The measures "
                             "cover only the part that was played.");
    else if (run.ending == GameRun::Ending::CutOff)
        section.warning = tr("This run did not end normally: the file ends without its closing "
                             "line. The measures cover only the records in the file.");

    if (game)
        game->buildReportSection(run, &section);
    return section;
}

ParticipantReport participantReport(QList<GameRun> runs)
{
    QList<QPair<GameRun, ReportSection>> sections;
    for (GameRun &run : runs) {
        ReportSection built = section(run);
        run.records.clear();
        sections.append({run, built});
    }
    return participantReport(sections);
}

ParticipantReport participantReport(QList<QPair<GameRun, ReportSection>> sections)
{
    ParticipantReport report;
    if (sections.isEmpty())
        return report;
    std::stable_sort(sections.begin(), sections.end(), [](const auto &a, const auto &b) {
        return sortKey(a.first) < sortKey(b.first);
    });
    const GameRun &first = sections.first().first;
    const GameRun &latest = sections.last().first;
    const UserInfo &user = latest.header.user;
    report.userId = user.userId;

    const QString date = QStringLiteral("yyyy-MM-dd");
    const QLocale c = QLocale::c();
    const QString firstAge = age(user.birthDate, first.header.testDate);
    const QString latestAge = age(user.birthDate, latest.header.testDate);
    QString ageText = firstAge == latestAge ? firstAge : tr("%1 to %2").arg(firstAge, latestAge);
    const QString none = tr("(none)");
    report.details = {
        {tr("Participant"), QString::number(user.userId)},
        {tr("Date of birth"),
         user.birthDate.isValid() ? c.toString(user.birthDate, date) : tr("unknown")},
        {tr("Age at testing"), ageText.isEmpty() ? tr("unknown") : ageText},
        {tr("Gender"), user.gender.isEmpty() ? none : printableName(user.gender)},
        {tr("Handedness"), user.handedness.isEmpty() ? none : printableName(user.handedness)},
        {tr("Flags"), user.flags.isEmpty() ? none : printableName(user.flags)},
        {tr("Tested"), first.header.testDate == latest.header.testDate
                           ? c.toString(first.header.testDate, date)
                           : tr("%1 to %2")
                                 .arg(c.toString(first.header.testDate, date),
                                      c.toString(latest.header.testDate, date))},
        {tr("Game runs"), QString::number(sections.size())}};

    QStringList differing;
    for (const auto &entry : qAsConst(sections)) {
        const UserInfo &other = entry.first.header.user;
        if (other.birthDate != user.birthDate && !differing.contains(tr("date of birth")))
            differing.append(tr("date of birth"));
        if (other.gender != user.gender && !differing.contains(tr("gender")))
            differing.append(tr("gender"));
        if (other.handedness != user.handedness && !differing.contains(tr("handedness")))
            differing.append(tr("handedness"));
        if (other.flags != user.flags && !differing.contains(tr("flags")))
            differing.append(tr("flags"));
    }
    if (!differing.isEmpty())
        report.note = tr("The files of this participant do not agree on the %1; the values of "
                         "the latest file are shown.")
                          .arg(differing.join(QStringLiteral(", ")));

    for (const auto &entry : qAsConst(sections))
        report.sections.append(entry.second);
    return report;
}

} // namespace ReportModel
