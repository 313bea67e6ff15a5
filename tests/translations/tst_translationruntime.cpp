/*
 * Tests how translations behave while the program runs. The Translations rows check that resolve
 * picks a shipped language from a chosen code and the system list, and that installing a language
 * replaces the one before and brings in Qt's own texts. They also cover native names, plural
 * forms, locales, participant-list messages and whether the installed fonts can draw Chinese.
 * processingOutputIgnoresTranslations installs PseudoTranslator, which wraps every text, and
 * requires the processing output to stay byte for byte the same as the English run. The installed
 * translators and the default locale are shared by every test function. cleanup installs English
 * again after each one, so each test starts from English.
 */
#include "testenvironment.h"

#include "app/translations.h"
#include "participants/userdatabase.h"
#include "processing/fileitem.h"
#include "processing/processcommand.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Turns every text of the program into something no data format could hold, so a
// translated text in a file, a file name or a column line shows up as a difference.
class PseudoTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        return QStringLiteral("\u27e6") + QString::fromUtf8(sourceText) + QStringLiteral("\u27e7");
    }
    // Reports itself as holding translations even though no file was loaded into it.
    bool isEmpty() const override { return false; }
};

// Every file below `folder`: relative path -> bytes.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    // Keys are paths relative to folder, so two output trees compare by name. A file that cannot
    // be opened is left out without notice.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

// The processing fixtures of every game under data file names the processors accept.
int placeFixtures(const QString &folder)
{
    const QStringList games{QStringLiteral("cpt"),          QStringLiteral("gonogo"),
                            QStringLiteral("stroop"),       QStringLiteral("boxes"),
                            QStringLiteral("londontowers"), QStringLiteral("monkeytowers")};
    // The running count across all games fills the minute field of the name. The first file is
    // "cpt 2014-03-07 2-00-10-PM UID-17.csv", the second uses 01, and so on.
    int count = 0;
    for (const QString &game : games) {
        const QString fixtures = QStringLiteral(ZUVUZIZOV_TEST_DATA "/processing/") + game;
        const QStringList names =
            QDir(fixtures).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
        for (const QString &name : names) {
            const QString target = QStringLiteral("%1/%2 2014-03-07 2-%3-10-PM UID-17.csv")
                                       .arg(folder, game)
                                       .arg(count % 60, 2, 10, QLatin1Char('0'));
            // QFile::copy does not overwrite an existing file. A name repeated after 60 fixtures,
            // or a missing source, makes the function return -1.
            if (!QFile::copy(fixtures + QLatin1Char('/') + name, target))
                return -1;
            ++count;
        }
    }
    return count;
}

// Runs the processor with per-trial tables into output. Its exit status and messages are
// discarded, because only the files it writes are compared.
void process(const QString &input, const QString &output)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    ProcessCommand command(outStream, errStream, false);
    command.run({QStringLiteral("zuvuzizov-process"), QStringLiteral("--trials"),
                 QStringLiteral("--output"), output, input});
}

} // namespace

class TranslationRuntimeTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void resolve_data();
    void resolve();
    void shipsTheConfiguredLanguages();
    void installsEachLanguage();
    void qtTextsFollowWhereInstalled();
    void nativeNames_data();
    void nativeNames();
    void processingOutputIgnoresTranslations();
    void countsReadRight_data();
    void countsReadRight();
    void localeFollowsTheLanguage_data();
    void localeFollowsTheLanguage();
    void participantMessagesAreWholeSentences_data();
    void participantMessagesAreWholeSentences();
    void chineseHasItsGlyphs();
};

// Runs after every test function, so a language installed by a test does not reach the next one.
void TranslationRuntimeTest::cleanup()
{
    Translations::install(QStringLiteral("en"));
}

