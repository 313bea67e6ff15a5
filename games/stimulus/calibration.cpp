/*
 * Computes a presentation time from response times as the mean plus twice the standard deviation,
 * floored, and leaves the statistics themselves to Statistics. The QML overloads convert the list
 * to doubles and call the static forms.
 */
#include "games/stimulus/calibration.h"

#include "shell/session/statistics.h"

#include <cmath>

Calibration::Calibration(QObject *parent) : QObject(parent) {}

double Calibration::mean(const QList<double> &responseTimes)
{
    return Statistics::mean(responseTimes);
}

double Calibration::standardDeviation(const QList<double> &responseTimes)
{
    return Statistics::standardDeviation(responseTimes);
}

int Calibration::presentationTime(const QList<double> &responseTimes)
{
    if (responseTimes.isEmpty())
        return -1;
    // Responses 400 and 600 with a deviation of 100 give floor(500 + 200) = 700, and a sum of
    // 700.9 also gives 700.
    return int(std::floor(mean(responseTimes) + 2 * standardDeviation(responseTimes)));
}

double Calibration::mean(const QVariantList &responseTimes) const
{
    return mean(numbers(responseTimes));
}

double Calibration::standardDeviation(const QVariantList &responseTimes) const
{
    return standardDeviation(numbers(responseTimes));
}

int Calibration::presentationTime(const QVariantList &responseTimes) const
{
    return presentationTime(numbers(responseTimes));
}

QList<double> Calibration::numbers(const QVariantList &values)
{
    QList<double> result;
    result.reserve(values.size());
    // A value that does not convert to a number becomes 0 and still counts as a response.
    for (const QVariant &value : values)
        result.append(value.toDouble());
    return result;
}
