/*
 * Turns text into a bracketed pseudo form by walking the matches of one regular expression. Text
 * between matches has each ASCII letter replaced by the entry at the same index of Lower or Upper,
 * and each match is copied verbatim.
 */
#include "pseudotext.h"

#include <QRegularExpression>

namespace {

// a..z and A..Z in the same order.
const QString Lower = QStringLiteral(u"àƀçđéƒĝĥîĵķļɱñôƥʠŕšţûṽŵẋýž");
const QString Upper = QStringLiteral(u"ÀƁÇĐÉƑĜĤÎĴĶĻṀÑÔƤɊŔŠŢÛṼŴẊÝŽ");

QChar accented(QChar c)
{
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return Lower.at(c.unicode() - 'a');
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return Upper.at(c.unicode() - 'A');
    return c;
}

} // namespace

namespace PseudoText {

QString transform(const QString &text)
{
    // Pieces Qt or the rich-text engine reads: left exactly as written.
    static const QRegularExpression kept(
        QStringLiteral("%L?(?:n|\\d{1,2})"                        // placeholders
                       "|</?[A-Za-z][^<>]*>"                      // HTML tags
                       "|&(?:[A-Za-z]+|#\\d+|#x[0-9A-Fa-f]+);")); // entities
    QString out = QStringLiteral("[");
    int at = 0;
    auto it = kept.globalMatch(text);
    while (true) {
        const bool more = it.hasNext();
        const QRegularExpressionMatch match = more ? it.next() : QRegularExpressionMatch();
        // After the last match the final gap runs to the end of the text. For "Open %1", "Open "
        // is accented and %1 is copied.
        const int end = more ? match.capturedStart() : text.size();
        for (int i = at; i < end; ++i)
            out.append(accented(text.at(i)));
        if (!more)
            break;
        out.append(match.captured());
        at = match.capturedEnd();
    }
    out.append(QLatin1Char(']'));
    return out;
}

} // namespace PseudoText
