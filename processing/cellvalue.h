#pragma once

#include <QString>

// A text value from a data file as the CSV outputs write it. A spreadsheet runs a
// cell that begins with "=", "+", "-" or "@" (or a tab or carriage return before one)
// as a formula; such a value gets a single quote in front, which spreadsheets take as
// "this is text" and a reader can see and strip. Plain numbers ("-1", "+2.5") and a
// lone "-" or "+" are no formulas and stay as they are, as does every other value.
QString cellValue(const QString &text);
