// Runs the stimulus games' sequences through the real presenters, shell and loggers in
// a real X window, sends touches (Farm Animals, Go or No Go: a button press where the
// picture stands) and the researcher's B and G keys (Boys and Girls) through the X
// server with XTest at known delays after the frame that showed each picture, and
// prints how far the data file's onsets and response times lie from what the child
// lived: the frame swaps the benchmark's own watcher saw and the moments the inputs
// were sent, all on one monotonic clock.
//
//   stimulus-timing [--game cpt|gonogo|stroop|all] [--condition quiet|burners|stall|all]
//                   [--count N] [--pres MS] [--gap MS] [--start-delay MS]
//                   [--stall MS] [--stall-every N] [--burners N] [--early N]
//
// Each game runs in each condition: quiet; with CPU burners (child processes that
// spin, one per core by default); and with the GUI thread stalled for --stall ms
// around the end of every --stall-every-th presentation or the gap after it, in turn.
//
// Needs an X server with XTest (e.g. Xvfb): DISPLAY=:n stimulus-timing. Without one it
// says so and exits with status 2.

#include "app/qmltypes.h"
#include "app/screencontrollers.h"
#include "burners.h"
#include "games/stimulus/cptcontroller.h"
#include "games/stimulus/gonogocontroller.h"
#include "games/stimulus/precisetimer.h"
#include "games/stimulus/stroopcontroller.h"
#include "logging/datafilesync.h"
#include "logging/gamelogger.h"
#include "participants/userdatabase.h"
#include "shell/frameupdates.h"
#include "shell/rootcontext.h"
#include "shell/shellinterface.h"
#include "timingprobe.h"
#include "xinjector.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The game clock's origin on the precise timers' clock (ms): the data file's GameTime
// counts from it. The shell's own figure where it has one (ShellInterface::
// gameClockOrigin()); otherwise the midpoint of the clock read around startGame().
template<typename Shell>
auto gameClockOrigin(const Shell &shell, double, double, int) -> decltype(shell.gameClockOrigin())
{
    // This overload is viable only when Shell has gameClockOrigin(), because otherwise the
    // decltype fails to substitute. Callers pass 0, an int, which matches this int parameter
    // exactly, so it beats the long overload below, which serves as the fallback.
    return shell.gameClockOrigin();
}
template<typename Shell>
double gameClockOrigin(const Shell &, double beforeStart, double afterStart, long)
{
    // The fallback assumes the origin was taken halfway through startGame(). For example, clock
    // reads of 1000.0 and 1000.6 give 1000.3, so the origin is off by at most half the span.
    return (beforeStart + afterStart) / 2;
}
// This uses the same int-over-long selection as gameClockOrigin, so the printed source always
// names the overload that runGame's call used. The comma in the decltype makes the return type
// const char *.
template<typename Shell>
auto gameClockOriginSource(const Shell &shell, int)
    -> decltype(shell.gameClockOrigin(), static_cast<const char *>(nullptr))
{
    return "ShellInterface::gameClockOrigin()";
}
template<typename Shell> const char *gameClockOriginSource(const Shell &, long)
{
    return "midpoint of the clock read around startGame()";
}

// Population statistics over one set of differences in ms. An empty set leaves every field 0 and n
// 0.
struct Summary
{
    int n = 0;
    double mean = 0;
    double sd = 0;
    double min = 0;
    double max = 0;
    double p99 = 0;
    double p99Abs = 0; // 99th percentile of the absolute values
};

// Takes a copy, sorts it, and returns the nearest-rank 99th percentile at index ceil(0.99·n) - 1,
// capped at the last element. For n = 50 that is index 49, the maximum, and for n = 1 it is index
// 0. An empty set gives 0.
double percentile99(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(
        std::min<int>(values.size() - 1, static_cast<int>(std::ceil(0.99 * values.size())) - 1));
}

Summary summarise(const QVector<double> &values)
{
    Summary s;
    s.n = values.size();
    if (values.isEmpty())
        return s;
    double sum = 0;
    for (double v : values)
        sum += v;
    s.mean = sum / values.size();
    double squares = 0;
    QVector<double> absolute;
    for (double v : values) {
        squares += (v - s.mean) * (v - s.mean);
        absolute << std::fabs(v);
    }
    // The standard deviation divides by n, not n - 1, so it is the population figure.
    s.sd = std::sqrt(squares / values.size());
    s.min = *std::min_element(values.cbegin(), values.cend());
    s.max = *std::max_element(values.cbegin(), values.cend());
    s.p99 = percentile99(values);
    // The goals are checked against this figure, so a large error of either sign counts against
    // them.
    s.p99Abs = percentile99(absolute);
    return s;
}

void print(const char *label, const Summary &s)
{
    std::printf("  %-46s n=%-4d mean %8.3f  sd %7.3f  min %8.3f  p99 %8.3f  max %8.3f ms\n", label,
                s.n, s.mean, s.sd, s.min, s.p99, s.max);
}

const char *verdict(bool met)
{
    return met ? "met" : "NOT met";
}

QString graphicsApiName(QSGRendererInterface::GraphicsApi api)
{
    // Only the two renderers the benchmark expects are named; any other API is printed with its
    // enum number.
    switch (api) {
    case QSGRendererInterface::Software:
        return QStringLiteral("software");
    case QSGRendererInterface::OpenGL:
        return QStringLiteral("OpenGL");
    default:
        return QStringLiteral("other (%1)").arg(int(api));
    }
}

// Slope of a least-squares line through the points (x, y).
double slope(const QVector<QPointF> &points)
{
    // Fewer than two points, or points all at one x, give 0. For example, (0,0), (1,1) and (2,2)
    // give 1.
    const int n = points.size();
    if (n < 2)
        return 0;
    double meanX = 0;
    double meanY = 0;
    for (const QPointF &point : points) {
        meanX += point.x() / n;
        meanY += point.y() / n;
    }
    double num = 0;
    double den = 0;
    for (const QPointF &point : points) {
        num += (point.x() - meanX) * (point.y() - meanY);
        den += (point.x() - meanX) * (point.x() - meanX);
    }
    return den > 0 ? num / den : 0;
}

