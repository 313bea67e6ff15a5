// Runs the stimulus games' sequences through the real presenters, shell and loggers,
// injects responses at known delays after chosen onsets (touches for Farm Animals and
// Go or No Go, where the picture stands; the researcher's B and G keys for Boys and
// Girls), and prints how far onsets, presentation ends, frames and logged response
// times lie from where they should.
//
//   stimulus-timing [--game cpt|gonogo|stroop|all] [--pres MS] [--gap MS] [--count N]
//                   [--start-delay MS] [--stall MS --stall-every N]
//
// With --stall the GUI thread is blocked for MS around the end of every N-th
// presentation or the gap after it, in turn; the "Shortened" figures then show whether
// any presentation or gap was cut short by it.
//
// Offscreen: QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software stimulus-timing
// X11 (e.g. under Xvfb): DISPLAY=:n stimulus-timing

#include "app/qmltypes.h"
#include "app/screencontrollers.h"
#include "games/stimulus/cptcontroller.h"
#include "games/stimulus/gonogocontroller.h"
#include "games/stimulus/precisetimer.h"
#include "games/stimulus/stroopcontroller.h"
#include "logging/gamelogger.h"
#include "participants/userdatabase.h"
#include "shell/frameupdates.h"
#include "shell/rootcontext.h"
#include "shell/shellinterface.h"
#include "timingprobe.h"

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

struct Summary
{
    int n = 0;
    double mean = 0;
    double sd = 0;
    double min = 0;
    double max = 0;
    double p99 = 0;
    double maxAbs = 0;
};

Summary summarise(QVector<double> values)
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
    for (double v : values) {
        squares += (v - s.mean) * (v - s.mean);
        s.maxAbs = std::max(s.maxAbs, std::fabs(v));
    }
    s.sd = std::sqrt(squares / values.size());
    std::sort(values.begin(), values.end());
    s.min = values.first();
    s.max = values.last();
    s.p99 = values.at(
        std::min<int>(values.size() - 1, static_cast<int>(std::ceil(0.99 * values.size())) - 1));
    return s;
}

void print(const char *label, const Summary &s)
{
    std::printf("  %-44s n=%-4d mean %8.3f  sd %7.3f  min %8.3f  p99 %8.3f  max %8.3f ms\n", label,
                s.n, s.mean, s.sd, s.min, s.p99, s.max);
}

QString graphicsApiName(QSGRendererInterface::GraphicsApi api)
{
    switch (api) {
    case QSGRendererInterface::Software:
        return QStringLiteral("software");
    case QSGRendererInterface::OpenGL:
        return QStringLiteral("OpenGL");
    default:
        return QStringLiteral("other (%1)").arg(int(api));
    }
}

// Change over the whole run of a least-squares line through the values.
double trend(const QVector<double> &values)
{
    const int n = values.size();
    if (n < 2)
        return 0;
    double meanK = (n - 1) / 2.0;
    double meanV = 0;
    for (double v : values)
        meanV += v / n;
    double num = 0;
    double den = 0;
    for (int k = 0; k < n; ++k) {
        num += (k - meanK) * (values.at(k) - meanV);
        den += (k - meanK) * (k - meanK);
    }
    return num / den * (n - 1);
}

struct Record
{
    qint64 gameTime = 0;
    int item = 0;
    QString response;
    int responseTime = 0;
};

// The record lines of a data file whose lines have `fields` fields; the response and
// its time are always the third-last and the last.
QVector<Record> readRecords(const QString &path, int fields)
{
    QVector<Record> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return records;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const int marker = lines.indexOf(QStringLiteral("***DATA***"));
    for (int i = marker + 2; marker >= 0 && i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(QLatin1Char(','));
        if (f.size() != fields)
            continue;
        records.append(
            {f.at(0).toLongLong(), f.at(1).toInt(), f.at(fields - 3), f.at(fields - 1).toInt()});
    }
    return records;
}

