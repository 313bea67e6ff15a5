/*
 * Exercises the game data processors from file to summary CSV. Most tests build one processor,
 * give it a fixture file or a file written into a fresh temporary folder, and compare its return
 * value, its errorString and the summary text it leaves behind. Smaller tests call the shared
 * pieces directly: the line reader, the header reader, the record parsers, the statistics and
 * number formatting helpers, the date reader, the record block that stops at "Game Complete", and
 * SummaryFiles with injected write failures. Each test gets its own empty output folder, and the
 * processing time is fixed, so the summary file name is known in advance and the file counts hold.
 */
#include "datafile.h"
#include "testenvironment.h"

#include "processing/boxesdataprocessor.h"
#include "processing/cptdataprocessor.h"
#include "processing/datafilereader.h"
#include "processing/datarecord.h"
#include "processing/gonogodataprocessor.h"
#include "processing/ltdataprocessor.h"
#include "processing/mtdataprocessor.h"
#include "processing/recordblock.h"
#include "processing/recordfields.h"
#include "processing/stroopdataprocessor.h"
#include "processing/summaryfiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <cmath>
#include <functional>
#include <limits>
#include <sys/stat.h>

namespace {

// Expected errorString texts, compared character for character, so any change in a processor's
// wording has to be made here too.
const QString headerError = QStringLiteral("Error reading file header.");
const QString participantError = QStringLiteral(
    "Error reading file header: the participant is not a number from 1 to 2147483647.");
const QString dataError = QStringLiteral("Error reading file data.");
const QString inputError = QStringLiteral("Error opening input file.  Is the file readable?");
const QString outputError = QStringLiteral("Error opening output file.  Is the folder writeable?");
// The six header values that most fixtures carry, in the order of commonColumns; nearly every
// expected summary row starts with them.
const QString common = QStringLiteral("17,none,2010-04-02,F,R,2014-03-07");
const QString commonColumns =
    QStringLiteral("Participant,Flags,Date of Birth,Gender,Handedness,Test Date");

// Data rows name fixtures relative to the processing folder, for example "cpt/six-fields.csv";
// this helper adds that prefix before DataFile::fixture resolves the path.
QString fixture(const QString &relative)
{
    return DataFile::fixture(QStringLiteral("processing/") + relative);
}

// QVERIFY2 inside a void helper only returns from the helper. The failure is still recorded with
// the path as its message, but the calling test keeps running.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY2(DataFile::write(path, bytes), qPrintable(path));
}

// The empty groups of the puzzles a stopped tower game never reached, in its summary row.
QString emptyGroups(int puzzles, int groupSize)
{
    // One comma per missing cell, each comma opening one empty field. Example: an interrupted
    // monkeytowers game that reached 2 of 14 puzzles leaves 12 groups of 4, so 48 commas; with the
    // 6 header fields, 8 filled cells and ValidEnd that makes 63 fields, as rowFieldCounts
    // expects.
    return QString(puzzles * groupSize, QLatin1Char(','));
}

