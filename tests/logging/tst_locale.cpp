#include "datafile.h"
#include "recordinglogger.h"
#include "shell/session/session.h"
#include "shell/session/settings.h"
#include "testenvironment.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

// Run by CTest under a Spanish and a Chinese system locale (LC_ALL). Whatever the
// researcher's language, data file names and their time lines use the C locale's
// digits and AM/PM: the four-part name and the header are read by other programs.
class TestLoggerLocale : public QObject
{
    Q_OBJECT

private slots:
    void theSystemLocaleIsForeign()
    {
        // Without this the test below would prove nothing.
        const QString expected = qEnvironmentVariable("ZUVUZIZOV_EXPECTED_LOCALE");
        QVERIFY2(!expected.isEmpty(), "run through CTest, which sets the locale");
        QCOMPARE(QLocale::system().name(), expected);
        const QTime afternoon(14, 5, 9);
        QVERIFY2(QLocale::system().toString(afternoon, QStringLiteral("AP")) != QLatin1String("PM"),
                 "this locale writes PM like the C locale");
    }

    void fileNameAndTestTimeUseTheCLocale()
    {
        QTemporaryDir dir;
        Settings().setDataFolder(dir.path());
        UserInfo user;
        user.userId = 102;
        user.birthDate = QDate(2019, 2, 3);
        Session session(user, QDateTime(QDate(2026, 12, 13), QTime(12, 30, 0)));
        RecordingLogger logger("cpt");
        const QDateTime stamp(QDate(2026, 12, 13), QTime(12, 38, 2));
        logger.setClock([stamp] { return stamp; });
        QVERIFY(logger.initialize(&session));
        logger.writeHeader();
        logger.close();

        QCOMPARE(QFileInfo(logger.filePath()).fileName(),
                 QString("cpt 2026-12-13 12-38-02-PM UID-102.csv"));
        QVERIFY(session.folderPath().endsWith("/2026-12-13 12-30-00 UID-102/"));
        const QStringList header = DataFile::headerLines(logger.filePath());
        QCOMPARE(header.value(4), QString("Date of Birth,2019-02-03"));
        QCOMPARE(header.value(7), QString("Test Date,2026-12-13"));
        QCOMPARE(header.value(8), QString("Test Time,12:38 PM"));
    }
};

ZUVUZIZOV_TEST_MAIN(TestLoggerLocale)
#include "tst_locale.moc"
