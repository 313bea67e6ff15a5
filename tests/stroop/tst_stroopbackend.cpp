/*
 * Checks the Stroop game's backend from sequences to summary: the controller's fixed picture
 * orders, the records a StroopGameLogger writes when section starts, pictures, keys and
 * completions are played into it, the answer keys chosen by language, and the summary
 * StroopDataProcessor makes from a written file. Each test gets a fresh LoggerSession for
 * participant 33 from init and loses it in cleanup, so every logger writes its own file. Record
 * checks read the file back through DataFile; summary checks run the processor into a temporary
 * folder and read its single data row by column name.
 */
#include "datafile.h"
#include "games/stimulus/stroopcontroller.h"
#include "games/stimulus/stroopgamelogger.h"
#include "loggerscript.h"
#include "logging/gameloggerfunctions.h"
#include "processing/stroopdataprocessor.h"
#include "shell/rootcontext.h"
#include "shell/session/interfacelanguage.h"
#include "shell/session/session.h"
#include "shell/session/settings.h"
#include "testenvironment.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestStroopBackend : public QObject
{
    Q_OBJECT

private:
    // Recreated before each test and released after it; every logger here is started on or
    // initialized from its session.
    std::unique_ptr<LoggerSession> m_fixture;

    // Started under the game name "stroop", which the file's first line repeats.
    std::unique_ptr<StroopGameLogger> startedLogger()
    {
        return m_fixture->startedLogger<StroopGameLogger>(QStringLiteral("stroop"));
    }

    // The only row of the run's Boys and Girls summary of `dataFile`, by column name.
    static QHash<QString, QString> summaryRow(const QString &dataFile)
    {
        QTemporaryDir output;
        // A fixed processing time makes the summary's file name known in advance, so it can be
        // opened by name below.
        StroopDataProcessor processor(output.path(), QDateTime(QDate(2026, 12, 5), QTime(9, 0)));
        if (!processor.processFile(dataFile, false))
            return {};
        const QStringList lines = DataFile::lines(
            output.filePath(QStringLiteral("summary stroop 2026-12-05 09-00-00.csv")));
        // Only a header and one data row are accepted; a failed run or any other line count yields
        // an empty hash, which callers test with isEmpty.
        if (lines.size() != 2)
            return {};
        const QStringList columns = lines.at(0).split(QLatin1Char(','));
        const QStringList values = lines.at(1).split(QLatin1Char(','));
        QHash<QString, QString> row;
        // Names and values are paired by position, stopping at the shorter line.
        for (int i = 0; i < columns.size() && i < values.size(); ++i)
            row.insert(columns.at(i), values.at(i));
        return row;
    }

private slots:
    // The participant number reappears in the file header that frame checks.
    void init() { m_fixture = std::make_unique<LoggerSession>(33, QStringLiteral("stroopdata/")); }

    void cleanup() { m_fixture.reset(); }

    void sequences()
    {
        StroopController controller;
        const QList<int> game = controller.getGameSequence();
        // A fresh controller gives exactly this order; 0 is a boy and 1 a girl, as
        // wholeGameIsSummarised maps them through its names list.
        QCOMPARE(game, (QList<int>{1, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1}));
        // Ten boys and so ten girls among the 20 pictures.
        QCOMPARE(game.count(0), 10);
        QCOMPARE(controller.getPracticeSequence(), (QList<int>{1, 0, 0, 1, 0, 1}));
    }

    void frame()
    {
        auto logger = startedLogger();
        // As the rows here bear out, S starts a section, P gives onset, target flag (set for a
        // boy), item and picture, K a key time and key, and C ends the game with its valid flag.
        playScript(*logger, {"S normal", "P 1000 1 0 boy", "K 1500 G", "C true"});
        const QStringList lines = DataFile::lines(logger->filePath());
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines.at(0), QStringLiteral("Game Name,stroop"));
        QCOMPARE(lines.at(2), QStringLiteral("Participant,33"));
        QCOMPARE(lines.at(9), QStringLiteral("***DATA***"));
        QCOMPARE(lines.at(10),
                 QStringLiteral("GameTime,Item,Stimulus,Response,ResponseType,ResponseTime"));
        QCOMPARE(lines.at(11), QStringLiteral("Section,normal"));
        // In the normal section a boy must be named girl, so G scores correct, and the time is
        // 1500 - 1000 = 500.
        QCOMPARE(lines.at(12), QStringLiteral("1000,0,boy,girl,correct,500"));
        QCOMPARE(lines.at(13), QStringLiteral("Game Complete,true"));
    }

    void recordRules_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expected");

        // The baseline names a picture as it is; the normal section wants the other word, so the
        // same boy-named-boy key is correct here and incorrect two rows down.
        QTest::newRow("baseline: boy named boy")
            << QStringList{"S baseline", "P 1000 1 0 boy", "K 1650 B", "C true"}
            << QStringList{"Section,baseline", "1000,0,boy,boy,correct,650", "Game Complete,true"};
        QTest::newRow("baseline: girl named boy")
            << QStringList{"S baseline", "P 1000 0 0 girl", "K 1400 B", "C true"}
            << QStringList{"Section,baseline", "1000,0,girl,boy,incorrect,400",
                           "Game Complete,true"};
        QTest::newRow("normal: boy named boy")
            << QStringList{"S normal", "P 1000 1 0 boy", "K 1650 B", "C true"}
            << QStringList{"Section,normal", "1000,0,boy,boy,incorrect,650", "Game Complete,true"};
        QTest::newRow("normal: boy named girl")
            << QStringList{"S normal", "P 1000 1 0 boy", "K 1650 G", "C true"}
            << QStringList{"Section,normal", "1000,0,boy,girl,correct,650", "Game Complete,true"};
        QTest::newRow("normal: girl named boy")
            << QStringList{"S normal", "P 1000 0 5 girl", "K 2000 B", "C true"}
            << QStringList{"Section,normal", "1000,5,girl,boy,correct,1000", "Game Complete,true"};
        // A second key before the next picture replaces the first: G at 1900 gives girl and 900
        // ms; the girl shown next got no key and keeps an empty response and type and a time of 0.
        QTest::newRow("B then G in the gap: the later key wins, with its time")
            << QStringList{"S normal", "P 1000 1 0 boy",  "K 1700 B",
                           "K 1900 G", "P 2400 0 1 girl", "C true"}
            << QStringList{"Section,normal", "1000,0,boy,girl,correct,900", "2400,1,girl,,,0",
                           "Game Complete,true"};
        // Key 65 maps to no word, so the response stays empty; the baseline finds no match, while
        // the normal section still scores it correct, as the next row shows.
        QTest::newRow("a key not in the table: incorrect in the baseline")
            << QStringList{"S baseline", "P 1000 1 0 boy", "K 1300 65", "C true"}
            << QStringList{"Section,baseline", "1000,0,boy,,incorrect,300", "Game Complete,true"};
        QTest::newRow("a key not in the table: correct elsewhere")
            << QStringList{"S normal", "P 1000 1 0 boy", "K 1300 65", "C true"}
            << QStringList{"Section,normal", "1000,0,boy,,correct,300", "Game Complete,true"};
        // An invalid completion still writes the picture that was waiting, unanswered.
        QTest::newRow("interrupted while a picture waits")
            << QStringList{"S normal", "P 1000 0 0 girl", "K 1500 B", "P 2001 1 1 boy", "C false"}
            << QStringList{"Section,normal", "1000,0,girl,boy,correct,500", "2001,1,boy,,,0",
                           "Game Complete,false"};
        // A key before the section's first picture has nothing to answer and is dropped, leaving
        // the boy unanswered.
        QTest::newRow("a key in the start delay is ignored")
            << QStringList{"S normal", "K 31234 B", "P 32000 1 0 boy", "C false"}
            << QStringList{"Section,normal", "32000,0,boy,,,0", "Game Complete,false"};
        QTest::newRow("a key in the start delay, then the picture's own key")
            << QStringList{"S normal", "K 31234 G", "P 32000 1 0 boy", "K 32600 B", "C true"}
            << QStringList{"Section,normal", "32000,0,boy,boy,incorrect,600", "Game Complete,true"};
        // Starting a section closes the last picture of the one before: the B at 9000 neither
        // overwrites the baseline girl's answer nor carries to the boy at 9500.
        QTest::newRow("a key in the second section's start delay is ignored")
            << QStringList{"S baseline", "P 1000 0 19 girl", "K 1500 G", "S normal",
                           "K 9000 B",   "P 9500 1 0 boy",   "C false"}
            << QStringList{"Section,baseline", "1000,19,girl,girl,correct,500", "Section,normal",
                           "9500,0,boy,,,0", "Game Complete,false"};
        // An unanswered picture gets no response type at all, whatever its target flag.
        QTest::newRow("no omissions in this game")
            << QStringList{"S baseline", "P 1000 1 0 boy", "P 3000 0 1 girl", "C true"}
            << QStringList{"Section,baseline", "1000,0,boy,,,0", "3000,1,girl,,,0",
                           "Game Complete,true"};
    }

    // Plays the row's script into a fresh logger, closes it and compares the file's record lines
    // with the row.
    void recordRules()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, expected);
        auto logger = startedLogger();
        playScript(*logger, script);
        logger->close();
        QCOMPARE(DataFile::recordLines(logger->filePath()), expected);
    }

    // A key during the start delay, then an interruption before the first picture is
    // answered: nothing is scored, so the summary counts no correct answer.
    // Whatever keys the language gives, the file holds the words "boy" and "girl"; the
    // keys of another language answer nothing.
    void keysOfTheLanguageWriteTheSameWords()
    {
        // The logger takes its keys from the language current when it starts; here J means boy and
        // M girl.
        InterfaceLanguage::setCurrent(QStringLiteral("de"));
        const auto logger = startedLogger();
        // Reset at once so later tests run in the default language; the logger keeps the keys it
        // already took.
        InterfaceLanguage::setCurrent(QString());
        QCOMPARE(logger->keys().text(), QStringLiteral("J/M"));
        QCOMPARE(logger->word(Qt::Key_J), QStringLiteral("boy"));
        QCOMPARE(logger->word(Qt::Key_M), QStringLiteral("girl"));
        // B and G, the keys the other tests use, answer nothing once the language's keys are in
        // force.
        QCOMPARE(logger->word(Qt::Key_B), QString());
        QCOMPARE(logger->word(Qt::Key_G), QString());
        // setKeys replaces the pair, first key boy and second girl, and the old J stops mapping.
        logger->setKeys({Qt::Key_Left, Qt::Key_Right});
        QCOMPARE(logger->word(Qt::Key_Left), QStringLiteral("boy"));
        QCOMPARE(logger->word(Qt::Key_Right), QStringLiteral("girl"));
        QCOMPARE(logger->word(Qt::Key_J), QString());

        // Scoring works on the word, not the key: Right gives girl, matching the girl in the
        // baseline; Left gives boy, which does not.
        logger->logStartSection(QStringLiteral("baseline"));
        logger->logPresentStimulus(100, false, 0, QStringLiteral("girl"));
        logger->logResponse(400, Qt::Key_Right);
        QCOMPARE(logger->record().response, QStringLiteral("girl"));
        QCOMPARE(logger->record().responseType, QStringLiteral("correct"));
        logger->logPresentStimulus(900, false, 1, QStringLiteral("girl"));
        logger->logResponse(1200, Qt::Key_Left);
        QCOMPARE(logger->record().response, QStringLiteral("boy"));
        QCOMPARE(logger->record().responseType, QStringLiteral("incorrect"));
    }

    // G named on a boy in the normal section would score correct, so a key leaking out of the
    // start delay would show as one correct answer.
    void startDelayKeyNeverReachesTheSummary()
    {
        auto logger = startedLogger();
        playScript(*logger, {"S normal", "K 31234 G"});
        // Nothing is pending, so the key is not taken into the record at all.
        QVERIFY(logger->record().written);
        QVERIFY(logger->record().response.isEmpty());
        QCOMPARE(logger->record().responseTime, 0);
        // The boy then goes unanswered and the game ends invalid, giving one stimulus, no correct
        // answer, a mean time of 0 and ValidEnd false.
        playScript(*logger, {"P 32000 1 0 boy", "C false"});
        logger->close();
        const QHash<QString, QString> row = summaryRow(logger->filePath());
        QVERIFY(!row.isEmpty());
        QCOMPARE(row.value("NumStimuli"), QStringLiteral("1"));
        QCOMPARE(row.value("NumberCorrect"), QStringLiteral("0"));
        QCOMPARE(row.value("MeanRTCorrectTrials"), QStringLiteral("0"));
        QCOMPARE(row.value("ValidEnd"), QStringLiteral("false"));
    }

    // A whole game as the screen plays it: every fourth answer wrong, the rest right,
    // each key 400 + item ms after its picture; then Process Data reads it.
    void wholeGameIsSummarised_data()
    {
        QTest::addColumn<bool>("withBaseline");
        QTest::newRow("with baseline") << true;
        QTest::newRow("without baseline") << false;
    }

    void wholeGameIsSummarised()
    {
        QFETCH(bool, withBaseline);
        StroopController controller;
        // Taken from the controller instead of the fixture, so it is initialized on the fixture's
        // session and given its header by hand before any logging.
        StroopGameLogger *logger = controller.gameLogger();
        logger->initialize(m_fixture->session());
        logger->writeHeader();
        const QList<int> sequence = controller.getGameSequence();
        const QStringList names{"boy", "girl"};
        QStringList sections{"normal"};
        if (withBaseline)
            sections.prepend(QStringLiteral("baseline"));
        // Onsets only need to grow: 1000 ms at each section start, 400 + item + 500 per picture
        // and 3000 after each section.
        qint64 onset = 4000;
        for (const QString &section : sections) {
            logger->logStartSection(section);
            onset += 1000;
            for (int item = 0; item < sequence.size(); ++item) {
                logger->logPresentStimulus(onset, sequence.at(item) == 0, item,
                                           names.at(sequence.at(item)));
                const bool right = item % 4 != 3;
                const bool boyShown = sequence.at(item) == 0;
                const bool nameIt = section == QLatin1String("baseline");
                // Says boy exactly when naming what is shown agrees with being right. Item 3 of
                // the normal section is a boy and meant wrong: (true == false) == false picks B,
                // naming him as he is, which is incorrect there.
                const bool sayBoy = (boyShown == nameIt) == right;
                logger->logResponse(onset + 400 + item, sayBoy ? Qt::Key_B : Qt::Key_G);
                onset += 400 + item + 500;
            }
            onset += 3000;
        }
        logger->logGameComplete(true);
        logger->close();

        const QStringList records = DataFile::recordLines(logger->filePath());
        // Each section gives its Section line and 20 picture lines, plus one completion line: 43
        // records with the baseline, 22 without.
        QCOMPARE(records.size(), sections.size() * 21 + 1);
        for (int s = 0; s < sections.size(); ++s) {
            QCOMPARE(records.at(s * 21), QStringLiteral("Section,") + sections.at(s));
            for (int item = 0; item < 20; ++item) {
                const QStringList f = records.at(s * 21 + 1 + item).split(QLatin1Char(','));
                QCOMPARE(f.size(), 6);
                QCOMPARE(f.at(1).toInt(), item);
                QCOMPARE(f.at(2), names.at(sequence.at(item)));
                QCOMPARE(f.at(4),
                         item % 4 != 3 ? QStringLiteral("correct") : QStringLiteral("incorrect"));
                QCOMPARE(f.at(5).toInt(), 400 + item);
            }
        }
        QCOMPARE(records.last(), QStringLiteral("Game Complete,true"));

        const QHash<QString, QString> row = summaryRow(logger->filePath());
        QVERIFY(!row.isEmpty());
        // Correct items 0..19 except 3, 7, 11, 15, 19: times 400 + item.
        QCOMPARE(row.value("NumStimuli"), QStringLiteral("20"));
        QCOMPARE(row.value("NumberCorrect"), QStringLiteral("15"));
        // Items 0 to 19 sum to 190; less 3 + 7 + 11 + 15 + 19 = 55 that leaves 135 over 15 correct
        // items, so the mean is 400 + 9 = 409.
        QCOMPARE(row.value("MeanRTCorrectTrials"), QStringLiteral("409"));
        // The baseline is summarised only in its own columns: 20 and 15 when played, 0 when
        // absent, while the main counts stay 20 and 15 either way.
        QCOMPARE(row.value("BaselineNumStimuli"),
                 withBaseline ? QStringLiteral("20") : QStringLiteral("0"));
        QCOMPARE(row.value("BaselineNumberCorrect"),
                 withBaseline ? QStringLiteral("15") : QStringLiteral("0"));
        QCOMPARE(row.value("ValidEnd"), QStringLiteral("true"));
    }
};

ZUVUZIZOV_TEST_MAIN(TestStroopBackend)
#include "tst_stroopbackend.moc"
