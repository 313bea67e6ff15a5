#include "games/boxes/boxeslogger.h"
#include "games/stimulus/cptgamelogger.h"
#include "games/stimulus/gonogogamelogger.h"
#include "games/stimulus/stroopgamelogger.h"
#include "games/towers/londontowerslogger.h"
#include "games/towers/monkeytowerslogger.h"
#include "processing/boxesdataprocessor.h"
#include "processing/cptdataprocessor.h"
#include "processing/gamedataprocessor.h"
#include "processing/gonogodataprocessor.h"
#include "processing/ltdataprocessor.h"
#include "processing/mtdataprocessor.h"
#include "processing/stroopdataprocessor.h"
#include "testenvironment.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Reads a logger's column line, which only the logger itself writes.
template<typename Logger> struct ColumnsOf : Logger
{
    ColumnsOf() : Logger(QStringLiteral("test")) {}
    using Logger::columnLine;
};

template<typename Logger> QString dataColumns()
{
    return ColumnsOf<Logger>().columnLine();
}

// Names that repeat per puzzle (Moves_L0 ... Moves_L13) are explained once, as Moves_Ln.
QStringList columnNames(const QString &line)
{
    QStringList names;
    static const QRegularExpression perPuzzle(QStringLiteral("_L\\d+$"));
    for (QString name : line.split(QLatin1Char(','))) {
        name.replace(perPuzzle, QStringLiteral("_Ln"));
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QString collapsed(const QString &text)
{
    return QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

} // namespace

// The researcher's manual as built: one chapter per game, and every column of every
// game data file and summary file explained where that game is described.
class ManualTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contentsListEveryGame();
    void gameChapterExplainsItsColumns_data();
    void gameChapterExplainsItsColumns();
    void commonSummaryColumnsAreExplained();

private:
    // The text of the pages whose running head names `chapter`.
    QString chapterText(const QString &chapter) const;

    QStringList m_pages;
};

void ManualTest::initTestCase()
{
    const QString manual = QStringLiteral(ZUVUZIZOV_MANUAL_PDF);
    QVERIFY2(QFileInfo(manual).size() > 0, qPrintable(manual + QStringLiteral(" was not built")));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), manual, QStringLiteral("-")});
    QVERIFY2(pdftotext.waitForStarted(),
             "pdftotext (Debian package poppler-utils, installed by scripts/setup) is missing");
    QVERIFY(pdftotext.waitForFinished(60000));
    QCOMPARE(pdftotext.exitCode(), 0);
    m_pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    QVERIFY2(m_pages.size() > 20, qPrintable(QString::number(m_pages.size())));
}

QString ManualTest::chapterText(const QString &chapter) const
{
    QString text;
    for (const QString &page : m_pages) {
        // The running head: the manual's title, then the chapter's (a line cut by the
        // page's edge may come before it in the extracted text).
        QStringList lines = page.split(QLatin1Char('\n'));
        lines.removeAll(QString());
        const int head = lines.indexOf(QStringLiteral("Zuvuzizov researcher's manual"));
        if (head >= 0 && lines.value(head + 1) == chapter)
            text += page;
    }
    return collapsed(text);
}

void ManualTest::contentsListEveryGame()
{
    const QString contents = collapsed(m_pages.value(0) + m_pages.value(1) + m_pages.value(2));
    QVERIFY2(contents.contains(QStringLiteral("Contents")), qPrintable(contents));
    for (const char *game : {"Farm Animals Game", "Go or No Go Game", "Boys and Girls Game",
                             "Jack in the Box Game", "Sleepy Squirrels Game", "Monkey Towers Game",
                             "Response-time calibration", "Process Data"})
        QVERIFY2(contents.contains(QLatin1String(game)), game);
}

void ManualTest::gameChapterExplainsItsColumns_data()
{
    QTest::addColumn<QString>("chapter");
    QTest::addColumn<QString>("dataColumns");
    QTest::addColumn<QString>("summaryColumns");

    const QString common = GameDataProcessor::commonColumns() + QLatin1Char(',');
    const auto own = [&](const QString &line) {
        return line.mid(common.size());
    };
    QTest::newRow("cpt") << "Farm Animals Game" << dataColumns<CPTGameLogger>()
                         << own(CPTDataProcessor::columnLine());
    QTest::newRow("gonogo") << "Go or No Go Game" << dataColumns<GoNoGoGameLogger>()
                            << own(GoNoGoDataProcessor::columnLine());
    QTest::newRow("stroop") << "Boys and Girls Game" << dataColumns<StroopGameLogger>()
                            << own(StroopDataProcessor::columnLine());
    QTest::newRow("boxes") << "Jack in the Box Game" << dataColumns<BoxesLogger>()
                           << own(BoxesDataProcessor::columnLine());
    QTest::newRow("londontowers") << "Sleepy Squirrels Game" << dataColumns<LondonTowersLogger>()
                                  << own(LTDataProcessor::columnLine());
    QTest::newRow("monkeytowers") << "Monkey Towers Game" << dataColumns<MonkeyTowersLogger>()
                                  << own(MTDataProcessor::columnLine());
}

void ManualTest::gameChapterExplainsItsColumns()
{
    QFETCH(QString, chapter);
    QFETCH(QString, dataColumns);
    QFETCH(QString, summaryColumns);

    const QString text = chapterText(chapter);
    QVERIFY2(!text.isEmpty(), qPrintable(chapter + QStringLiteral(": no pages")));
    for (const QString &name : columnNames(dataColumns) + columnNames(summaryColumns)) {
        const QRegularExpression word(QStringLiteral("(^|[^\\w])") +
                                      QRegularExpression::escape(name) +
                                      QStringLiteral("($|[^\\w])"));
        QVERIFY2(text.contains(word), qPrintable(chapter + QStringLiteral(": ") + name));
    }
}

void ManualTest::commonSummaryColumnsAreExplained()
{
    const QString text = chapterText(QStringLiteral("Process Data"));
    QVERIFY2(!text.isEmpty(), "no Process Data chapter");
    for (const QString &name : columnNames(GameDataProcessor::commonColumns()))
        QVERIFY2(text.contains(name), qPrintable(name));
}

ZUVUZIZOV_TEST_MAIN(ManualTest)
#include "tst_manual.moc"
