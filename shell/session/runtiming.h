#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// How faithfully one game run was shown: measured from the frames that reached the
// screen during the run, so a reader can tell a clean run from one on a struggling
// machine. Recorded beside the run's data file, never in it.
struct RunTiming
{
    enum class Vsync { Unknown, Yes, No };

    int pictures = 0;               // onsets stamped at a frame swap
    double refreshIntervalMs = 0;   // median interval between back-to-back swaps; 0 unmeasured
    Vsync vsync = Vsync::Unknown;   // whether swaps wait for the display's refresh
    int lateFrames = 0;             // frames that reached the screen over 1.5 refreshes late
    double largestOnsetDelayMs = 0; // largest onset swap behind its scheduled time
    int inputsBeforePicture = 0;    // touches or keys that came before their picture

    bool operator==(const RunTiming &other) const;
    bool operator!=(const RunTiming &other) const { return !(*this == other); }

    // "unknown", "yes", "no": words of the data format, never translated.
    static QString vsyncText(Vsync vsync);

    QJsonObject toJson() const;
    // None when a value is missing, of the wrong type or out of range (a negative count,
    // a fraction of a count, a time that no run could measure): a file read back may
    // hold anything.
    static std::optional<RunTiming> fromJson(const QJsonObject &object);
};
