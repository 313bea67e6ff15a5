/*
 * Checks the shared logging helpers: the text form of booleans, the seeded random integer source,
 * and the sequence builder that fills a list from a value set while forcing zeros at target
 * indexes. Each random test calls seedRandom first, so its draws repeat from run to run. The
 * sequence tests check length, range, target placement and the ban on equal neighbours over twenty
 * seeds and several lengths.
 */
#include "logging/gameloggerfunctions.h"
#include "testenvironment.h"

#include <QSet>
#include <QtTest>

class TestFunctions : public QObject
{
    Q_OBJECT

private slots:
    // Only the exact lower-case word "true" is expected to read as true; capitals, a leading
    // space, a digit, empty text and a null string all read as false.
    void booleanTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("capitalised") << "True" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("null") << QString() << false;
        QTest::newRow("padded") << " true" << false;
        QTest::newRow("one") << "1" << false;
    }

    void booleanTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(stringToBool(text), expected);
        // The round trip through boolToString must give back the same value, so writing and
        // reading a boolean agree.
        QCOMPARE(stringToBool(boolToString(expected)), expected);
    }

    void randomIntStaysInRangeAndCoversIt()
    {
        seedRandom(12345);
        QSet<int> seen;
        // 2000 draws over five values make it practically certain that every value in 3..7
        // appears, so the seen set must reach all five, which also shows both bounds are
        // inclusive.
        for (int i = 0; i < 2000; ++i) {
            const int value = randomInt(3, 7);
            QVERIFY(value >= 3 && value <= 7);
            seen.insert(value);
        }
        QCOMPARE(seen.size(), 5);
        // A range of one value, with low equal to high, must return that value.
        QCOMPARE(randomInt(4, 4), 4);
    }

    void sameSeedSameSequence()
    {
        seedRandom(99);
        const QList<int> first = randomSequence(50, {1, 2, 3, 4}, {0, 10});
        seedRandom(99);
        QCOMPARE(randomSequence(50, {1, 2, 3, 4}, {0, 10}), first);
    }

    void randomSequenceProperties_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("targets");
        QTest::newRow("game length") << 200 << QList<int>{3, 9, 15, 40, 41, 199};
        QTest::newRow("practice length") << 20 << QList<int>{2, 7, 13};
        QTest::newRow("no targets") << 30 << QList<int>{};
        // Target 50 lies past the length of 5; the sequence must keep exactly 5 entries.
        QTest::newRow("target beyond the end") << 5 << QList<int>{1, 50};
    }

    void randomSequenceProperties()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, targets);
        for (uint seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            const QList<int> sequence = randomSequence(length, {1, 2, 3, 4}, targets);
            QCOMPARE(sequence.size(), length);
            for (int i = 0; i < length; ++i) {
                // Target indexes hold 0, which is outside the value list. The neighbour check is
                // skipped for them, and a value right after a target is compared with that 0,
                // which it can never equal.
                if (targets.contains(i)) {
                    QCOMPARE(sequence.at(i), 0);
                    continue;
                }
                QVERIFY(sequence.at(i) >= 1 && sequence.at(i) <= 4);
                if (i > 0)
                    QVERIFY2(sequence.at(i) != sequence.at(i - 1),
                             qPrintable(QString("repeat at %1").arg(i)));
            }
        }
    }

    void degenerateValueListsDoNotHang()
    {
        // With a single value the no-repeat rule cannot hold, so repeats are accepted and the call
        // must still return; an empty value list or a zero length must also return, with the
        // requested size.
        QCOMPARE(randomSequence(4, {2}, {}), QList<int>({2, 2, 2, 2}));
        QCOMPARE(randomSequence(3, {}, {1}).size(), 3);
        QVERIFY(randomSequence(0, {1, 2}, {}).isEmpty());
    }
};

ZUVUZIZOV_TEST_MAIN(TestFunctions)
#include "tst_functions.moc"
