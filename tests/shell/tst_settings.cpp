/*
 * Checks Settings against the QSettings store it reads and writes. It covers defaults on an empty
 * store, reading and writing defaults that leave the store empty, change signals, cleanup of
 * stored folder paths, rejection of stored values of the wrong kind or range, and persistence
 * between objects. init empties the store before every test, so each test starts from defaults.
 * Several tests then read QSettings() directly to see what Settings left behind.
 */
#include "shell/session/settings.h"
#include "testenvironment.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Cleared and synced before each test, so no value from an earlier test or run can mask a
    // default.
    void init()
    {
        QSettings store;
        store.clear();
        store.sync();
    }

    void defaultsOnAFreshStore_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        // Each row is a property name and its default; the name is read both through the
        // meta-object property and through getValue.
        QTest::newRow("isInterval") << "isInterval" << QVariant(1);
        QTest::newRow("presInterval") << "presInterval" << QVariant(1400);
        QTest::newRow("build") << "build" << QVariant(243);
        QTest::newRow("fullscreenGames") << "fullscreenGames" << QVariant(true);
        QTest::newRow("compatibilityMode") << "compatibilityMode" << QVariant(false);
        QTest::newRow("dataFolder")
            << "dataFolder"
            << QVariant(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                        "/Zuvuzizov");
        QTest::newRow("cptCondition") << "cptCondition" << QVariant("AudioVisual");
    }

    void defaultsOnAFreshStore()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        Settings settings;
        // Both read paths must give the same default.
        QCOMPARE(settings.property(key.toLatin1()), expected);
        QCOMPARE(settings.getValue(key), expected);
        // Reading never writes.
        QSettings store;
        QVERIFY(store.allKeys().isEmpty());
    }

    void unknownKeyReadsInvalid()
    {
        Settings settings;
        // A key with no default gives an invalid QVariant rather than an empty value.
        QVERIFY(!settings.getValue("noSuchKey").isValid());
    }

    void writingTheDefaultWritesNothing()
    {
        Settings settings;
        QSignalSpy spy(&settings, &Settings::fullscreenGamesChanged);
        settings.setFullscreenGames(true);
        settings.setCompatibilityMode(false);
        settings.setDataFolder(settings.dataFolder());
        settings.sync();
        // The spy would count fullscreenGamesChanged if setting the default true had been taken as
        // a change.
        QCOMPARE(spy.count(), 0);
        // setDataFolder is handed its own current value, so none of the three calls may leave a
        // key in the store.
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    void changeNotifiesOnceAndOnlyOnChange()
    {
        Settings settings;
        QSignalSpy presSpy(&settings, &Settings::presIntervalChanged);
        QSignalSpy isSpy(&settings, &Settings::isIntervalChanged);
        settings.setPresInterval(900);
        QCOMPARE(presSpy.count(), 1);
        // Setting the same value a second time emits nothing, and the unrelated isIntervalChanged
        // stays at zero throughout.
        settings.setPresInterval(900);
        QCOMPARE(presSpy.count(), 1);
        QCOMPARE(settings.presInterval(), 900);
        QCOMPARE(isSpy.count(), 0);
    }

    void otherObjectsSeeTheValueButStaySilent()
    {
        Settings writer;
        Settings reader;
        QSignalSpy readerSpy(&reader, &Settings::dataFolderChanged);
        writer.setDataFolder("/data/study");
        // Both objects read the one store, so the reader sees the value at once, yet only the
        // writer signals.
        QCOMPARE(reader.dataFolder(), QString("/data/study"));
        QCOMPARE(readerSpy.count(), 0);
    }

    // Paths are shown and joined with single separators, whatever an earlier version
    // stored; an empty folder stays empty rather than becoming the working folder.
    void dataFolderIsReadAndStoredClean_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("final separator") << "/data/study/"
                                         << "/data/study";
        QTest::newRow("doubled separators") << "/data//study//"
                                            << "/data/study";
        QTest::newRow("dot segments") << "/data/./other/../study"
                                      << "/data/study";
        QTest::newRow("clean") << "/data/study"
                               << "/data/study";
        QTest::newRow("empty") << ""
                               << "";
    }

    void dataFolderIsReadAndStoredClean()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        // The raw value is written straight into the store, past Settings.
        QSettings().setValue("dataFolder", stored);
        Settings settings;
        QCOMPARE(settings.dataFolder(), read);
        // Written back with one more separator: /data//study// becomes /data//study/// and the
        // store must then hold /data/study. The empty row appends nothing, so the empty value is
        // written as it is.
        settings.setDataFolder(stored + (stored.isEmpty() ? "" : "/"));
        QCOMPARE(QSettings().value("dataFolder").toString(), read);
    }

    // The store is a file anyone can edit: a value of the wrong kind or out of range is
    // never read as something else; it falls back to the default, leaves the store, and
    // is named for the Settings screen. Usable values stay as they are.
    void storedValuesAreChecked_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("read");
        QTest::addColumn<bool>("usable");
        const QVariant defaultFolder = QDir::cleanPath(
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Zuvuzizov");
        // Booleans accept 0 and the text true but not 2 or no. Numbers reject a sign and trailing
        // letters, and intervals reject 0 and 70000. The condition must be a known one, and the
        // language must look like a locale code, falling back to an empty string.
        QTest::newRow("bool 2") << "compatibilityMode" << QVariant("2") << QVariant(false) << false;
        QTest::newRow("bool word")
            << "fullscreenGames" << QVariant("no") << QVariant(true) << false;
        QTest::newRow("bool as text")
            << "compatibilityMode" << QVariant("true") << QVariant(true) << true;
        QTest::newRow("bool 0") << "fullscreenGames" << QVariant("0") << QVariant(false) << true;
        QTest::newRow("negative build") << "build" << QVariant("-1") << QVariant(243) << false;
        QTest::newRow("build not a number")
            << "build" << QVariant("12abc") << QVariant(243) << false;
        QTest::newRow("build") << "build" << QVariant("250") << QVariant(250) << true;
        QTest::newRow("presentation 0")
            << "presInterval" << QVariant("0") << QVariant(1400) << false;
        QTest::newRow("presentation") << "presInterval" << QVariant("900") << QVariant(900) << true;
        QTest::newRow("interval too long")
            << "isInterval" << QVariant("70000") << QVariant(1) << false;
        QTest::newRow("unknown condition")
            << "cptCondition" << QVariant("Loud") << QVariant("AudioVisual") << false;
        QTest::newRow("condition")
            << "cptCondition" << QVariant("Visual") << QVariant("Visual") << true;
        QTest::newRow("language not a code")
            << "language" << QVariant("../../x") << QVariant(QString()) << false;
        QTest::newRow("language") << "language" << QVariant("pt_BR") << QVariant("pt_BR") << true;
        // A list where a path belongs falls back to the cleaned default folder.
        QTest::newRow("folder as a list")
            << "dataFolder" << QVariant(QStringList{"a", "b"}) << defaultFolder << false;
        // writeReports has a row here only; for the stored 2 it reads as its default, false.
        QTest::newRow("report choice 2")
            << "writeReports" << QVariant("2") << QVariant(false) << false;
    }

    void storedValuesAreChecked()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        QFETCH(bool, usable);
        {
            QSettings store;
            store.setValue(key, stored);
            // The block ends before Settings is made, so the value is synced to the store first.
            store.sync();
        }
        Settings settings;
        // The spy is connected after construction, so the single resetKeysChanged it expects for
        // an unusable value comes from the property read below, not from the constructor.
        QSignalSpy resets(&settings, &Settings::resetKeysChanged);
        QCOMPARE(settings.property(key.toLatin1()), read);
        QCOMPARE(QSettings().contains(key), usable);
        if (!usable) {
            QVERIFY(settings.resetKeys().contains(key));
            QCOMPARE(resets.count(), 1);
        } else {
            QCOMPARE(resets.count(), 0);
        }
    }

    void valuesPersistAcrossObjects_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("int") << "build" << QVariant(250);
        QTest::newRow("bool") << "fullscreenGames" << QVariant(false);
        QTest::newRow("string") << "cptCondition" << QVariant("Auditory");
    }

    void valuesPersistAcrossObjects()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        {
            Settings settings;
            // setProperty goes through the meta-object setter. The object is destroyed at the end
            // of the block, so the later one can only see the value through the store.
            settings.setProperty(key.toLatin1(), value);
            settings.sync();
        }
        Settings later;
        QCOMPARE(later.property(key.toLatin1()), value);
    }

    void clearNotifiesEvenWhenNothingWasStored()
    {
        Settings settings;
        QSignalSpy spy(&settings, &Settings::presIntervalChanged);
        settings.clearValue("presInterval");
        QCOMPARE(spy.count(), 1);
        settings.setPresInterval(700);
        settings.clearValue("presInterval");
        // One signal for setting 700 and one for clearing it, added to the first, make 3; the
        // value falls back to 1400.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(settings.presInterval(), 1400);
    }

    void clearOfAKeyWithoutPropertyIsQuiet()
    {
        Settings settings;
        // somethingElse is no property of Settings, yet setValue, getValue and clearValue still
        // handle it, with no signal to emit.
        settings.setValue("somethingElse", 5);
        QCOMPARE(settings.getValue("somethingElse"), QVariant(5));
        settings.clearValue("somethingElse");
        QVERIFY(!settings.getValue("somethingElse").isValid());
    }

    void stimulusLocationValues()
    {
        // Pins the number behind each key, so reordering or inserting enumerators fails here.
        const QMetaEnum locations = QMetaEnum::fromType<Settings::StimulusLocation>();
        QCOMPARE(locations.keyToValue("Center"), 0);
        QCOMPARE(locations.keyToValue("TopLeftCorner"), 1);
        QCOMPARE(locations.keyToValue("TopRightCorner"), 2);
        QCOMPARE(locations.keyToValue("BottomRightCorner"), 3);
        QCOMPARE(locations.keyToValue("BottomLeftCorner"), 4);
    }
};

ZUVUZIZOV_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
