/*
 * Checks how ShellInterface locates and presents the manual. It derives the folders to search from
 * the program's folder and picks the first folder holding Zuvuzizov.pdf as a file. It builds the
 * text shown when no folder holds it, and the help page for each language with its placeholders
 * filled in. Folder lookup runs on small trees built in a temporary directory, so the result
 * depends only on which files the test itself places there.
 */
#include "shell/shellinterface.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Where the help screen finds the manual: beside the program first (a build tree), then
// in the documentation folder of an installation.
class HelpFileTest : public QObject
{
    Q_OBJECT

private slots:
    void foldersAreBesideTheProgramThenTheInstalledDocumentation();
    void findsTheFirstFolderHoldingTheManual_data();
    void findsTheFirstFolderHoldingTheManual();
    void missingTextNamesEveryFolderLookedIn();
    void helpPageOfEachLanguage_data();
    void helpPageOfEachLanguage();
};

void HelpFileTest::foldersAreBesideTheProgramThenTheInstalledDocumentation()
{
    // The second folder is the program folder's parent joined with share/doc/zuvuzizov, so
    // "/opt/x/bin" gives "/opt/x/share/doc/zuvuzizov". These paths need not exist for this check.
    const QStringList folders = ShellInterface::helpFileFolders(QStringLiteral("/opt/x/bin"));
    QCOMPARE(folders, QStringList({QStringLiteral("/opt/x/bin"),
                                   QStringLiteral("/opt/x/share/doc/zuvuzizov")}));
}

void HelpFileTest::findsTheFirstFolderHoldingTheManual_data()
{
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("inDocumentation");
    QTest::addColumn<bool>("folderNamedLikeTheManual");
    QTest::addColumn<QString>("expected");

    // The columns say where a manual file is placed and whether bin also holds a directory named
    // like the manual. Expected is the folder under the temporary root whose manual must be found,
    // or empty when none should be.
    QTest::newRow("build tree") << true << false << false << "bin";
    QTest::newRow("installed") << false << true << false << "share/doc/zuvuzizov";
    QTest::newRow("both: beside the program wins") << true << true << false << "bin";
    QTest::newRow("neither") << false << false << false << "";
    // A directory called Zuvuzizov.pdf in bin must be skipped, so the search falls through to the
    // documentation folder.
    QTest::newRow("a folder of that name is no manual")
        << false << true << true << "share/doc/zuvuzizov";
}

void HelpFileTest::findsTheFirstFolderHoldingTheManual()
{
    QFETCH(bool, besideProgram);
    QFETCH(bool, inDocumentation);
    QFETCH(bool, folderNamedLikeTheManual);
    QFETCH(QString, expected);

    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    // Both folders exist in every row, so only where the file is placed decides the result.
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    QVERIFY(root.mkpath(QStringLiteral("share/doc/zuvuzizov")));
    // On failure QVERIFY returns only from the lambda, but a failed open is still recorded as a
    // test failure.
    const auto place = [&](const QString &folder) {
        QFile manual(root.filePath(folder + QStringLiteral("/Zuvuzizov.pdf")));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("%PDF-1.4\n");
    };
    if (besideProgram)
        place(QStringLiteral("bin"));
    if (inDocumentation)
        place(QStringLiteral("share/doc/zuvuzizov"));
    if (folderNamedLikeTheManual)
        QVERIFY(root.mkpath(QStringLiteral("bin/Zuvuzizov.pdf")));

    // The folders come from helpFileFolders applied to the temporary bin, so the search goes
    // through the same derivation as for an installed program.
    const QString found =
        ShellInterface::findHelpFile(ShellInterface::helpFileFolders(root.filePath("bin")));
    // Not finding the manual is reported as a null QString.
    if (expected.isEmpty())
        QCOMPARE(found, QString());
    else
        QCOMPARE(found, root.filePath(expected + QStringLiteral("/Zuvuzizov.pdf")));
}

void HelpFileTest::missingTextNamesEveryFolderLookedIn()
{
    const QStringList folders = ShellInterface::helpFileFolders(QStringLiteral("/opt/x/bin"));
    const QString text = ShellInterface::helpFileMissingText(folders);
    QVERIFY2(text.contains(QStringLiteral("Zuvuzizov.pdf")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("not found")), qPrintable(text));
    // Folders are checked in native separators, so on Windows the text must show them with
    // backslashes.
    for (const QString &folder : folders)
        QVERIFY2(text.contains(QDir::toNativeSeparators(folder)), qPrintable(text));
}

void HelpFileTest::helpPageOfEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("link");

    // An empty language name means English.
    QTest::newRow("English") << ""
                             << "helpscreen.html"
                             << "Open Documentation (PDF)";
    QTest::newRow("Spanish") << "es"
                             << "helpscreen_es.html"
                             << "Abrir la documentación (PDF, en inglés)";
    QTest::newRow("German") << "de"
                            << "helpscreen_de.html"
                            << "Dokumentation öffnen (PDF, englisch)";
    QTest::newRow("French") << "fr"
                            << "helpscreen_fr.html"
                            << "Ouvrir la documentation (PDF, en anglais)";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "helpscreen_pt_BR.html"
                                          << "Abrir a documentação (PDF, em inglês)";
    QTest::newRow("Simplified Chinese") << "zh_CN"
                                        << "helpscreen_zh_CN.html"
                                        << "打开使用手册（PDF，英文）";
    // A language with a country falls back to its language's page when the country has none, and a
    // language without a page falls back to English. The fr_CA link text is a prefix of the French
    // link, so the French page satisfies it.
    QTest::newRow("a country without its own page") << "fr_CA"
                                                    << "helpscreen_fr.html"
                                                    << "Ouvrir la documentation";
    QTest::newRow("no page in that language") << "it"
                                              << "helpscreen.html"
                                              << "Open Documentation (PDF)";
}

// Each language reads its own page, with the version and build filled in as in English.
void HelpFileTest::helpPageOfEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, link);
    // Pages are looked up in Qt's resource system under ":/documentation/".
    QCOMPARE(ShellInterface::helpPagePath(language), QStringLiteral(":/documentation/") + page);
    ShellInterface shell;
    const QString text = shell.helpText(language);
    QVERIFY2(text.contains(link), qPrintable(text));
    // Every page links to the manual by its bare file name.
    QVERIFY2(text.contains(QStringLiteral("href=\"Zuvuzizov.pdf\"")), qPrintable(text));
    // No BUILD or VERSION placeholder may remain, so every translated page must be filled in the
    // same way as the English one.
    QVERIFY2(!text.contains(QStringLiteral("BUILD")) && !text.contains(QStringLiteral("VERSION")),
             qPrintable(text));
}

ZUVUZIZOV_TEST_MAIN(HelpFileTest)
#include "tst_helpfile.moc"
