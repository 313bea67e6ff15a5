#include "testenvironment.h"

#include "app/translations.h"
#include "processing/processcommand.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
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
    bool isEmpty() const override { return false; }
};

// Every file below `folder`: relative path -> bytes.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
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
    int count = 0;
    for (const QString &game : games) {
        const QString fixtures = QStringLiteral(ZUVUZIZOV_TEST_DATA "/processing/") + game;
        const QStringList names =
            QDir(fixtures).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
        for (const QString &name : names) {
            const QString target = QStringLiteral("%1/%2 2014-03-07 2-%3-10-PM UID-17.csv")
                                       .arg(folder, game)
                                       .arg(count % 60, 2, 10, QLatin1Char('0'));
            if (!QFile::copy(fixtures + QLatin1Char('/') + name, target))
                return -1;
            ++count;
        }
    }
    return count;
}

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
};

void TranslationRuntimeTest::cleanup()
{
    Translations::install(QStringLiteral("en"));
}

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
    QStringList expected = QStringLiteral(ZUVUZIZOV_LANGUAGES).split(QLatin1Char(','));
    expected.sort();
    QCOMPARE(Translations::shippedLanguages(), expected);
}

// Each language replaces the last: English comes back whole, and no earlier
// translator lingers behind a later one.
void TranslationRuntimeTest::installsEachLanguage()
{
    const auto processData = [] {
        return QCoreApplication::translate("main", "Process Data");
    };
    const auto allDone = [] {
        return QCoreApplication::translate("GameScreen", "All done!");
    };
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
    QCOMPARE(QCoreApplication::translate("TowerGame", "Do this in\n%n moves!", nullptr, 3),
             QStringLiteral("¡Hazlo en\n3 movimientos!"));
    QCOMPARE(Translations::install(QStringLiteral("en")), QString());
    QCOMPARE(processData(), QStringLiteral("Process Data"));
}

void TranslationRuntimeTest::qtTextsFollowWhereInstalled()
{
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qt_de.qm")) &&
        !QFile::exists(folder + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's own German translation is not installed");
    const auto cancel = [] {
        return QCoreApplication::translate("QPlatformTheme", "Cancel");
    };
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
    QVERIFY(placeFixtures(input) > 30);

    // The output's names carry the run's time to the second: two runs that fall into
    // different seconds are tried again, since the time is not what is compared.
    QMap<QString, QByteArray> english, translated;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QDir(dir.filePath(QStringLiteral("english"))).removeRecursively();
        QDir(dir.filePath(QStringLiteral("translated"))).removeRecursively();
        process(input, dir.filePath(QStringLiteral("english")));
        PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        QCOMPARE(QCoreApplication::translate("Errors", "Error reading file data."),
                 QStringLiteral("\u27e6Error reading file data.\u27e7"));
        process(input, dir.filePath(QStringLiteral("translated")));
        QCoreApplication::removeTranslator(&pseudo);
        english = filesBelow(dir.filePath(QStringLiteral("english")));
        translated = filesBelow(dir.filePath(QStringLiteral("translated")));
        if (translated.keys() == english.keys())
            break;
    }
    QVERIFY(english.size() >= 12); // six summaries and six tables
    QCOMPARE(translated.keys(), english.keys());
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        QVERIFY2(translated.value(it.key()) == it.value(), qPrintable(it.key()));
}

ZUVUZIZOV_TEST_MAIN(TranslationRuntimeTest)
#include "tst_translationruntime.moc"
