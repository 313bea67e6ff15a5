#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>

// Response-time calibration: the new presentation time is the mean response time to
// the sheep plus two standard deviations (population form), in whole milliseconds.
class Calibration : public QObject
{
    Q_OBJECT

public:
    explicit Calibration(QObject *parent = nullptr);

    static double mean(const QList<double> &responseTimes);
    static double standardDeviation(const QList<double> &responseTimes);
    // -1 without a single response: there is nothing to compute from.
    static int presentationTime(const QList<double> &responseTimes);

    // The same for QML, from a list of numbers.
    Q_INVOKABLE double mean(const QVariantList &responseTimes) const;
    Q_INVOKABLE double standardDeviation(const QVariantList &responseTimes) const;
    Q_INVOKABLE int presentationTime(const QVariantList &responseTimes) const;

private:
    static QList<double> numbers(const QVariantList &values);
};
