// zuvuzizov-pseudotranslation INPUT.ts OUTPUT.ts LANGUAGE
//
// Writes a translation file for LANGUAGE that translates every text of INPUT.ts into
// its pseudo form (see pseudotext.h). Texts missing from INPUT.ts stay English under it,
// which is what the tests that run with it look for.
#include "pseudotext.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// Holds one message as read; no translation from the input is kept, since every output translation
// is made from `source`.
struct Message
{
    QString source;
    QString comment;
    bool numerus = false;
};

// Prints to standard error under the program's prefix and returns exit status 1, so callers can
// write return fail(...).
int fail(const QString &what)
{
    std::fprintf(stderr, "zuvuzizov-pseudotranslation: %s\n", qPrintable(what));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The argument list includes the program name, so exactly three operands are required.
    if (args.size() != 4)
        return fail(QStringLiteral("usage: INPUT.ts OUTPUT.ts LANGUAGE"));

    QFile input(args.at(1));
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(input.fileName()));

    // Context name -> its messages, in the order of the file.
    QVector<QPair<QString, QVector<Message>>> contexts;
    QXmlStreamReader xml(&input);
    Message message;
    // Only start elements are acted on. TS, context and message are entered so that their children
    // are visited next, and any other element is skipped whole.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            // The context's name is filled in when its name element is read.
            contexts.append({QString(), {}});
        } else if (name == QLatin1String("name") && !contexts.isEmpty()) {
            contexts.last().first = xml.readElementText();
        } else if (name == QLatin1String("message") && !contexts.isEmpty()) {
            // Resetting gives each message fresh fields, so numerus and text from the previous
            // message cannot carry over.
            message = Message();
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            contexts.last().second.append(message);
        } else if (name == QLatin1String("source") && !contexts.isEmpty() &&
                   !contexts.last().second.isEmpty()) {
            // readElementText reads through the element's end, so the loop does not visit its text
            // again.
            contexts.last().second.last().source = xml.readElementText();
        } else if (name == QLatin1String("comment") && !contexts.isEmpty() &&
                   !contexts.last().second.isEmpty()) {
            contexts.last().second.last().comment = xml.readElementText();
        } else if (name != QLatin1String("TS")) {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        return fail(QStringLiteral("%1: %2").arg(input.fileName(), xml.errorString()));
    int count = 0;
    for (const auto &context : qAsConst(contexts))
        count += context.second.size();
    // An input without messages fails instead of producing an empty translation.
    if (count == 0)
        return fail(QStringLiteral("%1 holds no texts").arg(input.fileName()));

    // QSaveFile replaces the output only on commit, so a failed run leaves any existing file as it
    // was.
    QSaveFile output(args.at(2));
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(output.fileName()));
    QXmlStreamWriter out(&output);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    out.writeStartElement(QStringLiteral("TS"));
    out.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // The language argument is written exactly as given.
    out.writeAttribute(QStringLiteral("language"), args.at(3));
    for (const auto &context : qAsConst(contexts)) {
        out.writeStartElement(QStringLiteral("context"));
        out.writeTextElement(QStringLiteral("name"), context.first);
        // Contexts and messages keep input order, and source and comment are copied so that each
        // translation is keyed to the same message.
        for (const Message &m : context.second) {
            out.writeStartElement(QStringLiteral("message"));
            if (m.numerus)
                out.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            out.writeTextElement(QStringLiteral("source"), m.source);
            if (!m.comment.isEmpty())
                out.writeTextElement(QStringLiteral("comment"), m.comment);
            const QString pseudo = PseudoText::transform(m.source);
            out.writeStartElement(QStringLiteral("translation"));
            if (m.numerus) {
                // The language's two forms, one and many, both from the one source.
                out.writeTextElement(QStringLiteral("numerusform"), pseudo);
                out.writeTextElement(QStringLiteral("numerusform"), pseudo);
            } else {
                out.writeCharacters(pseudo);
            }
            out.writeEndElement();
            out.writeEndElement();
        }
        out.writeEndElement();
    }
    out.writeEndElement();
    out.writeEndDocument();
    // Commit is attempted only when the writer reported no error; either failure returns 1.
    if (out.hasError() || !output.commit())
        return fail(QStringLiteral("cannot write %1").arg(output.fileName()));
    return 0;
}
