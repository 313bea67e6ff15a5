#pragma once

#include <QString>

// The interface language in use, as the application installed it ("de", "pt_BR"; empty
// for English). Rules that follow the language (the Boys and Girls keys) read it here,
// below the layer that installs translations.
namespace InterfaceLanguage {

QString current();
void setCurrent(const QString &code);

} // namespace InterfaceLanguage
