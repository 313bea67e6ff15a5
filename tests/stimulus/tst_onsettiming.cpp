#include "app/screencontrollers.h"
#include "datafile.h"
#include "participants/userdatabase.h"
#include "shell/eventtimemapper.h"
#include "shell/frameclock.h"
#include "shell/inputclock.h"
#include "shell/monotonicclock.h"
#include "shell/presentationclock.h"
#include "shell/session/session.h"
#include "shell/session/sessionsettings.h"
#include "shell/shellinterface.h"
#include "testenvironment.h"

#include <QDir>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtTest>

namespace {
// The clock frames and inputs are read on, set by each step of a test.
double fakeNow = 0;
double fakeClock()
{
    return fakeNow;
}
} // namespace

// Onsets and responses as the child lived them, through the shell as the game screens
// use it: the swap of the frame that showed a picture is its onset, and an input counts
// from its event's own time, however late the GUI thread got to it. Frames and inputs
// come through the clocks' seams, so every time is exact.
class TestOnsetTiming : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<ShellInterface> m_shell;

    // An input whose event carries `eventTime`, handled at `handledAt`: the mapper has
    // learned that the two clocks read alike (an earlier input that waited for nothing).
    void input(double eventTime, double handledAt)
    {
        fakeNow = handledAt;
        InputClock::instance()->noteInput(quint64(std::llround(eventTime)));
    }

    // The frame now being prepared reaches the screen at `at`.
    void frame(double at)
    {
        FrameClock::instance()->frameSynchronizing();
        fakeNow = at;
        FrameClock::instance()->frameSwapped(at);
    }

    void present(double at, bool target, int item, const QString &identifier)
    {
        fakeNow = at;
        m_shell->presentationClock()->pictureShown(at);
        m_shell->logPresentStimulus(target, item, identifier);
    }

    QStringList records() const
    {
        return DataFile::recordLines(m_shell->activeLogger()->filePath());
    }

    SessionSettingsFile::Contents sessionRecord() const
    {
        SessionSettingsFile::Contents contents;
        QString error;
        const bool read =
            SessionSettingsFile::read(m_shell->session()->settingsFile().path(), &contents, &error);
        if (!read)
            qWarning() << error;
        return contents;
    }

