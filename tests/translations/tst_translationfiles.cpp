/*
 * Checks the committed Qt translation files against the current sources. For each configured
 * language, the committed file is copied to a temporary folder and lupdate is run on the sources
 * into that copy. readMessages then reads the copy back, and every live message is checked: it
 * must be finished, have the right number of plural forms, be non-empty, and keep the placeholders
 * and markup of its source. placeholders and markup each return a sorted list of tokens, so a
 * translation may reorder them but not drop, add or change them. checksCatchFaults runs those two
 * helpers on fixed good and bad pairs.
 */
#include "testenvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// One translated text as read back from a .ts file. Its context is the last context name seen
// before it.
struct Message
{
    QString context;
    QString source;
    // Set when the message element carries numerus="yes". It decides whether the translation is
    // read as several plural-form children or as one text.
    bool numerus = false;
    QString type;             // of the translation: "", "unfinished", "vanished", "obsolete"
    QStringList translations; // one, or one per plural form
};

// Streams the XML and keeps the last <name> text as the context. Each <message> starts a fresh
// Message, and the message is appended only when its <translation> is read, so a <source> must
// come before its <translation>. A message with no translation element is never listed. If the
// file cannot be opened, the result is empty and *error holds the reason. On an XML error, the
// messages read so far are still returned, with *error set. error must not be null.
QList<Message> readMessages(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Any element called "name" is taken as the context name for the messages that follow it.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Resetting here keeps the source and translations of the previous message from
            // carrying over.
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == "yes";
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                // Walks the child elements of <translation> (one per plural form) until its end
                // tag, appending each child's text in order.
                while (xml.readNextStartElement())
                    message.translations.append(xml.readElementText());
            } else {
                message.translations.append(xml.readElementText());
            }
            // A copy is stored, so the next <message> can reset the working value.
            messages.append(message);
        }
    }
    // A parse error does not discard the messages already read.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// What a translation must carry over from its source, in any order.
