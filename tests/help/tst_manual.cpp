/*
 * Checks the researcher's manual as a built PDF, read back as text through the external pdftotext
 * tool. The contents must list each game, and each game's chapter must name every column its
 * logger writes and its data processor adds. The shared summary columns must appear in the Process
 * Data chapter, and body pages must carry no words outside their printed area. Column lists come
 * from the loggers and processors themselves, so a new column fails here until the manual explains
 * it. A last test builds small manuals from generated Markdown with the manual tool, to check that
 * a block split over pages is set once.
 */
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
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Reads a logger's column line, which only the logger itself writes.
template<typename Logger> struct ColumnsOf : Logger
{
    // Passes "test" to the logger's constructor; only the column line is used afterwards.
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
    // Only a suffix at the very end is replaced, so "Moves_L12" becomes "Moves_Ln" while
    // "Moves_L1_Time" stays as it is. Later duplicates are dropped, so "Moves_L0,Moves_L1,Time"
    // yields Moves_Ln and Time, in first-seen order.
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
    // Copies the text because replace works in place. Joining runs of whitespace lets a phrase
    // broken across lines or pages still match as one.
    return QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

const QString runningHead = QStringLiteral("Zuvuzizov researcher's manual");

// pdftotext's output for `pdf`, plain or (with "-bbox") as XHTML with every word's box.
QString pdfText(const QString &pdf, const QStringList &options = {})
{
    QProcess pdftotext;
    // Options go before the file name, and "-" sends the text to standard output. That output is
    // read back as UTF-8 to match "-enc UTF-8".
    pdftotext.start(QStringLiteral("pdftotext"),
                    options + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                          QStringLiteral("-")});
    if (!pdftotext.waitForStarted()) {
        qWarning("pdftotext (Debian package poppler-utils, installed by scripts/setup) is missing");
        return QString();
    }
    // Returns empty when the run exceeds 60 seconds or exits with an error, so the caller's later
    // checks on the text fail.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

struct Word
{
    QString text;
    // Taken from yMin; vertical coordinates grow down the page, so a smaller top is higher up.
    qreal top;
    qreal bottom;
};

// The words of each page, from pdftotext's box output.
QVector<QVector<Word>> wordsByPage(const QString &xhtml)
{
    QVector<QVector<Word>> pages;
    QXmlStreamReader reader(xhtml);
    // Each page element opens a new list, and word elements seen before any page are dropped.
    // readElementText consumes the word up to its end tag.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("page")) {
            pages.append(QVector<Word>());
        } else if (reader.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QXmlStreamAttributes box = reader.attributes();
            const qreal top = box.value(QLatin1String("yMin")).toDouble();
            const qreal bottom = box.value(QLatin1String("yMax")).toDouble();
            pages.last().append({reader.readElementText(), top, bottom});
        }
    }
    return pages;
}

// Words a page holds outside its body: reaching above the running head's bottom or into
// the page number's line. Text there is nowhere to be seen, so it is text drawn for a
// neighbouring page and cut off by the page's edge.
QStringList strayWords(const QVector<Word> &words, int pageNumber)
{
    // The head is found as the running head's words in a row, all with the same top. value() past
    // the end gives an empty word, so a match cut off by the list's end fails.
    const QStringList headWords = runningHead.split(QLatin1Char(' '));
    const auto isHead = [&](int i) {
        for (int k = 0; k < headWords.size(); ++k) {
            const Word &word = words.value(i + k);
            if (word.text != headWords.at(k) || word.top != words.at(i).top)
                return false;
        }
        return true;
    };
    const Word *head = nullptr;
    for (int i = 0; i < words.size() && !head; ++i) {
        if (isHead(i))
            head = &words.at(i);
    }
    const Word *number = nullptr;
    // Of the words equal to the page number, the lowest on the page is taken, so the same number
    // appearing higher up in the body is not mistaken for the footer.
    for (const Word &word : words) {
        if (word.text == QString::number(pageNumber) && (!number || word.top > number->top))
            number = &word;
    }
    // A page lacking either the head or the number gets a single marker entry, so the caller
    // reports the page as failing.
    if (!head || !number)
        return {QStringLiteral("(no running head or page number)")};
    QStringList stray;
    // Words on the head's line and the number itself are skipped. Any other word starting above
    // the head's bottom or ending below the number's top is stray. With the head ending at 40 and
    // the number at 800, a word at top 20 or one reaching down to 805 is reported.
    for (const Word &word : words) {
        if (&word == number || word.top == head->top)
            continue;
        if (word.top < head->bottom || word.bottom > number->top)
            stray.append(word.text);
    }
    return stray;
}

// Runs the manual tool on a Markdown text; returns the PDF's path ("" when it failed).
QString buildManual(const QTemporaryDir &dir, const QString &markdown)
{
    QFile source(dir.filePath(QStringLiteral("manual.md")));
    if (!source.open(QIODevice::WriteOnly) || source.write(markdown.toUtf8()) < 0)
        return QString();
    source.close();
    const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
    QProcess tool;
    tool.start(QStringLiteral(ZUVUZIZOV_MANUAL_TOOL),
               {QStringLiteral("--font-dir"), QStringLiteral(ZUVUZIZOV_MANUAL_FONTS),
                QStringLiteral("--output"), pdf, source.fileName()});
    // waitForFinished also fails when the tool never started. The tool's error output is printed
    // to explain the failure.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
        qWarning("%s", tool.readAllStandardError().constData());
        return QString();
    }
    return pdf;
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
    void bodyPagesHoldOnlyTheirOwnText();
    void blockAcrossPagesIsSetOnce_data();
    void blockAcrossPagesIsSetOnce();

