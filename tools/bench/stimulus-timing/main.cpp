// Runs a whole Farm Animals sequence through the real presenter, shell and logger,
// injects touches at known delays after chosen onsets, and prints how far onsets,
// presentation ends, frames and logged response times lie from where they should.
//
//   stimulus-timing [--pres MS] [--gap MS] [--count N] [--start-delay MS]
//
// Offscreen: QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software stimulus-timing
// X11 (e.g. under Xvfb): DISPLAY=:n stimulus-timing

#include "app/qmltypes.h"
#include "app/screencontrollers.h"
#include "games/stimulus/cptcontroller.h"
#include "games/stimulus/cptgamelogger.h"
#include "games/stimulus/precisetimer.h"
#include "shell/frameupdates.h"
#include "shell/rootcontext.h"
#include "shell/shellinterface.h"
#include "timingprobe.h"

#include <QCommandLineParser>
#include <QDir>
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

QVector<Record> readRecords(const QString &path)
{
    QVector<Record> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return records;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const int marker = lines.indexOf(QStringLiteral("***DATA***"));
    for (int i = marker + 2; marker >= 0 && i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(QLatin1Char(','));
        if (f.size() != 7)
            continue;
        records.append({f.at(0).toLongLong(), f.at(1).toInt(), f.at(4), f.at(6).toInt()});
    }
    return records;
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
    const QCommandLineOption presOption(QStringLiteral("pres"), QStringLiteral("Presentation, ms."),
                                        QStringLiteral("ms"), QStringLiteral("1400"));
    const QCommandLineOption gapOption(QStringLiteral("gap"), QStringLiteral("Gap, ms."),
                                       QStringLiteral("ms"), QStringLiteral("1"));
    const QCommandLineOption countOption(QStringLiteral("count"),
                                         QStringLiteral("Stimuli (at most 200)."),
                                         QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption delayOption(QStringLiteral("start-delay"),
                                         QStringLiteral("Start delay, ms."), QStringLiteral("ms"),
                                         QStringLiteral("1000"));
    parser.addOptions({presOption, gapOption, countOption, delayOption});
    parser.process(app);
    const int pres = parser.value(presOption).toInt();
    const int gap = parser.value(gapOption).toInt();
    const int count = std::clamp(parser.value(countOption).toInt(), 1, 200);
    const int startDelay = parser.value(delayOption).toInt();

    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    registerStartupQmlTypes();
    QQuickView view;
    setRootContext(view.engine()->rootContext());
    ShellInterface shell(screenControllerTypes());
    TimingProbe probe;
    view.rootContext()->setContextProperty(QStringLiteral("probe"), &probe);
    QObject::connect(view.engine(), &QQmlEngine::warnings, &shell, &ShellInterface::onQmlWarnings);

    shell.startSession(1);
    shell.initScreen(QStringLiteral("games/cpt.qml"));
    auto *controller =
        qobject_cast<CPTController *>(shell.controller(QStringLiteral("games/cpt.qml")));
    if (!controller) {
        std::fprintf(stderr, "no Farm Animals controller\n");
        return 1;
    }
    const QList<int> sequence = controller->getGameSequence().mid(0, count);

    view.setSource(QUrl(QStringLiteral("qrc:/bench/harness.qml")));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "the harness did not load\n");
        return 1;
    }
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "the window was not exposed\n");
        return 1;
    }

    auto *presenter = view.rootObject()->property("presenter").value<QObject *>();
    auto *timer = presenter->property("stimTimer").value<QObject *>();
    QMetaObject::invokeMethod(timer, "setPresInterval", Q_ARG(QVariant, pres), Q_ARG(QVariant, 0));
    QMetaObject::invokeMethod(timer, "setISInterval", Q_ARG(QVariant, gap), Q_ARG(QVariant, 0));
    QVariantList sequenceValues;
    for (int value : sequence)
        sequenceValues << value;
    presenter->setProperty("sequence", sequenceValues);
    presenter->setProperty("startDelay", startDelay);

    // Every sheep and every fifth other animal is touched, at delays spread over the
    // presentation. Real touches fall anywhere within a millisecond of the game clock,
    // so the delays carry fractions of a millisecond too.
    const double fractions[] = {0.12, 0.27, 0.41, 0.55, 0.68, 0.33, 0.8};
    int touches = 0;
    for (int item = 0; item < sequence.size(); ++item) {
        if (sequence.at(item) == 0 || item % 5 == 0) {
            const double fraction = fractions[touches % 7];
            const double offset = std::fmod(touches * 0.382, 1.0);
            probe.planTouch(item, std::max(1.0, std::round(fraction * pres) + offset));
            ++touches;
        }
    }
    const QPointF centre(view.width() / 2.0, view.height() / 2.0);
    probe.watch(&view, timer, centre);

    QObject::connect(&probe, &TimingProbe::finished, &app, [&app] {
        // Let the last frames go out before stopping.
        QTimer::singleShot(200, &app, &QCoreApplication::quit);
    });

    shell.startGame();
    const QString dataFile = controller->gameLogger()->filePath();
    presenter->setProperty("active", true);
    app.exec();

    // --- evaluation ---
    const QVector<TimingProbe::Presentation> &p = probe.presentations();
    const QVector<double> syncs = probe.syncs();
    const QVector<double> swaps = probe.swaps();
    const QVector<Record> records = readRecords(dataFile);

    std::printf("stimulus-timing: platform %s, scene graph %s, %d stimuli, presentation %d ms, "
                "gap %d ms\n",
                qPrintable(QGuiApplication::platformName()),
                qPrintable(graphicsApiName(view.rendererInterface()->graphicsApi())), int(p.size()),
                pres, gap);
    if (p.size() != sequence.size() || records.size() != sequence.size()) {
        std::printf("  incomplete run: %d presentations, %d record lines\n", int(p.size()),
                    int(records.size()));
        return 1;
    }

    const double period = pres + gap;
    const double origin = p.first().scheduled;
    QVector<double> onsetError, scheduleSlip, durationError, frameLag, readingSpan;
    for (int k = 0; k < p.size(); ++k) {
        const double grid = origin + k * period;
        onsetError << p[k].reached - grid;
        scheduleSlip << p[k].scheduled - grid;
        readingSpan << p[k].logged - p[k].reached;
        if (p[k].ended >= 0)
            durationError << (p[k].ended - p[k].reached) - pres;
        const auto sync = std::upper_bound(syncs.cbegin(), syncs.cend(), p[k].reached);
        if (sync != syncs.cend()) {
            const auto swap = std::lower_bound(swaps.cbegin(), swaps.cend(), *sync);
            if (swap != swaps.cend())
                frameLag << *swap - p[k].reached;
        }
    }

    QVector<double> loggedDrift, rtError, rtErrorPlanned, injectError, deliveryLag;
    for (int k = 0; k < records.size(); ++k) {
        loggedDrift << double(records[k].gameTime - records[0].gameTime) - k * period;
        if (p[k].touchDelay < 0)
            continue;
        injectError << (p[k].touchSent - p[k].reached) - p[k].touchDelay;
        if (p[k].touchReached >= 0)
            deliveryLag << p[k].touchReached - p[k].touchSent;
        if (records[k].response == QLatin1String("true")) {
            rtError << records[k].responseTime - (p[k].touchSent - p[k].reached);
            rtErrorPlanned << double(records[k].responseTime - p[k].touchDelay);
        }
    }
    int planned = 0;
    for (const auto &presentation : p)
        planned += presentation.touchDelay >= 0;

    std::printf("Onsets against the schedule (first onset + k x (presentation + gap)):\n");
    print("onset error", summarise(onsetError));
    std::printf("  drift, last onset error minus first: %.3f ms; least-squares trend over the "
                "run: %.3f ms\n",
                onsetError.last() - onsetError.first(), trend(onsetError));
    print("clock's own schedule minus the grid", summarise(scheduleSlip));
    print("logged GameTime minus the grid (1 ms steps)", summarise(loggedDrift));
    std::printf("  drift in the data file, last minus first: %.0f ms\n",
                loggedDrift.last() - loggedDrift.first());
    std::printf("Presentation:\n");
    print("duration error (end - onset - presentation)", summarise(durationError));
    std::printf("Frames:\n");
    print("onset to frame swap (GameTime reading lag)", summarise(frameLag));
    print("onset to end of GameTime call", summarise(readingSpan));
    std::printf("Responses (%d of %d planned touches recorded):\n", int(rtError.size()), planned);
    print("logged ResponseTime minus injected delay", summarise(rtError));
    print("  the same against the planned delay", summarise(rtErrorPlanned));
    print("touch sent minus planned moment", summarise(injectError));
    print("touch sent to touch handler", summarise(deliveryLag));
    return rtError.size() == planned ? 0 : 1;
}
