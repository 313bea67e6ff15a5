#include "processing/printablename.h"

#include <QFile>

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

namespace {

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there starts none
// (a stray continuation byte, a cut sequence, an overlong form or a surrogate).
int utf8SequenceLength(const QByteArray &bytes, int at)
{
    const auto byte = [&](int i) {
        return uchar(bytes.at(i));
    };
    const uchar lead = byte(at);
    int length;
    uint minimum;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        minimum = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        minimum = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    uint code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3f);
    }
    if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return length;
}

} // namespace

QString printableNativeName(const QByteArray &name)
{
    QString text;
    int validFrom = 0;
    int at = 0;
    while (at < name.size()) {
        const int length = utf8SequenceLength(name, at);
        if (length > 0) {
            at += length;
            continue;
        }
        text += printableName(QString::fromUtf8(name.constData() + validFrom, at - validFrom));
        text += QStringLiteral("\\x%1").arg(uchar(name.at(at)), 2, 16, QLatin1Char('0'));
        validFrom = ++at;
    }
    text += printableName(QString::fromUtf8(name.constData() + validFrom, at - validFrom));
    return text;
}

bool nameIsText(const QByteArray &name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}
