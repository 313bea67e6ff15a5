/*
 * Feeds scripted presses to one DeliberateTap and checks only the outcome of the final press. The
 * rows pin its timing: a second corner press triggers from 500 to 3000 ms after the arming one, an
 * outside touch disarms, a press that comes too late arms anew, and a trigger uses up the arming.
 */
#include "shell/deliberatetap.h"

#include <QtTest>

// The researcher's two taps against a child's hands: scripts of presses (inside the
// corner or elsewhere, at a time in ms) and whether the last one triggers.
class DeliberateTapTest : public QObject
{
    Q_OBJECT

private slots:
    void lastPressTriggers_data();
    void lastPressTriggers();
};

using Press = QPair<bool, double>;
// QFETCH needs the vector of pairs registered as a metatype.
Q_DECLARE_METATYPE(QVector<Press>)

void DeliberateTapTest::lastPressTriggers_data()
{
    QTest::addColumn<QVector<Press>>("presses");
    QTest::addColumn<bool>("triggers");

    QTest::newRow("one tap") << QVector<Press>{{true, 0}} << false;
    QTest::newRow("tap, pause, tap") << QVector<Press>{{true, 0}, {true, 700}} << true;
    QTest::newRow("at the shortest pause") << QVector<Press>{{true, 0}, {true, 500}} << true;
    QTest::newRow("quick double tap") << QVector<Press>{{true, 0}, {true, 120}} << false;
    QTest::newRow("just too soon") << QVector<Press>{{true, 0}, {true, 499}} << false;
    QTest::newRow("quick double tap, one more")
        << QVector<Press>{{true, 0}, {true, 120}, {true, 700}} << true;
    QTest::newRow("touch elsewhere between")
        << QVector<Press>{{true, 0}, {false, 300}, {true, 700}} << false;
    QTest::newRow("armed again after the other touch")
        << QVector<Press>{{true, 0}, {false, 300}, {true, 700}, {true, 1300}} << true;
    QTest::newRow("at the end of the arming") << QVector<Press>{{true, 0}, {true, 3000}} << true;
    QTest::newRow("after the arming ran out") << QVector<Press>{{true, 0}, {true, 3001}} << false;
    QTest::newRow("the late tap arms anew")
        << QVector<Press>{{true, 0}, {true, 3500}, {true, 4100}} << true;
    QTest::newRow("triggered once, then needs two again")
        << QVector<Press>{{true, 0}, {true, 700}, {true, 1400}} << false;
}

void DeliberateTapTest::lastPressTriggers()
{
    QFETCH(QVector<Press>, presses);
    QFETCH(bool, triggers);
    DeliberateTap tap;
    // Starts as Ignored, so a row without presses would count as not triggering.
    DeliberateTap::Outcome last = DeliberateTap::Outcome::Ignored;
    for (const Press &press : presses)
        last = tap.press(press.first, press.second);
    // Outcomes of earlier presses are overwritten; only the last one decides.
    QCOMPARE(last == DeliberateTap::Outcome::Triggered, triggers);
}

// No application object is made; DeliberateTap is used without one.
QTEST_APPLESS_MAIN(DeliberateTapTest)
#include "tst_deliberatetap.moc"
