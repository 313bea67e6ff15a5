/*
 * Builds the printable participant report from parsed game runs. section() gives each run its
 * title, escaped file name, local date and time, age and an ending warning, then hands the run to
 * the builder registered for its game. The per-game functions here re-parse a run's record lines
 * with the processors' parsers and measures, and fill the section's table, charts and notes.
 * participantReport() sorts the sections into play order and adds the participant details, the
 * sessions, the failed files and a note where the files disagree. Every visible text uses the
 * ReportModel translation context, and numbers, dates and times follow the reader's locale.
 */
#include "processing/reportmodel.h"

#include "processing/printablename.h"
#include "processing/sessionrecord.h"

#include "processing/boxesdataprocessor.h"
#include "processing/cptdataprocessor.h"
#include "processing/datarecord.h"
#include "processing/gameregistry.h"
#include "processing/gamerun.h"
#include "processing/gonogodataprocessor.h"
#include "processing/stroopdataprocessor.h"
#include "processing/towerrecord.h"
#include "shell/session/statistics.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ReportModel {
namespace {

// NaN marks a value that cannot be computed, such as a rate of nothing or a mean without hits.
// fixed() prints it as "-", and outlierLimit returns it when there are too few times.
const double noValue = std::numeric_limits<double>::quiet_NaN();
// Fewer sheep, or fewer other animals, than this make d' and beta unstable.
constexpr int FewAnimals = 10;

// The context lupdate files the report's texts under; counts take "%n" in the plural
// forms of the interface language.
struct Text
{
    // Holds no data; it only gives the texts below tr() in the ReportModel context.
    Q_DECLARE_TR_FUNCTIONS(ReportModel)
};

QString fixed(double value, int decimals)
{
    // A value that cannot be computed prints as a dash instead of "nan". Anything else goes
    // through localNumber, so fixed(12.34, 1) gives "12.3" in English and "12,3" in German.
    if (std::isnan(value))
        return QStringLiteral("-");
    return localNumber(value, decimals);
}

// A code the data file writes, as a word of the reader's language; a value the program
// never writes is shown as it is.
QString conditionWord(const QString &condition)
{
    // Matching is exact and case-sensitive. Any other value goes through printableName, which
    // escapes control characters the way file names are shown.
    if (condition == QLatin1String("AudioVisual"))
        return Text::tr("pictures and sounds");
    if (condition == QLatin1String("Visual"))
        return Text::tr("pictures only");
    if (condition == QLatin1String("Auditory"))
        return Text::tr("sounds only");
    return printableName(condition);
}

QString genderWord(const QString &gender)
{
    // Case-insensitive: "F" and "f" both read as female.
    if (gender.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0)
        return Text::tr("female");
    if (gender.compare(QLatin1String("m"), Qt::CaseInsensitive) == 0)
        return Text::tr("male");
    return printableName(gender);
}

QString handednessWord(const QString &handedness)
{
    // Case-insensitive, like gender: "R" and "r" both read as right-handed.
    if (handedness.compare(QLatin1String("r"), Qt::CaseInsensitive) == 0)
        return Text::tr("right-handed");
    if (handedness.compare(QLatin1String("l"), Qt::CaseInsensitive) == 0)
        return Text::tr("left-handed");
    return printableName(handedness);
}

// Flags are free text; "none" is what the participant editor suggests for no flags.
QString flagsWord(const QString &flags)
{
    // Only "none" is translated; any other flag text is shown escaped, as written.
    if (flags.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return Text::tr("none");
    return printableName(flags);
}

QString animalWord(const QString &animal)
{
    // Case-sensitive, unlike gender and handedness: "Dog" is shown as written.
    if (animal == QLatin1String("dog"))
        return Text::tr("dog");
    if (animal == QLatin1String("koala"))
        return Text::tr("koala");
    return printableName(animal);
}

QString whole(qint64 value)
{
    // Plain digits without locale group separators, for counts.
    return QString::number(value);
}

double percent(int part, int whole)
{
    // percent(3, 4) is 75. An empty group (whole of 0) gives NaN instead of a division by zero.
    return whole > 0 ? 100.0 * part / whole : noValue;
}

// The records of each section in the order the sections first appear.
QList<QPair<QString, QStringList>> bySection(const GameRun &run)
{
    // A linear search per record keeps the order in which sections first appear. Records in
    // sections b, a, b give b with the first and third line, then a with the second.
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
    // Every record line of the run in file order, with the sections ignored.
    QStringList lines;
    for (const GameRunRecord &record : run.records)
        lines.append(record.line);
    return lines;
}

// The responses of the records that came too soon to answer their picture.
int anticipatory(const QList<DataRecord> &records)
{
    int count = 0;
    for (const DataRecord &record : records)
        count += record.responded && isAnticipatory(record.responseTime) ? 1 : 0;
    return count;
}

QString anticipatoryNote(int early, int responses)
{
    // Reports early responses out of all responses, so the reader can judge how much they weigh in
    // the measures above.
    return Text::tr("Anticipatory responses (less than %1 ms after the picture's onset): %2 of %3 "
                    "responses. The measures above count them as any other response.")
        .arg(AnticipatoryLimit)
        .arg(early)
        .arg(responses);
}

template<typename Record, typename Parse>
QList<Record> parseAll(const QStringList &lines, Parse parse)
{
    // An exception thrown by parse is not caught here: one line that does not parse ends the
    // building of the whole section.
    QList<Record> records;
    for (const QString &line : lines)
        records.append(parse(line));
    return records;
}

} // namespace

void cptSection(const GameRun &run, ReportSection *section)
{
    // The whole run is one block, measured by CPTDataProcessor::measure over the same parsed
    // records the charts below use.
    const QList<DataRecord> records = parseAll<DataRecord>(linesOf(run), &parseDataRecord);
    const CPTMeasures m = CPTDataProcessor::measure(records);

    ReportTable &table = section->measures;
    table.columns = QStringList{Text::tr("Measure"), Text::tr("Value")};
    // The condition row appears only when the header names a condition.
    if (!run.condition.isEmpty())
        table.rows.append({Text::tr("Condition"), conditionWord(run.condition)});
    table.rows.append({Text::tr("Animals shown"), whole(m.numStimuli)});
    table.rows.append({Text::tr("Sheep shown (targets)"), whole(m.targets)});
    table.rows.append({Text::tr("Sheep touched (hits)"), whole(m.hits)});
    table.rows.append({Text::tr("Sheep not touched (omissions)"), whole(m.omissions)});
    table.rows.append({Text::tr("Other animals touched (commissions)"), whole(m.commissions)});
    // Without a hit there is no response time: a mean of 0 ms would read as a fast child.
    const QString noHits = Text::tr("no hits");
    table.rows.append({Text::tr("Mean response time of hits"),
                       m.hits > 0 ? fixed(m.meanHitRT, 0) + Text::tr(" ms") : noHits});
    table.rows.append({Text::tr("Spread of hit response times (SD)"),
                       m.hits > 0 ? fixed(m.rtSD, 0) + Text::tr(" ms") : noHits});
    // In this game every touch is either a hit or a commission, so their sum is the number of
    // responses.
    section->notes.append(anticipatoryNote(anticipatory(records), m.hits + m.commissions));
    // d' and beta need both kinds of animal; a rate of 0 or 1 is clamped to 0.001 or
    // 0.999 and a handful of animals gives a number that means little: the report says
    // so beside the number (the summary keeps its fixed format).
    const int others = m.numStimuli - m.targets;
    QString notComputable;
    // The first reason that applies wins: with no sheep shown the message is "no sheep shown",
    // even if nothing was touched either.
    if (m.targets == 0)
        notComputable = Text::tr("not computable: no sheep shown");
    else if (others == 0)
        notComputable = Text::tr("not computable: no other animals shown");
    else if (m.hits + m.commissions == 0)
        notComputable = Text::tr("not computable: no animal touched");
    QStringList caveats;
    // A count of 0, or one equal to all of its kind, is a rate of 0 or 1. For example, 20 hits out
    // of 20 sheep is at the bound.
    const auto atBound = [](int count, int of) {
        return count == 0 || count == of;
    };
    // Caveats apply only to a computable value. With 20 of 20 sheep hit and 8 other animals, both
    // caveats join with "; " in one bracket.
    if (notComputable.isEmpty() && (atBound(m.hits, m.targets) || atBound(m.commissions, others)))
        caveats.append(Text::tr("a rate of 0 or 1 clamped to 0.001 or 0.999"));
    if (notComputable.isEmpty() && (m.targets < FewAnimals || others < FewAnimals))
        caveats.append(Text::tr("only %1 sheep and %2 other animals: too few for a stable value")
                           .arg(m.targets)
                           .arg(others));
    // A "not computable" reason replaces the number entirely; otherwise the value has two
    // decimals, followed by any caveats.
    const auto withCaveats = [&](double value) {
        if (!notComputable.isEmpty())
            return notComputable;
        QString text = fixed(value, 2);
        if (!caveats.isEmpty())
            text += QStringLiteral(" (") + caveats.join(QStringLiteral("; ")) + QLatin1Char(')');
        return text;
    };
    table.rows.append({Text::tr("Sensitivity (d')"), withCaveats(m.dPrime)});
    table.rows.append({Text::tr("Response bias (ln beta)"), withCaveats(m.beta)});

    // Four quarters of equal numbers of stimuli, in the order shown. Each quarter shows
    // a different number of sheep, so counts would not compare: the plot gives rates,
    // with the numbers they are rates of under each quarter.
    const int count = records.size();
    ReportChart quarters;
    quarters.title = Text::tr("Hits, omissions and commissions per quarter of the run");
    quarters.xTitle = Text::tr("Quarter of the run (stimulus numbers)");
    quarters.yTitle = Text::tr("Rate (%)");
    quarters.yMaximum = 100;
    ChartSeries hits{Text::tr("Hits (% of sheep)"), {}, {}};
    ChartSeries omissions{Text::tr("Omissions (% of sheep)"), {}, {}};
    ChartSeries commissions{Text::tr("Commissions (% of other animals)"), {}, {}};
    for (int q = 0; q < 4; ++q) {
        // Quarter q holds the stimuli i with i * 4 / count == q.
        const int first = int((qint64(q) * count + 3) / 4);
        const int end = int((qint64(q + 1) * count + 3) / 4);
        int sheep = 0, hit = 0, others = 0, commission = 0;
        for (int i = first; i < end; ++i) {
            const DataRecord &record = records.at(i);
            sheep += record.isTarget ? 1 : 0;
            hit += record.isTarget && record.responded ? 1 : 0;
            others += record.isTarget ? 0 : 1;
            commission += !record.isTarget && record.responded ? 1 : 0;
        }
        // With fewer than four stimuli some quarters are empty. For 2 stimuli the second and
        // fourth quarters read "none", and their rates are NaN because percent gets a total of 0.
        if (first >= end) {
            quarters.categories.append(Text::tr("none"));
            // An empty note keeps categoryNotes aligned one-to-one with categories.
            quarters.categoryNotes.append(QString());
        } else {
            quarters.categories.append(QStringLiteral("%1-%2").arg(first + 1).arg(end));
            // Counts in each language's plural forms ("1 Schaf", "2 Schafe").
            quarters.categoryNotes.append(Text::tr("%1, %2").arg(
                Text::tr("%n sheep", nullptr, sheep), Text::tr("%n other", nullptr, others)));
        }
        hits.values.append(percent(hit, sheep));
        // Omissions are the sheep left untouched, so a quarter's hit and omission rates add up to
        // 100.
        omissions.values.append(percent(sheep - hit, sheep));
        commissions.values.append(percent(commission, others));
    }
    quarters.series = {hits, omissions, commissions};
    quarters.emptyText = Text::tr("No animals were shown.");
    section->charts.append(quarters);

    ReportChart times;
    times.kind = ReportChart::Kind::Points;
    times.title = Text::tr("Response time over the run");
    times.xTitle = Text::tr("Stimulus number");
    times.yTitle = Text::tr("Response time (ms)");
    // The axis spans the whole run even when the last stimuli got no response.
    times.xMaximum = count;
    times.emptyText = Text::tr("No animal was touched: there is no response time to plot.");
    ChartSeries hitTimes{Text::tr("Hits"), {}, {}};
    ChartSeries commissionTimes{Text::tr("Commissions"), {}, {}};
    // The x value is the 1-based stimulus number, so it lines up with the quarter labels above.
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
    // These two section names are translated. A number becomes "Block <n>", and any other name is
    // shown as written, without escaping.
    if (name == QLatin1String("baseline"))
        return Text::tr("Baseline");
    if (name == QLatin1String("normal"))
        return Text::tr("Normal");
    bool number = false;
    // Only whether the name reads as an integer matters; the value is discarded. "3" gives "Block
    // 3", while "practice" stays "practice".
    name.toInt(&number);
    return number ? Text::tr("Block %1").arg(name) : name;
}

} // namespace

