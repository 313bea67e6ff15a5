/*
 * Checks the calibration arithmetic over a child's response times: the mean, the population
 * standard deviation and the presentation time drawn from them. Each is checked through the static
 * list form and again through an instance taking a QVariantList, as the scenes pass it.
 */
#include "games/stimulus/calibration.h"
#include "testenvironment.h"

#include <QtTest>

class TestCalibration : public QObject
{
    Q_OBJECT

private slots:
    // Response times to the sheep, in ms, and what they give.
    void formula_data()
    {
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("deviation");
        QTest::addColumn<int>("presentationTime");

        // 600, 700 and 800 lie 100, 0 and 100 from 700, so the deviation is the square root of
        // 20000 / 3, about 81.65; 700 plus twice that is 863.3, cut to 863.
        QTest::newRow("three touches")
            << QList<double>{600, 700, 800} << 700.0 << 81.64965809277261 << 863;
        QTest::newRow("one touch: no spread") << QList<double>{512.75} << 512.75 << 0.0 << 512;
        QTest::newRow("all alike") << QList<double>{400, 400, 400, 400} << 400.0 << 0.0 << 400;
        // Population form: divided by the count, not by one less.
        QTest::newRow("two touches") << QList<double>{300, 500} << 400.0 << 100.0 << 600;
        QTest::newRow("fractions of a millisecond are cut, not rounded")
            << QList<double>{333.9, 333.9} << 333.9 << 0.0 << 333;
        // An empty list gives 0 for mean and deviation but -1 for the presentation time.
        QTest::newRow("no touch") << QList<double>{} << 0.0 << 0.0 << -1;
    }

    void formula()
    {
        QFETCH(QList<double>, times);
        QFETCH(double, mean);
        QFETCH(double, deviation);
        QFETCH(int, presentationTime);
        QCOMPARE(Calibration::mean(times), mean);
        // The deviation comes out of a square root, so it is compared within 1e-9.
        QVERIFY(qAbs(Calibration::standardDeviation(times) - deviation) < 1e-9);
        QCOMPARE(Calibration::presentationTime(times), presentationTime);

        // The scenes hand a list of numbers over.
        QVariantList values;
        for (double time : times)
            values.append(time);
        const Calibration calibration;
        QCOMPARE(calibration.presentationTime(values), presentationTime);
        QCOMPARE(calibration.mean(values), mean);
    }
};

ZUVUZIZOV_TEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
