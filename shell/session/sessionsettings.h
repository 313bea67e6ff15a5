#pragma once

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

    bool operator==(const SessionSettings &other) const;
    bool operator!=(const SessionSettings &other) const { return !(*this == other); }

    QJsonObject toJson() const;
    // None when a value is missing or of the wrong type: a file read back may hold anything.
    static std::optional<SessionSettings> fromJson(const QJsonObject &object);
};

// "session settings.json" in a session folder: the participant, the session's start and
// every change of the settings, each with the local time from which it held. Written at
// the session's start and again whenever a setting differs before a run, always whole
// (through a temporary file), so a reader never sees half a file.
class SessionSettingsFile
{
public:
    struct Change
    {
        QDateTime time; // local wall-clock time, to the millisecond
        SessionSettings settings;
    };

    struct Contents
    {
        int participant = 0;
        QDateTime sessionStart;
        QList<Change> changes; // in time order
    };

    static QString fileName();

    SessionSettingsFile(const QString &folder, int participant, const QDateTime &sessionStart);

    QString path() const { return m_path; }
    const Contents &contents() const { return m_contents; }

    // Adds `settings` as of `time` when they differ from the last recorded ones and writes
    // the file. True when nothing needed writing or the file was written whole.
    bool record(const SessionSettings &settings, const QDateTime &time);
    QString errorString() const { return m_error; }

    // Reads a file written by record(); false with `error` set when it cannot be read or
    // does not hold what record() writes.
    static bool read(const QString &path, Contents *contents, QString *error);
    static QByteArray serialize(const Contents &contents);

private:
    QString m_path;
    Contents m_contents;
    QString m_error;
};
