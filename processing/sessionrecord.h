#pragma once

#include "shell/session/runtiming.h"
#include "shell/session/sessionsettings.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct GameRun;

// The settings and run timings recorded in a session folder ("session settings.json",
// written by the application beside the data files), as processing reads them back.
// Folders of older versions, and folders into which data files were copied without it,
// have none: their settings and timings are "not recorded".
class SessionRecord
{
public:
    // Reads the record of `folder`; never fails: a missing or unreadable file gives a
    // record that is not there, with problem() saying why when the file was unreadable.
    static SessionRecord read(const QString &folder);

    bool isRecorded() const { return m_recorded; }
    // Why a file that is there could not be read (a folder or a pipe under its name
    // included); empty when it was read or is absent.
    QString problem() const { return m_problem; }
    // The record's path in the folder, whether or not it is there.
    QString path() const { return m_path; }
    const SessionSettingsFile::Contents &contents() const { return m_contents; }

    // The settings in force when participant `participant`'s run started at `start` (local
    // wall-clock time, to the second, as data file names hold it): the last change
    // recorded at or before that second. None ("not recorded") for another participant,
    // a run before the session, or an unknown start when the settings changed during
    // the session.
    std::optional<SessionSettings> settingsAt(int participant, const QDateTime &start) const;
    // The same for a data file read by GameRun, from its participant and the start in its
    // name.
    std::optional<SessionSettings> settingsFor(const GameRun &run) const;
    // The start of the session the record is of, when the run is its participant's; not
    // valid otherwise.
    QDateTime sessionStartFor(const GameRun &run) const;
    // How the run was shown, recorded under its data file's name; none ("not recorded")
    // for a run of an older version, a renamed file, or an entry that did not read.
    std::optional<RunTiming> timingFor(const GameRun &run) const;

private:
    bool m_recorded = false;
    QString m_problem;
    QString m_path;
    SessionSettingsFile::Contents m_contents;
};
