/*
 * Collects, during a processing run, what each data file adds to the optional outputs, and writes
 * them at the end. add() reads a file again, keeps its report section grouped by participant and
 * appends its per-trial rows; addFailed() records files that gave no rows under the participant
 * found from their header or name. Session settings records are read once per folder and shared by
 * every file in it. finish() draws one PDF per participant on a thread pool while the calling
 * thread collects the results in id order, then closes the tables; discard() drops what was
 * gathered instead.
 */
#include "processing/runextras.h"

#include "processing/datafilereader.h"
#include "processing/errors.h"
#include "processing/gamedataprocessor.h"
#include "processing/printablename.h"
#include "processing/reportwriter.h"
#include "processing/trialtables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QVector>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>

// The per-trial tables exist only when asked for; later uses check m_tables for null, so a run
// without them writes no table.
RunExtras::RunExtras(const Options &options, const QString &outputFolder,
                     const QDateTime &processTime, WriteFault *fault)
    : m_options(options), m_outputFolder(outputFolder), m_processTime(processTime), m_fault(fault)
{
    if (m_options.trialTables)
        m_tables = std::make_unique<TrialTables>(outputFolder, processTime, fault);
}

RunExtras::~RunExtras() = default;

QString RunExtras::reportFileName(int userId, const QDateTime &processTime)
{
    // The C locale fixes the digits and form of the time whatever the user's locale, and dashes
    // separate the time fields so the name holds no colons.
    return QStringLiteral("report UID-%1 %2.pdf")
        .arg(userId)
        .arg(QLocale::c().toString(processTime, QStringLiteral("yyyy-MM-dd hh-mm-ss")));
}

bool RunExtras::add(const QString &path, const QString &gameId, Failure *failure,
                    const QString &summaryRows)
{
    GameRun run;
    ReportSection section;
    try {
        // GameRun::read signals a bad file by throwing an Errors::ErrorCode; the section is built
        // inside the same try, so its errors are caught below too.
        run = GameRun::read(path, gameId);
        run.setSource(path, m_sourceFolder);
        if (m_options.reports)
            section = ReportModel::section(run);
    } catch (Errors::ErrorCode code) {
        // The file was read a moment ago; it has changed since.
        failure->message = Errors::errorMessages().value(code);
        // The file is also listed as failed, so its participant's report names it with the same
        // message the caller receives.
        addFailed(path, QFileInfo(path).fileName(), failure->message);
        return false;
    }
    // Cached per folder: every file of one session folder shares a single read of its settings
    // record.
    const SessionRecord &record = sessionRecord(path);
    const std::optional<SessionSettings> settings = record.settingsFor(run);
    const std::optional<RunTiming> timing = record.timingFor(run);
    // Called whether or not reports are on; the section is kept below only when they are.
    ReportModel::addSessionRecord(record, run, &section);
    // With no tables this is true without any call; otherwise append's result is what add()
    // returns, and a failure fills `failure` without stopping the report.
    const bool tableWritten = !m_tables || m_tables->append(run, settings, timing, summaryRows);
    if (!tableWritten)
        failure->message =
            QCoreApplication::translate("RunExtras", "Error writing per-trial table: %1")
                .arg(m_tables->errorString());
    // The report does not depend on the table: it still has the file's section.
    if (m_options.reports) {
        // Every added file is held until finish(), so dropping the records leaves only the header
        // and section per file in memory.
        run.records.clear(); // the section holds what the report needs
        // Grouped by the participant id from the file's header, the same key that addFailed() and
        // participants() use.
        m_sections[run.header.user.userId].append({run, section});
    }
    return tableWritten;
}

bool RunExtras::participantOf(const QString &path, const QString &fileName, int *userId)
{
    // The header names the participant as the summaries group them; a file whose
    // header does not read may still carry the id in its name.
    DataFileReader reader;
    // An empty path skips the header and goes straight to the name; an error code thrown while
    // reading the header also falls through to the name.
    if (!path.isEmpty() && reader.open(path)) {
        try {
            QHash<QString, QString> fields;
            GameDataProcessor::readHeader(reader, &fields);
            const std::optional<int> id =
                GameDataProcessor::readParticipant(fields.value(QStringLiteral("Participant")));
            if (id) {
                *userId = *id;
                return true;
            }
        } catch (Errors::ErrorCode) {
        }
    }
    // Static so the pattern is compiled once; \b keeps a match from starting inside a longer word,
    // e.g. "xUID-5" gives nothing while "run UID-42.csv" gives 42.
    static const QRegularExpression idInName(QStringLiteral("\\bUID-(\\d+)"));
    const QRegularExpressionMatch match = idInName.match(fileName);
    bool number = false;
    // toInt fails on a number too large for int, leaving `number` false, so such a name gives no
    // participant rather than a wrong id.
    const int id = match.hasMatch() ? match.captured(1).toInt(&number) : 0;
    if (number)
        *userId = id;
    return number;
}

void RunExtras::addFailed(const QString &path, const QString &fileName, const QString &reason)
{
    int userId = 0;
    // Nothing is kept when reports are off, since m_failed serves only the reports; the
    // participant lookup is then skipped and no file is reopened.
    if (m_options.reports && participantOf(path, fileName, &userId))
        m_failed[userId].append({printableName(fileName), reason});
}

const SessionRecord &RunExtras::sessionRecord(const QString &path)
{
    // Keyed by the absolute folder, so files named by relative and absolute paths into one folder
    // share one entry.
    const QString folder = QFileInfo(path).absolutePath();
    auto it = m_sessionRecords.find(folder);
    if (it == m_sessionRecords.end()) {
        // A damaged record is stored like any other, so its folder is neither read nor reported
        // again.
        it = m_sessionRecords.insert(folder, SessionRecord::read(folder));
        // Told once per folder: its files' settings and timings are left empty.
        if (!it->problem().isEmpty())
            m_recordFailures.append(
                {QDir::toNativeSeparators(it->path()),
                 QCoreApplication::translate("RunExtras",
                                             "The session settings record cannot be read (%1); "
                                             "the settings and timings of its files are left "
                                             "empty.")
                     .arg(it->problem())});
    }
    return it.value();
}

