#include "testenvironment.h"

#include "app/translations.h"
#include "processing/processcommand.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Words that are not English to translate.
const QStringList AllowedWords{
    QStringLiteral("Zuvuzizov"), // the program's name
};

// Data set into a report as it is: the game data file names the report lists, and
// times of day, whose AM and PM come from the locale of the language, not from a text
// of the program (the pseudo-translation's locale is English).
QString withoutData(QString text)
{
    static const QRegularExpression fileName(
        QStringLiteral("(?:[A-Za-z]+ )?\\d{4}-\\d\\d-\\d\\d[^\\n]*?UID-\\d+(?:\\.csv)?"));
    static const QRegularExpression time(
        QStringLiteral("\\d{1,2}:\\d\\d(?::\\d\\d)?\\s*(?:AM|PM)\\b"));
    return text.replace(fileName, QStringLiteral(" ")).replace(time, QStringLiteral(" "));
}

// The text with every pseudo-translated part (and what was set into it) taken out.
QString outsideBrackets(const QString &text)
{
    QString out;
    int depth = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(']') && depth > 0)
            --depth;
        else if (depth == 0)
            out.append(c);
    }
    return out;
}

// Words of two or more letters, every one plain ASCII, that are not allowed.
QStringList plainWords(const QString &rest)
{
    QStringList words;
    QString word;
    for (int i = 0; i <= rest.size(); ++i) {
        const QChar c = i < rest.size() ? rest.at(i) : QLatin1Char(' ');
        if (c.isLetter()) {
            word.append(c);
            continue;
        }
        static const QRegularExpression ascii(QStringLiteral("^[A-Za-z]+$"));
        if (word.size() >= 2 && ascii.match(word).hasMatch() && !AllowedWords.contains(word))
            words.append(word);
        word.clear();
    }
    return words;
}

QStringList englishWords(const QString &text)
{
    return plainWords(outsideBrackets(withoutData(text)));
}

// One data file of each game of participant 17, complete and of the usual kinds.
bool placeFixtures(const QString &folder)
{
    const struct
    {
        const char *game;
        const char *fixture;
        const char *time;
    } files[] = {
        {"cpt", "complete-mixed.csv", "2-06-10-PM"},
        {"gonogo", "complete.csv", "2-10-10-PM"},
        {"stroop", "baseline-and-normal.csv", "2-14-10-PM"},
        {"boxes", "complete.csv", "2-18-10-PM"},
        {"londontowers", "complete.csv", "2-22-10-PM"},
        {"monkeytowers", "complete.csv", "2-26-10-PM"},
    };
    for (const auto &file : files) {
        const QString source = QStringLiteral(ZUVUZIZOV_TEST_DATA "/processing/%1/%2")
                                   .arg(QLatin1String(file.game), QLatin1String(file.fixture));
        const QString target = QStringLiteral("%1/%2 2014-03-07 %3 UID-17.csv")
                                   .arg(folder, QLatin1String(file.game), QLatin1String(file.time));
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

// Participant reports written under a pseudo-translation in which every text reads like
// "[Ƥàŕţîçîƥàñţ]": an English word left in a report is a text that never reached the
// translation files.
class PseudoReportTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void rule_data();
    void rule();
    void reportsHoldNoEnglish();
};

void PseudoReportTest::cleanup()
{
    Translations::install(QStringLiteral("en"));
}

void PseudoReportTest::rule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("English") << QStringLiteral("Response time (ms)")
                             << QStringList{QStringLiteral("Response"), QStringLiteral("time"),
                                            QStringLiteral("ms")};
    QTest::newRow("pseudo") << QStringLiteral("[Ŕéšƥôñšé ţîɱé (ɱš)]") << QStringList();
    QTest::newRow("code beside pseudo")
        << QStringLiteral("[Ĥîţš]: HIT 12") << QStringList{QStringLiteral("HIT")};
    QTest::newRow("data file") << QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv")
                               << QStringList();
    QTest::newRow("time of day") << QStringLiteral("[Ŝéššîôñ] 2014-03-07 2:06 PM") << QStringList();
    QTest::newRow("program name") << QStringLiteral("Zuvuzizov 2.2.2") << QStringList();
}

void PseudoReportTest::rule()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(englishWords(text), words);
}

void PseudoReportTest::reportsHoldNoEnglish()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(),
             "pdftotext (poppler-utils, installed by scripts/setup) is needed");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("data"));
    const QString output = dir.filePath(QStringLiteral("output"));
    QVERIFY(QDir().mkpath(input));
    QVERIFY(QDir().mkpath(output));
    QVERIFY(placeFixtures(input));

    QCOMPARE(Translations::install(QStringLiteral(ZUVUZIZOV_PSEUDO_LANGUAGE)),
             QStringLiteral(ZUVUZIZOV_PSEUDO_LANGUAGE));
    QCOMPARE(QCoreApplication::translate("main", "Process Data"), QStringLiteral("[Ƥŕôçéšš Đàţà]"));

    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    ProcessCommand command(outStream, errStream, false);
    const int status =
        command.run({QStringLiteral("zuvuzizov-process"), QStringLiteral("--reports"),
                     QStringLiteral("--output"), output, input});
    outStream.flush();
    errStream.flush();
    QVERIFY2(status == 0, qPrintable(err));

    QStringList reports;
    QDirIterator it(output, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        reports.append(it.next());
    QVERIFY2(!reports.isEmpty(), qPrintable(QStringLiteral("no report written:\n") + out + err));

    QStringList problems;
    for (const QString &report : qAsConst(reports)) {
        QProcess extract;
        extract.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), report,
                                  QStringLiteral("-")});
        QVERIFY(extract.waitForFinished(60000));
        QCOMPARE(extract.exitStatus(), QProcess::NormalExit);
        QCOMPARE(extract.exitCode(), 0);
        const QString text = QString::fromUtf8(extract.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("[")),
                 qPrintable(report + QStringLiteral(": no pseudo text")));
        // A translated text may run over several lines: the brackets are matched in the
        // whole text, and what is left is reported by line.
        const QStringList lines = outsideBrackets(withoutData(text)).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const QStringList words = plainWords(line);
            if (!words.isEmpty())
                problems.append(QStringLiteral("%1: \"%2\" (%3)")
                                    .arg(QFileInfo(report).fileName(), line.trimmed(),
                                         words.join(QLatin1Char(' '))));
        }
    }
    // Each on a line of its own: a failure message would be cut short.
    for (const QString &problem : qAsConst(problems))
        qWarning().noquote() << "English left:" << problem;
    QVERIFY2(problems.isEmpty(),
             qPrintable(
                 QStringLiteral("%1 lines with English left in the reports").arg(problems.size())));
}

ZUVUZIZOV_TEST_MAIN(PseudoReportTest)
#include "tst_pseudoreport.moc"
