/*
 * Converts session settings to and from JSON and keeps one settings file per session folder. The
 * file holds the participant, the session start, a time-ordered list of settings changes and,
 * optionally, the timing of each run under its data file's name. Each record or recordRun rewrites
 * the whole file from the in-memory contents through QSaveFile, so a failed write leaves the
 * previous file in place and the next successful write brings it up to date. Reading is strict
 * about the header and changes, any fault failing the read, but lenient about runs: a bad run
 * entry is skipped.
 */
#include "shell/session/sessionsettings.h"

#include "shell/session/dataaccess.h"
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cmath>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// This is the only value read() accepts and the one serialize writes.
const int formatVersion = 1;
// Millisecond precision with a literal T, always formatted and parsed through the C locale so the
// text never follows the user's locale.
const char *const timeFormat = "yyyy-MM-ddTHH:mm:ss.zzz";

QString formatTime(const QDateTime &time, const char *format)
{
    return QLocale::c().toString(time, QLatin1String(format));
}

QDateTime parseTime(const QJsonValue &value, const char *format)
{
    // A non-string, or text not in the format, gives an invalid QDateTime, which callers test with
    // isValid().
    return value.isString() ? QLocale::c().toDateTime(value.toString(), QLatin1String(format))
                            : QDateTime();
}