void gonogoSection(const GameRun &run, ReportSection *section)
{
    // Each section of the run is one block and is parsed and measured on its own. One table row
    // and one category in each chart are added per block, in the order the blocks first appear.
    ReportTable &table = section->measures;
    table.columns =
        QStringList{Text::tr("Block"),        Text::tr("Stimuli"),   Text::tr("Targets"),
                    Text::tr("Hits"),         Text::tr("Omissions"), Text::tr("Commissions"),
                    Text::tr("Mean RT (ms)"), Text::tr("RT SD (ms)")};
    ReportChart times;
    times.title = Text::tr("Response time per block");
    times.xTitle = Text::tr("Block");
    times.yTitle = Text::tr("Mean response time of hits (ms)");
    ChartSeries meanTimes{Text::tr("Mean response time"), {}, {}};
    ReportChart accuracy;
    accuracy.title = Text::tr("Accuracy per block");
    accuracy.xTitle = Text::tr("Block");
    accuracy.yTitle = Text::tr("Correct (%)");
    accuracy.yMaximum = 100;
    ChartSeries go{Text::tr("Targets touched"), {}, {}};
    ChartSeries noGo{Text::tr("Non-targets left alone"), {}, {}};

    int early = 0;
    int responses = 0;
    QStringList targets;
    for (const auto &entry : bySection(run)) {
        const QList<DataRecord> records = parseAll<DataRecord>(entry.second, &parseDataRecord);
        const SectionStats stats = GoNoGoDataProcessor::computeSectionStats(records);
        // The game wrote, per picture, whether it was the block's target: the animal of
        // those pictures is the target the child was asked to touch.
        const auto target = std::find_if(records.cbegin(), records.cend(),
                                         [](const DataRecord &record) { return record.isTarget; });
        targets.append(Text::tr("%1: %2").arg(
            sectionLabel(entry.first),
            target != records.cend() ? animalWord(target->stimulus) : notRecorded()));
        // Early responses and all responses are summed over the blocks for the single note below.
        early += anticipatory(records);
        responses += stats.hits + stats.commissions;
        const QString label = sectionLabel(entry.first);
        // Pictures that were not the target; every touch of one is a commission.
        const int nonTargets = records.size() - stats.numTargets;
        const bool hit = stats.hits > 0;
        table.rows.append({label, whole(records.size()), whole(stats.numTargets), whole(stats.hits),
                           whole(stats.omissions), whole(stats.commissions),
                           hit ? fixed(stats.meanRT, 0) : Text::tr("no hits"),
                           hit ? fixed(stats.rtSD, 0) : Text::tr("no hits")});
        times.categories.append(label);
        // NaN for a block without hits, so no mean is made up for it.
        meanTimes.values.append(stats.hits > 0 ? stats.meanRT : noValue);
        accuracy.categories.append(label);
        go.values.append(percent(stats.hits, stats.numTargets));
        // Non-targets left alone: 20 non-targets with 3 commissions gives 85 %.
        noGo.values.append(percent(nonTargets - stats.commissions, nonTargets));
    }
    // The line appears only when the run has at least one block.
    if (!targets.isEmpty())
        section->fileSettings.append(
            {Text::tr("Target animal per block"), targets.join(QStringLiteral(", "))});
    section->notes.append(anticipatoryNote(early, responses));
    times.series = {meanTimes};
    times.emptyText = Text::tr("No hits in any block: there is no response time to plot.");
    accuracy.series = {go, noGo};
    // Assigning replaces any charts the section already had, and the order fixes the order of the
    // plots.
    section->charts = {times, accuracy};
}