// One data file line, reduced to the three columns the evaluation reads. The fields are parsed
// with toLongLong and toInt, so a non-number reads as 0.
struct Record
{
    qint64 gameTime = 0;
    QString response;
    int responseTime = 0;
};

// The record lines of a data file: the lines after the column line with as many
// fields as it, their fields found by the column names.
QVector<Record> readRecords(const QString &path)
{
    // Any missing piece gives an empty result: no file, no ***DATA*** line, nothing after it, or a
    // missing column. runGame then reports the run as incomplete because the record count differs
    // from n.
    QVector<Record> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return records;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const int marker = lines.indexOf(QStringLiteral("***DATA***"));
    if (marker < 0 || marker + 1 >= lines.size())
        return records;
    const QStringList columns = lines.at(marker + 1).split(QLatin1Char(','));
    const int time = columns.indexOf(QStringLiteral("GameTime"));
    const int response = columns.indexOf(QStringLiteral("Response"));
    const int responseTime = columns.indexOf(QStringLiteral("ResponseTime"));
    if (time < 0 || response < 0 || responseTime < 0)
        return records;
    // Fields are split at every comma. Lines with a different field count are skipped, such as the
    // empty string left after a final newline.
    for (int i = marker + 2; i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(QLatin1Char(','));
        if (f.size() != columns.size())
            continue;
        records.append({f.at(time).toLongLong(), f.at(response), f.at(responseTime).toInt()});
    }
    return records;
}

// The three kinds of load a game is run under; each game is run once per chosen condition.
enum class Condition { Quiet, Burners, Stall };

struct Options
{
    // A pres or gap of -1 means the option was not given, and makePlan then uses the game's own
    // default.
    int pres = -1;
    int gap = -1;
    int count = 200;
    int startDelay = 1000;
    int stall = 150;
    int stallEvery = 10;
    int burners = 2;
    int early = 2;
    // The sync delay is applied in main through a hook on DataFileSync, not per game.
    int syncDelay = 0; // ms added to every sync of a data file line
};

QString conditionName(Condition condition)
{
    switch (condition) {
    case Condition::Quiet:
        return QStringLiteral("quiet");
    case Condition::Burners:
        return QStringLiteral("burners");
    case Condition::Stall:
        return QStringLiteral("stall");
    }
    return QString();
}

// This gives the human-readable line printed under each run's heading, using the option values
// actually in force.
QString conditionText(Condition condition, const Options &options)
{
    switch (condition) {
    case Condition::Quiet:
        return QStringLiteral("nothing else running");
    case Condition::Burners:
        return QStringLiteral("%1 CPU burner processes spinning throughout").arg(options.burners);
    case Condition::Stall:
        return QStringLiteral("GUI thread blocked %1 ms around every %2th presentation end or gap "
                              "end, in turn")
            .arg(options.stall)
            .arg(options.stallEvery);
    }
    return QString();
}

// What one game's run needs: its harness, sequence, corners and timing.
struct Plan
{
    // keys is true only for Boys and Girls, whose pictures end at a key press. positions is filled
    // only for Go or No Go. section, when not empty, is passed to logStartSection after startGame.
    QString game;
    QString title;
    QString harness;
    QString section;
    bool keys = false;
    QList<int> sequence;
    QVariantList positions;
    int pres = 0;
    int gap = 0;
};

// Real touches and key presses fall anywhere within a millisecond of the game clock,
// so the planned delays carry fractions of a millisecond too.
double plannedDelay(int response, double span)
{
    // The seven fractions cycle with response % 7, and a fractional offset of response × 0.382
    // (mod 1) is added. For example, with a span of 1400, response 0 gives 0.12 × 1400 = 168 ms
    // and response 1 gives 378 + 0.382 = 378.382 ms. The result is never below 1 ms.
    static const double fractions[] = {0.12, 0.27, 0.41, 0.55, 0.68, 0.33, 0.8};
    const double offset = std::fmod(response * 0.382, 1.0);
    return std::max(1.0, std::round(fractions[response % 7] * span) + offset);
}

// `count` stimuli spread over the run (never the first) that get an input shortly
// before they appear, preferring ones whose picture and the one before it get no
// planned response, so the data file's record of each says only what that input did.
QList<int> earlyItems(int count, int stimuli, const QSet<int> &responded)
{
    // Targets are spread evenly: with count 2 and 200 stimuli they are 66 and 133. The search goes
    // outward, wanted + d then wanted - d, for a candidate that is not next to an already chosen
    // item and where neither it nor the item before it has a planned response. If none qualifies,
    // wanted itself is taken unless it is already chosen. Item 0 is never chosen, and a count of 0
    // gives an empty list.
    QList<int> items;
    for (int i = 1; i <= count; ++i) {
        const int wanted = std::clamp(i * stimuli / (count + 1), 1, stimuli - 1);
        int chosen = -1;
        for (int d = 0; d < stimuli && chosen < 0; ++d) {
            for (int candidate : {wanted + d, wanted - d}) {
                if (candidate >= 1 && candidate < stimuli && !items.contains(candidate) &&
                    !items.contains(candidate - 1) && !items.contains(candidate + 1) &&
                    !responded.contains(candidate) && !responded.contains(candidate - 1)) {
                    chosen = candidate;
                    // This break leaves only the inner loop; the outer loop ends through its
                    // chosen < 0 condition.
                    break;
                }
            }
        }
        if (chosen < 0 && wanted >= 1 && !items.contains(wanted))
            chosen = wanted;
        if (chosen >= 1)
            items << chosen;
    }
    std::sort(items.begin(), items.end());
    return items;
}

// Early inputs are planned this many ms before their picture's onset swap, and the same figure
// appears in the printed report.
constexpr double earlyLeadMs = 5.0;

