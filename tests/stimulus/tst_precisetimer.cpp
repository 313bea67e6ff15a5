#include "games/stimulus/precisetimer.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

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
        QCOMPARE(timer.dueTime(), started + interval);
        QVERIFY(triggered.wait(interval + 1000));
        QCOMPARE(triggered.count(), 1);
        QVERIFY(!timer.isRunning());
        QVERIFY2(timer.firedTime() >= timer.dueTime(),
                 qPrintable(
                     QStringLiteral("fired %1 ms early").arg(timer.dueTime() - timer.firedTime())));
    }

    void chainedFromDueTimesLatenessDoesNotAccumulate()
    {
        // Each firing restarts the timer from its own due time while the event loop
        // is held up for longer than an interval now and then. The due times must
        // stay on the grid the first start laid down.
        PreciseTimer timer;
        timer.setInterval(5);
        QVector<double> due;
        QVector<double> fired;
        connect(&timer, &PreciseTimer::triggered, [&] {
            due << timer.dueTime();
            fired << timer.firedTime();
            if (due.size() % 4 == 1)
                QThread::msleep(8);
            if (due.size() < 20)
                timer.startAt(timer.dueTime());
        });
        const double origin = PreciseTimer::clock();
        timer.startAt(origin);
        QTRY_COMPARE_WITH_TIMEOUT(due.size(), 20, 5000);
        for (int i = 0; i < due.size(); ++i) {
            QCOMPARE(due.at(i), origin + 5.0 * (i + 1));
            QVERIFY(fired.at(i) >= due.at(i));
        }
    }

    void pastDueTimeFiresAtOnce()
    {
        PreciseTimer timer;
        QSignalSpy triggered(&timer, &PreciseTimer::triggered);
        timer.setInterval(10);
        QElapsedTimer wall;
        wall.start();
        timer.startAt(PreciseTimer::clock() - 500);
        QVERIFY(triggered.wait(1000));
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
