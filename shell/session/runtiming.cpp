/*
 * Converts a RunTiming to and from JSON under fixed keys. Reading checks each field on its own
 * terms: counts must be whole numbers from 0 to the int maximum, times finite non-negative numbers
 * under a per-field ceiling, and vsync one of the three format words. If any single field fails,
 * the whole record is refused.
 */
#include "shell/session/runtiming.h"

#include <QJsonValue>

#include <cmath>

namespace {

// A run lasts minutes: a delay beyond an hour, or a refresh slower than one a second,
// is not something a run measured.
const double longestDelayMs = 3600.0 * 1000.0;
const double longestRefreshMs = 1000.0;

// A count: a whole JSON number from 0 to the largest int.
std::optional<int> count(const QJsonValue &value)
{
    // Only JSON numbers pass; a numeric string such as "3" does not.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Comparing with floor refuses fractions, so 2.5 fails while 3.0 gives 3. The upper bound
    // keeps the cast within int.
    if (!std::isfinite(number) || number != std::floor(number) || number < 0 ||
        number > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<double> milliseconds(const QJsonValue &value, double largest)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Times may be fractional: a refresh of 16.7 passes, while one of 1500 exceeds its 1000
    // ceiling.
    if (!std::isfinite(number) || number < 0 || number > largest)
        return std::nullopt;
    return number;
}

std::optional<RunTiming::Vsync> vsyncOf(const QJsonValue &value)
{
    // Matching against vsyncText keeps reading on exactly the words toJson writes; a non-string or
    // any other word gives none.
    for (const RunTiming::Vsync vsync :
         {RunTiming::Vsync::Unknown, RunTiming::Vsync::Yes, RunTiming::Vsync::No}) {
        if (value.isString() && value.toString() == RunTiming::vsyncText(vsync))
            return vsync;
    }
    return std::nullopt;
}

} // namespace

bool RunTiming::operator==(const RunTiming &other) const
{
    // Times are compared with ==, with no tolerance, so records differing by any fraction of a
    // millisecond are unequal.
    return pictures == other.pictures && refreshIntervalMs == other.refreshIntervalMs &&
           vsync == other.vsync && lateFrames == other.lateFrames &&
           largestOnsetDelayMs == other.largestOnsetDelayMs &&
           inputsBeforePicture == other.inputsBeforePicture;
}

QString RunTiming::vsyncText(Vsync vsync)
{
    // Words of the data format, the same in every interface language.
    switch (vsync) {
    case Vsync::Yes:
        return QStringLiteral("yes");
    case Vsync::No:
        return QStringLiteral("no");
    case Vsync::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QJsonObject RunTiming::toJson() const
{
    // The counts and times go in as JSON numbers and vsync as its word, which is the shape
    // fromJson checks.
    return {{QStringLiteral("pictures"), pictures},
            {QStringLiteral("refreshIntervalMs"), refreshIntervalMs},
            {QStringLiteral("vsync"), vsyncText(vsync)},
            {QStringLiteral("lateFrames"), lateFrames},
            {QStringLiteral("largestOnsetDelayMs"), largestOnsetDelayMs},
            {QStringLiteral("inputsBeforePicture"), inputsBeforePicture}};
}

std::optional<RunTiming> RunTiming::fromJson(const QJsonObject &object)
{
    const auto value = [&](const char *key) {
        return object.value(QLatin1String(key));
    };
    const std::optional<int> pictures = count(value("pictures"));
    const std::optional<double> refresh =
        milliseconds(value("refreshIntervalMs"), longestRefreshMs);
    const std::optional<Vsync> vsync = vsyncOf(value("vsync"));
    const std::optional<int> late = count(value("lateFrames"));
    const std::optional<double> delay = milliseconds(value("largestOnsetDelayMs"), longestDelayMs);
    const std::optional<int> inputs = count(value("inputsBeforePicture"));
    // Nothing is defaulted; each field must be present and valid for a record to come back.
    if (!pictures || !refresh || !vsync || !late || !delay || !inputs)
        return std::nullopt;
    RunTiming timing;
    timing.pictures = *pictures;
    timing.refreshIntervalMs = *refresh;
    timing.vsync = *vsync;
    timing.lateFrames = *late;
    timing.largestOnsetDelayMs = *delay;
    timing.inputsBeforePicture = *inputs;
    return timing;
}
