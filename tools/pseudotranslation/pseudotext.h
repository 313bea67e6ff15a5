#pragma once

#include <QString>

namespace PseudoText {

// `text` with every plain letter replaced by an accented one of the same shape, inside
// "[" and "]", so that a reader still sees what it says and a check sees at once that
// it went through a translation. Placeholders (%1, %n, %L1), HTML tags and entities are
// kept as they are; so is the "&" of a mnemonic.
QString transform(const QString &text);

} // namespace PseudoText