std::unique_ptr<Plan> makePlan(const QString &game, ShellInterface &shell, const Options &options,
                               TimingProbe &probe)
{
    // initScreen makes the game's controller, which supplies the sequence. Planned responses are
    // registered on the probe by index into plan->sequence. A controller of the wrong type yields
    // nullptr, which runGame reports as an incomplete run.
    auto plan = std::make_unique<Plan>();
    plan->game = game;
    const QString screen = QStringLiteral("games/%1.qml").arg(game);
    shell.initScreen(screen);
    ScreenController *controller = shell.controller(screen);
    QSet<int> responded;
    if (game == QLatin1String("cpt")) {
        auto *cpt = qobject_cast<CPTController *>(controller);
        if (!cpt)
            return nullptr;
        plan->title = QStringLiteral("Farm Animals");
        plan->harness = QStringLiteral("qrc:/bench/harness.qml");
        // Farm Animals defaults to 1400 ms presentations with a 1 ms gap, and takes at most 200
        // stimuli from the game's own sequence.
        plan->pres = options.pres >= 0 ? options.pres : 1400;
        plan->gap = options.gap >= 0 ? options.gap : 1;
        plan->sequence = cpt->getGameSequence().mid(0, std::clamp(options.count, 1, 200));
        // Every sheep and every fifth other animal is touched, spread over the picture's time.
        int responses = 0;
        for (int item = 0; item < plan->sequence.size(); ++item) {
            // Sequence value 0, and every item whose index is a multiple of 5, gets a planned
            // touch. responses counts only touched items, so the delays cycle through
            // plannedDelay's fractions in touch order.
            if (plan->sequence.at(item) == 0 || item % 5 == 0) {
                probe.planResponse(item, plannedDelay(responses++, plan->pres));
                responded << item;
            }
        }
    } else if (game == QLatin1String("gonogo")) {
        auto *gonogo = qobject_cast<GoNoGoController *>(controller);
        if (!gonogo)
            return nullptr;
        plan->title = QStringLiteral("Go or No Go");
        plan->harness = QStringLiteral("qrc:/bench/harness-gonogo.qml");
        plan->section = QStringLiteral("1");
        plan->pres = options.pres >= 0 ? options.pres : 1400;
        plan->gap = options.gap >= 0 ? options.gap : 1;
        // The four blocks back to back, each with its own corners; every picture of the
        // block's target and every fourth other one is touched where it stands.
        const int count = std::clamp(options.count, 1, 100);
        int responses = 0;
        // Blocks are appended in order until count items are planned. item is the index in the
        // combined sequence, while i % 4 uses the index within the block.
        for (int block = 0; block < GoNoGoController::blockCount; ++block) {
            const QList<int> sequence = gonogo->getSequence(block);
            const QList<int> positions = gonogo->getPositions();
            // Items equal to the block's target value are always touched: 0 when the target is
            // named "dog", otherwise 1.
            const int target = gonogo->getTargetName(block) == QLatin1String("dog") ? 0 : 1;
            for (int i = 0; i < sequence.size() && plan->sequence.size() < count; ++i) {
                const int item = plan->sequence.size();
                plan->sequence << sequence.at(i);
                plan->positions << positions.at(i);
                if (sequence.at(i) == target || i % 4 == 0) {
                    probe.planResponse(item, plannedDelay(responses++, plan->pres));
                    responded << item;
                }
            }
        }
    } else {
        auto *stroop = qobject_cast<StroopController *>(controller);
        if (!stroop)
            return nullptr;
        plan->title = QStringLiteral("Boys and Girls");
        plan->harness = QStringLiteral("qrc:/bench/harness-stroop.qml");
        plan->section = QStringLiteral("normal");
        plan->keys = true;
        // The picture stays until a key ends it.
        plan->pres = options.pres >= 0 ? options.pres : 1000000000;
        plan->gap = options.gap >= 0 ? options.gap : 500;
        // The sequence of both sections; every picture answered by a key 300 to 1500 ms
        // after it appeared, B and G in turn.
        const int count = std::clamp(options.count, 1, 40);
        // The sequence is doubled so that up to 40 pictures cover both sections. Keys alternate B
        // on even items and G on odd ones. For example, item 0 is pressed 300 + 0.12 × 1200 = 444
        // ms after its onset.
        const QList<int> sequence = stroop->getGameSequence() + stroop->getGameSequence();
        plan->sequence = sequence.mid(0, count);
        for (int item = 0; item < plan->sequence.size(); ++item)
            probe.planResponse(item, 300 + plannedDelay(item, 1200), item % 2 ? XK_g : XK_b);
    }
    // Early inputs are planned only when there are at least 3 stimuli. Key games send B early, and
    // touch games pass 0 in place of a key.
    if (plan->sequence.size() >= 3) {
        for (int item : earlyItems(options.early, plan->sequence.size(), responded))
            probe.planEarly(item, earlyLeadMs, plan->keys ? XK_b : 0);
    }
    return plan;
}

// The event loop runs in slices of up to 50 ms until the view is active or timeoutMs has passed.
// The view's final state is returned.
bool waitForActive(QQuickView &view, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!view.isActive() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return view.isActive();
}

// The figures of one game in one condition, for the summary at the end.
struct Outcome
{
    // A figure of -1 means it was never computed because the run ended incomplete. drifts stays
    // false for key games, which get no drift figure.
    QString title;
    QString condition;
    bool complete = false;
    double onsetP99Abs = -1;
    double responseP99Abs = -1;
    int shortenedOnScreen = -1;
    int shortenedGui = -1;
    bool drifts = false;
    double driftPer100 = 0;
    int inputsBefore = 0;
    int flashed = 0;
};