QStringList placeholders(const QString &text)
{
    // Matches %1, %12, %L1 and %n. For example, "%1 of %2" gives ["%1", "%2"], and so does "%2 中的
    // %1" once sorted. "%L1" and "%1" count as different tokens.
    static const QRegularExpression pattern(QStringLiteral("%(?:L?\\d+|n)"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    // Sorting makes the comparison ignore order but still count repeats, so "%1 %1" differs from
    // "%1".
    found.sort();
    return found;
}

QStringList markup(const QString &text)
{
    // Collects every tag and every lower-case named entity. For example, "<b>DIFFERENT</b> box!"
    // gives ["</b>", "<b>"], while "caja DIFERENTE" gives [], so the two differ.
    static const QRegularExpression pattern(QStringLiteral("<[^>]*>|&[a-z]+;"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    found.sort();
    return found;
}

// Plural forms Qt's lrelease uses for each language (one in Chinese, two in the others).
int pluralForms(const QString &language)
{
    // Any code starting with "zh" gives 1: "zh_CN" is 1, and "pt_BR", "de" and the others are 2.
    return language.startsWith(QLatin1String("zh")) ? 1 : 2;
}

QString messageName(const Message &message)
{
    // For example, context main with source Process Data reads: main / "Process Data".
    return message.context + QStringLiteral(" / \"") + message.source + QLatin1Char('"');
}

} // namespace

class TranslationFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void checksCatchFaults_data();
    void checksCatchFaults();
};

void TranslationFilesTest::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    // The build passes the language codes as one comma-separated string. Each code becomes a data
    // row named after itself.
    const QStringList languages = QStringLiteral(ZUVUZIZOV_LANGUAGES).split(QLatin1Char(','));
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// lupdate on the current sources, into a copy of the committed file: a text added or
// changed since the last update shows up as unfinished here.
void TranslationFilesTest::everyTextIsTranslated()
{
    QFETCH(QString, language);
    const QString name = QStringLiteral("zuvuzizov_%1.ts").arg(language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(name);
    // A failed copy, for example when the committed file for a listed language does not exist,
    // stops the row here.
    QVERIFY(QFile::copy(QStringLiteral(ZUVUZIZOV_TS_FOLDER "/") + name, copy));
    // Gives the owner read and write rights, so lupdate can rewrite the copy in place.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    // Options and source paths come from build macros as |-separated lists. The -ts target goes
    // last.
    QStringList arguments = QStringLiteral(ZUVUZIZOV_LUPDATE_OPTIONS).split(QLatin1Char('|'));
    arguments += QStringLiteral(ZUVUZIZOV_LUPDATE_SOURCES).split(QLatin1Char('|'));
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    // Relative source paths in the arguments are resolved from the source root.
    lupdate.setWorkingDirectory(QStringLiteral(ZUVUZIZOV_SOURCE_ROOT));
    // Merging the channels puts both lupdate's output and its errors into the failure message
    // below.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ZUVUZIZOV_LUPDATE), arguments);
    // lupdate has two minutes before the row fails.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QString error;
    const QList<Message> messages = readMessages(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A run that found no sources would leave nothing to check.
    const bool sourcesRead = std::any_of(messages.cbegin(), messages.cend(), [](const Message &m) {
        // "Process Data" in context main stands for the whole source tree. If it is missing or
        // only kept as vanished or obsolete, lupdate read no sources.
        return m.context == QLatin1String("main") && m.source == QLatin1String("Process Data") &&
               m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete");
    });
    QVERIFY2(sourcesRead, "lupdate found no texts in the sources");

    QStringList faults;
    for (const Message &message : messages) {
        // Texts that lupdate no longer finds in the sources are not checked.
        if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
            continue;
        const QString what = messageName(message);
        if (message.type == QLatin1String("unfinished")) {
            faults.append(QStringLiteral("not translated: ") + what);
            continue;
        }
        // A plural message must have one form per plural form of the language: one for zh_CN, two
        // elsewhere. A plain message must have exactly one.
        const int forms = message.numerus ? pluralForms(language) : 1;
        if (message.translations.size() != forms)
            faults.append(QStringLiteral("%1 forms instead of %2: ")
                              .arg(message.translations.size())
                              .arg(forms) +
                          what);
        // Each form is checked on its own. Only the first fault of a form is listed, in the order
        // empty, placeholders, markup.
        for (const QString &translation : message.translations) {
            if (translation.trimmed().isEmpty())
                faults.append(QStringLiteral("empty: ") + what);
            else if (placeholders(translation) != placeholders(message.source))
                faults.append(QStringLiteral("placeholders differ: ") + what +
                              QStringLiteral(" -> ") + translation);
            else if (markup(translation) != markup(message.source))
                faults.append(QStringLiteral("markup differs: ") + what + QStringLiteral(" -> ") +
                              translation);
        }
    }
    // All faults of all messages are listed together, one per line, in a single failure.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Each row gives a source, a translation, and whether placeholders and markup count as kept.
// "plural lost" fails because "%n" is gone even though a digit stands in its place.
void TranslationFilesTest::checksCatchFaults_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("placeholdersKept");
    QTest::addColumn<bool>("markupKept");

    QTest::newRow("kept") << "Files that failed: %1"
                          << "Archivos con errores: %1" << true << true;
    QTest::newRow("reordered") << "%1 of %2"
                               << "%2 中的 %1" << true << true;
    QTest::newRow("placeholder lost") << "Age: %1"
                                      << "Edad:" << false << true;
    QTest::newRow("placeholder renumbered") << "%1 to %2"
                                            << "%1 a %3" << false << true;
    QTest::newRow("plural lost") << "Do this in\n%n moves!"
                                 << "Hazlo en 3 movimientos" << false << true;
    QTest::newRow("tag lost") << "<b>DIFFERENT</b> box!"
                              << "caja DIFERENTE" << true << false;
    QTest::newRow("tag changed") << "<b>1.</b>  Select Data Folder"
                                 << "<i>1.</i> Carpeta" << true << false;
}

// The comparisons the check above relies on, on known good and bad pairs.
void TranslationFilesTest::checksCatchFaults()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, placeholdersKept);
    QFETCH(bool, markupKept);
    // Compares the helpers on their own, so a regression in either would show up here even when
    // every committed file passes.
    QCOMPARE(placeholders(translation) == placeholders(source), placeholdersKept);
    QCOMPARE(markup(translation) == markup(source), markupKept);
}

ZUVUZIZOV_TEST_MAIN(TranslationFilesTest)
#include "tst_translationfiles.moc"