void stroopSection(const GameRun &run, ReportSection *section)
{
    ReportTable &table = section->measures;
    table.columns = QStringList{Text::tr("Section"),    Text::tr("Pictures"),
                                Text::tr("Correct"),    Text::tr("Mean RT of correct (ms)"),
                                Text::tr("RT SD (ms)"), Text::tr("Duration (s)")};
    ReportChart accuracy;
    accuracy.title = Text::tr("Accuracy per section");
    accuracy.xTitle = Text::tr("Section");
    accuracy.yTitle = Text::tr("Correct answers (%)");
    accuracy.yMaximum = 100;
    ChartSeries correct{Text::tr("Correct"), {}, {}};
    ReportChart times;
    times.title = Text::tr("Response time per section");
    times.xTitle = Text::tr("Section");
    times.yTitle = Text::tr("Mean response time of correct answers (ms)");
    ChartSeries meanTimes{Text::tr("Mean response time"), {}, {}};

    int early = 0;
    int responses = 0;
    for (const auto &entry : bySection(run)) {
        const QList<StroopRecord> records =
            parseAll<StroopRecord>(entry.second, &StroopDataProcessor::parseStroopRecord);
        // The record keeps a time for correct answers only; the line has it for every key.
        for (const QString &line : entry.second) {
            if (line.section(QLatin1Char(','), 3, 3).isEmpty())
                continue;
            ++responses;
            early += isAnticipatory(line.section(QLatin1Char(','), 5, 5).toLongLong()) ? 1 : 0;
        }
        const StroopSectionStats stats = StroopDataProcessor::computeStroopStats(records);
        const QString label = sectionLabel(entry.first);
        // Without a correct answer, the mean and SD cells show "none correct" instead of a number.
        const bool anyCorrect = stats.numCorrect > 0;
        table.rows.append({label, whole(stats.numStimuli), whole(stats.numCorrect),
                           anyCorrect ? fixed(stats.meanRT, 0) : Text::tr("none correct"),
                           anyCorrect ? fixed(stats.rtSD, 0) : Text::tr("none correct"),
                           fixed(stats.totalGameTime, 1)});
        accuracy.categories.append(label);
        // NaN when the section has no pictures, instead of a division by zero.
        correct.values.append(percent(stats.numCorrect, stats.numStimuli));
        times.categories.append(label);
        meanTimes.values.append(stats.numCorrect > 0 ? stats.meanRT : noValue);
    }
    accuracy.series = {correct};
    times.series = {meanTimes};
    times.emptyText =
        Text::tr("No correct answer in any section: there is no response time to plot.");
    section->notes.append(anticipatoryNote(early, responses));
    section->charts = {accuracy, times};
}

