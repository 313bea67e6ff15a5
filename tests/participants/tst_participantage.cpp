/*
 * Checks ParticipantAge::years in both forms, the instance call on ISO date strings and the static
 * call on QDate values, against one table, so the two must agree on every row. The rows fix the
 * rules: age in whole completed years, a birthday counted on its own day, a 29 February birth
 * counted on 1 March in common years, and -1 for a birth after the day or for any date that fails
 * to parse.
 */
#include "participants/participantage.h"
#include "testenvironment.h"

#include <QtTest>

class TestParticipantAge : public QObject
{
    Q_OBJECT

private slots:
    void years_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("onDay");
        QTest::addColumn<int>("years");

        // Ten years are complete only on the birthday itself; the day before still gives 9.
        QTest::newRow("day before the tenth birthday") << "2003-01-08" << "2013-01-07" << 9;
        QTest::newRow("tenth birthday") << "2003-01-08" << "2013-01-08" << 10;
        QTest::newRow("day after the birthday") << "2003-01-08" << "2013-01-09" << 10;
        QTest::newRow("month before the birthday month") << "2003-02-01" << "2013-01-31" << 9;
        QTest::newRow("later month, earlier day") << "2003-01-31" << "2013-02-01" << 10;
        QTest::newRow("born today") << "2013-01-08" << "2013-01-08" << 0;
        // A birth date after the day gives -1, not 0, whether it is one day or a year later.
        QTest::newRow("born tomorrow") << "2013-01-09" << "2013-01-08" << -1;
        QTest::newRow("born next year") << "2014-01-01" << "2013-12-31" << -1;
        // A 29 February birthday is not reached on 28 February of a common year; 1 March completes
        // the year.
        QTest::newRow("leap day, on 28 February") << "2004-02-29" << "2005-02-28" << 0;
        QTest::newRow("leap day, on 1 March") << "2004-02-29" << "2005-03-01" << 1;
        QTest::newRow("leap day, on the next leap day") << "2004-02-29" << "2008-02-29" << 4;
        QTest::newRow("leap day, the day before it") << "2004-02-29" << "2008-02-28" << 3;
        // On 29 February 2004 a child born on 1 March 2003 has not yet had a birthday, so the age
        // is 0.
        QTest::newRow("on a leap day, born on 1 March") << "2003-03-01" << "2004-02-29" << 0;
        // 31 February does not exist, so parsing fails and the result is -1 like any other
        // unreadable date.
        QTest::newRow("birth date not a date") << "2001-02-31" << "2013-01-08" << -1;
        QTest::newRow("birth date incomplete") << "2003-01" << "2013-01-08" << -1;
        QTest::newRow("birth date empty") << "" << "2013-01-08" << -1;
        QTest::newRow("day not a date") << "2003-01-08" << "" << -1;
    }

    void years()
    {
        QFETCH(QString, birth);
        QFETCH(QString, onDay);
        QFETCH(int, years);
        const ParticipantAge age;
        QCOMPARE(age.years(birth, onDay), years);
        QCOMPARE(ParticipantAge::years(QDate::fromString(birth, Qt::ISODate),
                                       QDate::fromString(onDay, Qt::ISODate)),
                 years);
    }
};

ZUVUZIZOV_TEST_MAIN(TestParticipantAge)
#include "tst_participantage.moc"