struct Options
{
    int pres = -1;
    int gap = -1;
    int count = -1;
    int startDelay = 1000;
    int stall = 0;
    int stallEvery = 0;
};

// What one game's run needs: its screen (for the controller), harness, sequence,
// corners and planned responses.
struct Plan
{
    QString title;
    QString harness;
    QString section;
    int fields = 7;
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
    static const double fractions[] = {0.12, 0.27, 0.41, 0.55, 0.68, 0.33, 0.8};
    const double offset = std::fmod(response * 0.382, 1.0);
    return std::max(1.0, std::round(fractions[response % 7] * span) + offset);
}

std::unique_ptr<Plan> makePlan(const QString &game, ShellInterface &shell, const Options &options,
                               TimingProbe &probe)
{
    auto plan = std::make_unique<Plan>();
    const QString screen = QStringLiteral("games/%1.qml").arg(game);
    shell.initScreen(screen);
    ScreenController *controller = shell.controller(screen);
    if (game == QLatin1String("cpt")) {
        auto *cpt = qobject_cast<CPTController *>(controller);
        if (!cpt)
            return nullptr;
        plan->title = QStringLiteral("Farm Animals");
        plan->harness = QStringLiteral("qrc:/bench/harness.qml");
        plan->pres = options.pres >= 0 ? options.pres : 1400;
        plan->gap = options.gap >= 0 ? options.gap : 1;
        plan->sequence = cpt->getGameSequence().mid(0, std::clamp(options.count, 1, 200));
        // Every sheep and every fifth other animal is touched, spread over the picture's time.
        int responses = 0;
        for (int item = 0; item < plan->sequence.size(); ++item) {
            if (plan->sequence.at(item) == 0 || item % 5 == 0)
                probe.planTouch(item, plannedDelay(responses++, plan->pres));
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
        for (int block = 0; block < GoNoGoController::blockCount; ++block) {
            const QList<int> sequence = gonogo->getSequence(block);
            const QList<int> positions = gonogo->getPositions();
            const int target = gonogo->getTargetName(block) == QLatin1String("dog") ? 0 : 1;
            for (int i = 0; i < sequence.size() && plan->sequence.size() < count; ++i) {
                const int item = plan->sequence.size();
                plan->sequence << sequence.at(i);
                plan->positions << positions.at(i);
                if (sequence.at(i) == target || i % 4 == 0)
                    probe.planTouch(item, plannedDelay(responses++, plan->pres));
            }
        }
    } else {
        auto *stroop = qobject_cast<StroopController *>(controller);
        if (!stroop)
            return nullptr;
        plan->title = QStringLiteral("Boys and Girls");
        plan->harness = QStringLiteral("qrc:/bench/harness-stroop.qml");
        plan->section = QStringLiteral("normal");
        plan->fields = 6;
        plan->keys = true;
        // The picture stays until a key ends it.
        plan->pres = options.pres >= 0 ? options.pres : 1000000000;
        plan->gap = options.gap >= 0 ? options.gap : 500;
        // The sequence of both sections; every picture answered by a key 300 to 1500 ms
        // after it appeared, B and G in turn.
        const int count = std::clamp(options.count, 1, 40);
        const QList<int> sequence = stroop->getGameSequence() + stroop->getGameSequence();
        plan->sequence = sequence.mid(0, count);
        for (int item = 0; item < plan->sequence.size(); ++item)
            probe.planKey(item, 300 + plannedDelay(item, 1200), item % 2 ? Qt::Key_G : Qt::Key_B);
    }
    return plan;
}

// How many presentations (when timed) and gaps were more than 1 ms shorter than asked,
// by how much, and how far the run slipped against its first onset's schedule.
void printShortened(const Plan &plan, const QVector<TimingProbe::Presentation> &p,
                    const QVector<Record> &records, const QVector<QPair<double, double>> &stalls)
{
    constexpr double tolerance = 1.0;
    QVector<double> presentationShort, gapShort;
    int presentations = 0;
    int gaps = 0;
    for (int k = 0; k < p.size(); ++k) {
        if (!plan.keys && p[k].ended >= 0) {
            ++presentations;
            const double shortBy = plan.pres - (p[k].ended - p[k].reached);
            if (shortBy > tolerance)
                presentationShort << shortBy;
        }
        if (k + 1 < p.size() && p[k].ended >= 0) {
            ++gaps;
            const double shortBy = plan.gap - (p[k + 1].reached - p[k].ended);
            if (shortBy > tolerance)
                gapShort << shortBy;
        }
    }
    // The data file's own view, in whole milliseconds: onset to onset at least
    // presentation + gap (a GameTime reading may lose up to 1 ms).
    int loggedShort = 0;
    double loggedMost = 0;
    if (!plan.keys) {
        for (int k = 0; k + 1 < records.size(); ++k) {
            const double shortBy =
                plan.pres + plan.gap - double(records[k + 1].gameTime - records[k].gameTime);
            if (shortBy > tolerance + 1) {
                ++loggedShort;
                loggedMost = std::max(loggedMost, shortBy);
            }
        }
    }
    double stalled = 0;
    for (const auto &stall : stalls)
        stalled += stall.second - stall.first;
    const auto most = [](const QVector<double> &v) {
        return v.isEmpty() ? 0.0 : *std::max_element(v.cbegin(), v.cend());
    };
    std::printf("Shortened (more than %.0f ms shorter than asked; %d stalls injected, %.0f ms in "
                "all):\n",
                tolerance, int(stalls.size()), stalled);
    if (plan.keys)
        std::printf("  shortened presentations: not timed (each ends at its key)\n");
    else
        std::printf("  shortened presentations: %d of %d, most %.3f ms short\n",
                    int(presentationShort.size()), presentations, most(presentationShort));
    std::printf("  shortened gaps: %d of %d, most %.3f ms short\n", int(gapShort.size()), gaps,
                most(gapShort));
    if (!plan.keys)
        std::printf("  shortened onset-to-onset intervals in the data file: %d of %d, most %.0f ms "
                    "short\n",
                    loggedShort, int(records.size()) - 1, loggedMost);
    if (p.isEmpty())
        return;
    if (!plan.keys) {
        const double period = plan.pres + plan.gap;
        const double slip = p.last().reached - p.first().reached - (p.size() - 1) * period;
        std::printf("  slip of the run, last onset against the first onset's schedule: %.3f ms\n",
                    slip);
        return;
    }
    double slip = 0;
    int measured = 0;
    for (int k = 0; k + 1 < p.size(); ++k) {
        if (p[k].ended >= 0) {
            slip += p[k + 1].reached - p[k].ended - plan.gap;
            ++measured;
        }
    }
    std::printf("  slip of the run, the gaps' total beyond %d x %d ms: %.3f ms\n", measured,
                plan.gap, slip);
}

// Runs one game's plan and prints its figures; false when the run was incomplete.
bool runGame(const QString &game, QQuickView &view, ShellInterface &shell, const Options &options)
{
    TimingProbe probe;
    view.rootContext()->setContextProperty(QStringLiteral("probe"), &probe);
    const std::unique_ptr<Plan> plan = makePlan(game, shell, options, probe);
    if (!plan) {
        std::fprintf(stderr, "no controller for %s\n", qPrintable(game));
        return false;
    }

    view.setSource(QUrl(plan->harness));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "the harness %s did not load\n", qPrintable(plan->harness));
        return false;
    }
    view.show();
    view.requestActivate();
    if (!QTest::qWaitForWindowActive(&view)) {
        std::fprintf(stderr, "the window was not activated\n");
        return false;
    }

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
    probe.watch(&view, timer, QPointF(view.width() / 2.0, view.height() / 2.0));
    if (options.stall > 0 && options.stallEvery > 0)
        probe.planStalls(options.stall, options.stallEvery);

    QEventLoop loop;
    QObject::connect(&probe, &TimingProbe::finished, &loop, [&loop] {
        // Let the last frames go out before stopping.
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
    });

    shell.startGame();
    const QString dataFile =
        shell.controller(QStringLiteral("games/%1.qml").arg(game))->logger()->filePath();
    if (!plan->section.isEmpty())
        shell.logStartSection(plan->section);
    presenter->setProperty("active", true);
    loop.exec();
    view.setSource(QUrl());

    // --- evaluation ---
    const QVector<TimingProbe::Presentation> &p = probe.presentations();
    const QVector<double> syncs = probe.syncs();
    const QVector<double> swaps = probe.swaps();
    const QVector<Record> records = readRecords(dataFile, plan->fields);

    std::printf("\n%s: platform %s, scene graph %s, %d stimuli, ", qPrintable(plan->title),
                qPrintable(QGuiApplication::platformName()),
                qPrintable(graphicsApiName(view.rendererInterface()->graphicsApi())),
                int(p.size()));
    if (plan->keys)
        std::printf("each picture until a key, gap %d ms\n", plan->gap);
    else
        std::printf("presentation %d ms, gap %d ms\n", plan->pres, plan->gap);
    if (p.size() != plan->sequence.size() || records.size() != plan->sequence.size()) {
        std::printf("  incomplete run: %d presentations, %d record lines\n", int(p.size()),
                    int(records.size()));
        return false;
    }

    QVector<double> frameLag, readingSpan;
    for (int k = 0; k < p.size(); ++k) {
        readingSpan << p[k].logged - p[k].reached;
        const auto sync = std::upper_bound(syncs.cbegin(), syncs.cend(), p[k].reached);
        if (sync != syncs.cend()) {
            const auto swap = std::lower_bound(swaps.cbegin(), swaps.cend(), *sync);
            if (swap != swaps.cend())
                frameLag << *swap - p[k].reached;
        }
    }

    if (plan->keys) {
        // Each picture ends at its key; the next one is due the gap after that.
        QVector<double> onsetError, keyToEnd, keyToOnset, loggedGap;
        for (int k = 0; k < p.size(); ++k) {
            onsetError << p[k].reached - p[k].scheduled;
            if (p[k].touchSent >= 0 && p[k].ended >= 0)
                keyToEnd << p[k].ended - p[k].touchSent;
            if (k + 1 < p.size() && p[k].touchSent >= 0) {
                keyToOnset << p[k + 1].reached - p[k].touchSent - plan->gap;
                loggedGap << double(records[k + 1].gameTime - records[k].gameTime -
                                    records[k].responseTime - plan->gap);
            }
        }
        std::printf("Onsets:\n");
        print("onset error against the clock's due time", summarise(onsetError));
        print("key sent to the next onset, minus the gap", summarise(keyToOnset));
        print("logged gap (next GameTime - key) - gap", summarise(loggedGap));
        std::printf("Presentation:\n");
        print("key sent to the end of the picture", summarise(keyToEnd));
    } else {
        const double period = plan->pres + plan->gap;
        const double origin = p.first().scheduled;
        QVector<double> onsetError, scheduleSlip, durationError, loggedDrift;
        for (int k = 0; k < p.size(); ++k) {
            const double grid = origin + k * period;
            onsetError << p[k].reached - grid;
            scheduleSlip << p[k].scheduled - grid;
            if (p[k].ended >= 0)
                durationError << (p[k].ended - p[k].reached) - plan->pres;
            loggedDrift << double(records[k].gameTime - records[0].gameTime) - k * period;
        }
        std::printf("Onsets against the schedule (first onset + k x (presentation + gap)):\n");
        print("onset error", summarise(onsetError));
        std::printf("  drift, last onset error minus first: %.3f ms; least-squares trend over "
                    "the run: %.3f ms\n",
                    onsetError.last() - onsetError.first(), trend(onsetError));
        print("clock's own schedule minus the grid", summarise(scheduleSlip));
        print("logged GameTime minus the grid (1 ms steps)", summarise(loggedDrift));
        std::printf("  drift in the data file, last minus first: %.0f ms\n",
                    loggedDrift.last() - loggedDrift.first());
        std::printf("Presentation:\n");
        print("duration error (end - onset - presentation)", summarise(durationError));
    }

    printShortened(*plan, p, records, probe.stalls());

    std::printf("Frames:\n");
    print("onset to frame swap (GameTime reading lag)", summarise(frameLag));
    print("onset to end of GameTime call", summarise(readingSpan));

    QVector<double> rtError, rtErrorPlanned, injectError, deliveryLag;
    int planned = 0;
    for (int k = 0; k < records.size(); ++k) {
        if (p[k].touchDelay < 0)
            continue;
        ++planned;
        injectError << (p[k].touchSent - p[k].reached) - p[k].touchDelay;
        if (p[k].touchReached >= 0)
            deliveryLag << p[k].touchReached - p[k].touchSent;
        if (!records[k].response.isEmpty()) {
            rtError << records[k].responseTime - (p[k].touchSent - p[k].reached);
            rtErrorPlanned << double(records[k].responseTime - p[k].touchDelay);
        }
    }
    std::printf("Responses (%d of %d planned %s recorded):\n", int(rtError.size()), planned,
                plan->keys ? "key presses" : "touches");
    print("logged ResponseTime minus injected delay", summarise(rtError));
    print("  the same against the planned delay", summarise(rtErrorPlanned));
    print(plan->keys ? "key sent minus planned moment" : "touch sent minus planned moment",
          summarise(injectError));
    print(plan->keys ? "key sent to key handler" : "touch sent to touch handler",
          summarise(deliveryLag));
    return rtError.size() == planned;
}

} // namespace

