#include "games/stimulus/precisetimer.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>

class TestPreciseTimer : public QObject
{
    Q_OBJECT

private slots:
    void neverFiresBeforeItsDueTime_data()
    {
        QTest::addColumn<int>("interval");
        QTest::newRow("0 ms") << 0;
        QTest::newRow("1 ms") << 1;
        QTest::newRow("7 ms") << 7;
        QTest::newRow("40 ms") << 40;
    }

    void neverFiresBeforeItsDueTime()
    {
        QFETCH(int, interval);
        PreciseTimer timer;
        QSignalSpy triggered(&timer, &PreciseTimer::triggered);
        timer.setInterval(interval);
        const double started = PreciseTimer::clock();
        timer.startAt(started);
        QVERIFY(timer.isRunning());
        QVERIFY(timer.startTime() >= started);
        QCOMPARE(timer.dueTime(), timer.startTime() + interval);
        QVERIFY(triggered.wait(interval + 1000));
        QCOMPARE(triggered.count(), 1);
        QVERIFY(!timer.isRunning());
        QVERIFY2(timer.firedTime() >= timer.dueTime(),
                 qPrintable(
                     QStringLiteral("fired %1 ms early").arg(timer.dueTime() - timer.firedTime())));
    }

    void anchor_data()
    {
        QTest::addColumn<double>("scheduled");
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        // Early or a fraction of a millisecond late: the schedule holds, so such
        // lateness never adds up over a run.
        QTest::newRow("early") << 100.0 << 99.2 << 100.0;
        QTest::newRow("on time") << 100.0 << 100.0 << 100.0;
        QTest::newRow("0.4 ms late") << 100.0 << 100.4 << 100.0;
        QTest::newRow("at the tolerance") << 100.0 << 101.0 << 100.0;
        // Later than that: timed from the actual start less the tolerance, the phase
        // keeps its length but for that millisecond, and the run moves only by the rest.
        QTest::newRow("1.2 ms late") << 100.0 << 101.2 << 100.2;
        QTest::newRow("a 150 ms stall") << 100.0 << 250.5 << 249.5;
    }

    void anchor()
    {
        QFETCH(double, scheduled);
        QFETCH(double, actual);
        QFETCH(double, expected);
        QCOMPARE(PreciseTimer::anchor(scheduled, actual), expected);
    }

    void stalledChainKeepsEveryIntervalWhole()
    {
        // Each firing restarts the timer from its own due time, while the program is
        // stalled for longer than an interval now and then. No interval may then end
        // sooner than its length (less the tolerance) after it actually began, and a
        // stalled phase is timed from where it really began.
        constexpr int interval = 10;
        constexpr int stall = 25;
        PreciseTimer timer;
        timer.setInterval(interval);
        QVector<double> begun;
        QVector<double> anchored;
        QVector<double> fired;
        QVector<bool> stalled;
        const auto begin = [&](double base, bool afterStall) {
            begun << PreciseTimer::clock();
            timer.startAt(base);
            anchored << timer.startTime();
            stalled << afterStall;
        };
        connect(&timer, &PreciseTimer::triggered, [&] {
            fired << timer.firedTime();
            const bool stallNow = fired.size() % 3 == 1;
            if (stallNow)
                QThread::msleep(stall);
            if (fired.size() < 12)
                begin(timer.dueTime(), stallNow);
        });
        begin(PreciseTimer::clock(), false);
        QTRY_COMPARE_WITH_TIMEOUT(fired.size(), 12, 5000);
        for (int i = 0; i < fired.size(); ++i) {
            QVERIFY2(fired.at(i) - begun.at(i) >= interval - PreciseTimer::lateStartTolerance,
                     qPrintable(QStringLiteral("interval %1 lasted %2 ms")
                                    .arg(i)
                                    .arg(fired.at(i) - begun.at(i))));
            if (stalled.at(i))
                QVERIFY(anchored.at(i) >=
                        fired.at(i - 1) + stall - PreciseTimer::lateStartTolerance);
        }
    }

    void heldUpStartIsConfirmedFromNow()
    {
        // Putting the phase's picture up held the program up past the tolerance: the
        // phase is timed from when it was really up.
        PreciseTimer timer;
        QSignalSpy triggered(&timer, &PreciseTimer::triggered);
        timer.setInterval(20);
        timer.startAt(PreciseTimer::clock());
        const double started = timer.startTime();
        QThread::msleep(12);
        const double shown = PreciseTimer::clock();
        timer.confirmStart();
        QVERIFY(timer.startTime() >= shown - PreciseTimer::lateStartTolerance);
        QCOMPARE(timer.dueTime(), timer.startTime() + 20);
        QVERIFY(triggered.wait(1000));
        QVERIFY(timer.firedTime() >= started + 31);
    }

    void ordinaryWorkToShowAPhaseKeepsTheSchedule()
    {
        // Putting a picture up takes a millisecond or two in every phase alike; that is
        // no hold-up, or the run would fall behind its grid a little every phase.
        PreciseTimer timer;
        timer.setInterval(20);
        const double base = PreciseTimer::clock();
        timer.startAt(base);
        const double until = PreciseTimer::clock() + 2.5;
        while (PreciseTimer::clock() < until) {
        }
        timer.confirmStart();
        QCOMPARE(timer.dueTime(), base + 20);
    }

