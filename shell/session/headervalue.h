#pragma once

#include <QChar>
#include <QString>

// A value written unquoted after "Key," on one line of a game data file. A character
// refused here would end the line early, split the value from its key, or show the
// researcher something other than what is stored.
namespace HeaderValue {

// Commas, line breaks, control characters and the invisible marks that reverse or
// isolate the direction of text.
bool isRefusedCharacter(QChar c);
// True when `value` holds none of them.
bool isSafe(const QString &value);
// `value` with each refused character shown as its code, such as <U+000A>, so it can be
// named in a message on one line.
QString escaped(const QString &value);

} // namespace HeaderValue