void boxesSection(const GameRun &run, ReportSection *section)
{
    const QList<BoxesRecord> records =
        parseAll<BoxesRecord>(linesOf(run), &BoxesDataProcessor::parseBoxesRecord);
    // tasks() lists task spans, and only the complete ones contribute found times here.
    const QList<BoxesTaskMeasures> tasks = BoxesDataProcessor::completedTasks(records);
    // The found times of each completed task, grouped as the summary groups them.
    QList<QVector<double>> taskTimes;
    QVector<double> allTimes;
    for (const BoxesTaskSpan &span : BoxesDataProcessor::tasks(records)) {
        if (!span.complete())
            continue;
        QVector<double> times;
        for (int i = span.firstRecord; i < span.firstRecord + span.size; ++i)
            times.append(records.at(i).foundTime);
        // taskTimes is matched to the measures in tasks by position. value(i) returns an empty
        // list for an index taskTimes lacks, and such a task then shows no outliers.
        taskTimes.append(times);
        allTimes += times;
    }
    // One limit for the whole run, computed from the found times of all completed tasks together
    // and applied to each task.
    const double limit = outlierLimit(allTimes);

    ReportTable &table = section->measures;
    table.columns = QStringList{Text::tr("Task"),
                                Text::tr("Boxes"),
                                Text::tr("Within-trial errors"),
                                Text::tr("Between-trial errors"),
                                Text::tr("Mean time to find (ms)"),
                                Text::tr("SD (ms)")};
    ReportChart errors;
    errors.title = Text::tr("Errors per task");
    errors.xTitle = Text::tr("Task (number of boxes)");
    errors.yTitle = Text::tr("Errors");
    errors.counts = true;
    ChartSeries within{Text::tr("Within-trial errors"), {}, {}};
    ChartSeries between{Text::tr("Between-trial errors"), {}, {}};
    QStringList outlierNotes;
    for (int i = 0; i < tasks.size(); ++i) {
        const BoxesTaskMeasures &task = tasks.at(i);
        const QVector<double> times = taskTimes.value(i);
        QStringList outliers;
        QVector<double> rest;
        for (int t = 0; t < times.size(); ++t) {
            if (times.at(t) > limit) // never for NaN
                outliers.append(Text::tr("trial %1, %2 ms").arg(t + 1).arg(fixed(times.at(t), 0)));
            else
                rest.append(times.at(t));
        }
        // The mean shown still includes any outliers; " *" only marks that it does.
        QString meanText = fixed(task.meanRT, 0);
        if (!outliers.isEmpty()) {
            meanText += QStringLiteral(" *");
            QString note = Text::tr("Task %1: outlier %2.")
                               .arg(i + 1)
                               .arg(outliers.join(QStringLiteral("; ")));
            // The mean without the outliers is added only when at least one trial remains.
            if (!rest.isEmpty())
                note += QLatin1Char(' ') + Text::tr("The mean of its other trials is %1 ms.")
                                               .arg(fixed(Statistics::mean(rest), 0));
            outlierNotes.append(note);
        }
        table.rows.append({whole(i + 1), whole(task.numBoxes), whole(task.withinErrors),
                           whole(task.betweenErrors), meanText, fixed(task.rtSD, 0)});
        // A label such as "2 (5)" gives the 1-based task number and its number of boxes.
        errors.categories.append(QStringLiteral("%1 (%2)").arg(i + 1).arg(task.numBoxes));
        within.values.append(task.withinErrors);
        between.values.append(task.betweenErrors);
    }
    errors.series = {within, between};
    section->charts = {errors};

    section->notes.append(
        Text::tr("A within-trial error is opening again a box already opened in the "
                 "same trial; a between-trial error is opening a box in which Jack was "
                 "found in an earlier trial of the task."));
    // With fewer than 4 times the limit is NaN. No comparison with NaN is true, so outlierNotes is
    // empty as well.
    if (std::isnan(limit)) {
        section->notes.append(
            Text::tr("Outliers are not looked for: the run's completed tasks have "
                     "fewer than 4 found times."));
    } else {
        section->notes.append(
            Text::tr(
                "Outlier rule: a found time above Q3 + 3 x IQR of the found times of this run's "
                "completed tasks (Q3 the upper quartile, IQR the interquartile range; here above "
                "%1 ms) is an outlier, marked * beside its task's mean. The means and SDs "
                "include it.")
                .arg(fixed(limit, 0)));
        section->notes += outlierNotes;
    }
}

