/*
 * Tests characters against the refused set by control category, the two Unicode separators,
 * commas, and the bidirectional embedding, override and isolate classes. Refused characters other
 * than commas are rendered as uppercase four-digit hex codes.
 */
#include "shell/session/headervalue.h"

#include <algorithm>

namespace HeaderValue {

bool isRefusedCharacter(QChar c)
{
    if (c == QLatin1Char(',') || c.category() == QChar::Other_Control ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
        return true;
    switch (c.direction()) {
    case QChar::DirLRE:
    case QChar::DirRLE:
    case QChar::DirLRO:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

bool isSafe(const QString &value)
{
    return std::none_of(value.cbegin(), value.cend(), isRefusedCharacter);
}

QString escaped(const QString &value)
{
    QString shown;
    for (const QChar c : value) {
        // Commas are kept as they are, since they read plainly on one line. Other refused
        // characters are padded to four hex digits and uppercased, so a line feed becomes
        // <U+000A>.
        if (isRefusedCharacter(c) && c != QLatin1Char(','))
            shown += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

} // namespace HeaderValue