// Runs one game's plan in one condition and prints its figures.
Outcome runGame(const QString &game, Condition condition, QQuickView &view, ShellInterface &shell,
                XInjector &injector, const Options &options)
{
    Outcome outcome;
    outcome.condition = conditionName(condition);
    // Each run gets a reset injector and a fresh probe. The probe is set as a context property
    // before setSource so the harness QML finds it when it loads.
    injector.reset();
    TimingProbe probe(&view, &injector);
    view.rootContext()->setContextProperty(QStringLiteral("probe"), &probe);
    // makePlan registers planned responses on this probe, so the probe must exist before it.
    // prepare then sizes the probe for n stimuli.
    const std::unique_ptr<Plan> plan = makePlan(game, shell, options, probe);
    if (!plan) {
        std::printf("\n%s, %s: incomplete run: no controller\n", qPrintable(game),
                    qPrintable(outcome.condition));
        return outcome;
    }
    outcome.title = plan->title;
    const int n = plan->sequence.size();
    probe.prepare(n, plan->gap, plan->keys);

    view.setSource(QUrl(plan->harness));
    if (view.status() != QQuickView::Ready) {
        std::printf("\n%s, %s: incomplete run: the harness %s did not load\n",
                    qPrintable(plan->title), qPrintable(outcome.condition),
                    qPrintable(plan->harness));
        return outcome;
    }
    view.show();
    view.requestActivate();
    if (!waitForActive(view, 10000)) {
        std::printf("\n%s, %s: incomplete run: the window was not activated\n",
                    qPrintable(plan->title), qPrintable(outcome.condition));
        return outcome;
    }

    // The presenter and its stimTimer are found by QML property name on the harness root. The
    // intervals are set through invokable methods whose second argument is 0 here.
    auto *presenter = view.rootObject()->property("presenter").value<QObject *>();
    auto *timer = presenter->property("stimTimer").value<QObject *>();
    QMetaObject::invokeMethod(timer, "setPresInterval", Q_ARG(QVariant, plan->pres),
                              Q_ARG(QVariant, 0));
    QMetaObject::invokeMethod(timer, "setISInterval", Q_ARG(QVariant, plan->gap),
                              Q_ARG(QVariant, 0));
    QVariantList sequenceValues;
    for (int value : plan->sequence)
        sequenceValues << value;
    presenter->setProperty("sequence", sequenceValues);
    if (!plan->positions.isEmpty())
        presenter->setProperty("positions", plan->positions);
    presenter->setProperty("startDelay", options.startDelay);
    // The probe watches the timer before startGame, so it sees the first presentation.
    probe.watch(timer);
    if (condition == Condition::Stall && options.stall > 0 && options.stallEvery > 0)
        probe.planStalls(options.stall, options.stallEvery);

    // The burners live only for this run and are stopped after the loop. A failed fork still lets
    // the run go ahead with the burners that did start.
    CpuBurners burners;
    if (condition == Condition::Burners && !burners.start(options.burners))
        std::fprintf(stderr, "only %d of %d CPU burners started\n", burners.running(),
                     options.burners);

    // A run that hangs (an input lost, a frame never shown) ends as incomplete.
    const double perStimulus = plan->keys ? 1600.0 + plan->gap : plan->pres + plan->gap;
    const double stalled = condition == Condition::Stall && options.stallEvery > 0
                               ? double(n) / options.stallEvery * options.stall
                               : 0;
    // The time limit is twice the expected run length plus 30 s. For Farm Animals with defaults in
    // quiet: 2 × (1000 + 200 × 1401) + 30000 = 592400 ms. Boys and Girls with 40 stimuli counts
    // 1600 + 500 ms each, giving 200000 ms. A stall run adds n / stallEvery × stall ms, which is
    // 3000 for 200 stimuli at the defaults.
    const int limit =
        static_cast<int>(2 * (options.startDelay + n * perStimulus + stalled)) + 30000;
    QEventLoop loop;
    bool finished = false;
    // finished is set before the 200 ms wait, so a run whose probe finished counts as finished
    // even though the loop quits later.
    QObject::connect(&probe, &TimingProbe::finished, &loop, [&loop, &finished] {
        finished = true;
        // Let the last frames go out before stopping.
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
    });
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);

    // The clock is read right around startGame, so the fallback origin lies within that call's
    // duration.
    const double beforeStart = PreciseTimer::clock();
    shell.startGame();
    const double afterStart = PreciseTimer::clock();
    const double origin = gameClockOrigin(shell, beforeStart, afterStart, 0);
    // The data file path is read from the game's logger after startGame.
    const QString dataFile =
        shell.controller(QStringLiteral("games/%1.qml").arg(game))->logger()->filePath();
    if (!plan->section.isEmpty())
        shell.logStartSection(plan->section);
    // Setting active on the presenter starts the sequence, after startDelay ms.
    presenter->setProperty("active", true);
    loop.exec();
    // Only a timed-out run is deactivated and stopped here.
    if (!finished) {
        presenter->setProperty("active", false);
        shell.stopGame();
    }
    // waitIdle waits up to 5 s for queued inputs to go out. If it returns false, the run is marked
    // incomplete below.
    const bool inputsSent = injector.waitIdle(5000);
    burners.stop();
    // Clearing the source unloads the harness before evaluation, so the next run loads its own.
    view.setSource(QUrl());

    // --- evaluation ---
    const QVector<TimingProbe::Presentation> p = probe.presentations();
    const QVector<double> sent = injector.sentTimes();
    const QVector<Record> records = readRecords(dataFile);
    // A job index out of range gives -1, the same mark as an input that was never sent.
    const auto sentAt = [&sent](int job) {
        return job >= 0 && job < sent.size() ? sent[job] : -1;
    };

    // reached counts pictures the GUI made visible, shown counts those whose onset swap was seen,
    // and flashed counts those taken away before any frame showed them. unsent counts inputs whose
    // send time is negative.
    int reached = 0, shown = 0, flashed = 0, planned = 0, unsent = 0;
    for (const auto &presentation : p) {
        reached += presentation.reached >= 0;
        shown += presentation.shownSwap >= 0;
        flashed += presentation.flashed;
    }
    for (double time : sent)
        unsent += time < 0;

    std::printf("\n%s, %s: %s\n", qPrintable(plan->title), qPrintable(outcome.condition),
                qPrintable(conditionText(condition, options)));
    std::printf("  platform %s, scene graph %s, frames swapped on %s; %d stimuli, ",
                qPrintable(QGuiApplication::platformName()),
                qPrintable(graphicsApiName(view.rendererInterface()->graphicsApi())),
                probe.renderThread() ? "a render thread" : "the GUI thread", n);
    if (plan->keys)
        std::printf("each picture until a key, gap %d ms\n", plan->gap);
    else
        std::printf("presentation %d ms, gap %d ms\n", plan->pres, plan->gap);
    // The run is complete only if every picture was reached, each was either shown or flashed,
    // there is one record per stimulus and every input went out. The loops below index records[k]
    // by stimulus k, which relies on the record count equalling n.
    if (!finished || reached != n || shown + flashed != n || records.size() != n || unsent > 0 ||
        !inputsSent) {
        std::printf("  incomplete run: %s, %d of %d presented, %d onset swaps seen, %d record "
                    "lines, %d inputs unsent\n",
                    finished ? "finished" : "timed out", reached, n, shown, int(records.size()),
                    unsent);
        return outcome;
    }
    outcome.complete = true;
    outcome.flashed = flashed;
    std::printf("  pictures that never reached the screen (taken away before a frame showed "
                "them): %d\n",
                flashed);

    // Onsets: the data file against the swaps the watcher saw.
    QVector<double> onsetError, frameLag, phaseToSwap, readingSpan;
    for (int k = 0; k < n; ++k) {
        if (p[k].shownSwap < 0)
            continue;
        // This is the logged onset on the precise clock minus the onset swap. For example,
        // GameTime 2500 with origin 10000.3 against a swap at 12500.1 gives +0.2 ms.
        onsetError << double(records[k].gameTime) + origin - p[k].shownSwap;
        frameLag << p[k].shownSwap - p[k].reached;
        phaseToSwap << p[k].shownSwap - p[k].scheduled;
        readingSpan << p[k].logged - p[k].reached;
    }
    const Summary onset = summarise(onsetError);
    outcome.onsetP99Abs = onset.p99Abs;
    std::printf("Onsets (data file against the onset swap the benchmark saw; game clock origin: "
                "%s):\n",
                gameClockOriginSource(shell, 0));
    print("logged onset - onset swap", onset);
    std::printf("    |logged onset - onset swap| p99 %.3f ms; goal <= 1 ms: %s\n", onset.p99Abs,
                verdict(onset.p99Abs <= 1.0));
    print("onset swap - picture made visible (GUI)", summarise(frameLag));
    print("onset swap - clock's phase start", summarise(phaseToSwap));
    print("picture made visible to end of shell call", summarise(readingSpan));

    // Responses: the data file against the moments the inputs were sent. Stimuli next to
    // an early input are left out: their records may hold that input, or (where an input
    // ends the picture) the input meant for the picture before.
    QSet<int> nearEarly;
    // An early input at stimulus k marks k - 1, k and k + 1.
    for (int k = 0; k < n; ++k) {
        if (p[k].earlyJob >= 0)
            nearEarly << k - 1 << k << k + 1;
    }
    QVector<double> responseError, sendError, delivery;
    // lower_bound takes the first handler time at or after the send as that input's delivery,
    // which needs inputsReached() in ascending order. A send after the last handler time adds no
    // delivery figure.
    const QVector<double> handled = probe.inputsReached();
    int recorded = 0, excluded = 0;
    for (int k = 0; k < n; ++k) {
        if (p[k].responseJob < 0)
            continue;
        ++planned;
        const double sentTime = sentAt(p[k].responseJob);
        // This is how far the actual send lay from the planned moment, which is the onset swap
        // plus the planned delay.
        sendError << sentTime - (p[k].shownSwap + p[k].responseDelay);
        const auto handler = std::lower_bound(handled.cbegin(), handled.cend(), sentTime);
        if (handler != handled.cend())
            delivery << *handler - sentTime;
        if (records[k].response.isEmpty())
            continue;
        ++recorded;
        if (nearEarly.contains(k)) {
            ++excluded;
            continue;
        }
        // This compares the logged response time with the time from onset swap to send. For
        // example, swap 5000.0, sent 5378.4 and ResponseTime 378 give -0.4 ms.
        responseError << records[k].responseTime - (sentTime - p[k].shownSwap);
    }
    const Summary response = summarise(responseError);
    outcome.responseP99Abs = response.p99Abs;
    const char *input = plan->keys ? "key" : "touch";
    std::printf("Responses (%d of %d planned %s recorded; %d beside an early input left out):\n",
                recorded, planned, plan->keys ? "keys" : "touches", excluded);
    print("response error: RT - (sent - onset swap)", response);
    std::printf("    |response error| p99 %.3f ms; goal <= 1.5 ms: %s\n", response.p99Abs,
                verdict(response.n > 0 && response.p99Abs <= 1.5));
    print(plan->keys ? "key sent - planned moment" : "touch sent - planned moment",
          summarise(sendError));
    print(plan->keys ? "key sent to key handler" : "touch sent to touch handler",
          summarise(delivery));

    // Shortened presentations and gaps, on the screen and on the GUI side.
    constexpr double tolerance = 1.0;
    QVector<double> screenPres, screenGap, guiPres, guiGap;
    int screenPresCount = 0, screenGapCount = 0, guiPresCount = 0, guiGapCount = 0, touched = 0;
    for (int k = 0; k < n; ++k) {
        if (p[k].shownSwap < 0)
            continue;
        if (!plan->keys) {
            // Only touch games are timed here. A presentation a touch ended is counted in touched
            // instead, because the touch shortens it as intended. For example, with pres 1400 and
            // swaps 1397.5 ms apart, the shortfall is 2.5 ms and is counted.
            if (p[k].hiddenByInput) {
                ++touched;
            } else if (p[k].hiddenSwap >= 0) {
                ++screenPresCount;
                const double shortBy = plan->pres - (p[k].hiddenSwap - p[k].shownSwap);
                if (shortBy > tolerance)
                    screenPres << shortBy;
            }
            if (p[k].ended >= 0) {
                ++guiPresCount;
                const double shortBy = plan->pres - (p[k].ended - p[k].reached);
                if (shortBy > tolerance)
                    guiPres << shortBy;
            }
        }
        // The on-screen gap runs from the swap that hid picture k to the swap that showed picture
        // k + 1, so both swaps must have been seen.
        if (k + 1 < n && p[k].hiddenSwap >= 0 && p[k + 1].shownSwap >= 0) {
            ++screenGapCount;
            const double shortBy = plan->gap - (p[k + 1].shownSwap - p[k].hiddenSwap);
            if (shortBy > tolerance)
                screenGap << shortBy;
        }
        // The GUI gap runs from the moment picture k's presentation ended to the moment picture k
        // + 1 was reached.
        if (k + 1 < n && p[k].ended >= 0) {
            ++guiGapCount;
            const double shortBy = plan->gap - (p[k + 1].reached - p[k].ended);
            if (shortBy > tolerance)
                guiGap << shortBy;
        }
    }
    int loggedShort = 0;
    double loggedMost = 0;
    // The logged onset-to-onset interval is compared with pres + gap, with one extra ms of
    // tolerance because GameTime is in whole ms. For example, onsets at 2400 and 3800 with 1400 +
    // 1 are 1 ms short, which is not counted.
    if (!plan->keys) {
        for (int k = 0; k + 1 < n; ++k) {
            const double shortBy =
                plan->pres + plan->gap - double(records[k + 1].gameTime - records[k].gameTime);
            if (shortBy > tolerance + 1) {
                ++loggedShort;
                loggedMost = std::max(loggedMost, shortBy);
            }
        }
    }
    double stalledMs = 0;
    // Each stall is a start and end pair, and their spans are added for the heading.
    for (const auto &stall : probe.stalls())
        stalledMs += stall.second - stall.first;
    const auto most = [](const QVector<double> &v) {
        return v.isEmpty() ? 0.0 : *std::max_element(v.cbegin(), v.cend());
    };
    std::printf("Shortened (more than %.0f ms shorter than asked; %d stalls injected, %.0f ms in "
                "all; goal 0):\n",
                tolerance, int(probe.stalls().size()), stalledMs);
    if (plan->keys)
        std::printf("  shortened presentations: not timed (each ends at its key)\n");
    else
        std::printf("  shortened presentations on screen: %d of %d, most %.3f ms short (%d ended "
                    "by a touch not counted): %s\n",
                    int(screenPres.size()), screenPresCount, most(screenPres), touched,
                    verdict(screenPres.isEmpty()));
    std::printf("  shortened gaps on screen: %d of %d, most %.3f ms short: %s\n",
                int(screenGap.size()), screenGapCount, most(screenGap),
                verdict(screenGap.isEmpty()));
    if (!plan->keys)
        std::printf("  shortened presentations on the GUI side: %d of %d, most %.3f ms short: %s\n",
                    int(guiPres.size()), guiPresCount, most(guiPres), verdict(guiPres.isEmpty()));
    std::printf("  shortened gaps on the GUI side: %d of %d, most %.3f ms short: %s\n",
                int(guiGap.size()), guiGapCount, most(guiGap), verdict(guiGap.isEmpty()));
    if (!plan->keys)
        std::printf("  shortened onset-to-onset intervals in the data file: %d of %d, most %.0f ms "
                    "short\n",
                    loggedShort, n - 1, loggedMost);
    // These figures go into the final table: shortened presentations and gaps combined, on screen
    // and on the GUI side.
    outcome.shortenedOnScreen = screenPres.size() + screenGap.size();
    outcome.shortenedGui = guiPres.size() + guiGap.size();

    // Drift of the onset swaps against the first one's grid.
    if (!plan->keys) {
        // Each seen onset swap is placed at x = k, y = swap - k × period, then shifted so the
        // first point is 0. For example, swaps 0.0, 1401.2 and 2802.4 with period 1401 give y = 0,
        // 0.2, 0.4: a slope of 0.2, printed as 20 ms per 100.
        const double period = plan->pres + plan->gap;
        QVector<QPointF> offGrid;
        for (int k = 0; k < n; ++k) {
            if (p[k].shownSwap >= 0)
                offGrid << QPointF(k, p[k].shownSwap - k * period);
        }
        const double first = offGrid.isEmpty() ? 0 : offGrid.first().y();
        for (QPointF &point : offGrid)
            point.ry() -= first;
        outcome.drifts = true;
        outcome.driftPer100 = slope(offGrid) * 100;
        std::printf("Drift (least-squares trend of the onset swaps against first onset swap + k x "
                    "%.0f ms):\n",
                    period);
        std::printf("  drift per 100 stimuli: %.3f ms (%.3f ms without the first stimulus); last "
                    "onset swap off the grid by %.3f ms",
                    outcome.driftPer100, slope(offGrid.mid(1)) * 100,
                    offGrid.isEmpty() ? 0.0 : offGrid.last().y());
        if (condition == Condition::Quiet)
            std::printf("; goal (quiet) <= 1 ms per 100: %s\n",
                        verdict(std::fabs(outcome.driftPer100) <= 1.0));
        else
            std::printf(" (the goal is for quiet runs)\n");
    }

    // Inputs sent before their picture reached the screen.
    int injected = 0, before = 0, earlyPlanned = 0;
    // Both planned responses and early inputs count as injected. An input counts as before only if
    // its picture's onset swap was seen and it was sent earlier than that swap.
    for (int k = 0; k < n; ++k) {
        for (int job : {p[k].responseJob, p[k].earlyJob}) {
            if (job < 0)
                continue;
            ++injected;
            before += p[k].shownSwap >= 0 && sentAt(job) < p[k].shownSwap;
        }
        earlyPlanned += p[k].earlyJob >= 0;
    }
    outcome.inputsBefore = before;
    std::printf("Inputs before the picture (sent before their onset swap): %d of %d injected "
                "(%d planned %.0f ms early)\n",
                before, injected, earlyPlanned, earlyLeadMs);
    // An index below 0 prints "-". Otherwise the line gives the record's response and
    // ResponseTime, or says there was no response.
    const auto describe = [&records](int k) {
        if (k < 0)
            return QStringLiteral("-");
        const Record &r = records[k];
        return r.response.isEmpty()
                   ? QStringLiteral("stimulus %1 no response").arg(k)
                   : QStringLiteral("stimulus %1 response \"%2\" ResponseTime %3 ms")
                         .arg(k)
                         .arg(r.response)
                         .arg(r.responseTime);
    };
    // For each early input, the lead before the onset swap is printed together with the records of
    // its picture and the one before it, since the input may be logged on either.
    for (int k = 0; k < n; ++k) {
        if (p[k].earlyJob < 0)
            continue;
        const QString lead = p[k].shownSwap >= 0
                                 ? QStringLiteral("%1 ms before its onset swap")
                                       .arg(p[k].shownSwap - sentAt(p[k].earlyJob), 0, 'f', 3)
                                 : QStringLiteral("(its picture never reached the screen)");
        std::printf("  early %s for stimulus %d: sent %s, %.3f ms after the picture was made "
                    "visible; data file: %s; %s\n",
                    input, k, qPrintable(lead), sentAt(p[k].earlyJob) - p[k].reached,
                    qPrintable(describe(k - 1)), qPrintable(describe(k)));
    }
    return outcome;
}