namespace {

void towersSection(const GameRun &run, TowerRecord::Layout layout, ReportSection *section)
{
    // The layout decides whether records carry a first-move time, and with it whether the table
    // gets the extra column.
    const bool firstMove = layout == TowerRecord::Layout::WithFirstMoveTime;
    const QList<TowerRecord> records = parseAll<TowerRecord>(
        linesOf(run), [layout](const QString &line) { return parseTowerRecord(line, layout); });

    // The record's trial number is the level: two puzzles share each. The puzzle is
    // its place in the game.
    ReportTable &table = section->measures;
    table.columns = QStringList{Text::tr("Puzzle"), Text::tr("Level"), Text::tr("Target moves"),
                                Text::tr("Moves"), Text::tr("Errors")};
    if (firstMove)
        table.columns.append(Text::tr("First move (s)"));
    table.columns += QStringList{Text::tr("Time (s)"), Text::tr("Solved")};

    ReportChart moves;
    moves.title = Text::tr("Moves against target moves per puzzle");
    moves.xTitle = Text::tr("Puzzle");
    moves.yTitle = Text::tr("Moves");
    moves.marksTitle = Text::tr("Solved");
    moves.counts = true;
    moves.emptyText = Text::tr("No puzzle was played.");
    ChartSeries made{Text::tr("Moves"), {}, {}};
    ChartSeries target{Text::tr("Target moves"), {}, {}};
    qint64 totalTarget = 0;
    qint64 totalMoves = 0;
    qint64 totalErrors = 0;
    qint64 totalTime = 0;
    int solved = 0;
    int played = 0;
    QStringList skipped;
    // The puzzle number is the record's 1-based place in the file, while the level comes from the
    // record's trial number.
    for (int i = 0; i < records.size(); ++i) {
        const TowerRecord &record = records.at(i);
        const QString puzzle = whole(i + 1);
        QStringList row{puzzle, whole(record.trialNumber), whole(record.targetMoves)};
        if (notReached(record)) {
            // Written at the end with zeros, and by Sleepy Squirrels as solved: neither
            // is anything the child did.
            row += QStringList{QString(), QString()};
            if (firstMove)
                row.append(QString());
            row += QStringList{QString(), Text::tr("not reached")};
            table.rows.append(row);
            // A puzzle that was not reached appears only in the table and the note. It is left out
            // of the chart categories, the marks and every total.
            skipped.append(puzzle);
            continue;
        }
        row += QStringList{whole(record.moves), whole(record.errors)};
        // Written as 0 when not measured (drag-and-drop play): not an instant first move.
        if (firstMove)
            row.append(record.firstMoveTime == 0 ? Text::tr("not measured")
                                                 : fixed(record.firstMoveTime / 1000.0, 1));
        row += QStringList{fixed(record.time / 1000.0, 1),
                           record.solved ? Text::tr("yes") : Text::tr("no")};
        table.rows.append(row);
        moves.categories.append(puzzle);
        made.values.append(record.moves);
        target.values.append(record.targetMoves);
        // One solved flag per plotted puzzle, in step with the categories and both series.
        moves.marks.append(record.solved);
        totalTarget += record.targetMoves;
        totalMoves += record.moves;
        totalErrors += record.errors;
        totalTime += record.time;
        solved += record.solved ? 1 : 0;
        ++played;
    }
    // The level cell stays blank, and the last cell reads, for example, "5 of 8 played". Only
    // played puzzles count toward the totals.
    QStringList totals{Text::tr("All"), QString(), whole(totalTarget), whole(totalMoves),
                       whole(totalErrors)};
    if (firstMove)
        totals.append(QString());
    totals += QStringList{fixed(totalTime / 1000.0, 1),
                          Text::tr("%1 of %2 played").arg(solved).arg(played)};
    table.rows.append(totals);
    if (!skipped.isEmpty())
        section->notes.append(
            Text::tr("Puzzles not reached: %1. The game ended before them; they are "
                     "left out of the totals and the plot.")
                .arg(skipped.join(QStringLiteral(", "))));
    moves.series = {made, target};
    section->charts = {moves};
}

// Play order: the start written in the file name (to the second) where it has one,
// else the header's test day and minute; the file name breaks ties.
QString sortKey(const GameRun &run)
{
    // C-locale text with zero-padded fields from year to second, so comparing the strings orders
    // the runs by time. The appended file name settles equal times.
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QDateTime start = run.nameTime();
    if (!start.isValid())
        start = QDateTime(run.header.testDate, run.testTimeOfDay());
    return QLocale::c().toString(start, format) + QLatin1Char(' ') + run.fileName;
}

} // namespace