// An expected empty string means English, with no translation installed. The rows show the rules.
// A regional variant falls back to its shipped base language. Portuguese of any region gets pt_BR.
// Traditional Chinese gets nothing. The first system language that is English or shipped decides.
// A known choice beats the system. An unknown choice is ignored.
void TranslationRuntimeTest::resolve_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Spanish system") << "" << QStringList{"es-ES"} << "es";
    QTest::newRow("Latin American Spanish") << "" << QStringList{"es-419"} << "es";
    QTest::newRow("Swiss German") << "" << QStringList{"de-CH"} << "de";
    QTest::newRow("Canadian French") << "" << QStringList{"fr-CA"} << "fr";
    QTest::newRow("Brazilian Portuguese") << "" << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << "" << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Simplified Chinese") << "" << QStringList{"zh-Hans-CN", "zh-CN"} << "zh_CN";
    QTest::newRow("Traditional Chinese") << "" << QStringList{"zh-Hant-TW", "zh-TW"} << "";
    QTest::newRow("English first") << "" << QStringList{"en-GB", "es-ES"} << "";
    QTest::newRow("unshipped then shipped") << "" << QStringList{"it-IT", "fr-FR"} << "fr";
    QTest::newRow("nothing shipped") << "" << QStringList{"it-IT", "nl-NL"} << "";
    QTest::newRow("no system languages") << "" << QStringList{} << "";
    QTest::newRow("chosen over the system") << "de" << QStringList{"es-ES"} << "de";
    QTest::newRow("English chosen") << "en" << QStringList{"es-ES"} << "";
    QTest::newRow("unknown choice follows the system") << "xx" << QStringList{"es-ES"} << "es";
}

void TranslationRuntimeTest::resolve()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, system);
    QFETCH(QString, expected);
    QCOMPARE(Translations::resolve(chosen, system), expected);
}

void TranslationRuntimeTest::shipsTheConfiguredLanguages()
{
    // Sorted because the comparison with shippedLanguages is order-sensitive.
    QStringList expected = QStringLiteral(ZUVUZIZOV_LANGUAGES).split(QLatin1Char(','));
    expected.sort();
    QCOMPARE(Translations::shippedLanguages(), expected);
}

// Each language replaces the last: English comes back whole, and no earlier
// translator lingers behind a later one.
void TranslationRuntimeTest::installsEachLanguage()
{
    // The lambdas call translate again each time, so each call sees the translator installed at
    // that moment.
    const auto processData = [] {
        return QCoreApplication::translate("main", "Process Data");
    };
    const auto allDone = [] {
        return QCoreApplication::translate("GameScreen", "All done!");
    };
    // Each language's text for "Process Data" must differ from every earlier one. If an earlier
    // translator stayed in front, its text would come back again and be caught here.
    QSet<QString> seen;
    for (const QString &code : Translations::shippedLanguages()) {
        QCOMPARE(Translations::install(code), code);
        QCOMPARE(Translations::current(), code);
        QVERIFY2(processData() != QLatin1String("Process Data"), qPrintable(code));
        QVERIFY2(allDone() != QLatin1String("All done!"), qPrintable(code));
        QVERIFY2(!seen.contains(processData()),
                 qPrintable(code + QLatin1Char(' ') + processData()));
        seen.insert(processData());
    }
    QCOMPARE(Translations::install(QStringLiteral("es")), QStringLiteral("es"));
    QCOMPARE(processData(), QStringLiteral("Procesar datos"));
    // With a count of 3, the plural form is chosen and %n is replaced by 3.
    QCOMPARE(QCoreApplication::translate("TowerGame", "Do this in\n%n moves!", nullptr, 3),
             QStringLiteral("¡Hazlo en\n3 movimientos!"));
    // English installs nothing and is reported as an empty code.
    QCOMPARE(Translations::install(QStringLiteral("en")), QString());
    QCOMPARE(processData(), QStringLiteral("Process Data"));
}

void TranslationRuntimeTest::qtTextsFollowWhereInstalled()
{
    // Qt's own translations are looked for in the folder where Qt installed them. The test is
    // skipped if the German file is not there under either name.
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qt_de.qm")) &&
        !QFile::exists(folder + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's own German translation is not installed");
    const auto cancel = [] {
        return QCoreApplication::translate("QPlatformTheme", "Cancel");
    };
    // English before, because cleanup installed it.
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    Translations::install(QStringLiteral("de"));
    QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
    Translations::install(QStringLiteral("en"));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

void TranslationRuntimeTest::nativeNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("es") << "es" << QStringLiteral("Español");
    QTest::newRow("fr") << "fr" << QStringLiteral("Français");
    QTest::newRow("de") << "de" << QStringLiteral("Deutsch");
    QTest::newRow("pt_BR") << "pt_BR" << QStringLiteral("Português (Brasil)");
    QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("简体中文");
}

void TranslationRuntimeTest::nativeNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(Translations::nativeName(code), name);
}