    void lateStartsDoNotAccumulate()
    {
        // Every third phase starts 2.5 ms late (a busy event loop). Each late phase may
        // end up to the tolerance early to catch up with the grid, so the run stays
        // within a few milliseconds of it; moving the schedule at every late start would
        // leave it 1.5 ms further behind each time, 15 ms by the end. A run in which the
        // machine itself held the test up for longer says nothing about the rule, so it
        // is tried again; no phase may ever be short, disturbed or not.
        constexpr int interval = 10;
        constexpr int phases = 30;
        for (int attempt = 1;; ++attempt) {
            PreciseTimer timer;
            timer.setInterval(interval);
            QVector<double> begun, fired, behind;
            double origin = 0;
            double worstRestart = 0;
            double worstFiring = 0;
            const auto begin = [&](double base) {
                begun << PreciseTimer::clock();
                if (!fired.isEmpty())
                    worstRestart = std::max(worstRestart, begun.last() - fired.last());
                timer.startAt(base);
                behind << timer.startTime() - (origin + (begun.size() - 1) * interval);
            };
            connect(&timer, &PreciseTimer::triggered, [&] {
                fired << timer.firedTime();
                worstFiring = std::max(worstFiring, fired.last() - (timer.startTime() + interval));
                if (fired.size() % 3 == 0) {
                    const double until = PreciseTimer::clock() + 2.5;
                    while (PreciseTimer::clock() < until) {
                    }
                }
                if (fired.size() < phases)
                    begin(timer.gridDue());
            });
            // A real event loop: QTRY's waits sleep between rounds and would make every
            // phase start late.
            QEventLoop loop;
            connect(&timer, &PreciseTimer::triggered, &loop, [&] {
                if (fired.size() == phases)
                    loop.quit();
            });
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            origin = PreciseTimer::clock();
            begin(origin);
            loop.exec();
            QCOMPARE(fired.size(), phases);
            for (int i = 0; i < phases; ++i)
                QVERIFY2(fired.at(i) - begun.at(i) >= interval - PreciseTimer::lateStartTolerance,
                         qPrintable(QStringLiteral("phase %1 lasted %2 ms")
                                        .arg(i)
                                        .arg(fired.at(i) - begun.at(i))));
            // Fired late by more than the busy loop, or restarted late: another process had
            // the CPU.
            const bool disturbed = worstRestart > 2.5 + 3 || worstFiring > 3;
            if (disturbed && attempt < 20)
                continue;
            if (disturbed)
                QSKIP("the machine never left the timer undisturbed for a whole run");
            QVERIFY2(behind.last() < 10,
                     qPrintable(QStringLiteral("%1 ms behind").arg(behind.last())));
            return;
        }
    }

    void confirmedInTimeKeepsTheSchedule()
    {
        PreciseTimer timer;
        timer.setInterval(20);
        const double base = PreciseTimer::clock() + 50;
        timer.startAt(base);
        timer.confirmStart();
        QCOMPARE(timer.startTime(), base);
        QCOMPARE(timer.dueTime(), base + 20);
        timer.stop();
        timer.confirmStart();
        QVERIFY(!timer.isRunning());
    }

    void lateBaseIsTimedFromNow()
    {
        PreciseTimer timer;
        QSignalSpy triggered(&timer, &PreciseTimer::triggered);
        timer.setInterval(10);
        QElapsedTimer wall;
        wall.start();
        const double called = PreciseTimer::clock();
        timer.startAt(called - 500);
        QVERIFY(timer.startTime() >= called - PreciseTimer::lateStartTolerance);
        QCOMPARE(timer.dueTime(), timer.startTime() + 10);
        QVERIFY(triggered.wait(1000));
        QVERIFY(timer.firedTime() >= timer.dueTime());
        QVERIFY(wall.elapsed() < 400);
    }

    void stopCancels()
    {
        PreciseTimer timer;
        QSignalSpy triggered(&timer, &PreciseTimer::triggered);
        QSignalSpy running(&timer, &PreciseTimer::runningChanged);
        timer.setInterval(20);
        timer.start();
        timer.stop();
        QVERIFY(!timer.isRunning());
        QCOMPARE(running.count(), 2);
        QTest::qWait(60);
        QCOMPARE(triggered.count(), 0);
    }

    void restartReplacesTheDueTime()
    {
        PreciseTimer timer;
        QSignalSpy triggered(&timer, &PreciseTimer::triggered);
        timer.setInterval(30);
        const double origin = PreciseTimer::clock();
        timer.startAt(origin);
        timer.startAt(origin + 20);
        QVERIFY(triggered.wait(1000));
        QTest::qWait(50);
        QCOMPARE(triggered.count(), 1);
        QVERIFY(timer.firedTime() >= origin + 50);
    }
};

ZUVUZIZOV_TEST_MAIN(TestPreciseTimer)
#include "tst_precisetimer.moc"
