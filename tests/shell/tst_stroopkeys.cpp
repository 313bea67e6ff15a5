/*
 * Checks how the Stroop keys in force are picked. inForce takes a stored choice and an interface
 * language; a choice that cannot be read falls back to that language's pair, and an empty or
 * unshipped language falls back to B/G. The choices list, fromText, text() and the labels Settings
 * offers must agree with one another. SessionSettings writes the pair's text into its JSON and
 * reads it back. cleanup clears the stored choice and resets the language so that no state passes
 * from one test to the next.
 */
#include "shell/session/interfacelanguage.h"
#include "shell/session/sessionsettings.h"
#include "shell/session/settings.h"
#include "shell/session/stroopkeys.h"
#include "testenvironment.h"

#include <QJsonObject>
#include <QtTest>

// The Boys and Girls keys: a pair per interface language, a Settings choice over it,
// and the pair in force recorded with the session's settings.
class TestStroopKeys : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Settings().clearValue(QStringLiteral("stroopKeys"));
        InterfaceLanguage::setCurrent(QString());
    }

    void keysFollowTheLanguage_data()
    {
        // language is the interface language (empty for the default), choice is the stored text,
        // and boy and girl are the expected Qt key codes.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("boy");
        QTest::addColumn<int>("girl");
        QTest::newRow("English") << QString() << QString() << int(Qt::Key_B) << int(Qt::Key_G);
        QTest::newRow("en") << "en" << QString() << int(Qt::Key_B) << int(Qt::Key_G);
        QTest::newRow("de") << "de" << QString() << int(Qt::Key_J) << int(Qt::Key_M);
        // G is garçon: the English G would point to the wrong word.
        QTest::newRow("fr") << "fr" << QString() << int(Qt::Key_G) << int(Qt::Key_F);
        QTest::newRow("es") << "es" << QString() << int(Qt::Key_O) << int(Qt::Key_A);
        QTest::newRow("pt_BR") << "pt_BR" << QString() << int(Qt::Key_O) << int(Qt::Key_A);
        // Chinese uses the left and right arrows instead of letters.
        QTest::newRow("zh_CN") << "zh_CN" << QString() << int(Qt::Key_Left) << int(Qt::Key_Right);
        // A language with no pair of its own gets B/G.
        QTest::newRow("unshipped language")
            << "it" << QString() << int(Qt::Key_B) << int(Qt::Key_G);
        // A readable choice overrides the language's pair.
        QTest::newRow("chosen arrows in German")
            << "de"
            << "Left/Right" << int(Qt::Key_Left) << int(Qt::Key_Right);
        QTest::newRow("chosen B/G in Chinese") << "zh_CN"
                                               << "B/G" << int(Qt::Key_B) << int(Qt::Key_G);
        QTest::newRow("chosen O/A in English")
            << QString() << "O/A" << int(Qt::Key_O) << int(Qt::Key_A);
        // A stored value that does not read falls back to the language's pair.
        QTest::newRow("lower case") << "de"
                                    << "b/g" << int(Qt::Key_J) << int(Qt::Key_M);
        // A pair must name two different keys, exactly two, each of them known; otherwise the
        // language's pair stays in force.
        QTest::newRow("one key twice") << "de"
                                       << "B/B" << int(Qt::Key_J) << int(Qt::Key_M);
        QTest::newRow("three keys") << "de"
                                    << "B/G/F" << int(Qt::Key_J) << int(Qt::Key_M);
        QTest::newRow("one key") << "fr"
                                 << "B" << int(Qt::Key_G) << int(Qt::Key_F);
        QTest::newRow("unknown key") << "fr"
                                     << "Up/Down" << int(Qt::Key_G) << int(Qt::Key_F);
    }

    void keysFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, choice);
        QFETCH(int, boy);
        QFETCH(int, girl);
        // Qt::Key values are compared as ints, as the data columns store them.
        const StroopKeys keys = StroopKeys::inForce(choice, language);
        QCOMPARE(keys.boy, boy);
        QCOMPARE(keys.girl, girl);
    }

    // Every pair Settings offers reads back as itself and is labelled as the keys read.
    void choicesReadBack()
    {
        const QStringList choices = StroopKeys::choices();
        // The order is fixed, and Settings offers its entries in the same order, with the arrows
        // last.
        QCOMPARE(choices,
                 (QStringList{QStringLiteral("B/G"), QStringLiteral("J/M"), QStringLiteral("G/F"),
                              QStringLiteral("O/A"), QStringLiteral("Left/Right")}));
        for (const QString &choice : choices) {
            StroopKeys keys;
            // fromText fills keys and returns whether the text was read; text() must give back the
            // exact string, for example Left/Right.
            QVERIFY2(StroopKeys::fromText(choice, &keys), qPrintable(choice));
            QCOMPARE(keys.text(), choice);
        }
        const QVariantList offered = Settings().stroopKeyChoices();
        QCOMPARE(offered.size(), choices.size());
        // Labels put spaces around the slash and draw the arrows as arrow characters, while value
        // keeps the stored form, for example label J / M with value J/M.
        QCOMPARE(offered.last().toMap().value(QStringLiteral("label")).toString(),
                 QStringLiteral("\u2190 / \u2192"));
        QCOMPARE(offered.at(1).toMap().value(QStringLiteral("label")).toString(),
                 QStringLiteral("J / M"));
        QCOMPARE(offered.at(1).toMap().value(QStringLiteral("value")).toString(),
                 QStringLiteral("J/M"));
    }

    // The keys in force go into the settings record; a record from before they were
    // recorded still reads, with the keys "not recorded".
    void sessionSettingsCarryTheKeys()
    {
        SessionSettings settings;
        settings.softwareVersion = QStringLiteral("2.2.2");
        // With no stored choice, German puts J/M in force, and that text goes into the record.
        settings.stroopKeys = StroopKeys::inForce(QString(), QStringLiteral("de")).text();
        QJsonObject json = settings.toJson();
        QCOMPARE(json.value(QStringLiteral("stroopKeys")).toString(), QStringLiteral("J/M"));
        std::optional<SessionSettings> read = SessionSettings::fromJson(json);
        QVERIFY(read);
        QCOMPARE(read->stroopKeys, QStringLiteral("J/M"));
        // Equality also takes stroopKeys into account, as the next check shows.
        QVERIFY(*read == settings);

        SessionSettings other = settings;
        other.stroopKeys = QStringLiteral("B/G");
        QVERIFY(other != settings);

        // A record without the field is still accepted and reads back an empty string.
        json.remove(QStringLiteral("stroopKeys"));
        read = SessionSettings::fromJson(json);
        QVERIFY(read);
        QCOMPARE(read->stroopKeys, QString());

        // A field that is present but not a string makes fromJson return no value instead of
        // ignoring it.
        json.insert(QStringLiteral("stroopKeys"), 3);
        QVERIFY(!SessionSettings::fromJson(json));
    }
};

ZUVUZIZOV_TEST_MAIN(TestStroopKeys)
#include "tst_stroopkeys.moc"