QString localDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    // The locale's short form, with the year in full: "07.03.14" could be any century.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Only a two-digit year is widened: "dd.MM.yy" becomes "dd.MM.yyyy", while a format that
    // already has "yyyy" stays as it is.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(date, format);
}

QString localTime(const QTime &time)
{
    // An invalid time gives an empty string rather than locale text for an invalid value.
    return time.isValid() ? QLocale().toString(time, QLocale::ShortFormat) : QString();
}

QString localDateTime(const QDateTime &time)
{
    // An invalid value gives an empty string; otherwise the date and the time are joined with one
    // space.
    return time.isValid() ? localDate(time.date()) + QLatin1Char(' ') + localTime(time.time())
                          : QString();
}

QString localNumber(double value, int decimals)
{
    // -0.0 compares equal to 0, so assigning 0 replaces it with a positive zero.
    if (value == 0)
        value = 0; // no "-0"
    QLocale locale;
    // "1.234" reads as a decimal in English: no group separators.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

void addSessionRecord(const SessionRecord &record, const GameRun &run, ReportSection *section)
{
    // Settings, timing and session start come from the session record entry that matches this run.
    section->settings = sessionSettings(record.settingsFor(run));
    section->timing = timingLine(record.timingFor(run));
    section->sessionStart = record.sessionStartFor(run);
    // A record that could not be read replaces both the settings and the timing with its problem
    // text, while the session start taken above stays.
    if (!record.problem().isEmpty()) {
        const QString unreadable = unreadableRecord(record.problem());
        section->settings = {{Text::tr("Session settings"), unreadable}};
        section->timing = Text::tr("Timing: %1").arg(unreadable);
    }
}

QString settingsLine(const ReportSection &section)
{
    QStringList parts;
    // Session settings come first, then the game's own file settings, all joined with "; ".
    for (const auto &line : section.settings + section.fileSettings)
        parts.append(Text::tr("%1: %2").arg(line.first, line.second));
    // Without session settings, "not recorded" goes in front, and any file settings still follow
    // it.
    if (section.settings.isEmpty())
        parts.prepend(notRecorded());
    return Text::tr("Settings: %1").arg(parts.join(QStringLiteral("; ")));
}

QString notRecorded()
{
    return Text::tr("not recorded");
}

QString unreadableRecord(const QString &problem)
{
    return Text::tr("the record cannot be read (%1)").arg(problem);
}

bool notReached(const TowerRecord &record)
{
    // Only a record with all four values at zero counts as not reached.
    return record.moves == 0 && record.errors == 0 && record.time == 0 && record.firstMoveTime == 0;
}

// times is taken by value, so sorting here leaves the caller's list unchanged.
double outlierLimit(QVector<double> times)
{
    if (times.size() < 4)
        return noValue;
    std::sort(times.begin(), times.end());
    auto quantile = [&](double p) {
        // Linear interpolation at p*(n-1). For 10, 20, 30, 40, 100: Q1 is 20 and Q3 is 40, so the
        // limit is 40 + 3*20 = 100, and 100 itself is not above it.
        const double at = p * (times.size() - 1);
        const int below = int(std::floor(at));
        // Keeps the upper neighbour inside the list when the position is the last index.
        const int above = std::min(below + 1, int(times.size()) - 1);
        return times.at(below) + (at - below) * (times.at(above) - times.at(below));
    };
    const double q1 = quantile(0.25);
    const double q3 = quantile(0.75);
    return q3 + 3 * (q3 - q1);
}

ReportLines sessionSettings(const std::optional<SessionSettings> &settings)
{
    // No settings give no lines, and settingsLine then starts with "not recorded".
    if (!settings)
        return {};
    const double hz = settings->refreshRateHz;
    auto onOff = [](bool on) {
        return on ? Text::tr("on") : Text::tr("off");
    };
    ReportLines lines{
        {Text::tr("Played with"), QStringLiteral("Zuvuzizov %1 (build %2)")
                                      .arg(settings->softwareVersion)
                                      .arg(settings->build)},
        {Text::tr("Compatibility mode"), onOff(settings->compatibilityMode)},
        {Text::tr("Presentation time"),
         QString::number(settings->presentationTimeMs) + Text::tr(" ms")},
        {Text::tr("Interstimulus interval"),
         QString::number(settings->interstimulusIntervalMs) + Text::tr(" ms")},
        {Text::tr("Full screen"), onOff(settings->fullScreenGames)},
    };
    // A zero or negative width or height means the screen was not recorded.
    const bool screenKnown = settings->screenWidth > 0 && settings->screenHeight > 0;
    lines.append(
        {Text::tr("Screen"),
         screenKnown
             ? QStringLiteral("%1 x %2").arg(settings->screenWidth).arg(settings->screenHeight)
             : notRecorded()});
    // A whole rate is shown without decimals, such as "60 Hz"; any other rate gets two, such as
    // "59.94 Hz".
    lines.append({Text::tr("Refresh rate"),
                  settings->refreshRateHz > 0
                      ? localNumber(hz, hz == std::round(hz) ? 0 : 2) + QStringLiteral(" Hz")
                      : notRecorded()});
    return lines;
}

QString timingLine(const std::optional<RunTiming> &timing)
{
    // Each count has its English source for one and for many, as lupdate needs literal
    // texts; the translations carry their language's plural forms in both.
    if (!timing)
        return QCoreApplication::translate("ReportModel", "Timing: %1").arg(notRecorded());
    const int pictures = timing->pictures;
    const int late = timing->lateFrames;
    const int inputs = timing->inputsBeforePicture;
    // Tenths of a millisecond, without a trailing ",0".
    const double largest = std::round(timing->largestOnsetDelayMs * 10) / 10;
    const QString delay = fixed(largest, largest == std::round(largest) ? 0 : 1);
    QStringList parts{
        pictures == 1
            ? QCoreApplication::translate("ReportModel", "%n picture", nullptr, pictures)
            : QCoreApplication::translate("ReportModel", "%n pictures", nullptr, pictures),
        late == 1 ? QCoreApplication::translate("ReportModel", "%n late frame", nullptr, late)
                  : QCoreApplication::translate("ReportModel", "%n late frames", nullptr, late),
        QCoreApplication::translate("ReportModel", "largest delay %1 ms").arg(delay)};
    // A confirmed vsync adds nothing; only its absence or an unknown state is mentioned.
    if (timing->vsync == RunTiming::Vsync::No)
        parts.append(QCoreApplication::translate("ReportModel", "no vsync"));
    else if (timing->vsync == RunTiming::Vsync::Unknown)
        parts.append(QCoreApplication::translate("ReportModel", "vsync unknown"));
    // The input count appears only when some touch or key came before its picture.
    if (inputs > 0)
        parts.append(inputs == 1
                         ? QCoreApplication::translate(
                               "ReportModel", "%n touch or key before its picture", nullptr, inputs)
                         : QCoreApplication::translate("ReportModel",
                                                       "%n touches or keys before their pictures",
                                                       nullptr, inputs));
    return QCoreApplication::translate("ReportModel", "Timing: %1")
        .arg(parts.join(QStringLiteral(", ")));
}

QString pageFooter(const ParticipantReport &report, int page, int pageCount)
{
    return Text::tr("Participant %1 - page %2 of %3").arg(report.userId).arg(page).arg(pageCount);
}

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
    // Empty when either date is missing or the test date comes before the birth date.
    if (!birthDate.isValid() || !testDate.isValid() || testDate < birthDate)
        return QString();
    int months = (testDate.year() - birthDate.year()) * 12 + testDate.month() - birthDate.month();
    // A month counts only once its day is reached. Born on the 15th and tested on the 10th, 99
    // calendar months give 98: "8 years 2 months".
    if (testDate.day() < birthDate.day())
        --months;
    const int years = months / 12;
    months %= 12;
    return (years == 1 ? Text::tr("%n year", nullptr, years)
                       : Text::tr("%n years", nullptr, years)) +
           QLatin1Char(' ') +
           (months == 1 ? Text::tr("%n month", nullptr, months)
                        : Text::tr("%n months", nullptr, months));
}

