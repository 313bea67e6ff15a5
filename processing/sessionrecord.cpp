#include "processing/sessionrecord.h"

#include "processing/gamerun.h"

#include <QDir>
#include <QFileInfo>

SessionRecord SessionRecord::read(const QString &folder)
{
    SessionRecord record;
    const QString path = QDir(folder).filePath(SessionSettingsFile::fileName());
    record.m_path = path;
    const QFileInfo info(path);
    // Only a file that is not there is "not recorded"; anything else under the name
    // is a record that was damaged or replaced.
    if (!info.exists() && !info.isSymLink())
        return record;
    record.m_recorded = SessionSettingsFile::read(path, &record.m_contents, &record.m_problem);
    return record;
}

std::optional<SessionSettings> SessionRecord::settingsAt(int participant,
                                                         const QDateTime &start) const
{
    if (!m_recorded || participant != m_contents.participant)
        return std::nullopt;
    const QList<SessionSettingsFile::Change> &changes = m_contents.changes;
    if (!start.isValid()) {
        // Without its start a run can only be matched when nothing changed.
        for (const SessionSettingsFile::Change &change : changes) {
            if (change.settings != changes.first().settings)
                return std::nullopt;
        }
        return changes.first().settings;
    }
    // Names hold whole seconds; a change recorded in the run's own second came first.
    const auto second = [](const QDateTime &time) {
        return time.addMSecs(-time.time().msec());
    };
    if (start < second(m_contents.sessionStart))
        return std::nullopt;
    std::optional<SessionSettings> inForce;
    for (const SessionSettingsFile::Change &change : changes) {
        if (second(change.time) > start)
            break;
        inForce = change.settings;
    }
    return inForce;
}

std::optional<SessionSettings> SessionRecord::settingsFor(const GameRun &run) const
{
    return settingsAt(run.header.user.userId, run.nameTime());
}

QDateTime SessionRecord::sessionStartFor(const GameRun &run) const
{
    if (!m_recorded || run.header.user.userId != m_contents.participant)
        return QDateTime();
    return m_contents.sessionStart;
}

std::optional<RunTiming> SessionRecord::timingFor(const GameRun &run) const
{
    if (!m_recorded)
        return std::nullopt;
    // A file recorded twice by hand: the later entry, as the program itself would have
    // replaced the earlier.
    const QList<SessionSettingsFile::Run> &runs = m_contents.runs;
    for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
        if (it->file == run.fileName)
            return it->timing;
    }
    return std::nullopt;
}