int main(int argc, char *argv[])
{
    // Settings, database and the data file go to a throw-away home.
    QTemporaryDir home;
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
        QStringLiteral("Block the GUI thread this long (ms) now and then (see --stall-every)."),
        QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption stallEveryOption(
        QStringLiteral("stall-every"),
        QStringLiteral("Stall at every n-th presentation's end or the gap after it (default 20)."),
        QStringLiteral("n"), QStringLiteral("20"));
    parser.addOptions({gameOption, presOption, gapOption, countOption, delayOption, stallOption,
                       stallEveryOption});
    parser.process(app);
    Options options;
    if (parser.isSet(presOption))
        options.pres = parser.value(presOption).toInt();
    if (parser.isSet(gapOption))
        options.gap = parser.value(gapOption).toInt();
    options.count = parser.value(countOption).toInt();
    options.startDelay = parser.value(delayOption).toInt();
    options.stall = parser.value(stallOption).toInt();
    options.stallEvery = parser.value(stallEveryOption).toInt();
    QStringList games{QStringLiteral("cpt"), QStringLiteral("gonogo"), QStringLiteral("stroop")};
    const QString game = parser.value(gameOption);
    if (game != QLatin1String("all")) {
        if (!games.contains(game)) {
            std::fprintf(stderr, "unknown game %s\n", qPrintable(game));
            return 2;
        }
        games = QStringList{game};
    }

    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    registerStartupQmlTypes();
    QQuickView view;
    setRootContext(view.engine()->rootContext());
    ShellInterface shell(screenControllerTypes());
    QObject::connect(view.engine(), &QQmlEngine::warnings, &shell, &ShellInterface::onQmlWarnings);
    // The session needs a participant record, and this database starts empty.
    UserDatabase *users = shell.userModel();
    if (!users->addUser()) {
        std::fprintf(stderr, "no participant: %s\n", qPrintable(users->failure()));
        return 1;
    }
    shell.startSession(users->lastAddedKey());
    if (!shell.session()) {
        std::fprintf(stderr, "no session: %s\n", qPrintable(users->failure()));
        return 1;
    }

    std::printf("stimulus-timing\n");
    bool complete = true;
    for (const QString &name : games)
        complete = runGame(name, view, shell, options) && complete;
    return complete ? 0 : 1;
}
