#pragma once

#include "shell/session/runtiming.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The settings a session's games ran under, which the data files do not hold: the
// program's real version, compatibility mode (it reverses the Go or No Go targets and
// makes the tower games tap to move), the presentation timing, full screen and the
// screen. Kept beside the data files, so that processing can say how a file was played.
struct SessionSettings
{
    QString softwareVersion; // the program's own version, e.g. 2.2.2
    int build = 0;           // the build number the data files write as "2.0 b<build>"
    bool compatibilityMode = false;
    int presentationTimeMs = 0;      // the stimulus presentation time, calibrated or default
    int interstimulusIntervalMs = 0; // the gap after each stimulus
    bool fullScreenGames = false;
    int screenWidth = 0; // the screen of the window, in logical pixels; 0 when unknown
    int screenHeight = 0;
    double refreshRateHz = 0; // 0 when unknown
    // The Boys and Girls keys for "boy" and "girl", as StroopKeys::text() writes them;
    // empty ("not recorded") in records of older versions.
    QString stroopKeys;

    bool operator==(const SessionSettings &other) const;
    bool operator!=(const SessionSettings &other) const { return !(*this == other); }

    QJsonObject toJson() const;
    // None when a value is missing or of the wrong type: a file read back may hold anything.
    static std::optional<SessionSettings> fromJson(const QJsonObject &object);
};

// "session settings.json" in a session folder: the participant, the session's start,
// every change of the settings, each with the local time from which it held, and the
// timing of each run, by its data file's name. Written at the session's start, again
// whenever a setting differs before a run and after each run, always whole (through a
// temporary file), so a reader never sees half a file.
class SessionSettingsFile
{
public:
    struct Change
    {
        QDateTime time; // local wall-clock time, to the millisecond
        SessionSettings settings;
    };

    struct Run
    {
        QString file; // the data file's name, without its folder
        RunTiming timing;
    };

    struct Contents
    {
        int participant = 0;
        QDateTime sessionStart;
        QList<Change> changes; // in time order
        QList<Run> runs;       // in the order recorded, one per data file
    };

    static QString fileName();

    SessionSettingsFile(const QString &folder, int participant, const QDateTime &sessionStart);

    QString path() const { return m_path; }
    const Contents &contents() const { return m_contents; }

    // Adds `settings` as of `time` when they differ from the last recorded ones and writes
    // the file. True when nothing needed writing or the file was written whole.
    bool record(const SessionSettings &settings, const QDateTime &time);
    // Records the timing of the run that wrote `dataFileName` (a path or a bare name;
    // the name is kept), replacing an earlier record of the same file, and writes the
    // file. False when it could not be written; before the first settings are recorded
    // the file cannot be whole, so the run waits for the next record().
    bool recordRun(const QString &dataFileName, const RunTiming &timing);
    QString errorString() const { return m_error; }

    // Reads a file written by record(); false with `error` set when it cannot be read or
    // its settings are not what record() writes. A run entry that does not read is left
    // out: the settings still count, and a file from before runs were recorded has none.
    static bool read(const QString &path, Contents *contents, QString *error);
    static QByteArray serialize(const Contents &contents);

private:
    bool write();

    QString m_path;
    Contents m_contents;
    QString m_error;
};