// Joins prefix+value lines with '\n' and no final line end, because processFile adds that itself.
// Example: rows("p,", {"a", "b"}) gives "p,a\np,b".
QString rows(const QString &prefix, const QStringList &values)
{
    QStringList lines;
    for (const QString &value : values)
        lines.append(prefix + value);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestProcessors : public QObject
{
    Q_OBJECT

private:
    // init replaces this before each test function and each data row. Every test therefore writes
    // into an empty folder, which the "at most one entry" and "summary does not exist" checks
    // depend on.
    std::unique_ptr<QTemporaryDir> m_output;
    // The processing time that every processor in these tests is given. It appears in the summary
    // file name built by summaryPath and in the literal "alone" path in summaryWriteFailure, so
    // changing it means changing both.
    const QDateTime m_processTime{QDate(2026, 12, 5), QTime(14, 0, 0)};

    // Picks the processor for a data row's game name. Any name not matched, "monkeytowers" among
    // them, falls through to MTDataProcessor. All processors share the one output folder, so they
    // all write where summaryPath looks.
    std::unique_ptr<GameDataProcessor> makeProcessor(const QString &game) const
    {
        const QString folder = m_output->path();
        if (game == QLatin1String("cpt"))
            return std::make_unique<CPTDataProcessor>(folder, m_processTime);
        if (game == QLatin1String("gonogo"))
            return std::make_unique<GoNoGoDataProcessor>(folder, m_processTime);
        if (game == QLatin1String("stroop"))
            return std::make_unique<StroopDataProcessor>(folder, m_processTime);
        if (game == QLatin1String("boxes"))
            return std::make_unique<BoxesDataProcessor>(folder, m_processTime);
        if (game == QLatin1String("londontowers"))
            return std::make_unique<LTDataProcessor>(folder, m_processTime);
        return std::make_unique<MTDataProcessor>(folder, m_processTime);
    }

    // Uses the same dispatch as makeProcessor, so the two must name the same games. Each branch
    // returns the static column line that a summary file's first line must equal.
    static QString columnLineOf(const QString &game)
    {
        if (game == QLatin1String("cpt"))
            return CPTDataProcessor::columnLine();
        if (game == QLatin1String("gonogo"))
            return GoNoGoDataProcessor::columnLine();
        if (game == QLatin1String("stroop"))
            return StroopDataProcessor::columnLine();
        if (game == QLatin1String("boxes"))
            return BoxesDataProcessor::columnLine();
        if (game == QLatin1String("londontowers"))
            return LTDataProcessor::columnLine();
        return MTDataProcessor::columnLine();
    }

    // The file name the processors are expected to give a game's summary: "summary", the game, and
    // the fixed processing time, inside the output folder. Tests use it both to read the summary
    // and to assert that none was made.
    QString summaryPath(const QString &game) const
    {
        return m_output->path() + QStringLiteral("/summary ") + game +
               QStringLiteral(" 2026-12-05 14-00-00.csv");
    }

    // Games whose summary file is opened before the data file is read.
    static bool opensSummaryFirst(const QString &game)
    {
        return game == QLatin1String("cpt") || game == QLatin1String("stroop");
    }

private slots:
    // A fresh temporary folder for each test run. QVERIFY stops the test at once if the folder
    // could not be made, so no test writes into a path that does not exist.
    void init()
    {
        m_output = std::make_unique<QTemporaryDir>();
        QVERIFY(m_output->isValid());
    }

    // Each row gives a game, an input file, the expected return value, the exact errorString, and
    // the summary rows expected after the column line. Failing rows expect an empty row string,
    // which processFile takes to mean that no summary file exists.
    void processFile_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        // The summary rows expected after the column line; empty when none.
        QTest::addColumn<QString>("expectedRows");

        // The header values plus a trailing comma, so each game's statistics can be appended
        // straight onto it.
        const QString c = common + QLatin1Char(',');

        // Farm Animals
        QTest::newRow("cpt complete, all 30 sheep touched")
            << "cpt"
            << "cpt/complete-all-hits.csv" << true << "" << c + "200,30,0,0,500,100,6.18046,0,true";
        // No responses at all: 30 omissions, and the mean and SD of hit times are 0 rather than
        // undefined. With H clamped up to 0.001 and F clamped up to 0.001 as well, DPrime comes
        // out 0.
        QTest::newRow("cpt complete, no response")
            << "cpt"
            << "cpt/complete-no-response.csv" << true << "" << c + "200,0,0,30,0,0,0,0,true";
        // 24 hits plus 6 omissions make 30 targets, so H is 0.8; 17 commissions out of 170
        // non-targets make F 0.1. z(0.8) is about 0.841621 and z(0.1) about -1.281552, so DPrime
        // is 2.12317. Beta fits (zF² - zH²)/2 = (1.642375 - 0.708326)/2 = 0.467024.
        QTest::newRow("cpt H 0.8, F 0.1") << "cpt"
                                          << "cpt/complete-mixed.csv" << true << ""
                                          << c + "200,24,17,6,500,0,2.12317,0.467024,true";
        // An interrupted game still gets a row, but with ValidEnd false and only the 40 stimuli it
        // reached.
        QTest::newRow("cpt interrupted") << "cpt"
                                         << "cpt/interrupted.csv" << true << ""
                                         << c + "40,7,0,0,485.714,98.9743,6.18046,0,false";
        // A file that ends without its "Game Complete" line still counts its last full record.
        QTest::newRow("cpt cut off keeps its last record")
            << "cpt"
            << "cpt/cut-off.csv" << true << "" << c + "49,9,0,0,488.889,99.3808,6.18046,0,false";
        // Gives the same row as the plain cut-off file, so a trailing partial line is dropped
        // without failing the file.
        QTest::newRow("cpt cut off mid-line drops only the fragment")
            << "cpt"
            << "cpt/cut-off-mid-line.csv" << true << ""
            << c + "49,9,0,0,488.889,99.3808,6.18046,0,false";
        // Two hits at 400 and 600 give a mean of 500. With divisor n the SD is sqrt((100² +
        // 100²)/2) = 100.
        QTest::newRow("cpt hit times 400 and 600")
            << "cpt"
            << "cpt/hit-times-400-600.csv" << true << "" << c + "4,2,0,0,500,100,6.18046,0,true";
        // One hit and one omission give H = 0.5, so zH = 0. With no non-targets F clamps to 0.001,
        // so zF = -3.09023 and DPrime = 0 - (-3.09023) = 3.09023. Beta = (3.09023² - 0)/2 =
        // 4.77477.
        QTest::newRow("cpt no non-targets: F clamps to 0.001")
            << "cpt"
            << "cpt/only-targets.csv" << true << "" << c + "2,1,0,1,400,0,3.09023,4.77477,true";
        // Without a response the ResponseTime field is not parsed, so a value there that could not
        // be read does not fail the file.
        QTest::newRow("cpt response time unread without response")
            << "cpt"
            << "cpt/unread-response-time.csv" << true << "" << c + "2,0,0,1,0,0,0,0,true";
        // CR LF line ends give the same row as LF would, so the reader strips the CR.
        QTest::newRow("cpt CR LF line ends")
            << "cpt"
            << "cpt/crlf-line-ends.csv" << true << "" << c + "2,1,0,0,400,0,6.18046,0,true";
        // The CPT message spells "Data" with a capital D, unlike the towers and stroop messages.
        // Each row compares its own text exactly.
        QTest::newRow("cpt no records") << "cpt"
                                        << "cpt/no-records.csv" << false << "No Data in file"
                                        << "";
        // A record with six fields instead of seven fails the whole file with dataError and leaves
        // no summary.
        QTest::newRow("cpt six fields") << "cpt"
                                        << "cpt/six-fields.csv" << false << dataError << "";
        QTest::newRow("cpt bad game time") << "cpt"
                                           << "cpt/bad-gametime.csv" << false << dataError << "";
        QTest::newRow("cpt bad response time")
            << "cpt"
            << "cpt/bad-response-time.csv" << false << dataError << "";

        // Go or No Go
        QTest::newRow("gonogo complete")
            << "gonogo"
            << "gonogo/complete.csv" << true << ""
            << c + "496,99.92,25,0,450,0,13,13,0,0,500,0,14,14,0,0,385.714,98.9743,14,14,0,0,true";
        // An interruption in block 2 leaves the block 3 cells all 0 and sets ValidEnd false; block
        // 2 keeps the 6 targets it reached.
        QTest::newRow("gonogo interrupted in block 2")
            << "gonogo"
            << "gonogo/interrupted-block-2.csv" << true << ""
            << c + "450,0,25,0,450,0,13,13,0,0,450,0,6,6,0,0,0,0,0,0,0,0,false";
        // A section met a second time adds to the same block's counts instead of opening a new
        // block, which is why Block1NumTargets is 18.
        QTest::newRow("gonogo repeated section adds up")
            << "gonogo"
            << "gonogo/repeated-section.csv" << true << ""
            << c + "450,0,25,0,450,0,18,18,0,0,0,0,0,0,0,0,0,0,0,0,0,0,false";
        // Only baseline records were reached, so every block cell is 0 and the baseline is
        // computed from its 4 targets.
        QTest::newRow("gonogo cut off keeps its last record")
            << "gonogo"
            << "gonogo/cut-off.csv" << true << ""
            << c + "550,111.803,4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,false";
        // Without baseline records the file is refused with its own message, not given a row of
        // zeros.
        QTest::newRow("gonogo no baseline")
            << "gonogo"
            << "gonogo/no-baseline.csv" << false << "No baseline data in file"
            << "";
        // A record before any section line has no block to go to and fails with dataError; an
        // interruption before the first section does the same.
        QTest::newRow("gonogo record before first section")
            << "gonogo"
            << "gonogo/record-before-section.csv" << false << dataError << "";
        QTest::newRow("gonogo interrupted before first section")
            << "gonogo"
            << "gonogo/interrupted-before-first-section.csv" << false << dataError << "";
        QTest::newRow("gonogo section line with three fields")
            << "gonogo"
            << "gonogo/bad-section-line.csv" << false << dataError << "";

        // Boys and Girls
        QTest::newRow("stroop baseline and normal")
            << "stroop"
            << "stroop/baseline-and-normal.csv" << true << ""
            << c + "20,19,694.737,99.8614,23.500,20,17,994.118,99.8268,28.400,true";
        // A missing baseline gives zeros, with its total time as "0.000", and does not refuse the
        // file.
        QTest::newRow("stroop without baseline") << "stroop"
                                                 << "stroop/normal-only.csv" << true << ""
                                                 << c + "0,0,0,0,0.000,20,20,1000,200,29.500,true";
        // The last answer is correct, so its 800 ms response is added to the span: the same sum as
        // stroopSpan's "answered" row, 60.800.
        QTest::newRow("stroop last answer correct: 60.800")
            << "stroop"
            << "stroop/total-time-correct-last.csv" << true << ""
            << c + "0,0,0,0,0.000,3,3,800,81.6497,60.800,true";
        // The same span when the last answer is incorrect leaves out its response time, giving
        // 60.000; one correct answer fewer also changes NumberCorrect to 2.
        QTest::newRow("stroop last answer incorrect: 60.000")
            << "stroop"
            << "stroop/total-time-incorrect-last.csv" << true << ""
            << c + "0,0,0,0,0.000,3,2,800,100,60.000,true";
        // "Correct" is matched in any letter case; stroopStats shows an upper-case "INCORRECT" is
        // not counted as correct.
        QTest::newRow("stroop Correct in any letter case")
            << "stroop"
            << "stroop/letter-case.csv" << true << "" << c + "0,0,0,0,0.000,3,2,800,100,4.000,true";
        QTest::newRow("stroop other sections not in the row")
            << "stroop"
            << "stroop/other-sections.csv" << true << ""
            << c + "0,0,0,0,0.000,1,1,700,0,0.700,true";
        QTest::newRow("stroop cut off keeps its last record")
            << "stroop"
            << "stroop/cut-off.csv" << true << "" << c + "0,0,0,0,0.000,2,2,800,100,2.900,false";
        // A stroop file with a header but no records is refused.
        QTest::newRow("stroop no records")
            << "stroop"
            << "stroop/interrupted-no-records.csv" << false << "No data in file"
            << "";
        QTest::newRow("stroop seven fields")
            << "stroop"
            << "stroop/seven-fields.csv" << false << dataError << "";
        // A correct answer whose response time cannot be read fails the file. stroopStats shows an
        // incorrect answer with an unreadable time is accepted.
        QTest::newRow("stroop correct without response time")
            << "stroop"
            << "stroop/bad-response-time.csv" << false << dataError << "";

        // Jack in the Box
        QTest::newRow("boxes complete: ten tasks")
            << "boxes"
            << "boxes/complete.csv" << true << ""
            << rows(c, {"2,0,0,2000,1000", "2,1,0,2000,500", "3,0,3,1200,0", "3,3,0,1100,163.299",
                        "4,0,0,2000,0", "4,3,2,3000,500", "5,0,0,3000,0", "5,3,3,4800,979.796",
                        "6,0,0,5000,0", "6,3,3,5000,1632.99"});
        // The 4-box task that was under way gives no row; only the four completed tasks before it
        // do.
        QTest::newRow("boxes interrupted in the first 4-box task")
            << "boxes"
            << "boxes/interrupted-first-4-box-task.csv" << true << ""
            << rows(c, {"2,0,0,2000,1000", "2,1,0,2000,500", "3,0,3,1200,0", "3,3,0,1100,163.299"});
        // Found times of 1000 and 3000 give a mean of 2000 and an SD (divisor n) of sqrt((1000² +
        // 1000²)/2) = 1000.
        QTest::newRow("boxes found times 1000 and 3000")
            << "boxes"
            << "boxes/found-times-1000-3000.csv" << true << "" << c + "2,0,0,2000,1000";
        QTest::newRow("boxes cut off keeps its last record")
            << "boxes"
            << "boxes/cut-off.csv" << true << "" << c + "2,0,0,2000,1000";
        // When no task was completed, boxes refuses the file with "No complete task in file", both
        // for no records and for an interruption inside the first task.
        QTest::newRow("boxes no records")
            << "boxes"
            << "boxes/no-records.csv" << false << "No complete task in file"
            << "";
        QTest::newRow("boxes interrupted in the first task")
            << "boxes"
            << "boxes/interrupted-first-task.csv" << false << "No complete task in file"
            << "";
        // A 2-box task broken off by a 3-box one: no task mixes the two counts.
        QTest::newRow("boxes box counts break the task pattern")
            << "boxes"
            << "boxes/mixed-box-counts.csv" << false
            << "Error reading file data: a task mixes numbers of boxes."
            << "";
        // Field-count and number errors in boxes records fail with the shared dataError text.
        QTest::newRow("boxes four fields") << "boxes"
                                           << "boxes/four-fields.csv" << false << dataError << "";
        QTest::newRow("boxes bad found time")
            << "boxes"
            << "boxes/bad-found-time.csv" << false << dataError << "";

        // Sleepy Squirrels
        QTest::newRow("londontowers complete")
            << "londontowers"
            << "londontowers/complete.csv" << true << ""
            << c + "1,0,1200,2000,false,2,1,1210,3000,true,4,0,1220,4000,true,2,1,1230,5000,"
                   "true,4,0,1240,6000,false,5,1,1250,7000,true,4,0,1260,8000,true,5,1,1270,9000,"
                   "true,7,0,1280,10000,false,5,1,1290,11000,true,7,0,1300,12000,true,8,1,1310,"
                   "13000,true,7,0,1320,14000,false,8,1,1330,15000,true,true";
        // Three puzzles were reached, so 11 groups stay empty: 55 commas. That gives 6 + 15 + 55 +
        // 1 = 77 fields, matching the 77 columns.
        QTest::newRow("londontowers interrupted")
            << "londontowers"
            << "londontowers/interrupted.csv" << true << ""
            << c + "1,0,1200,2000,false,2,1,1210,3000,true,4,0,1220,4000,true" +
                   emptyGroups(11, 5) + ",false";
        // Cutting the file off gives the same row as an interrupted game, including ValidEnd
        // false.
        QTest::newRow("londontowers cut off keeps its last record")
            << "londontowers"
            << "londontowers/cut-off.csv" << true << ""
            << c + "1,0,1200,2000,false,2,1,1210,3000,true,4,0,1220,4000,true" +
                   emptyGroups(11, 5) + ",false";
        QTest::newRow("londontowers no records")
            << "londontowers"
            << "londontowers/no-records.csv" << false << "No data in file"
            << "";
        QTest::newRow("londontowers seven fields")
            << "londontowers"
            << "londontowers/seven-fields.csv" << false << dataError << "";
        QTest::newRow("londontowers bad first-move time")
            << "londontowers"
            << "londontowers/bad-first-move-time.csv" << false << dataError << "";

        // Monkey Towers
        const QString mtComplete =
            c + "1,0,3000,false,2,1,3500,true,2,2,4000,true,3,0,4500,false,3,1,5000,true,4,2,5500,"
                "true,4,0,6000,false,5,1,6500,true,5,2,7000,true,6,0,7500,false,6,1,8000,true,7,2,"
                "8500,true,7,0,9000,false,8,1,9500,true,true";
        QTest::newRow("monkeytowers complete")
            << "monkeytowers"
            << "monkeytowers/complete.csv" << true << "" << mtComplete;
        QTest::newRow("monkeytowers CR LF line ends")
            << "monkeytowers"
            << "monkeytowers/complete-crlf.csv" << true << "" << mtComplete;
        // Two puzzles reached, 12 groups empty: 6 + 8 + 48 + 1 = 63 fields, the same count as the
        // columns.
        QTest::newRow("monkeytowers interrupted")
            << "monkeytowers"
            << "monkeytowers/interrupted.csv" << true << ""
            << c + "1,0,3000,false,2,1,3500,true" + emptyGroups(12, 4) + ",false";
        QTest::newRow("monkeytowers no records")
            << "monkeytowers"
            << "monkeytowers/no-records.csv" << false << "No data in file"
            << "";
        QTest::newRow("monkeytowers bad time")
            << "monkeytowers"
            << "monkeytowers/bad-time.csv" << false << dataError << "";
        QTest::newRow("monkeytowers eight fields")
            << "monkeytowers"
            << "monkeytowers/eight-fields.csv" << false << dataError << "";

        // The header, read the same way by every game.
        QTest::newRow("header without Test Date")
            << "monkeytowers"
            << "header/missing-test-date.csv" << false << headerError << "";
        QTest::newRow("header without Flags")
            << "monkeytowers"
            << "header/missing-flags.csv" << false << headerError << "";
        // A Flags value containing a comma splits into an extra field, and the header is refused
        // rather than cut.
        QTest::newRow("header flags with a comma")
            << "monkeytowers"
            << "header/flags-with-comma.csv" << false << headerError << "";
        // The header loop stops at the end of the file; the keys it has read suffice.
        QTest::newRow("header without data marker")
            << "monkeytowers"
            << "header/no-data-marker.csv" << false << "No data in file"
            << "";
        // An empty file and a file of unreadable bytes both fail at the header, before any
        // game-specific reading.
        QTest::newRow("header empty file") << "cpt"
                                           << "header/empty.csv" << false << headerError << "";
        QTest::newRow("header binary junk")
            << "gonogo"
            << "header/binary-junk.csv" << false << headerError << "";
        // "P7" and an empty participant would be filed as participant 0.
        QTest::newRow("header unreadable values")
            << "monkeytowers"
            << "header/unreadable-values.csv" << false << participantError << "";
        // Participant 18 from the later line is used. Only the first puzzle was reached, so 13
        // groups of 4 stay empty: 6 + 4 + 52 + 1 = 63 fields.
        QTest::newRow("header later duplicate wins")
            << "monkeytowers"
            << "header/duplicate-key.csv" << true << ""
            << "18,none,2010-04-02,F,R,2014-03-07,1,0,2000,true" + emptyGroups(13, 4) + ",true";
        // Empty header values leave the participant empty, which is refused like any other
        // participant that is not a number.
        QTest::newRow("header empty values")
            << "monkeytowers"
            << "header/empty-values.csv" << false << participantError << "";
        // A missing path and a folder given in place of a file both fail to open with inputError
        // and leave no summary.
        QTest::newRow("missing file") << "boxes"
                                      << "no such file.csv" << false << inputError << "";
        QTest::newRow("folder given as a file") << "stroop"
                                                << "header" << false << inputError << "";
    }

    void processFile()
    {
        QFETCH(QString, game);
        QFETCH(QString, file);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        QFETCH(QString, expectedRows);

        std::unique_ptr<GameDataProcessor> processor = makeProcessor(game);
        // The return value and errorString are checked together, so an accepted file has to leave
        // errorString empty.
        QCOMPARE(processor->processFile(fixture(file), false), ok);
        QCOMPARE(processor->errorString(), error);

        const QByteArray summary = DataFile::bytes(summaryPath(game));
        if (expectedRows.isEmpty()) {
            // A summary file that got no row is not left behind, not even with its
            // column line.
            QVERIFY(!QFile::exists(summaryPath(game)));
        } else {
            // The whole file is compared: column line, expected rows, and exactly one final '\n',
            // with no CR anywhere.
            QCOMPARE(QString::fromUtf8(summary),
                     columnLineOf(game) + QLatin1Char('\n') + expectedRows + QLatin1Char('\n'));
        }
        // Only summary files are ever written.
        QStringList written =
            QDir(m_output->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // At most the one summary may be in the folder; any other file the processor left behind
        // would make this fail.
        QVERIFY(written.size() <= 1);
    }

    // Header values in the summary row: a value a spreadsheet would run as a formula
    // is marked as text with a single quote; plain numbers and other values stay as
    // they are; a carriage return or a value past the length bound refuses the file
    // with its own message. The rule holds for every header value, not only Flags.
    void headerValuesInSummary_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("cells");

        // Each of these header errors has its own message, distinct from the general headerError.
        const QString crError =
            QStringLiteral("Error reading file header: a value holds a carriage return.");
        const QString longError =
            QStringLiteral("Error reading file header: a value is longer than 1000 characters.");
        // Cells lists, in order, the Flags, Date of Birth, Gender and Handedness values expected
        // between participant 17 and the test date in the row.
        QTest::newRow("ordinary") << QByteArray("Flags,none") << ""
                                  << "none,2010-04-02,F,R";
        QTest::newRow("equals") << QByteArray("Flags,=1+2") << ""
                                << "'=1+2,2010-04-02,F,R";
        QTest::newRow("plus") << QByteArray("Flags,+SUM(A1:A9)") << ""
                              << "'+SUM(A1:A9),2010-04-02,F,R";
        QTest::newRow("minus") << QByteArray("Flags,-2+3") << ""
                               << "'-2+3,2010-04-02,F,R";
        QTest::newRow("at") << QByteArray("Flags,@SUM(A1)") << ""
                            << "'@SUM(A1),2010-04-02,F,R";
        QTest::newRow("hyperlink") << QByteArray("Flags,=HYPERLINK(\"http://x.example\")") << ""
                                   << "'=HYPERLINK(\"http://x.example\"),2010-04-02,F,R";
        QTest::newRow("command") << QByteArray("Flags,=cmd|' /C calc'!A0") << ""
                                 << "'=cmd|' /C calc'!A0,2010-04-02,F,R";
        // A tab before the '=' still gets the quote, and the quote goes before the tab, so the
        // value stays text.
        QTest::newRow("tab first") << QByteArray("Flags,\t=1+2") << ""
                                   << "'\t=1+2,2010-04-02,F,R";
        // A '-' alone, -1 and +2.5 are left unquoted: a sign in front of a plain number is kept as
        // a number.
        QTest::newRow("a lone minus") << QByteArray("Flags,-") << ""
                                      << "-,2010-04-02,F,R";
        QTest::newRow("minus one") << QByteArray("Flags,-1") << ""
                                   << "-1,2010-04-02,F,R";
        QTest::newRow("signed decimal") << QByteArray("Flags,+2.5") << ""
                                        << "+2.5,2010-04-02,F,R";
        QTest::newRow("formula in gender") << QByteArray("Gender,=1+2") << ""
                                           << "none,2010-04-02,'=1+2,R";
        QTest::newRow("formula in handedness") << QByteArray("Handedness,@x") << ""
                                               << "none,2010-04-02,F,'@x";
        QTest::newRow("carriage return in flags") << QByteArray("Flags,x\ry") << crError << "";
        // Condition never appears in the row, yet a carriage return in it still refuses the file;
        // the same holds for its length further down.
        QTest::newRow("carriage return in condition")
            << QByteArray("Condition,Audio\rVisual") << crError << "";
        // 1000 characters is the longest value accepted; one more gives longError.
        QTest::newRow("1000 characters") << "Flags," + QByteArray(1000, 'a') << ""
                                         << QString(1000, QLatin1Char('a')) + ",2010-04-02,F,R";
        QTest::newRow("1001 characters") << "Flags," + QByteArray(1001, 'a') << longError << "";
        QTest::newRow("empty flags") << QByteArray("Flags,") << ""
                                     << ",2010-04-02,F,R";
        // A birth date that cannot be read leaves its cell empty but does not refuse the file.
        QTest::newRow("unreadable birth date") << QByteArray("Date of Birth,02/04/2010") << ""
                                               << "none,,F,R";
        QTest::newRow("a long condition")
            << "Condition," + QByteArray(100000, 'a') << longError << "";
    }

    void headerValuesInSummary()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, error);
        QFETCH(QString, cells);

        // Starts from a valid CPT file and changes a single header line, so any difference in
        // outcome comes from that line.
        QByteArray bytes = DataFile::bytes(fixture(QStringLiteral("cpt/hit-times-400-600.csv")));
        // The key is the text up to and including the first comma. Example: "Flags,=1+2" gives
        // "Flags,", so the line is matched by its key whatever its old value was.
        const QByteArray key = line.left(line.indexOf(',') + 1);
        // Searching for '\n' plus the key only matches a key at the start of a line; +1 skips that
        // '\n'. If the key is missing, indexOf gives -1 and from becomes 0, which the QVERIFY
        // catches.
        const int from = bytes.indexOf('\n' + key) + 1;
        QVERIFY(from > 0);
        // Replaces from the key up to the line's own '\n', so the line end and everything after it
        // stay as they were.
        bytes.replace(from, bytes.indexOf('\n', from) - from, line);
        const QString path =
            m_output->filePath(QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"));
        writeFile(path, bytes);

        CPTDataProcessor processor(m_output->path(), m_processTime);
        // The file should be accepted exactly when the row expects no error.
        QCOMPARE(processor.processFile(path, false), error.isEmpty());
        QCOMPARE(processor.errorString(), error);
        if (!error.isEmpty()) {
            // A refused header leaves no summary, not even the column line.
            QVERIFY(!QFile::exists(summaryPath(QStringLiteral("cpt"))));
            return;
        }
        const QByteArray summary = DataFile::bytes(summaryPath(QStringLiteral("cpt")));
        // The rest of the row is the known statistics of this fixture, so only the header cells
        // can differ.
        QCOMPARE(QString::fromUtf8(summary),
                 columnLineOf(QStringLiteral("cpt")) + QStringLiteral("\n17,") + cells +
                     QStringLiteral(",2014-03-07,4,2,0,0,500,100,6.18046,0,true\n"));
        // No carriage return at all reaches the summary.
        QVERIFY(!summary.contains('\r'));
    }

    // A participant is a whole number from 1 to the largest int, as the participant
    // editor takes it; anything else refuses the file instead of filing it under another
    // participant (0, or a number cut to fit).
    void participantInHeader_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("userId"); // 0: refused

        // The accepted participant is written unchanged. Every refused value gives the same
        // participant message and no summary.
        QTest::newRow("1") << QByteArray("1") << 1;
        QTest::newRow("largest int") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("one past the largest int") << QByteArray("2147483648") << 0;
        QTest::newRow("eleven digits") << QByteArray("99999999999") << 0;
        // A value past 64 bits is refused too, so a 64-bit parse that overflows must not be taken
        // as success.
        QTest::newRow("past 64 bits") << QByteArray("99999999999999999999") << 0;
        QTest::newRow("0") << QByteArray("0") << 0;
        QTest::newRow("-5") << QByteArray("-5") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("letters") << QByteArray("P7") << 0;
        QTest::newRow("decimal") << QByteArray("7.5") << 0;
        // 0x11 is refused even though its value is 17, so only plain decimal digits are accepted.
        QTest::newRow("hexadecimal") << QByteArray("0x11") << 0;
    }

    void participantInHeader()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, userId);

        QByteArray bytes = DataFile::bytes(fixture(QStringLiteral("cpt/hit-times-400-600.csv")));
        // Without this check, a fixture lacking the exact line would make replace do nothing, and
        // the row would test participant 17.
        QVERIFY(bytes.contains("\nParticipant,17\n"));
        bytes.replace("\nParticipant,17\n", "\nParticipant," + value + '\n');
        const QString path =
            m_output->filePath(QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"));
        writeFile(path, bytes);

        CPTDataProcessor processor(m_output->path(), m_processTime);
        // Success is expected exactly when the row gives a non-zero participant.
        QCOMPARE(processor.processFile(path, false), userId != 0);
        if (userId == 0) {
            QCOMPARE(processor.errorString(),
                     QStringLiteral("Error reading file header: the participant is not a "
                                    "number from 1 to 2147483647."));
            QVERIFY(!QFile::exists(summaryPath(QStringLiteral("cpt"))));
            return;
        }
        QCOMPARE(DataFile::lines(summaryPath(QStringLiteral("cpt"))).value(1).section(',', 0, 0),
                 QString::number(userId));
    }

    void columnLines_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("columns");

        QTest::newRow("cpt") << "cpt"
                             << commonColumns + ",NumStimuli,Hits,Commissions,Omissions,MeanHitRT,"
                                                "RTSD,DPrime,Beta,ValidEnd";
        QTest::newRow("gonogo")
            << "gonogo"
            << commonColumns +
                   ",BaseRT,BaseRTSD,BaseNumTargets,BaseOmissions,Block1RT,Block1RTSD,"
                   "Block1NumTargets,Block1Hits,Block1Commissions,Block1Omissions,Block2RT,"
                   "Block2RTSD,Block2NumTargets,Block2Hits,Block2Commissions,Block2Omissions,"
                   "Block3RT,Block3RTSD,Block3NumTargets,Block3Hits,Block3Commissions,"
                   "Block3Omissions,ValidEnd";
        QTest::newRow("stroop")
            << "stroop"
            << commonColumns +
                   ",BaselineNumStimuli,BaselineNumberCorrect,BaselineMeanRTCorrectTrials,"
                   "BaselineRTSD,BaselineTotalGameTime,NumStimuli,NumberCorrect,"
                   "MeanRTCorrectTrials,RTSD,TotalGameTime,ValidEnd";
        QTest::newRow("boxes") << "boxes"
                               << commonColumns +
                                      ",NumBoxes,WithinErrors,BetweenErrors,MeanRT,RTSD";

        // Builds the tower column lines from their repeated groups L0 to L13: 6 + 14×5 + 1 = 77
        // columns for londontowers and 6 + 14×4 + 1 = 63 for monkeytowers.
        QString lt = commonColumns;
        QString mt = commonColumns;
        for (int i = 0; i < 14; ++i) {
            lt += QStringLiteral(",Moves_L%1,Errors_L%1,FirstMoveTime_L%1,Time_L%1,Solved_L%1")
                      .arg(i);
            mt += QStringLiteral(",Moves_L%1,Errors_L%1,Time_L%1,Solved_L%1").arg(i);
        }
        QTest::newRow("londontowers") << "londontowers" << lt + ",ValidEnd";
        QTest::newRow("monkeytowers") << "monkeytowers" << mt + ",ValidEnd";
    }

    void columnLines()
    {
        QFETCH(QString, game);
        QFETCH(QString, columns);
        QCOMPARE(columnLineOf(game), columns);
        // Every game's column line starts with the shared header columns.
        QVERIFY(columns.startsWith(QLatin1String("Participant,Flags,Date of Birth,Gender,")));
    }

    // A tower row lines up with its column line whether the game ended or was stopped, so
    // ValidEnd is always read from its own column.
    void rowFieldCounts_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("validEnd");

        QTest::newRow("londontowers 14 records")
            << "londontowers"
            << "londontowers/complete.csv" << 77 << 77 << "true";
        QTest::newRow("londontowers 3 records")
            << "londontowers"
            << "londontowers/interrupted.csv" << 77 << 77 << "false";
        QTest::newRow("monkeytowers 14 records")
            << "monkeytowers"
            << "monkeytowers/complete.csv" << 63 << 63 << "true";
        QTest::newRow("monkeytowers 2 records")
            << "monkeytowers"
            << "monkeytowers/interrupted.csv" << 63 << 63 << "false";
    }

    void rowFieldCounts()
    {
        QFETCH(QString, game);
        QFETCH(QString, file);
        QFETCH(int, fields);
        QFETCH(int, columns);
        QFETCH(QString, validEnd);

        // Only a successful run is checked here; the counts below hold for complete and
        // interrupted games alike.
        QVERIFY(makeProcessor(game)->processFile(fixture(file), false));
        const QStringList lines =
            QString::fromUtf8(DataFile::bytes(summaryPath(game))).split(QLatin1Char('\n'));
        // Splitting on '\n' after the final line end gives one empty string, so three entries mean
        // exactly one row.
        QCOMPARE(lines.size(), 3); // column line, row, nothing after the last line end
        QCOMPARE(lines.at(0).split(QLatin1Char(',')).size(), columns);
        const QStringList row = lines.at(1).split(QLatin1Char(','));
        QCOMPARE(row.size(), fields);
        // The last field must be ValidEnd, which only holds when the empty groups pad the row to
        // the full column count.
        QCOMPARE(row.last(), validEnd);
    }

    // Every file of a game in one run goes into one summary file, which gets its column
    // line once; a failing file in between leaves the rows before it untouched.
    void appendsWithinRun_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("bad");

        QTest::newRow("cpt") << "cpt"
                             << "cpt/hit-times-400-600.csv"
                             << "cpt/six-fields.csv";
        QTest::newRow("gonogo") << "gonogo"
                                << "gonogo/complete.csv"
                                << "gonogo/no-baseline.csv";
        QTest::newRow("stroop") << "stroop"
                                << "stroop/letter-case.csv"
                                << "stroop/seven-fields.csv";
        QTest::newRow("boxes") << "boxes"
                               << "boxes/found-times-1000-3000.csv"
                               << "boxes/no-records.csv";
        QTest::newRow("londontowers") << "londontowers"
                                      << "londontowers/interrupted.csv"
                                      << "londontowers/seven-fields.csv";
        QTest::newRow("monkeytowers") << "monkeytowers"
                                      << "monkeytowers/interrupted.csv"
                                      << "header/flags-with-comma.csv";
    }

    void appendsWithinRun()
    {
        QFETCH(QString, game);
        QFETCH(QString, good);
        QFETCH(QString, bad);

        // Each processFile call uses a new processor, yet all of them write to the same summary
        // path, so adding to an existing summary is tested across processor objects.
        QVERIFY(makeProcessor(game)->processFile(fixture(good), false));
        // Snapshot after the first good file, used to check that the bad file changes nothing.
        const QByteArray afterOne = DataFile::bytes(summaryPath(game));
        QVERIFY(!makeProcessor(game)->processFile(fixture(bad), false));
        // The bad file has to leave the summary byte for byte as it was, with no partial row.
        QCOMPARE(DataFile::bytes(summaryPath(game)), afterOne);
        QVERIFY(makeProcessor(game)->processFile(fixture(good), false));

        // SkipEmptyParts drops the empty string after the final '\n', leaving the column line and
        // the rows.
        const QStringList lines =
            QString::fromUtf8(afterOne).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), columnLineOf(game));
        const QStringList rowsOfOne = lines.mid(1);
        // Expected: the column line once, then the first file's rows twice, because the second
        // good file adds the same rows again.
        QCOMPARE(QString::fromUtf8(DataFile::bytes(summaryPath(game))),
                 QStringList(QStringList{columnLineOf(game)} + rowsOfOne + rowsOfOne)
                         .join(QLatin1Char('\n')) +
                     QLatin1Char('\n'));
    }

    // A summary file that cannot be made fails the file and writes nothing anywhere.
    void outputFileError_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("file");

        QTest::newRow("cpt") << "cpt"
                             << "cpt/complete-all-hits.csv";
        // The data file here is bad on its own as well, yet the expected message is the output
        // error; the same holds for the boxes file without a complete task.
        QTest::newRow("cpt, also when the data file is bad") << "cpt"
                                                             << "cpt/six-fields.csv";
        QTest::newRow("gonogo") << "gonogo"
                                << "gonogo/complete.csv";
        QTest::newRow("stroop") << "stroop"
                                << "stroop/normal-only.csv";
        QTest::newRow("boxes") << "boxes"
                               << "boxes/complete.csv";
        QTest::newRow("boxes without a complete task") << "boxes"
                                                       << "boxes/no-records.csv";
        QTest::newRow("londontowers") << "londontowers"
                                      << "londontowers/complete.csv";
        QTest::newRow("monkeytowers") << "monkeytowers"
                                      << "monkeytowers/complete.csv";
    }

    void outputFileError()
    {
        QFETCH(QString, game);
        QFETCH(QString, file);

        // A plain file where the output folder should be: no folder can hold a summary
        // file there, whoever runs the test.
        const QString notAFolder = m_output->filePath(QStringLiteral("not a folder"));
        writeFile(notAFolder, "x");
        // This repeats makeProcessor's dispatch because the output folder here is the plain file,
        // not m_output.
        std::unique_ptr<GameDataProcessor> processor;
        if (game == QLatin1String("cpt"))
            processor = std::make_unique<CPTDataProcessor>(notAFolder, m_processTime);
        else if (game == QLatin1String("gonogo"))
            processor = std::make_unique<GoNoGoDataProcessor>(notAFolder, m_processTime);
        else if (game == QLatin1String("stroop"))
            processor = std::make_unique<StroopDataProcessor>(notAFolder, m_processTime);
        else if (game == QLatin1String("boxes"))
            processor = std::make_unique<BoxesDataProcessor>(notAFolder, m_processTime);
        else if (game == QLatin1String("londontowers"))
            processor = std::make_unique<LTDataProcessor>(notAFolder, m_processTime);
        else
            processor = std::make_unique<MTDataProcessor>(notAFolder, m_processTime);
        QVERIFY(!processor->processFile(fixture(file), false));
        // The folder and the system's reason follow the message.
        QCOMPARE(processor->errorString(),
                 outputError + QStringLiteral(" %1: %2").arg(notAFolder, qt_error_string(ENOTDIR)));
        // The plain file still holds its single "x", so nothing was written through or over it.
        QCOMPARE(DataFile::bytes(notAFolder), QByteArray("x"));
    }

    // A pipe named like a data file would block a reader for ever; it is refused at once.
    void pipeIsNotRead()
    {
        const QString path =
            m_output->filePath(QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"));
        // mkfifo makes a named pipe with owner read and write; 0 means it was made.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        CPTDataProcessor processor(m_output->path(), m_processTime);
        // With no writer on the pipe, the test only finishes if processFile does not block while
        // reading it. The expected error is the ordinary inputError.
        QVERIFY(!processor.processFile(path, false));
        QCOMPARE(processor.errorString(), inputError);
    }

    void goNoGoFlagWritesNoRow()
    {
        GoNoGoDataProcessor processor(m_output->path(), m_processTime);
        // With the second argument true, GoNoGoDataProcessor returns false yet leaves errorString
        // empty and makes no summary, so a false return on its own does not mean a reported
        // failure.
        QVERIFY(!processor.processFile(fixture(QStringLiteral("gonogo/complete.csv")), true));
        QCOMPARE(processor.errorString(), QString());
        QVERIFY(!QFile::exists(summaryPath(QStringLiteral("gonogo"))));
    }

    // No real line comes near a megabyte; such a line fails the file wherever it is,
    // without the whole line being held in memory.
    void hugeLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("error");

        // Despite its name, this holds the whole fixture; the rows below cut it at known markers.
        const QByteArray header =
            DataFile::bytes(fixture(QStringLiteral("monkeytowers/interrupted.csv")));
        const int dataAt = header.indexOf("***DATA***");
        // Before ends with "Flags,", so the huge run of digits becomes the Flags value; the data
        // section follows after a '\n'. The header reader must reject it with headerError.
        QTest::newRow("in the header") << header.left(dataAt) + "Flags,"
                                       << QByteArray("\n") + header.mid(dataAt) << headerError;
        // Everything before the first record that starts "1,1,7", so the huge digits land inside
        // that record's fourth field.
        const QByteArray records = header.left(header.indexOf("1,1,7"));
        QTest::newRow("a record") << records + "1,1,7,"
                                  << QByteArray(",0,2000,true\nGame Complete,true\n") << dataError;
        // The same record with no line end and nothing after it still fails with dataError, unlike
        // a short trailing fragment, which recordBlock shows is dropped.
        QTest::newRow("a record cut off") << records + "1,1,7," << QByteArray() << dataError;
    }

    void hugeLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, error);

        const QString path = m_output->filePath(QStringLiteral("input.csv"));
        // The line is three times DataFileReader::MaxLineLength, so it is over the bound wherever
        // the reader checks.
        writeFile(path, before + QByteArray(3 * DataFileReader::MaxLineLength, '7') + after);
        MTDataProcessor processor(m_output->path(), m_processTime);
        QVERIFY(!processor.processFile(path, false));
        QCOMPARE(processor.errorString(), error);
        // A line that is too long leaves no summary behind.
        QVERIFY(!QFile::exists(summaryPath(QStringLiteral("monkeytowers"))));
    }

    // The reader's own line splitting, across the chunks it reads the file in.
    void reader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("lastTerminated");

        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"} << true;
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"} << true;
        QTest::newRow("no final line end") << QByteArray("a\nb") << QStringList{"a", "b"} << false;
        // Empty lines come back as empty strings and are not skipped; the reader leaves that
        // decision to its callers.
        QTest::newRow("empty lines") << QByteArray("\n\na\n") << QStringList{"", "", "a"} << true;
        // An empty file gives no lines at all, and lastLineTerminated is false.
        QTest::newRow("empty file") << QByteArray() << QStringList() << false;
        // Lines of 200000 bytes, one of them ending in CR LF, check that line ends are still found
        // and the CR dropped when lines are that long.
        const QByteArray longLine(200 * 1000, 'x');
        QTest::newRow("lines across chunks")
            << QByteArray("a\n" + longLine + "\r\nb\n" + longLine)
            << QStringList{"a", QString::fromLatin1(longLine), "b", QString::fromLatin1(longLine)}
            << false;
    }

    void reader()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        QFETCH(bool, lastTerminated);

        const QString path = m_output->filePath(QStringLiteral("lines.csv"));
        writeFile(path, content);
        DataFileReader reader;
        QVERIFY(reader.open(path));
        QStringList read;
        // readLine takes the error code to raise if reading fails; here every read has to succeed.
        while (!reader.atEnd())
            read.append(reader.readLine(Errors::DataError));
        QCOMPARE(read, lines);
        // Reports whether the final line had a line end, which is what lets a cut-off last
        // fragment be told apart.
        QCOMPARE(reader.lastLineTerminated(), lastTerminated);
        // Reading after the end gives an empty string instead of raising.
        QCOMPARE(reader.readLine(Errors::DataError), QString());
    }

    void readHeader()
    {
        DataFileReader reader;
        QVERIFY(reader.open(fixture(QStringLiteral("cpt/interrupted.csv"))));
        // readHeader is static and reads from the reader it is given, leaving that reader just
        // after the data marker.
        const DataFileHeader header = GameDataProcessor::readHeader(reader);
        QCOMPARE(header.user.userId, 17);
        QCOMPARE(header.user.flags, QStringLiteral("none"));
        QCOMPARE(header.user.birthDate, QDate(2010, 4, 2));
        QCOMPARE(header.user.gender, QStringLiteral("F"));
        QCOMPARE(header.user.handedness, QStringLiteral("R"));
        QCOMPARE(header.testDate, QDate(2014, 3, 7));
        // The stream stands right after the data marker.
        QCOMPARE(
            reader.readLine(Errors::DataError),
            QStringLiteral("GameTime,Item,Stimulus,IsTarget,Response,ResponseType,ResponseTime"));
    }

    void meanAndStandardDeviation_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("deviation");

        QTest::newRow("empty") << QList<int>() << 0.0 << 0.0;
        // 2 and 4 give a mean of 3 and deviations of ±1, so the SD with divisor n is 1.
        QTest::newRow("2, 4") << QList<int>{2, 4} << 3.0 << 1.0;
        QTest::newRow("one value") << QList<int>{7} << 7.0 << 0.0;
        // 1 to 4 give a mean of 2.5; the squared deviations 2.25 + 0.25 + 0.25 + 2.25 = 5, divided
        // by n = 4, give 1.25.
        QTest::newRow("divisor n") << QList<int>{1, 2, 3, 4} << 2.5 << std::sqrt(1.25);
        // Two INT_MAX values overflow an int sum, so an exact mean of INT_MAX requires summing in
        // a wider type.
        QTest::newRow("no overflow") << QList<int>{INT_MAX, INT_MAX} << double(INT_MAX) << 0.0;
    }

    void meanAndStandardDeviation()
    {
        QFETCH(QList<int>, values);
        QFETCH(double, mean);
        QFETCH(double, deviation);
        QCOMPARE(GameDataProcessor::mean(values), mean);
        QCOMPARE(GameDataProcessor::standardDeviation(values), deviation);
    }

    void formatDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("whole") << 500.0 << "500";
        // Six significant digits with trailing zeros dropped, and exponent form for very small or
        // very large values.
        QTest::newRow("six significant digits") << 6.1804646123356272 << "6.18046";
        QTest::newRow("trailing zeros dropped") << 0.25 << "0.25";
        QTest::newRow("small") << 0.00001 << "1e-05";
        QTest::newRow("large") << 123456789.0 << "1.23457e+08";
        // Negative zero is written "0", so a zero result never shows a stray minus sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative") << -0.467024 << "-0.467024";
    }

    void formatDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(GameDataProcessor::formatDouble(value), text);
    }

    void clampedZ()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // NaN and 0 clamp to 0.001, and 1 clamps to 0.999, so no z-value is infinite or NaN.
        QCOMPARE(CPTDataProcessor::clampedZ(nan), CPTDataProcessor::clampedZ(0.001));
        QCOMPARE(CPTDataProcessor::clampedZ(0.0), CPTDataProcessor::clampedZ(0.001));
        QCOMPARE(CPTDataProcessor::clampedZ(1.0), CPTDataProcessor::clampedZ(0.999));
        QCOMPARE(CPTDataProcessor::clampedZ(0.5), 0.0);
        // z(0.999) - z(0.001) is the 6.18046 DPrime of the all-hit CPT rows.
        QCOMPARE(GameDataProcessor::formatDouble(CPTDataProcessor::clampedZ(0.999) -
                                                 CPTDataProcessor::clampedZ(0.001)),
                 QStringLiteral("6.18046"));
        QVERIFY(qAbs(CPTDataProcessor::clampedZ(0.8) - 0.841621233572914) < 1e-12);
    }

    void parseDataRecord_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("gameTime");
        QTest::addColumn<bool>("isTarget");
        QTest::addColumn<bool>("responded");
        QTest::addColumn<int>("responseTime");

        // Fields follow the column line readHeader checks: GameTime, Item, Stimulus, IsTarget,
        // Response, ResponseType, ResponseTime.
        QTest::newRow("hit") << "3500,0,sheep,true,true,hit,412" << true << qint64(3500) << true
                             << true << 412;
        QTest::newRow("commission") << "4900,1,cat,false,true,commission,250" << true
                                    << qint64(4900) << false << true << 250;
        QTest::newRow("omission") << "6300,2,sheep,true,,omission,0" << true << qint64(6300) << true
                                  << false << 0;
        // Only lower-case "true" counts, so both flags are false. With no response, responseTime
        // stays 0 even though the field says 99.
        QTest::newRow("True is not true")
            << "6300,2,sheep,True,True,hit,99" << true << qint64(6300) << false << false << 0;
        // GameTime is parsed as 64-bit, so 5000000000 is accepted.
        QTest::newRow("64-bit time")
            << "5000000000,3,cow,false,,,0" << true << qint64(5000000000LL) << false << false << 0;
        QTest::newRow("six fields")
            << "6300,2,sheep,true,,omission" << false << qint64(0) << false << false << 0;
        QTest::newRow("eight fields")
            << "6300,2,sheep,true,,omission,0,0" << false << qint64(0) << false << false << 0;
        QTest::newRow("item not a number")
            << "6300,two,sheep,true,,omission,0" << false << qint64(0) << false << false << 0;
        // ResponseTime must fit an int; 99999999999 raises DataError.
        QTest::newRow("response time too big") << "6300,2,sheep,true,true,hit,99999999999" << false
                                               << qint64(0) << false << false << 0;
        QTest::newRow("empty line") << "" << false << qint64(0) << false << false << 0;
    }

    void parseDataRecord()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(qint64, gameTime);
        QFETCH(bool, isTarget);
        QFETCH(bool, responded);
        QFETCH(int, responseTime);

        // parseDataRecord raises Errors::ErrorCode instead of returning a status, so a line that
        // parses when it should not fails the QVERIFY(ok), and an unexpected throw fails the
        // QVERIFY(!ok) in the catch.
        try {
            const DataRecord record = ::parseDataRecord(line);
            QVERIFY(ok);
            QCOMPARE(record.gameTime, gameTime);
            QCOMPARE(record.isTarget, isTarget);
            QCOMPARE(record.responded, responded);
            QCOMPARE(record.responseTime, responseTime);
        } catch (Errors::ErrorCode code) {
            QVERIFY(!ok);
            QCOMPARE(code, Errors::DataError);
        }
    }

    void sectionStats()
    {
        const QList<DataRecord> records{
            ::parseDataRecord(QStringLiteral("1,0,dog,true,true,hit,400")),
            ::parseDataRecord(QStringLiteral("2,1,koala,false,true,commission,300")),
            ::parseDataRecord(QStringLiteral("3,2,dog,true,,omission,0")),
            ::parseDataRecord(QStringLiteral("4,3,dog,true,true,hit,600")),
            ::parseDataRecord(QStringLiteral("5,4,koala,false,,,0"))};
        // Targets are the three IsTarget records, hits the two that were answered, and the
        // commission is the answered non-target. The mean of the hits 400 and 600 is 500, with SD
        // 100; the commission's 300 is not counted.
        const SectionStats stats = GoNoGoDataProcessor::computeSectionStats(records);
        QVERIFY(stats.valid);
        QCOMPARE(stats.numTargets, 3);
        QCOMPARE(stats.hits, 2);
        QCOMPARE(stats.omissions, 1);
        QCOMPARE(stats.commissions, 1);
        QCOMPARE(stats.meanRT, 500.0);
        QCOMPARE(stats.rtSD, 100.0);

        // No records give valid false and zero counts, so callers can tell "no section" apart from
        // a section with no hits.
        const SectionStats none = GoNoGoDataProcessor::computeSectionStats({});
        QVERIFY(!none.valid);
        QCOMPARE(none.numTargets + none.hits + none.omissions + none.commissions, 0);
        QCOMPARE(none.meanRT, 0.0);
    }

    void stroopStats()
    {
        const QList<StroopRecord> records{
            StroopDataProcessor::parseStroopRecord(QStringLiteral("5000,0,boy,girl,correct,700")),
            StroopDataProcessor::parseStroopRecord(QStringLiteral("7000,1,girl,,,0")),
            StroopDataProcessor::parseStroopRecord(QStringLiteral("9000,2,girl,girl,INCORRECT,x"))};
        // One correct answer (700) gives the mean. The total is (9000 - 5000)/1000 = 4.0, because
        // the last answer is incorrect and its unreadable time is not used.
        const StroopSectionStats stats = StroopDataProcessor::computeStroopStats(records);
        QVERIFY(stats.valid);
        QCOMPARE(stats.numStimuli, 3);
        QCOMPARE(stats.numCorrect, 1);
        QCOMPARE(stats.meanRT, 700.0);
        QCOMPARE(stats.totalGameTime, 4.0);
        QVERIFY(!StroopDataProcessor::computeStroopStats({}).valid);

        // A damaged file's absurd times must not overflow.
        const QList<StroopRecord> extreme{
            StroopDataProcessor::parseStroopRecord(
                QStringLiteral("-9223372036854775808,0,boy,girl,correct,1")),
            StroopDataProcessor::parseStroopRecord(
                QStringLiteral("9223372036854775807,1,boy,girl,correct,2147483647"))};
        // The span from INT64_MIN to INT64_MAX plus INT_MAX, worked out in the stroopSpan rows.
        QCOMPARE(StroopDataProcessor::computeStroopStats(extreme).totalGameTime,
                 18446744075857035262.0 / 1000);
    }

    // (last + response - first) / 1000 without a wider integer type: exact while the sum
    // fits 64 bits, the nearest double beyond.
    void stroopSpan_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<int>("response");
        QTest::addColumn<double>("seconds");

        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        // (65000 + 800 - 5000)/1000 = 60.8; without an answer the response time is 0, giving 60.0.
        QTest::newRow("answered") << qint64(5000) << qint64(65000) << 800 << 60.8;
        QTest::newRow("not answered") << qint64(5000) << qint64(65000) << 0 << 60.0;
        QTest::newRow("one record") << qint64(7000) << qint64(7000) << 0 << 0.0;
        // A last time before the first gives a negative span, not an error.
        QTest::newRow("backwards") << qint64(9000) << qint64(1000) << 0 << -8.0;
        QTest::newRow("negative times") << qint64(-5000) << qint64(-1000) << 250 << 4.25;
        // INT64_MAX + 1 = 2^63, which is exact in a double.
        QTest::newRow("last time largest") << qint64(0) << max << 1 << 9223372036854775808.0 / 1000;
        // INT64_MAX - INT64_MIN = 2^64 - 1 = 18446744073709551615; adding INT_MAX gives
        // 18446744075857035262.
        QTest::newRow("widest span") << min << max << INT_MAX << 18446744075857035262.0 / 1000;
        // INT64_MIN - INT64_MAX = -(2^64 - 1); adding INT_MIN gives -18446744075857035263.
        QTest::newRow("widest backwards")
            << max << min << INT_MIN << -18446744075857035263.0 / 1000;
        // 2^53 + 1 cannot be held in a double, and rounding to nearest even gives 2^53.
        QTest::newRow("exact beyond 53 bits")
            << qint64(0) << qint64(9007199254740993LL) << 0 << 9007199254740992.0 / 1000;
    }

    void stroopSpan()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(int, response);
        QFETCH(double, seconds);
        QCOMPARE(StroopDataProcessor::spanSeconds(first, last, response), seconds);
    }

    // Every processor reads its number fields through one parser.
    void recordFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("countOk");
        QTest::addColumn<QString>("intValue");  // field 0 as int, "error" when it fails
        QTest::addColumn<QString>("longValue"); // field 0 as 64-bit, "error" when it fails

        QTest::newRow("plain") << "42,x" << 2 << true << "42"
                               << "42";
        QTest::newRow("negative") << "-7,x" << 2 << true << "-7"
                                  << "-7";
        // ",," has three fields, all empty; an empty field fails as a number in both widths.
        QTest::newRow("empty fields count") << ",," << 3 << true << "error"
                                            << "error";
        QTest::newRow("too few") << "1,2" << 3 << false << ""
                                 << "";
        QTest::newRow("too many") << "1,2,3,4" << 3 << false << ""
                                  << "";
        // 2147483648 fails as an int but fits as 64-bit, so each field is read at the width its
        // caller asks for.
        QTest::newRow("beyond int") << "2147483648,x" << 2 << true << "error"
                                    << "2147483648";
        QTest::newRow("beyond 64 bits") << "9223372036854775808,x" << 2 << true << "error"
                                        << "error";
        QTest::newRow("hexadecimal") << "0x10,x" << 2 << true << "error"
                                     << "error";
        QTest::newRow("decimal point") << "1.5,x" << 2 << true << "error"
                                       << "error";
    }

    void recordFields()
    {
        QFETCH(QString, line);
        QFETCH(int, count);
        QFETCH(bool, countOk);
        QFETCH(QString, intValue);
        QFETCH(QString, longValue);

        std::unique_ptr<RecordFields> fields;
        try {
            // The constructor raises DataError when the field count differs, so fields stays null
            // for the too-few and too-many rows.
            fields = std::make_unique<RecordFields>(line, count);
        } catch (Errors::ErrorCode code) {
            QCOMPARE(code, Errors::DataError);
        }
        QCOMPARE(bool(fields), countOk);
        if (!fields)
            return;
        // Turns a read into its number as text, "error" for DataError, or "?" for any other code,
        // so both widths can be compared as strings.
        const auto read = [](const std::function<qint64()> &get) {
            try {
                return QString::number(get());
            } catch (Errors::ErrorCode code) {
                return code == Errors::DataError ? QStringLiteral("error") : QStringLiteral("?");
            }
        };
        QCOMPARE(read([&] { return qint64(fields->toInt(0)); }), intValue);
        QCOMPARE(read([&] { return fields->toLongLong(0); }), longValue);
    }

    // The quick date reader gives what Qt's format parser gives, for any text.
    void readDate_data()
    {
        QTest::addColumn<QString>("text");

        for (const char *text :
             {"2010-04-02", "2019-02-31", "2030-01-01", "0000-01-01", "2010-4-2", "2010-04-2",
              "2010-00-10", "2010-13-01", "2010/04/02", " 2010-04-02", "2010-04-02 ", "201O-04-02",
              "12010-04-02", "", "-2010-04-02", "+010-04-02", "2010-04-0x"})
            QTest::newRow(text) << QString::fromLatin1(text);
        // A full-width digit as the first character: the fast reader has to refuse it exactly as
        // Qt's parser does.
        QTest::newRow("full-width digits") << QStringLiteral("\uff12010-04-02");
    }

    void readDate()
    {
        QFETCH(QString, text);
        // Invalid dates compare equal, so every text that both sides refuse passes, and every
        // valid one must give the same date.
        QCOMPARE(GameDataProcessor::readDate(text),
                 QDate::fromString(text, QStringLiteral("yyyy-MM-dd")));
    }

    // The run's summary files stay open; each row goes in whole or not at all, so a
    // write that fails part way leaves the file as it was and later rows follow the
    // earlier ones directly.
    void summaryWriteFailure_data()
    {
        QTest::addColumn<int>("failingWrite");
        QTest::addColumn<qint64>("bytesKept");
        QTest::addColumn<QList<bool>>("results");

        // Write 1 is the column line, writes 2, 3, 4 the three files' rows.
        QTest::newRow("second row, cut mid-row")
            << 3 << qint64(40) << QList<bool>{true, false, true};
        QTest::newRow("second row, nothing written")
            << 3 << qint64(0) << QList<bool>{true, false, true};
        QTest::newRow("first row, one byte") << 2 << qint64(1) << QList<bool>{false, true, true};
        QTest::newRow("last row") << 4 << qint64(70) << QList<bool>{true, true, false};
    }

    void summaryWriteFailure()
    {
        QFETCH(int, failingWrite);
        QFETCH(qint64, bytesKept);
        QFETCH(QList<bool>, results);

        SummaryFiles files(m_output->path(), m_processTime);
        // Writes are counted across all processors that share this SummaryFiles, not per
        // processor.
        files.failWrite(failingWrite, bytesKept);
        const QStringList inputs{QStringLiteral("monkeytowers/complete.csv"),
                                 QStringLiteral("monkeytowers/interrupted.csv"),
                                 QStringLiteral("monkeytowers/complete-crlf.csv")};
        QStringList expected{MTDataProcessor::columnLine()};
        for (int i = 0; i < inputs.size(); ++i) {
            // A new processor for each file, all sharing one SummaryFiles through setSummaryFiles.
            MTDataProcessor processor(m_output->path(), m_processTime);
            processor.setSummaryFiles(&files);
            QCOMPARE(processor.processFile(fixture(inputs.at(i)), false), results.at(i));
            // The failed file reports outputError with the output folder and the ENOSPC text; the
            // others report nothing.
            QCOMPARE(processor.errorString(),
                     results.at(i) ? QString()
                                   : outputError + QStringLiteral(" %1: %2").arg(
                                                       m_output->path(), qt_error_string(ENOSPC)));
            // Each row as the processor alone writes it.
            MTDataProcessor alone(m_output->filePath(QStringLiteral("alone")), m_processTime);
            // The folder is made after the processor is built; it only has to exist by the time
            // processFile runs.
            QDir().mkpath(m_output->filePath(QStringLiteral("alone")));
            QVERIFY(alone.processFile(fixture(inputs.at(i)), false));
            const QStringList aloneLines =
                QString::fromUtf8(
                    DataFile::bytes(m_output->filePath(QStringLiteral("alone/summary "
                                                                      "monkeytowers "
                                                                      "2026-12-05 "
                                                                      "14-00-00.csv"))))
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Only rows from successful files are expected, one right after another, with nothing
            // from the failed write between them.
            if (results.at(i))
                expected.append(aloneLines.last());
        }
        // The rows take the summary's final name when the run ends.
        QVERIFY(!QFile::exists(summaryPath(QStringLiteral("monkeytowers"))));
        // close reports nothing back here, and only then is the file under summaryPath compared.
        QVERIFY(files.close().isEmpty());
        QCOMPARE(QString::fromUtf8(DataFile::bytes(summaryPath(QStringLiteral("monkeytowers")))),
                 expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // filesWithRows lists the summary only if at least one row was written.
        QCOMPARE(files.filesWithRows(),
                 results.contains(true) ? QStringList{summaryPath(QStringLiteral("monkeytowers"))}
                                        : QStringList());
    }

    // A new file whose column line cannot be written is taken away again, so that the
    // next file of the game starts it afresh instead of writing rows under no columns.
    void columnLineWriteFailure()
    {
        SummaryFiles files(m_output->path(), m_processTime);
        // The first write, the column line, fails after keeping 20 bytes.
        files.failWrite(1, 20);
        MTDataProcessor first(m_output->path(), m_processTime);
        first.setSummaryFiles(&files);
        QVERIFY(!first.processFile(fixture(QStringLiteral("monkeytowers/interrupted.csv")), false));
        QCOMPARE(first.errorString(), outputError + QStringLiteral(" %1: %2").arg(
                                                        m_output->path(), qt_error_string(ENOSPC)));
        // No summary is left under the final name after the failed column line.
        QVERIFY(!QFile::exists(summaryPath(QStringLiteral("monkeytowers"))));

        MTDataProcessor second(m_output->path(), m_processTime);
        second.setSummaryFiles(&files);
        // The second processor, with the same SummaryFiles, makes the file afresh and succeeds.
        QVERIFY(second.processFile(fixture(QStringLiteral("monkeytowers/interrupted.csv")), false));
        QVERIFY(files.close().isEmpty());
        const QStringList lines =
            QString::fromUtf8(DataFile::bytes(summaryPath(QStringLiteral("monkeytowers"))))
                .split(QLatin1Char('\n'));
        // Column line, one row, and the empty string after the last '\n': the failed attempt left
        // neither a partial column line nor a row.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.first(), MTDataProcessor::columnLine());
    }

    // A device that reports a full disk behind the summary file: every file fails, and
    // no file is reported as done.
    void summaryOnFullDevice()
    {
        if (!QFileInfo(QStringLiteral("/dev/full")).exists())
            QSKIP("no /dev/full here");
        // The final summary path is made a link to the full device, so writing through it fails.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), summaryPath(QStringLiteral("cpt"))));
        SummaryFiles files(m_output->path(), m_processTime);
        // Two files, so a second file can be seen to fail the same way as the first.
        for (int i = 0; i < 2; ++i) {
            CPTDataProcessor processor(m_output->path(), m_processTime);
            processor.setSummaryFiles(&files);
            QVERIFY(!processor.processFile(fixture(QStringLiteral("cpt/hit-times-400-600.csv")),
                                           false));
            // Only the start of the message is checked; the system reason after the folder is not
            // fixed here.
            QVERIFY2(processor.errorString().startsWith(outputError + QLatin1Char(' ') +
                                                        m_output->path() + QStringLiteral(": ")),
                     qPrintable(processor.errorString()));
        }
        files.close();
        // After close, no summary counts as having rows, since every write failed.
        QVERIFY(files.filesWithRows().isEmpty());
    }

    // Without a "Game Complete" line the last record still counts; a final fragment
    // without its line end does not.
    void recordBlock_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<bool>("validEnd");

        QTest::newRow("complete") << QByteArray("a\nb\nGame Complete,true\n")
                                  << QStringList{"a", "b"} << true;
        QTest::newRow("interrupted")
            << QByteArray("a\nGame Complete,false\n") << QStringList{"a"} << false;
        // "Game Complete,true" without a line end still ends the block with ValidEnd true.
        QTest::newRow("no line end after Game Complete")
            << QByteArray("a\nGame Complete,true") << QStringList{"a"} << true;
        // A Game Complete line with three fields, or with no comma, still ends the block but gives
        // ValidEnd false.
        QTest::newRow("Game Complete with three fields")
            << QByteArray("a\nGame Complete,true,x\n") << QStringList{"a"} << false;
        QTest::newRow("Game Complete without a comma")
            << QByteArray("a\nGame Complete\n") << QStringList{"a"} << false;
        // Reading stops at the first Game Complete line; later lines, including another Game
        // Complete, are never returned.
        QTest::newRow("lines after Game Complete ignored")
            << QByteArray("a\nGame Complete,true\nGame Complete,true\nz\n") << QStringList{"a"}
            << true;
        QTest::newRow("cut off") << QByteArray("a\nb\n") << QStringList{"a", "b"} << false;
        QTest::newRow("cut off mid-line")
            << QByteArray("a\nb\nc,d") << QStringList{"a", "b"} << false;
        // A trailing empty line at a cut-off end is dropped, while an empty line inside a block is
        // returned.
        QTest::newRow("cut off, final empty line")
            << QByteArray("a\nb\n\n") << QStringList{"a", "b"} << false;
        QTest::newRow("empty line inside")
            << QByteArray("a\n\nb\nGame Complete,true\n") << QStringList{"a", "", "b"} << true;
        // An empty file gives no records and ValidEnd false.
        QTest::newRow("empty") << QByteArray() << QStringList() << false;
    }

    void recordBlock()
    {
        QFETCH(QByteArray, block);
        QFETCH(QStringList, records);
        QFETCH(bool, validEnd);

        const QString path = m_output->filePath(QStringLiteral("block.csv"));
        writeFile(path, block);
        DataFileReader reader;
        QVERIFY(reader.open(path));
        // RecordBlock reads its lines from the reader it is given; next fills the string and
        // returns false once the block is over.
        RecordBlock recordBlock(reader);
        QStringList read;
        QString line;
        while (recordBlock.next(&line))
            read.append(line);
        QCOMPARE(read, records);
        QCOMPARE(recordBlock.validEnd(), validEnd);
        // next keeps returning false after the block has ended.
        QVERIFY(!recordBlock.next(&line));
    }
};

ZUVUZIZOV_TEST_MAIN(TestProcessors)
#include "tst_processors.moc"
