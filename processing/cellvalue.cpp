/*
 * Puts a single quote before a text value that a spreadsheet would otherwise run as a formula.
 */
#include "processing/cellvalue.h"

#include <QRegularExpression>

namespace {

bool isPlainNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return number.match(text).hasMatch();
}

} // namespace

QString cellValue(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QChar first = text.at(0);
    const bool sign = first == QLatin1Char('+') || first == QLatin1Char('-');
    const bool formula = first == QLatin1Char('=') || first == QLatin1Char('@') ||
                         first == QLatin1Char('\t') || first == QLatin1Char('\r') ||
                         (sign && text.size() > 1 && !isPlainNumber(text));
    return formula ? QLatin1Char('\'') + text : text;
}
