#pragma once

#include <QList>
#include <QString>

// Booleans are the words "true" and "false" in every data and summary file.
QString boolToString(bool value);
// Only the exact text "true" reads as true.
bool stringToBool(const QString &text);

// The program's one pseudo-random generator: seeded once by the shell, drawn from by
// every game on the GUI thread.
void seedRandom(uint seed);
int nextRandom();

// min + (r mod (max - min + 1)) with r from the generator the shell seeds.
int randomInt(int min, int max);

// A stimulus sequence of `length` values drawn from `values` with no value equal to
// its predecessor, and 0 at each of the forced-zero positions.
QList<int> randomSequence(int length, const QList<int> &values,
                          const QList<int> &forcedZeroPositions);
