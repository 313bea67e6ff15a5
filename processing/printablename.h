#pragma once

#include <QByteArray>
#include <QString>

// A file name or path as it may be shown on one line: control characters (line
// breaks, tabs, escape sequences, NUL), the Unicode line separators and the direction
// overrides become visible escapes such as \n, \t, \x1b or \u202e, so that a name
// cannot start a line of its own, drive the terminal or pass for another name.
QString printableName(const QString &name);

// A name as the system holds it (bytes, as a folder walk on Unix gives them): valid
// UTF-8 shown as printableName shows it, every byte that is not valid UTF-8 as \xNN.
QString printableNativeName(const QByteArray &name);

// Whether a name in bytes comes back the same through the text Qt makes of it: only
// then can it be opened by that text. Always true where names are text already.
bool nameIsText(const QByteArray &name);