// Summary files, per-trial tables and their names are data formats: with every text of
// the program translated they stay byte for byte what they are in English.
void TranslationRuntimeTest::processingOutputIgnoresTranslations()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(input));
    // More than 30 fixtures are required, so every game's processor gets several kinds of input.
    QVERIFY(placeFixtures(input) > 30);

    // The output's names carry the run's time to the second: two runs that fall into
    // different seconds are tried again, since the time is not what is compared.
    QMap<QString, QByteArray> english, translated;
    // Up to three tries. Each try clears both output folders first, so files from an earlier try
    // cannot remain.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QDir(dir.filePath(QStringLiteral("english"))).removeRecursively();
        QDir(dir.filePath(QStringLiteral("translated"))).removeRecursively();
        process(input, dir.filePath(QStringLiteral("english")));
        PseudoTranslator pseudo;
        // The translator lives only for this iteration and is removed before the output is read.
        QCoreApplication::installTranslator(&pseudo);
        // Checks that the pseudo-translation is really in effect, so an equal output cannot come
        // from a translator that never ran.
        QCOMPARE(QCoreApplication::translate("Errors", "Error reading file data."),
                 QStringLiteral("\u27e6Error reading file data.\u27e7"));
        process(input, dir.filePath(QStringLiteral("translated")));
        QCoreApplication::removeTranslator(&pseudo);
        english = filesBelow(dir.filePath(QStringLiteral("english")));
        translated = filesBelow(dir.filePath(QStringLiteral("translated")));
        // Equal file names mean both runs fell into the same second. After three tries the
        // comparison below reports any difference that remains.
        if (translated.keys() == english.keys())
            break;
    }
    // At least one summary and one table per game.
    QVERIFY(english.size() >= 12); // six summaries and six tables
    QCOMPARE(translated.keys(), english.keys());
    // Byte-for-byte comparison, with the file name as the message.
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        QVERIFY2(translated.value(it.key()) == it.value(), qPrintable(it.key()));
}

void TranslationRuntimeTest::countsReadRight_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    // Each case gives the expected start of the text for counts 1 and 2. "zh_CN" has the same form
    // for both, since it has one plural form.
    const struct
    {
        const char *language;
        const char *context;
        const char *source;
        const char *one;
        const char *two;
    } cases[] = {
        {"en", "ReportModel", "%n sheep", "1 sheep", "2 sheep"},
        {"de", "ReportModel", "%n sheep", "1 Schaf", "2 Schafe"},
        {"es", "ReportModel", "%n sheep", "1 oveja", "2 ovejas"},
        {"fr", "ReportModel", "%n sheep", "1 mouton", "2 moutons"},
        {"pt_BR", "ReportModel", "%n sheep", "1 ovelha", "2 ovelhas"},
        {"zh_CN", "ReportModel", "%n sheep", "1 只绵羊", "2 只绵羊"},
        {"de", "ReportModel", "%n other", "1 anderes", "2 andere"},
        {"es", "ReportModel", "%n other", "1 otro", "2 otros"},
        {"fr", "ReportModel", "%n other", "1 autre", "2 autres"},
        {"pt_BR", "ReportModel", "%n other", "1 outro", "2 outros"},
        {"zh_CN", "ReportModel", "%n other", "1 只其他动物", "2 只其他动物"},
        {"de", "ReportModel", "%n years", "1 Jahr", "2 Jahre"},
        {"es", "ReportModel", "%n months", "1 mes", "2 meses"},
        {"fr", "ReportModel", "%n years", "1 an", "2 ans"},
        {"pt_BR", "ReportModel", "%n months", "1 mês", "2 meses"},
        {"zh_CN", "ReportModel", "%n years", "1 岁", "2 岁"},
        {"de", "BoxesGame", "%n times!", "1-mal!", "2-mal!"},
        {"es", "BoxesGame", "Find Jack %n times!", "¡Encuentra a Jack 1 vez!",
         "¡Encuentra a Jack 2 veces!"},
        {"fr", "BoxesGame", "%n times!", "1 fois !", "2 fois !"},
        {"pt_BR", "BoxesGame", "%n times!", "1 vez!", "2 vezes!"},
        {"zh_CN", "BoxesGame", "%n times!", "1 次！", "2 次！"},
    };
    for (const auto &row : cases) {
        // Two rows per case, named like "de %n sheep 1".
        for (int n : {1, 2})
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2 %3").arg(row.language, row.source).arg(n)))
                << row.language << row.context << row.source << n
                << QString::fromUtf8(n == 1 ? row.one : row.two);
    }
    // A file name list follows the count; the names stay as they are.
    const struct
    {
        const char *language;
        const char *start;
    } unlisted[] = {
        {"de", "2 Dateien nicht aufgeführt"}, {"es", "2 archivos no aparecen en la lista"},
        {"fr", "2 fichiers non listés"},      {"pt_BR", "2 arquivos não listados"},
        {"zh_CN", "2 个文件未列出"},
    };
    // These rows only check the counted start of the text. The %1 after the colon is not filled
    // in, so the file names that would go there are not compared.
    for (const auto &row : unlisted)
        QTest::newRow(qPrintable(QStringLiteral("%1 files not listed").arg(row.language)))
            << row.language << "process"
            << "%n files not listed: their names are not valid UTF-8 text. Rename them to "
               "process them:\n%1"
            << 2 << QString::fromUtf8(row.start);
}