ReportSection section(const GameRun &run)
{
    ReportSection section;
    // An unknown game id keeps the raw id as the title and gets no game-specific content.
    const GameDescriptor *game = GameRegistry::find(run.gameId);
    section.title = game ? game->displayName() : run.gameId;
    // Values from the file are shown with their control characters escaped, as the
    // command line shows names: a direction override must not make "evil" read "live".
    section.fileName = printableName(run.fileName);
    // The header's "h:mm AP" in the reader's way of writing a time; a time that does not
    // read is shown as the file has it.
    const QTime time = run.testTimeOfDay();
    section.when = (localDate(run.header.testDate) + QLatin1Char(' ') +
                    (time.isValid() ? localTime(time) : printableName(run.testTime)))
                       .trimmed();
    section.age = age(run.header.user.birthDate, run.header.testDate);
    // Stays "not recorded" unless addSessionRecord later sets the run's timing.
    section.timing = timingLine(std::nullopt);
    if (run.ending == GameRun::Ending::Interrupted)
        section.warning =
            Text::tr("This run did not end normally: it was interrupted. The measures "
                     "cover only the part that was played.");
    else if (run.ending == GameRun::Ending::CutOff)
        section.warning =
            Text::tr("This run did not end normally: the file ends without its closing "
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
        // The records are dropped once the section is built; the stored run keeps its header and
        // name, which the sorting and the details need.
        run.records.clear();
        sections.append({run, built});
    }
    // Hands the built sections to the overload that sorts them and adds the details.
    return participantReport(sections);
}