private slots:
    void init()
    {
        FrameClock::instance()->setClock(&fakeClock);
        InputClock::instance()->setClock(&fakeClock);
        InputClock::instance()->setTimestampsTrusted(true);
        // A window on the screen: pictures wait for its frames.
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(200, 200);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The window's own frames are done; from here on only the seams make frames,
        // since the test never returns to the event loop while it times anything.
        QTest::qWait(50);

        m_shell = std::make_unique<ShellInterface>(screenControllerTypes());
        QVERIFY(m_shell->userModel()->addUser());
        m_shell->startSession(m_shell->userModel()->lastAddedKey());
        QVERIFY(m_shell->session());
        m_shell->initScreen(QStringLiteral("games/cpt.qml"));
        QVERIFY(m_shell->activeLogger());
        // The clocks agree: the first input waited for nothing.
        input(10, 10);
        fakeNow = 1000;
        m_shell->startGame();
    }

    void cleanup()
    {
        m_shell.reset();
        m_window.reset();
        FrameClock::instance()->setClock(&MonotonicClock::now);
        InputClock::instance()->setClock(&MonotonicClock::now);
    }

    void onsetIsTheSwapAndResponsesTheirEvents()
    {
        present(1100, true, 0, QStringLiteral("sheep"));
        frame(1116.4);
        // The GUI thread was blocked for 150 ms: the touch at 1500 is handled at 1650.
        input(1500, 1650);
        m_shell->logUserActivated();
        present(2600, false, 1, QStringLiteral("cow"));
        // A frame already on its way does not carry the cow; the next one does.
        fakeNow = 2603;
        FrameClock::instance()->frameSwapped(2603);
        frame(2610.6);
        fakeNow = 4000;
        m_shell->stopGame();
        QCOMPARE(records(), (QStringList{"116,0,sheep,true,true,hit,384", "1611,1,cow,false,,,0",
                                         "Game Complete,true"}));
    }

    void inputBeforeThePictureAnswersNothing_data()
    {
        QTest::addColumn<double>("eventTime");
        QTest::addColumn<double>("handledAt");
        QTest::addColumn<bool>("swapBeforeHandling");

        // Handled while the frame was still being drawn.
        QTest::newRow("before the swap") << 1105.0 << 1106.0 << false;
        // Handled after the swap, but it happened before it.
        QTest::newRow("handled late") << 1109.0 << 1130.0 << true;
    }

    void inputBeforeThePictureAnswersNothing()
    {
        QFETCH(double, eventTime);
        QFETCH(double, handledAt);
        QFETCH(bool, swapBeforeHandling);

        present(1100, true, 0, QStringLiteral("sheep"));
        if (swapBeforeHandling)
            frame(1110);
        input(eventTime, handledAt);
        // The presenter asks before acting on the touch, the shell again before logging.
        QVERIFY(m_shell->presentationClock()->inputBeforePicture());
        m_shell->logUserActivated();
        if (!swapBeforeHandling)
            frame(1110);
        // A touch after the picture is up still counts.
        input(1400, 1401);
        QVERIFY(!m_shell->presentationClock()->inputBeforePicture());
        QCOMPARE(m_shell->presentationClock()->timeSincePicture(), 290.0);
        m_shell->logUserActivated();
        fakeNow = 3000;
        m_shell->stopGame();
        QCOMPARE(records(), (QStringList{"110,0,sheep,true,true,hit,290", "Game Complete,true"}));

        const SessionSettingsFile::Contents contents = sessionRecord();
        QCOMPARE(contents.runs.size(), 1);
        QCOMPARE(contents.runs.first().file,
                 QFileInfo(m_shell->activeLogger()->filePath()).fileName());
        const RunTiming &timing = contents.runs.first().timing;
        QCOMPARE(timing.inputsBeforePicture, 1);
        QCOMPARE(timing.pictures, 1);
        QCOMPARE(timing.largestOnsetDelayMs, 10.0);
    }

    // A picture whose first frame came much later than pictures' frames usually do (the
    // first of a run, a stalled renderer) is timed from that frame, less the usual delay,
    // so the child sees it for its whole time; ordinary frames change nothing.
    void lateFrameRetimesThePresentation()
    {
        QSignalSpy heldUp(m_shell->presentationClock(), &PresentationClock::pictureHeldUp);
        present(1100, false, 0, QStringLiteral("cat"));
        frame(1190);
        QCOMPARE(heldUp.count(), 1);
        QCOMPARE(heldUp.takeFirst().at(0).toDouble(), 1190.0);
        present(2500, false, 1, QStringLiteral("dog"));
        frame(2504);
        present(3900, false, 2, QStringLiteral("cow"));
        frame(3905);
        QCOMPARE(heldUp.count(), 0);
        present(5300, false, 3, QStringLiteral("horse"));
        frame(5400);
        QCOMPARE(heldUp.count(), 1);
        // The usual delay is the median of those seen: 90, 4 and 5 ms.
        QCOMPARE(heldUp.takeFirst().at(0).toDouble(), 5400.0 - 5);
    }

    void untakenTargetAfterAnEarlyTouchIsAnOmission()
    {
        present(1100, true, 0, QStringLiteral("sheep"));
        input(1101, 1102);
        m_shell->logUserActivated();
        frame(1105);
        present(2500, false, 1, QStringLiteral("cat"));
        frame(2504);
        fakeNow = 3000;
        m_shell->stopGame();
        QCOMPARE(records(), (QStringList{"105,0,sheep,true,,omission,0", "1504,1,cat,false,,,0",
                                         "Game Complete,true"}));
    }
};

// The mapping of event timestamps onto the monotonic clock, one input after another.
class TestEventTimeMapper : public QObject
{
    Q_OBJECT

private slots:
    void mapsEachInput_data()
    {
        QTest::addColumn<QList<quint64>>("timestamps");
        QTest::addColumn<QList<double>>("arrivals");
        QTest::addColumn<QList<double>>("expected");

        QTest::newRow("the first input has waited for nothing")
            << QList<quint64>{5000} << QList<double>{12.5} << QList<double>{12.5};
        QTest::newRow("one held up by a stall keeps its own time")
            << QList<quint64>{5000, 6000} << QList<double>{12.5, 1162.5}
            << QList<double>{12.5, 1012.5};
        QTest::newRow("a quicker input corrects the offset")
            << QList<quint64>{5000, 6000, 7000} << QList<double>{14.0, 1012.0, 2013.0}
            << QList<double>{14.0, 1012.0, 2012.0};
        QTest::newRow("never after its arrival")
            << QList<quint64>{5000, 5001} << QList<double>{20.0, 20.4} << QList<double>{20.0, 20.4};
        QTest::newRow("no timestamp: its arrival")
            << QList<quint64>{5000, 0} << QList<double>{20.0, 800.0} << QList<double>{20.0, 800.0};
        QTest::newRow("a wrapped server time starts afresh")
            << QList<quint64>{4294967000ULL, 300} << QList<double>{100.0, 700.0}
            << QList<double>{100.0, 700.0};
    }

    void mapsEachInput()
    {
        QFETCH(QList<quint64>, timestamps);
        QFETCH(QList<double>, arrivals);
        QFETCH(QList<double>, expected);
        EventTimeMapper mapper;
        for (int i = 0; i < timestamps.size(); ++i)
            QCOMPARE(mapper.map(timestamps.at(i), arrivals.at(i)), expected.at(i));
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QGuiApplication app(argc, argv);
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    int status = 0;
    TestOnsetTiming onsets;
    status |= QTest::qExec(&onsets, argc, argv);
    TestEventTimeMapper mapper;
    status |= QTest::qExec(&mapper, argc, argv);
    return status;
}

#include "tst_onsettiming.moc"
