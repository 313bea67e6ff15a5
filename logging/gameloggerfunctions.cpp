/*
 * Thin helpers over the shared qsrand/qrand generator and the true/false words the data files use;
 * randomSequence builds stimulus lists from the same generator.
 */
#include "logging/gameloggerfunctions.h"

#include <QtGlobal>

QString boolToString(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool stringToBool(const QString &text)
{
    return text == QLatin1String("true");
}

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
void seedRandom(uint seed)
{
    qsrand(seed);
}

int nextRandom()
{
    return qrand();
}
QT_WARNING_POP

int randomInt(int min, int max)
{
    // With min 1 and max 6 the draw is 1 + r mod 6, giving 1 to 6.
    return min + (nextRandom() % (max - min + 1));
}

QList<int> randomSequence(int length, const QList<int> &values,
                          const QList<int> &forcedZeroPositions)
{
    QList<int> result;
    if (length <= 0)
        return result;
    result.reserve(length);
    // A single value (or none) cannot avoid repeating itself; accept it rather than
    // drawing forever.
    const QList<int> pool = values.isEmpty() ? QList<int>{0} : values;
    bool canAvoidRepeat = false;
    for (int i = 0; i < length; ++i) {
        if (forcedZeroPositions.contains(i)) {
            result.append(0);
            continue;
        }
        // Before the first value, and after a forced zero, prev is 0: with values {0,1}, length 3
        // and a zero forced at position 1, the result is {1,0,1}.
        const int prev = result.isEmpty() ? 0 : result.last();
        canAvoidRepeat = false;
        for (int v : pool) {
            if (v != prev) {
                canAvoidRepeat = true;
                break;
            }
        }
        int v = pool.at(nextRandom() % pool.size());
        while (canAvoidRepeat && v == prev)
            v = pool.at(nextRandom() % pool.size());
        result.append(v);
    }
    return result;
}