// Whether $DISPLAY names an X server with XTest; says why not.
bool checkDisplay()
{
    // A separate Xlib connection is opened only to query XTest and is closed again. A missing
    // DISPLAY, a server that does not answer, and one without XTest each get their own message.
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::fprintf(stderr, "stimulus-timing: needs an X server with XTest (e.g. Xvfb), and "
                             "DISPLAY is not set\n");
        return false;
    }
    Display *connection = XOpenDisplay(display.constData());
    if (!connection) {
        std::fprintf(stderr, "stimulus-timing: DISPLAY=%s is not an X server that answers\n",
                     display.constData());
        return false;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    const bool xtest = XTestQueryExtension(connection, &eventBase, &errorBase, &major, &minor);
    XCloseDisplay(connection);
    if (!xtest)
        std::fprintf(stderr, "stimulus-timing: the X server on %s has no XTest extension\n",
                     display.constData());
    return xtest;
}

} // namespace

// Runs every chosen game under every chosen condition in one window and one session, then prints a
// summary table. The exit status is 2 for setup failures outside the session, 1 for a failed
// participant or session or any incomplete run, and 0 otherwise.
int main(int argc, char *argv[])
{
    // Xlib is used from more than one thread (Qt's and the injector's connections).
    XInitThreads();
    // Real X input needs a real X window: the xcb platform, whatever the environment says.
    const QByteArray requestedPlatform = qgetenv("QT_QPA_PLATFORM");
    if (!requestedPlatform.isEmpty() && requestedPlatform != "xcb")
        std::fprintf(stderr,
                     "stimulus-timing: QT_QPA_PLATFORM=%s ignored: the benchmark needs "
                     "xcb\n",
                     requestedPlatform.constData());
    // The platform is forced to xcb after any warning, and DISPLAY is checked before
    // QGuiApplication exists, so a missing X server exits with 2 rather than aborting inside Qt.
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!checkDisplay())
        return 2;

    // Settings, database and the data file go to a throw-away home.
    QTemporaryDir home;
    // The XDG variables are set too, so that on Linux QStandardPaths places config, data and cache
    // under the temporary home.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));

    // Same frame pacing as the application.
    requestImmediateFrameUpdates();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption gameOption(QStringLiteral("game"),
                                        QStringLiteral("cpt, gonogo, stroop or all (the default)."),
                                        QStringLiteral("game"), QStringLiteral("all"));
    const QCommandLineOption conditionOption(
        QStringLiteral("condition"),
        QStringLiteral("quiet, burners, stall, a comma-separated list of them, or all (the "
                       "default)."),
        QStringLiteral("condition"), QStringLiteral("all"));
    const QCommandLineOption presOption(
        QStringLiteral("pres"),
        QStringLiteral("Presentation, ms (default 1400; Boys and Girls: until the key)."),
        QStringLiteral("ms"));
    const QCommandLineOption gapOption(QStringLiteral("gap"),
                                       QStringLiteral("Gap, ms (default 1; Boys and Girls: 500)."),
                                       QStringLiteral("ms"));
    const QCommandLineOption countOption(
        QStringLiteral("count"),
        QStringLiteral("Stimuli (default and most: 200, 100 and 40 for the three games)."),
        QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption delayOption(QStringLiteral("start-delay"),
                                         QStringLiteral("Start delay, ms."), QStringLiteral("ms"),
                                         QStringLiteral("1000"));
    const QCommandLineOption stallOption(
        QStringLiteral("stall"),
        QStringLiteral("In the stall condition, block the GUI thread this long (ms)."),
        QStringLiteral("ms"), QStringLiteral("150"));
    const QCommandLineOption stallEveryOption(
        QStringLiteral("stall-every"),
        QStringLiteral("In the stall condition, stall at every n-th presentation's end or the "
                       "gap after it, in turn."),
        QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption burnersOption(
        QStringLiteral("burners"),
        QStringLiteral("In the burners condition, this many spinning processes."),
        QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption earlyOption(
        QStringLiteral("early"),
        QStringLiteral("Inputs planned 5 ms before their picture's onset swap, per run."),
        QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption syncDelayOption(
        QStringLiteral("sync-delay"),
        QStringLiteral("Make every sync of a data file line take this much longer (ms), as a "
                       "slow disk would."),
        QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOptions({gameOption, conditionOption, presOption, gapOption, countOption, delayOption,
                       stallOption, stallEveryOption, burnersOption, earlyOption, syncDelayOption});
    parser.process(app);
    Options options;
    // pres and gap stay -1 unless given, so each game keeps its own default.
    if (parser.isSet(presOption))
        options.pres = parser.value(presOption).toInt();
    if (parser.isSet(gapOption))
        options.gap = parser.value(gapOption).toInt();
    // count is not capped here; makePlan caps it per game at 200, 100 or 40.
    options.count = parser.value(countOption).toInt();
    options.startDelay = parser.value(delayOption).toInt();
    options.stall = parser.value(stallOption).toInt();
    options.stallEvery = parser.value(stallEveryOption).toInt();
    options.burners = parser.value(burnersOption).toInt();
    // early and sync-delay are floored at 0, so a negative value turns the feature off.
    options.early = std::max(0, parser.value(earlyOption).toInt());
    options.syncDelay = std::max(0, parser.value(syncDelayOption).toInt());
    // The hook sleeps before every data file sync and ignores its qint64 argument. It is installed
    // only when a delay was asked for.
    if (options.syncDelay > 0) {
        const int delay = options.syncDelay;
        DataFileSync::setBeforeSync([delay](qint64) { QThread::msleep(unsigned(delay)); });
    }
    QStringList games{QStringLiteral("cpt"), QStringLiteral("gonogo"), QStringLiteral("stroop")};
    const QString game = parser.value(gameOption);
    // Any value other than "all" must name one of the three games exactly, and an unknown one
    // exits with 2.
    if (game != QLatin1String("all")) {
        if (!games.contains(game)) {
            std::fprintf(stderr, "unknown game %s\n", qPrintable(game));
            return 2;
        }
        games = QStringList{game};
    }
    QVector<Condition> conditions{Condition::Quiet, Condition::Burners, Condition::Stall};
    const QString conditionValue = parser.value(conditionOption);
    // Names are taken in the order given, and a name repeated runs that condition again. Any
    // unknown name exits with 2 before anything runs.
    if (conditionValue != QLatin1String("all")) {
        conditions.clear();
        for (const QString &name : conditionValue.split(QLatin1Char(','))) {
            if (name == QLatin1String("quiet"))
                conditions << Condition::Quiet;
            else if (name == QLatin1String("burners"))
                conditions << Condition::Burners;
            else if (name == QLatin1String("stall"))
                conditions << Condition::Stall;
            else {
                std::fprintf(stderr, "unknown condition %s\n", qPrintable(name));
                return 2;
            }
        }
    }

    // The injector starts before the window exists and serves every run, and it is stopped only
    // after the last one.
    XInjector injector;
    QString injectorError;
    if (!injector.start(&injectorError)) {
        std::fprintf(stderr, "stimulus-timing: %s\n", qPrintable(injectorError));
        return 2;
    }

    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    registerStartupQmlTypes();
    QQuickView view;
    setRootContext(view.engine()->rootContext());
    ShellInterface shell(screenControllerTypes());
    // QML warnings from the harnesses go to the shell's handler, as they would in the application.
    QObject::connect(view.engine(), &QQmlEngine::warnings, &shell, &ShellInterface::onQmlWarnings);
    // The session needs a participant record, and this database starts empty.
    UserDatabase *users = shell.userModel();
    if (!users->addUser()) {
        std::fprintf(stderr, "no participant: %s\n", qPrintable(users->failure()));
        return 1;
    }
    // One session holds every run's data file, so each run's logger writes under it.
    shell.startSession(users->lastAddedKey());
    if (!shell.session()) {
        std::fprintf(stderr, "no session: %s\n", qPrintable(users->failure()));
        return 1;
    }

    // How to run it again, with every setting spelt out.
    QStringList conditionNames;
    for (Condition condition : conditions)
        conditionNames << conditionName(condition);
    std::printf("stimulus-timing: %s\n", qPrintable(QCoreApplication::arguments().join(' ')));
    // --pres and --gap appear only when they were given, so the rerun picks the same per-game
    // defaults.
    std::printf("  reproduce: DISPLAY=%s %s --game %s --condition %s --count %d%s%s "
                "--start-delay %d --stall %d --stall-every %d --burners %d --early %d "
                "--sync-delay %d\n",
                qgetenv("DISPLAY").constData(), qPrintable(QCoreApplication::arguments().first()),
                qPrintable(game), qPrintable(conditionNames.join(',')), options.count,
                options.pres >= 0 ? qPrintable(QStringLiteral(" --pres %1").arg(options.pres)) : "",
                options.gap >= 0 ? qPrintable(QStringLiteral(" --gap %1").arg(options.gap)) : "",
                options.startDelay, options.stall, options.stallEvery, options.burners,
                options.early, options.syncDelay);
    std::printf("  Qt %s, platform %s; inputs through XTest on the injector thread's own X "
                "connection (%s); times on one monotonic clock\n",
                qVersion(), qPrintable(QGuiApplication::platformName()),
                injector.realTime() ? "real-time priority" : "normal priority");
    std::fflush(stdout);

    // Games are run in the order given, each under every condition. Output is flushed after each
    // run so a later hang still leaves earlier results printed.
    QVector<Outcome> outcomes;
    for (const QString &name : games) {
        for (Condition condition : conditions) {
            outcomes << runGame(name, condition, view, shell, injector, options);
            std::fflush(stdout);
        }
    }
    injector.stop();

    std::printf("\nSummary (goals: |logged onset - swap| p99 <= 1 ms; |response error| p99 <= "
                "1.5 ms; 0 shortened; quiet drift <= 1 ms per 100 stimuli):\n");
    std::printf("  %-15s %-8s %12s %12s %10s %10s %12s %8s %8s\n", "game", "condition",
                "onset p99|.|", "resp p99|.|", "short scr", "short GUI", "drift/100", "early",
                "unseen");
    bool complete = true;
    // Incomplete runs get one line and make the exit status 1. Goals not met are shown but never
    // change the status.
    for (const Outcome &o : outcomes) {
        if (!o.complete) {
            complete = false;
            std::printf("  %-15s %-8s incomplete run\n", qPrintable(o.title),
                        qPrintable(o.condition));
            continue;
        }
        // The drift column shows "-" for games without a drift figure, which are the key games.
        std::printf("  %-15s %-8s %9.3f ms %9.3f ms %10d %10d %s %8d %8d\n", qPrintable(o.title),
                    qPrintable(o.condition), o.onsetP99Abs, o.responseP99Abs, o.shortenedOnScreen,
                    o.shortenedGui,
                    o.drifts ? qPrintable(QStringLiteral("%1 ms").arg(o.driftPer100, 9, 'f', 3))
                             : "           -",
                    o.inputsBefore, o.flashed);
    }
    return complete ? 0 : 1;
}