namespace {

QList<FailedFile> withReasons(QList<FailedFile> failed)
{
    for (FailedFile &file : failed) {
        // Every failed file gets a reason, so the report never shows an empty one.
        if (file.reason.isEmpty())
            file.reason = Text::tr("no summary row; processing gave no reason");
    }
    return failed;
}

// The participant's sessions, each once however often its settings changed: runs of a
// recorded session by its start, the others by their test day, in the order played.
ReportLines sessionLines(const QList<QPair<GameRun, ReportSection>> &sections)
{
    struct Session
    {
        QDateTime start; // of the record; not valid for the runs of a day without one
        QDate day;
        QStringList games;
        QList<ReportLines> settings;
    };
    QList<Session> sessions;
    for (const auto &entry : sections) {
        const ReportSection &section = entry.second;
        const bool recorded = section.sessionStart.isValid();
        const QDate day = entry.first.header.testDate;
        auto it = std::find_if(sessions.begin(), sessions.end(), [&](const Session &session) {
            // Runs with a recorded start join the session with that exact start. Unrecorded runs
            // join the unrecorded session of the same test day.
            return recorded ? session.start == section.sessionStart
                            : !session.start.isValid() && session.day == day;
        });
        if (it == sessions.end())
            it = sessions.insert(sessions.end(), Session{section.sessionStart, day, {}, {}});
        it->games.append(section.title);
        // Distinct settings only; more than one set adds the "settings changed" remark to that
        // session.
        if (!it->settings.contains(section.settings))
            it->settings.append(section.settings);
    }
    ReportLines lines;
    // Only recorded sessions are numbered: recorded, unrecorded, recorded gives "Session 1",
    // "Session not recorded", "Session 2".
    int number = 0;
    for (const Session &session : qAsConst(sessions)) {
        const bool recorded = session.start.isValid();
        QString value = (recorded ? localDateTime(session.start) : localDate(session.day)) +
                        QStringLiteral(" \u2014 ") + session.games.join(QStringLiteral(", "));
        if (session.settings.size() > 1)
            value += QStringLiteral(" (") +
                     Text::tr("the settings changed during the session: see each game") +
                     QLatin1Char(')');
        lines.append(
            {recorded ? Text::tr("Session %1").arg(++number) : Text::tr("Session not recorded"),
             value});
    }
    return lines;
}

ReportLines reportOrigin(const QDateTime &created)
{
    // Without a given creation time, the current time is used.
    const QDateTime made = created.isValid() ? created : QDateTime::currentDateTime();
    return {
        {Text::tr("Report created"), localDateTime(made)},
        {Text::tr("Software"), Text::tr("Zuvuzizov %1").arg(QStringLiteral(ZUVUZIZOV_VERSION))}};
}

} // namespace

ParticipantReport failuresReport(int userId, const QList<FailedFile> &failed,
                                 const QDateTime &created)
{
    ParticipantReport report;
    report.userId = userId;
    // Only the id is known here, so the details give the id, zero runs and the number of failed
    // files.
    report.failedFiles = withReasons(failed);
    // Nothing of the record is known but the id: the headers are in files that failed.
    report.details = {{Text::tr("Participant"), QString::number(userId)},
                      {Text::tr("Game runs"), QStringLiteral("0")},
                      {Text::tr("Files that failed processing"), QString::number(failed.size())}};
    report.origin = reportOrigin(created);
    report.sessions = {{Text::tr("Sessions"), notRecorded()}};
    return report;
}

ParticipantReport participantReport(QList<QPair<GameRun, ReportSection>> sections,
                                    const QList<FailedFile> &failed, const QDateTime &created)
{
    ParticipantReport report;
    // With no sections, a default report is returned, and the failed files are not listed in it.
    if (sections.isEmpty())
        return report;
    report.failedFiles = withReasons(failed);
    // The stable sort keeps the input order for equal keys; sortKey is worked out again for every
    // comparison.
    std::stable_sort(sections.begin(), sections.end(), [](const auto &a, const auto &b) {
        return sortKey(a.first) < sortKey(b.first);
    });
    const GameRun &first = sections.first().first;
    const GameRun &latest = sections.last().first;
    // The participant's details come from the latest run's header.
    const UserInfo &user = latest.header.user;
    report.userId = user.userId;

    const QString firstAge = age(user.birthDate, first.header.testDate);
    const QString latestAge = age(user.birthDate, latest.header.testDate);
    // Ages at the first and the latest run; a single age is shown when both read the same.
    QString ageText =
        firstAge == latestAge ? firstAge : Text::tr("%1 to %2").arg(firstAge, latestAge);
    const QString none = notRecorded();
    report.details = {
        {Text::tr("Participant"), QString::number(user.userId)},
        {Text::tr("Date of birth"), user.birthDate.isValid() ? localDate(user.birthDate) : none},
        {Text::tr("Age at testing"), ageText.isEmpty() ? none : ageText},
        {Text::tr("Gender"), user.gender.isEmpty() ? none : genderWord(user.gender)},
        {Text::tr("Handedness"),
         user.handedness.isEmpty() ? none : handednessWord(user.handedness)},
        {Text::tr("Flags"), user.flags.isEmpty() ? none : flagsWord(user.flags)},
        {Text::tr("Tested"),
         first.header.testDate == latest.header.testDate
             ? localDate(first.header.testDate)
             : Text::tr("%1 to %2")
                   .arg(localDate(first.header.testDate), localDate(latest.header.testDate))},
        {Text::tr("Game runs"), QString::number(sections.size())},
        {Text::tr("Files that failed processing"), QString::number(failed.size())}};

    report.origin = reportOrigin(created);

    report.sessions = sessionLines(sections);

    QStringList differing;
    for (const auto &entry : qAsConst(sections)) {
        const UserInfo &other = entry.first.header.user;
        // Each run is compared with the latest one, and each disagreeing field is named once.
        if (other.birthDate != user.birthDate && !differing.contains(Text::tr("date of birth")))
            differing.append(Text::tr("date of birth"));
        if (other.gender != user.gender && !differing.contains(Text::tr("gender")))
            differing.append(Text::tr("gender"));
        if (other.handedness != user.handedness && !differing.contains(Text::tr("handedness")))
            differing.append(Text::tr("handedness"));
        if (other.flags != user.flags && !differing.contains(Text::tr("flags")))
            differing.append(Text::tr("flags"));
    }
    if (!differing.isEmpty())
        report.note =
            Text::tr("The files of this participant do not agree on the %1; the values of "
                     "the latest file are shown.")
                .arg(differing.join(QStringLiteral(", ")));

    // Sections are added in play order, the same order the details and sessions use.
    for (const auto &entry : qAsConst(sections))
        report.sections.append(entry.second);
    return report;
}

} // namespace ReportModel