private:
    // The text of the pages whose running head names `chapter`.
    QString chapterText(const QString &chapter) const;

    QStringList m_pages;
};

void ManualTest::initTestCase()
{
    const QString manual = QStringLiteral(ZUVUZIZOV_MANUAL_PDF);
    // Size is 0 for a missing file as well as an empty one.
    QVERIFY2(QFileInfo(manual).size() > 0, qPrintable(manual + QStringLiteral(" was not built")));
    const QString text = pdfText(manual);
    QVERIFY(!text.isEmpty());
    // Splitting on form feeds gives one piece per page plus a trailing one; more than 20 pieces
    // are required.
    m_pages = text.split(QLatin1Char('\f'));
    QVERIFY2(m_pages.size() > 20, qPrintable(QString::number(m_pages.size())));
}

QString ManualTest::chapterText(const QString &chapter) const
{
    QString text;
    for (const QString &page : m_pages) {
        // The running head: the manual's title, then the chapter's; nothing comes before it.
        QStringList lines = page.split(QLatin1Char('\n'));
        // Blank lines are dropped first, so the comparison that follows checks the first two lines
        // of text, whatever spacing precedes them.
        lines.removeAll(QString());
        if (lines.value(0) == runningHead && lines.value(1) == chapter)
            text += page;
    }
    // A chapter's pages are joined before collapsing, so a column name split over a page break
    // still matches.
    return collapsed(text);
}

void ManualTest::contentsListEveryGame()
{
    // The contents may run over up to three pages; value() gives an empty string for a page that
    // does not exist.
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

    // Every processor's column line must begin with the common columns and a comma, because own()
    // cuts exactly that many characters. With common "A,B", the line "A,B,C,D" leaves "C,D". The
    // common columns are checked against the Process Data chapter instead.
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
        // The name must stand alone, with no word character on either side, so "Moves" inside
        // "Moves_Ln" does not count for a column named Moves. Escaping keeps any regex character
        // in a name literal.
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
    // Here a plain substring match is enough.
    for (const QString &name : columnNames(GameDataProcessor::commonColumns()))
        QVERIFY2(text.contains(name), qPrintable(name));
}

// Every word of a body page is where the reader sees it: search and copy find each line
// of the manual once.
void ManualTest::bodyPagesHoldOnlyTheirOwnText()
{
    const QVector<QVector<Word>> pages =
        wordsByPage(pdfText(QStringLiteral(ZUVUZIZOV_MANUAL_PDF), {QStringLiteral("-bbox")}));
    // The plain text's split has a trailing piece, so the box output must hold exactly one page
    // fewer.
    QCOMPARE(pages.size(), m_pages.size() - 1);
    int bodyPages = 0;
    for (int i = 0; i < pages.size(); ++i) {
        // The plain-text page with the same index decides whether page i is a body page. Front
        // pages without the running head are skipped and not counted.
        QStringList lines = m_pages.at(i).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        if (!lines.contains(runningHead))
            continue;
        ++bodyPages;
        // The body page counter is the number the page must print, so the first page with the
        // running head must show 1.
        const QStringList stray = strayWords(pages.at(i), bodyPages);
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("page %1 (body page %2): %3")
                                                 .arg(i + 1)
                                                 .arg(bodyPages)
                                                 .arg(stray.join(QLatin1Char(' ')))));
    }
    // More than 15 body pages are required, so the test cannot pass by recognizing no page at all.
    QVERIFY2(bodyPages > 15, qPrintable(QString::number(bodyPages)));
}

void ManualTest::blockAcrossPagesIsSetOnce_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("paragraph") << QString() << QString();
    QTest::newRow("list item") << QStringLiteral("1. ") << QString();
    QTest::newRow("table cell") << QStringLiteral("| Column | Meaning |\n|---|---|\n| Long | ")
                                << QStringLiteral(" |\n");
}

// A block several pages long, each word numbered: every word is in the PDF once, in order.
void ManualTest::blockAcrossPagesIsSetOnce()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    QStringList words;
    // Words run from w0001 to w2000, zero-padded to four digits so that each has the same shape
    // for the match below.
    for (int i = 1; i <= 2000; ++i)
        words.append(QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0')));
    // The block sits between a heading with an opening line and a closing paragraph, with before
    // and after wrapped around it. In the table row all 2000 words share one cell.
    const QString markdown = QStringLiteral("# Chapter\n\nAn opening line.\n\n") + before +
                             words.join(QLatin1Char(' ')) + after +
                             QStringLiteral("\n\nA closing line.\n");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = buildManual(dir, markdown);
    QVERIFY(!pdf.isEmpty());
    const QString text = pdfText(pdf);
    QVERIFY(text.count(QLatin1Char('\f')) >= 5); // two front pages and three or more of body

    QStringList found;
    // Collecting matches in order and comparing the whole list fails on any word that is lost,
    // repeated or moved by a page break.
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\\bw\\d{4}\\b")).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    QCOMPARE(found, words);
}

ZUVUZIZOV_TEST_MAIN(ManualTest)
#include "tst_manual.moc"
