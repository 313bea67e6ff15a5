#pragma once

#include <QString>

// A file name or path as it may be shown on one line: control characters (line
// breaks, tabs, escape sequences, NUL), the Unicode line separators and the direction
// overrides become visible escapes such as \n, \t, \x1b or \u202e, so that a name
// cannot start a line of its own, drive the terminal or pass for another name.
QString printableName(const QString &name);
