#include "processing/printablename.h"

QString printableName(const QString &name)
{
    QString text;
    text.reserve(name.size());
    for (const QChar c : name) {
        const ushort code = c.unicode();
        // C0 and C1 controls, line and paragraph separators, and the direction marks
        // and overrides that could make a name read as something else.
        const bool control = code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x200e ||
                             code == 0x200f || (code >= 0x2028 && code <= 0x202e) ||
                             (code >= 0x2066 && code <= 0x2069);
        if (!control) {
            text += c;
        } else if (code == '\n') {
            text += QLatin1String("\\n");
        } else if (code == '\r') {
            text += QLatin1String("\\r");
        } else if (code == '\t') {
            text += QLatin1String("\\t");
        } else if (code < 0x100) {
            text += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        } else {
            text += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        }
    }
    return text;
}