// "1" and "2" each read right in every language: the plural forms are compiled and
// chosen by the count.
void TranslationRuntimeTest::countsReadRight()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, expected);
    // Each row installs its language, and cleanup brings English back afterwards.
    Translations::install(language);
    // The byte arrays stay alive while their constData pointers are passed to translate.
    const QByteArray contextBytes = context.toUtf8();
    const QByteArray sourceBytes = source.toUtf8();
    const QString text = QCoreApplication::translate(contextBytes.constData(),
                                                     sourceBytes.constData(), nullptr, count);
    // startsWith, so text after the count, such as the rest of the file-list message, does not
    // need to match.
    QVERIFY2(text.startsWith(expected), qPrintable(text));
}

void TranslationRuntimeTest::localeFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("expected");

    // The expected locale takes the system's region when the system speaks the installed language,
    // and the language's usual region otherwise. For example, es on en_US gives es_ES, but es on
    // es_MX keeps es_MX. English keeps only an English system locale, and gives en_US otherwise,
    // even on C.
    QTest::newRow("Spanish on an English system") << "es"
                                                  << "en_US"
                                                  << "es_ES";
    QTest::newRow("Spanish on a Mexican system") << "es"
                                                 << "es_MX"
                                                 << "es_MX";
    QTest::newRow("German on a Swiss system") << "de"
                                              << "de_CH"
                                              << "de_CH";
    QTest::newRow("Portuguese on a Brazilian system") << "pt_BR"
                                                      << "pt_BR"
                                                      << "pt_BR";
    QTest::newRow("Chinese on a Spanish system") << "zh_CN"
                                                 << "es_ES"
                                                 << "zh_CN";
    QTest::newRow("Chinese on a traditional Chinese system") << "zh_CN"
                                                             << "zh_TW"
                                                             << "zh_CN";
    QTest::newRow("English on a British system") << ""
                                                 << "en_GB"
                                                 << "en_GB";
    QTest::newRow("English on a German system") << ""
                                                << "de_DE"
                                                << "en_US";
    QTest::newRow("English on the C locale") << ""
                                             << "C"
                                             << "en_US";
}

// Dates and times on the screens are written the interface language's way: installing
// a language makes its locale the default one.
void TranslationRuntimeTest::localeFollowsTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, system);
    QFETCH(QString, expected);
    QCOMPARE(Translations::localeFor(code, QLocale(system)).name(), expected);

    // 14:15 on 7 March 2014. German shows it with dots and a 24-hour clock, while Chinese shows
    // 2014/3/7 with 下午 before 2:15.
    const QDateTime start(QDate(2014, 3, 7), QTime(14, 15));
    // The second half does not depend on the row. It checks that install itself sets the default
    // QLocale.
    Translations::install(QStringLiteral("de"));
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(FileItem::shownTime(start, QLocale()), QStringLiteral("07.03.2014 14:15"));
    Translations::install(QStringLiteral("zh_CN"));
    QCOMPARE(QLocale().language(), QLocale::Chinese);
    QCOMPARE(FileItem::shownTime(start, QLocale()), QStringLiteral("2014/3/7 下午2:15"));
}