QList<int> RunExtras::participants() const
{
    // A participant whose every file failed still has a report: the list of failures.
    QList<int> ids = m_sections.keys();
    // QMap keys come sorted, but ids with failures only are appended after them, e.g. sections {3,
    // 9} and failures {5} give 3, 9, 5, hence the sort below.
    for (auto it = m_failed.cbegin(); it != m_failed.cend(); ++it) {
        if (!m_sections.contains(it.key()))
            ids.append(it.key());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Each participant i has a slot drawn[i] filled by a pool task under `mutex`; the calling thread
// waits on `oneDone` for slot 0, then 1, and so on, so `between` and the result lists follow id
// order even when later reports finish first.
QList<RunExtras::Failure> RunExtras::finish(const std::function<bool(int)> &between)
{
    QList<Failure> failures;
    QStringList reports;
    const QList<int> ids = participants();
    struct Drawn
    {
        // The wait below relies on this flag rather than on `written`, which is false both for a
        // failed report and for a skipped one.
        bool done = false;
        bool written = false;
        QString error;
    };
    QVector<Drawn> drawn(ids.size());
    QMutex mutex;
    QWaitCondition oneDone;
    // Atomic because pool threads read it while the calling thread sets it; a task that sees it
    // set writes nothing yet still marks its slot done.
    std::atomic<bool> cancelled{false};
    const auto pathOf = [&](int userId) {
        return m_outputFolder + QLatin1Char('/') + reportFileName(userId, m_processTime);
    };
    // Each task reads only what no task changes until all are done.
    const auto draw = [&](int i) {
        Drawn result;
        if (!cancelled) {
            const int userId = ids.at(i);
            const QList<FailedFile> failed = m_failed.value(userId);
            const auto sections = m_sections.constFind(userId);
            // Failed files join the report built from the sections; with no sections, the failures
            // alone make the report.
            const ParticipantReport report =
                sections != m_sections.cend()
                    ? ReportModel::participantReport(sections.value(), failed, m_processTime)
                    : ReportModel::failuresReport(userId, failed, m_processTime);
            result.written = ReportWriter::write(report, pathOf(userId), &result.error, m_fault);
        }
        // Locked only to publish the result; the drawing above runs unlocked, so reports are drawn
        // in parallel.
        QMutexLocker lock(&mutex);
        drawn[i] = result;
        drawn[i].done = true;
        oneDone.wakeAll();
    };
    // A test fault counts writes, so which report it hits is fixed only when the reports are drawn
    // one at a time in id order.
    const bool inOrder = m_fault && m_fault->writesUntilFailure > 0;
    QThreadPool pool;
    // Otherwise setReportThreads() decides, and 0 or less means one thread per core as Qt reckons
    // it.
    pool.setMaxThreadCount(inOrder               ? 1
                           : m_reportThreads > 0 ? m_reportThreads
                                                 : QThread::idealThreadCount());
    for (int i = 0; i < ids.size(); ++i)
        pool.start(QRunnable::create([&draw, i] { draw(i); }));

    for (int i = 0; i < ids.size(); ++i) {
        Drawn result;
        {
            QMutexLocker lock(&mutex);
            // A loop, because every task wakes all waiters and a wakeup may be for another slot or
            // spurious.
            while (!drawn.at(i).done)
                oneDone.wait(&mutex);
            // Copied under the lock so `between` and the lists below run without holding it.
            result = drawn.at(i);
        }
        if (result.written)
            reports.append(pathOf(ids.at(i)));
        else
            failures.append(
                {reportFileName(ids.at(i), m_processTime),
                 QCoreApplication::translate("RunExtras", "Error writing participant report: %1")
                     .arg(result.error)});
        // `between` gets i + 1, the reports handled so far, written or failed.
        if (between && !between(i + 1)) {
            // Reports already under way finish; they count among the files written.
            cancelled = true;
            // Tasks already running finish; those not yet begun see `cancelled` and return at
            // once. No task touches `drawn` after this, so it is read without the lock.
            pool.waitForDone();
            // Only written later reports are listed; later ones that failed or were skipped add no
            // failure.
            for (int later = i + 1; later < ids.size(); ++later) {
                if (drawn.at(later).written)
                    reports.append(pathOf(ids.at(later)));
            }
            m_files = reports;
            // Returns with the sections, failed files and tables as they are: the tables are
            // neither closed nor discarded here.
            return failures;
        }
    }
    pool.waitForDone();
    // The gathered data is released once every report is handled; reportCount() is then 0.
    m_sections.clear();
    m_failed.clear();
    m_files = reports;
    if (m_tables) {
        // close() gives the tables their final names; each table that fails is named by its file
        // name alone.
        const QList<SummaryFiles::Failure> tableFailures = m_tables->close();
        for (const SummaryFiles::Failure &failure : tableFailures)
            failures.append(
                {QFileInfo(failure.path).fileName(),
                 QCoreApplication::translate("RunExtras", "Error writing per-trial table: %1")
                     .arg(failure.reason)});
        // Tables follow the reports in m_files.
        m_files += m_tables->files();
    }
    return failures;
}

void RunExtras::discard()
{
    // Drops the gathered sections and failed files without writing any report; the tables discard
    // their own files.
    m_sections.clear();
    m_failed.clear();
    if (m_tables)
        m_tables->discard();
}
