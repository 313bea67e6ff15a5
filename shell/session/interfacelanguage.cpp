/*
 * Holds the language code in a function-local static string, which setCurrent overwrites and
 * current returns by copy.
 */
#include "shell/session/interfacelanguage.h"

namespace {

QString &stored()
{
    static QString code;
    return code;
}

} // namespace

namespace InterfaceLanguage {

QString current()
{
    return stored();
}

void setCurrent(const QString &code)
{
    stored() = code;
}

} // namespace InterfaceLanguage