// A JSON number that is a whole int; anything else (a text, a fraction, a huge value) is not.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The full int range is accepted, negatives included: -5 gives -5, while 0.5 and 1e10 give
    // none.
    if (!std::isfinite(number) || number != std::floor(number) || number < -2147483648.0 ||
        number > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

bool SessionSettings::operator==(const SessionSettings &other) const
{
    // Every field takes part, stroopKeys too, so record() adds a change whenever any one of them
    // differs from the last.
    return softwareVersion == other.softwareVersion && build == other.build &&
           compatibilityMode == other.compatibilityMode &&
           presentationTimeMs == other.presentationTimeMs &&
           interstimulusIntervalMs == other.interstimulusIntervalMs &&
           fullScreenGames == other.fullScreenGames && screenWidth == other.screenWidth &&
           screenHeight == other.screenHeight && refreshRateHz == other.refreshRateHz &&
           stroopKeys == other.stroopKeys;
}

QJsonObject SessionSettings::toJson() const
{
    QJsonObject object{{QStringLiteral("softwareVersion"), softwareVersion},
                       {QStringLiteral("build"), build},
                       {QStringLiteral("compatibilityMode"), compatibilityMode},
                       {QStringLiteral("presentationTimeMs"), presentationTimeMs},
                       {QStringLiteral("interstimulusIntervalMs"), interstimulusIntervalMs},
                       {QStringLiteral("fullScreenGames"), fullScreenGames},
                       {QStringLiteral("screenWidth"), screenWidth},
                       {QStringLiteral("screenHeight"), screenHeight},
                       {QStringLiteral("refreshRateHz"), refreshRateHz}};
    // Left out when empty; fromJson reads an absent key back as an empty string, so the value
    // survives a round trip either way.
    if (!stroopKeys.isEmpty())
        object.insert(QStringLiteral("stroopKeys"), stroopKeys);
    return object;
}

std::optional<SessionSettings> SessionSettings::fromJson(const QJsonObject &object)
{
    const auto number = [&](const char *key) {
        return wholeNumber(object.value(QLatin1String(key)));
    };
    // The value is stored before its type is reported; when it is not a bool the caller gives up
    // on the whole record, so the stored value does not matter.
    const auto flag = [&](const char *key, bool *target) {
        const QJsonValue value = object.value(QLatin1String(key));
        *target = value.toBool();
        return value.isBool();
    };
    SessionSettings settings;
    const QJsonValue version = object.value(QStringLiteral("softwareVersion"));
    const QJsonValue rate = object.value(QStringLiteral("refreshRateHz"));
    const auto build = number("build");
    const auto presentation = number("presentationTimeMs");
    const auto interval = number("interstimulusIntervalMs");
    const auto width = number("screenWidth");
    const auto height = number("screenHeight");
    // The refresh rate is the one setting that may be fractional, but it must be a finite number.
    // The two flags are read last, after every number has passed.
    if (!version.isString() || !build || !presentation || !interval || !width || !height ||
        !rate.isDouble() || !std::isfinite(rate.toDouble()) ||
        !flag("compatibilityMode", &settings.compatibilityMode) ||
        !flag("fullScreenGames", &settings.fullScreenGames))
        return std::nullopt;
    settings.softwareVersion = version.toString();
    settings.build = *build;
    settings.presentationTimeMs = *presentation;
    settings.interstimulusIntervalMs = *interval;
    settings.screenWidth = *width;
    settings.screenHeight = *height;
    settings.refreshRateHz = rate.toDouble();
    // Optional: records written before the keys followed the language have none.
    const QJsonValue keys = object.value(QStringLiteral("stroopKeys"));
    // An absent key becomes an empty string; a present non-string, null included, refuses the
    // record.
    if (!keys.isUndefined() && !keys.isString())
        return std::nullopt;
    settings.stroopKeys = keys.toString();
    return settings;
}

QString SessionSettingsFile::fileName()
{
    return QStringLiteral("session settings.json");
}

// Joins folder and name with a single slash whether or not the folder ends in one: "/data/s" and
// "/data/s/" both give "/data/s/session settings.json". The contents start with no changes.
SessionSettingsFile::SessionSettingsFile(const QString &folder, int participant,
                                         const QDateTime &sessionStart)
    : m_path(folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
             fileName())
{
    m_contents.participant = participant;
    m_contents.sessionStart = sessionStart;
}

QByteArray SessionSettingsFile::serialize(const Contents &contents)
{
    // Each change becomes its settings object with a "time" key added in the shared format.
    QJsonArray changes;
    for (const Change &change : contents.changes) {
        QJsonObject entry = change.settings.toJson();
        entry.insert(QStringLiteral("time"), formatTime(change.time, timeFormat));
        changes.append(entry);
    }
    QJsonObject root{
        {QStringLiteral("format"), formatVersion},
        {QStringLiteral("participant"), contents.participant},
        {QStringLiteral("sessionStart"), formatTime(contents.sessionStart, timeFormat)},
        {QStringLiteral("changes"), changes}};
    // Optional, so that the format stays 1: a reader from before runs were recorded
    // still reads the settings.
    if (!contents.runs.isEmpty()) {
        QJsonArray runs;
        for (const Run &run : contents.runs)
            runs.append(QJsonObject{{QStringLiteral("file"), run.file},
                                    {QStringLiteral("timing"), run.timing.toJson()}});
        root.insert(QStringLiteral("runs"), runs);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool SessionSettingsFile::record(const SessionSettings &settings, const QDateTime &time)
{
    // The write is skipped only when the settings match the last change and the last write
    // succeeded, so an equal call after a failure still writes.
    if (!m_contents.changes.isEmpty() && m_contents.changes.last().settings == settings &&
        m_error.isEmpty())
        return true;
    // A repeat after a failed write adds no duplicate change. For example, record(A) fails,
    // leaving changes [A] and an error; record(A) again appends nothing but writes [A].
    if (m_contents.changes.isEmpty() || m_contents.changes.last().settings != settings)
        m_contents.changes.append({time, settings});
    return write();
}

bool SessionSettingsFile::recordRun(const QString &dataFileName, const RunTiming &timing)
{
    // Runs are keyed by base name alone, so a full path and its bare name refer to the same run,
    // and recording a run again replaces its timing.
    const QString name = QFileInfo(dataFileName).fileName();
    auto it = std::find_if(m_contents.runs.begin(), m_contents.runs.end(),
                           [&](const Run &run) { return run.file == name; });
    if (it != m_contents.runs.end())
        it->timing = timing;
    else
        m_contents.runs.append({name, timing});
    // The run stays in memory and goes out with the first successful record(). A file without
    // changes is one that read() refuses, so none is written.
    if (m_contents.changes.isEmpty()) {
        m_error = QStringLiteral("No settings are recorded yet.");
        return false;
    }
    return write();
}

bool SessionSettingsFile::write()
{
    // A failed write is tried again at the next record() or recordRun(), with everything
    // so far.
    QSaveFile file(m_path);
    // Unbuffered: QSaveFile does not see a write that fails when its buffer is flushed
    // on commit (a full disk), and would give the final name to an empty file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The error is kept for the caller, and record() writes again after it rather than
        // skipping.
        m_error = file.errorString();
        return false;
    }
    // The temporary file takes the final name, and these permissions with it.
    DataAccess::restrict(file);
    const QByteArray bytes = serialize(m_contents);
    // A short write is a failure; cancelWriting stops the temporary file from being committed, so
    // the file under m_path is left as it was.
    if (file.write(bytes) != bytes.size()) {
        m_error = file.errorString();
        file.cancelWriting(); // the temporary file goes with `file`
        return false;
    }
    // Commit replaces the old file with the new one in one step, and on failure the old file
    // stays.
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    // A clear error is what lets record() skip the next call with unchanged settings.
    m_error.clear();
    return true;
}

bool SessionSettingsFile::read(const QString &path, Contents *contents, QString *error)
{
    // Stores the reason and returns false, so each check fails in one statement; `error` is
    // untouched on success.
    const auto fail = [&](const QString &reason) {
        *error = reason;
        return false;
    };
    QFile file(path);
#ifdef Q_OS_UNIX
    // Opened without waiting and checked on the open file: a pipe under the name would
    // block the reader for good, a device would never end.
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The message comes from errno of the failed open, such as a missing file or one the user may
    // not read.
    if (handle < 0)
        return fail(qt_error_string(errno));
    struct stat status;
    // fstat checks the file actually opened, not whatever the name points to at a later moment.
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return fail(QStringLiteral("It is not a plain file."));
    }
    // From here QFile owns the descriptor and closes it when the file is closed.
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return fail(file.errorString());
    }
#else
    // Elsewhere the name is checked and then opened, two separate steps.
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("It is not a plain file."));
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
#endif
    // Far more than any session writes; a larger file is not one of ours.
    const qint64 limit = 1 << 20;
    // Reading one byte past the limit tells a file of exactly 1 MiB (1048576 bytes, accepted) from
    // a larger one (refused).
    const QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        return fail(QStringLiteral("The file is too large."));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // A parse error gives its own message, while valid JSON that is not an object, such as an
    // array, gets a plain one.
    if (!document.isObject())
        return fail(parseError.error != QJsonParseError::NoError
                        ? parseError.errorString()
                        : QStringLiteral("The file holds no settings."));
    const QJsonObject root = document.object();
    const auto invalid = [&] {
        return fail(QStringLiteral("The settings are not readable."));
    };
    // The format is checked before anything else, so a file of another format says so rather than
    // being called unreadable.
    const std::optional<int> format = wholeNumber(root.value(QStringLiteral("format")));
    if (!format || *format != formatVersion)
        return fail(QStringLiteral("The file is of an unknown format."));
    const std::optional<int> participant = wholeNumber(root.value(QStringLiteral("participant")));
    Contents read;
    read.sessionStart = parseTime(root.value(QStringLiteral("sessionStart")), timeFormat);
    if (!participant || !read.sessionStart.isValid() ||
        !root.value(QStringLiteral("changes")).isArray())
        return invalid();
    read.participant = *participant;
    const QJsonArray changes = root.value(QStringLiteral("changes")).toArray();
    for (const QJsonValue &value : changes) {
        // A non-object gives an empty object here, which the isObject test below refuses.
        const QJsonObject entry = value.toObject();
        const QDateTime time = parseTime(entry.value(QStringLiteral("time")), timeFormat);
        const std::optional<SessionSettings> settings = SessionSettings::fromJson(entry);
        if (!value.isObject() || !time.isValid() || !settings)
            return invalid();
        // Times must not go back, but equal ones may follow each other: 10:00, 10:00, 10:05 reads,
        // whereas 10:05 followed by 10:00 fails.
        if (!read.changes.isEmpty() && time < read.changes.last().time)
            return invalid();
        read.changes.append({time, *settings});
    }
    // At least one change is required, matching recordRun's refusal to write a file without one.
    if (read.changes.isEmpty())
        return invalid();
    // The timing says how a run was shown, not what was played: an entry that does not
    // read costs that run its timing, never the session its settings.
    const QJsonArray runs = root.value(QStringLiteral("runs")).toArray();
    // A missing or non-array "runs" gives an empty array, so files written before runs were
    // recorded read with no runs.
    for (const QJsonValue &value : runs) {
        const QJsonValue file = value.toObject().value(QStringLiteral("file"));
        const std::optional<RunTiming> timing =
            RunTiming::fromJson(value.toObject().value(QStringLiteral("timing")).toObject());
        // An entry needs a non-empty string name and a complete timing; anything else is dropped
        // on its own.
        if (file.isString() && !file.toString().isEmpty() && timing)
            read.runs.append({file.toString(), *timing});
    }
    *contents = read;
    // The caller's contents are assigned only after everything has read, so on any failure they
    // keep what they held.
    return true;
}