void TranslationRuntimeTest::participantMessagesAreWholeSentences_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("badGender");
    QTest::addColumn<QString>("notADatabase");
    // Each row gives the birth-date pattern, the message for an unknown gender code, and the
    // reason text for a file that is not a database.
    QTest::newRow("en") << "en"
                        << "yyyy-mm-dd"
                        << "x is not a stored code for Gender."
                        << "the file is not a database";
    QTest::newRow("de") << "de"
                        << "JJJJ-MM-TT"
                        << "x ist kein gespeicherter Code für Geschlecht."
                        << "Die Datei ist keine Datenbank";
    QTest::newRow("es") << "es"
                        << "aaaa-mm-dd"
                        << QStringLiteral("x no es un código guardado para el campo Sexo.")
                        << QStringLiteral("el archivo no es una base de datos");
    QTest::newRow("fr") << "fr"
                        << "aaaa-mm-jj"
                        << QStringLiteral("x n'est pas un code enregistré pour le champ Sexe.")
                        << QStringLiteral("le fichier n'est pas une base de données");
    QTest::newRow("pt_BR") << "pt_BR"
                           << "aaaa-mm-dd"
                           << QStringLiteral("x não é um código armazenado para o campo Sexo.")
                           << QStringLiteral("o arquivo não é um banco de dados");
    QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("yyyy-mm-dd")
                           << QStringLiteral("x 不是“性别”的已存代码。")
                           << QStringLiteral("该文件不是数据库");
}

// The participant list speaks the interface language in whole sentences: the field by
// the editor's label, the date pattern as the editor's hint shows it, and a failure
// with its reason.
void TranslationRuntimeTest::participantMessagesAreWholeSentences()
{
    QFETCH(QString, language);
    QFETCH(QString, pattern);
    QFETCH(QString, badGender);
    QFETCH(QString, notADatabase);
    Translations::install(language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file of another kind where the list should be: it cannot be used.
    const QString path = dir.filePath(QStringLiteral("userdb.sqlite"));
    QFile garbage(path);
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    QVERIFY(garbage.write(QByteArray("Not a participant list.\n").repeated(100)) > 0);
    garbage.close();
    UserDatabase users(path);
    // init must fail on this file, so that problem() below holds a reason.
    QVERIFY(!users.init());
    QCOMPARE(UserDatabase::birthDatePattern(), pattern);
    QCOMPARE(users.valueProblem(QStringLiteral("gender"), QStringLiteral("x")), badGender);
    // A partial date such as "2003-1" is rejected with a message that shows the same pattern as
    // the hint.
    QVERIFY(users.valueProblem(QStringLiteral("birthdate"), QStringLiteral("2003-1"))
                .contains(pattern));
    const QString hint = QCoreApplication::translate(
        "ParticipantEditor", "Enter the participant's birth date in the format %1.  For example "
                             "January 8, 2003 is 2003-01-08.");
    // The editor's hint must keep %1 in every language, since the pattern is put in there.
    QVERIFY2(hint.contains(QStringLiteral("%1")), qPrintable(hint));

    // Said in the interface language from the first word to the reason.
    QVERIFY2(users.problem().contains(notADatabase), qPrintable(users.problem()));
    const QString english = QStringLiteral("The participant list cannot be");
    // The English opening appears exactly when English is installed, so a translated reason is
    // never wrapped in an English sentence.
    QVERIFY2(users.problem().startsWith(english) == (language == QLatin1String("en")),
             qPrintable(users.problem()));
}

// A fresh machine draws Chinese: some installed font holds every character of a
// Chinese screen text, and the font Qt picks for Chinese is one of them.
void TranslationRuntimeTest::chineseHasItsGlyphs()
{
    Translations::install(QStringLiteral("zh_CN"));
    // Two screen texts joined, so every character of both is checked against the font.
    const QString text = QCoreApplication::translate("main", "Select participant or add new") +
                         QCoreApplication::translate("process", "Process Data");
    QCOMPARE(text, QStringLiteral("选择参与者或添加新参与者处理数据"));
    // At least one installed family must support the Simplified Chinese writing system.
    QVERIFY2(!QFontDatabase().families(QFontDatabase::SimplifiedChinese).isEmpty(),
             "no font for Simplified Chinese is installed");
    // Asks Qt for the font it would use for Simplified Chinese, starting from the application
    // font.
    const QRawFont font =
        QRawFont::fromFont(QGuiApplication::font(), QFontDatabase::SimplifiedChinese);
    QVERIFY(font.isValid());
    // Each character of the joined text is checked, and the failure names the font and the first
    // character it cannot draw.
    for (const QChar character : text)
        QVERIFY2(font.supportsCharacter(character),
                 qPrintable(font.familyName() + QStringLiteral(" lacks ") + character));
}

ZUVUZIZOV_TEST_MAIN(TranslationRuntimeTest)
#include "tst_translationruntime.moc"
