/*
 * Runs one batch of game data files into a dated output folder and keeps the outcome the screen
 * shows. processFiles resets the outcome and creates the shared SummaryFiles, plus a RunExtras
 * when reports or tables are wanted. It then takes the folder's lock file and hands each file to
 * processOne, letting events run about once per EventInterval. processOne picks the game's
 * processor, skips content already seen and collects failures. finishExtras writes reports and
 * tables, then finishOutcome or stopOutcome closes the summaries, releases the lock and emits the
 * counts that changed. Because events run inside the batch, every processEvents call is followed
 * by a QPointer check on this object.
 */
#include "processing/processbatch.h"

#include "processing/gamedataprocessor.h"
#include "processing/gameregistry.h"
#include "processing/printablename.h"
#include "processing/processinglog.h"
#include "processing/runextras.h"
#include "processing/summaryfiles.h"
#include "shell/session/dataaccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QPointer>

#include <cmath>
#include <utility>

ProcessBatch::ProcessBatch(QObject *parent) : QObject(parent) {}

ProcessBatch::~ProcessBatch() = default;

void ProcessBatch::setProcessing(bool processing)
{
    // Each setter emits its signal only on a real change, so repeated values cause no binding
    // updates.
    if (processing == m_processing)
        return;
    m_processing = processing;
    emit processingChanged();
}

void ProcessBatch::setPercentComplete(int percent)
{
    // This logs every call, even one that changes nothing.
    qCDebug(lcProcessing) << "set percent complete" << percent;
    if (percent == m_percentComplete)
        return;
    m_percentComplete = percent;
    emit percentCompleteChanged();
}

void ProcessBatch::setWriteReports(bool on)
{
    if (on == m_writeReports)
        return;
    m_writeReports = on;
    emit writeReportsChanged();
}

void ProcessBatch::setWriteTrialTables(bool on)
{
    if (on == m_writeTrialTables)
        return;
    m_writeTrialTables = on;
    emit writeTrialTablesChanged();
}

void ProcessBatch::setProcessLog(const QString &log)
{
    if (log == m_processLog)
        return;
    m_processLog = log;
    emit processLogChanged();
}

// The folder name uses the C locale's month abbreviation, day and year, so it does not change with
// the system language.
QString ProcessBatch::outputFolderFor(const QString &outputDir, const QDate &date)
{
    // A folder typed with a final separator gets no doubled one.
    return QDir(QDir::cleanPath(outputDir))
        .filePath(QStringLiteral("Processed ") +
                  QLocale::c().toString(date, QStringLiteral("MMM d, yyyy")));
}

// For example, "/a/b/c" and "/a/b/d" split into ["", "a", "b", "c"] and ["", "a", "b", "d"] and
// give "/a/b". "/a" and "/b" leave only [""], which joins empty and so returns "/". Relative
// folders with nothing in common, or an empty list, give an empty string.
QString ProcessBatch::commonFolder(const QStringList &folders)
{
    QStringList common;
    for (int i = 0; i < folders.size(); ++i) {
        const QStringList parts =
            QDir::cleanPath(folders.at(i)).split(QLatin1Char('/'), Qt::KeepEmptyParts);
        if (i == 0) {
            common = parts;
            continue;
        }
        int same = 0;
        while (same < common.size() && same < parts.size() && common.at(same) == parts.at(same))
            ++same;
        common = common.mid(0, same);
    }
    const QString folder = common.join(QLatin1Char('/'));
    return folder.isEmpty() && !common.isEmpty() ? QStringLiteral("/") : folder;
}

std::unique_ptr<GameDataProcessor> ProcessBatch::processorForFile(const QString &filePath)
{
    const GameDescriptor *game = GameRegistry::forFile(filePath);
    // A name of another shape or game has no descriptor, which gives null; processOne reports that
    // as no game processor.
    return game ? game->createProcessor(m_outputFolder, m_processTime, this) : nullptr;
}

bool ProcessBatch::processFiles(const QStringList &files, const QString &outputDir)
{
    return processFiles(files, outputDir, {});
}

bool ProcessBatch::processFiles(const QStringList &files, const QString &outputDir,
                                const QList<Failure> &notProcessed)
{
    if (m_processing) {
        // The screen cannot ask twice, but an event handled between two files could.
        qCDebug(lcProcessing) << "ProcessDataController::processFiles - already processing";
        return false;
    }
    qCDebug(lcProcessing) << "process files in dir" << outputDir;
    setPercentComplete(0);

    // The date is taken once at the start, so every file of a run lands in one folder.
    const QString outputFolder = outputFolderFor(outputDir, QDate::currentDate());
    const bool folderMade = DataAccess::makeFolder(outputFolder);
    qCDebug(lcProcessing) << folderMade;
    qCDebug(lcProcessing) << outputFolder;
    m_processTime = QDateTime::currentDateTime();
    // startOutcome must come before the SummaryFiles below, as it sets m_outputFolder, which they
    // are given.
    startOutcome(outputFolder);
    m_stopRequested = false;
    // std::exchange resets m_faultyWrite to 0, so an injected fault applies to this run only. One
    // WriteFault counts the writes of the summaries and the extras alike.
    m_writeFault = WriteFault{std::exchange(m_faultyWrite, 0), m_faultyWriteKeeps};
    m_summaryFiles = std::make_unique<SummaryFiles>(m_outputFolder, m_processTime);
    m_summaryFiles->setWriteFault(&m_writeFault);
    m_extras.reset();
    if (m_writeReports || m_writeTrialTables) {
        m_extras =
            std::make_unique<RunExtras>(RunExtras::Options{m_writeReports, m_writeTrialTables},
                                        m_outputFolder, m_processTime, &m_writeFault);
        QStringList folders;
        // Without a set source folder, sources are named relative to the deepest folder shared by
        // all files; for example, files in /d/s1 and /d/s2 give /d.
        if (m_sourceFolder.isEmpty()) {
            for (const QString &file : files)
                folders.append(QFileInfo(file).absolutePath());
        }
        m_extras->setSourceFolder(m_sourceFolder.isEmpty() ? commonFolder(folders)
                                                           : m_sourceFolder);
    }

    setProcessing(true);
    setProcessLog(QString());
    // Files found that could not be opened by their names: each is named with the reason.
    for (const Failure &failure : notProcessed) {
        m_failures.append(failure);
        if (m_extras)
            m_extras->addFailed(QString(), failure.fileName, failure.message);
        appendToLog(QCoreApplication::translate("ProcessDataController", "%1: %2<br/>")
                        .arg(printableName(failure.fileName).toHtmlEscaped(),
                             failure.message.toHtmlEscaped()));
    }
    // The screen may be closed while the events between files are handled; this
    // object is then gone and the run stops.
    QPointer<ProcessBatch> self(this);
    // After processEvents, a destroyed object is only detectable through the QPointer; returning
    // at once touches no member.
    QCoreApplication::processEvents();
    // lockOutputFolder returns false only when this object went away while waiting. A stop during
    // the wait returns true, skips the loop below and ends in stopOutcome.
    if (!self || !lockOutputFolder())
        return false;

    // With reports, the files take the first half of the progress and the reports the
    // second; the tables grow with the files.
    const int count = files.size();
    // For example, with reports, file 3 of 10 gives floor(3/10 * 0.5 * 100 + 0.5) = 15 percent;
    // without reports it gives 30.
    const double filesShare = m_extras && m_writeReports ? 0.5 : 1.0;
    // Letting the event loop run after every file would cost more than the file; once
    // a frame keeps the progress moving and the window answering.
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    // This maps each content digest to the first path seen with it, for this run only.
    QHash<QByteArray, QString> seen;
    // A stop is checked before each file, so the file in progress always finishes.
    for (int i = 0; i < count && !m_stopRequested; ++i) {
        processOne(files.at(i), &seen);
        setPercentComplete(int(std::floor(double(i + 1) / count * filesShare * 100 + 0.5)));
        // The hook is given the number of files done so far.
        if (m_betweenFiles)
            m_betweenFiles(i + 1);
        // Events always run after the last file, so its final percentage is shown before the
        // extras start.
        if (sinceEvents.elapsed() >= EventInterval || i + 1 == count) {
            QCoreApplication::processEvents();
            if (!self)
                return false;
            sinceEvents.restart();
        }
    }

    // finishExtras returns false only when this object was destroyed while writing reports. A stop
    // inside it returns true and falls through to stopOutcome.
    if (!m_stopRequested && m_extras && !finishExtras(filesShare))
        return false;
    if (m_stopRequested) {
        stopOutcome();
        setProcessing(false);
        return false;
    }
    finishOutcome();
    setProcessing(false);
    // Duplicates are not failures. The result is true only when no file failed and no table,
    // report or summary failed, including the summary failures that finishOutcome just added.
    return m_failures.isEmpty() && m_extraFailures.isEmpty();
}

bool ProcessBatch::lockOutputFolder()
{
    m_folderLock = std::make_unique<QLockFile>(m_outputFolder + QLatin1Char('/') +
                                               QLatin1String(OutputFolderLockName));
    // A run may take many minutes: only the lock of a run whose process is gone is stale.
    m_folderLock->setStaleLockTime(0);
    QPointer<ProcessBatch> self(this);
    bool told = false;
    // Each tryLock waits up to EventInterval, then events run, so a stop or a closed screen can
    // end the wait between tries.
    while (!m_stopRequested && !m_folderLock->tryLock(EventInterval)) {
        // Any error other than the lock being held returns true without a lock, and the run goes
        // on.
        if (m_folderLock->error() != QLockFile::LockFailedError) {
            // A folder that takes no lock file takes no summary either: each file then
            // fails with the reason.
            qCDebug(lcProcessing) << "ProcessBatch: no lock in" << m_outputFolder
                                  << m_folderLock->error();
            m_folderLock.reset();
            return true;
        }
        // The wait is logged and signalled once, not on every try.
        if (!told) {
            told = true;
            const QString line =
                QCoreApplication::translate(
                    "ProcessDataController",
                    "Another processing run is writing into %1: waiting until it has finished.")
                    .arg(QDir::toNativeSeparators(m_outputFolder));
            appendToLog(line.toHtmlEscaped() + QStringLiteral("<br/>"));
            emit waitingForOutputFolder(line);
        }
        QCoreApplication::processEvents();
        if (!self)
            return false;
    }
    return true;
}

void ProcessBatch::stop()
{
    // Outside a run the request is ignored, and processFiles clears it at its start anyway.
    if (m_processing)
        m_stopRequested = true;
}

void ProcessBatch::setBetweenFiles(std::function<void(int)> hook)
{
    m_betweenFiles = std::move(hook);
}

bool ProcessBatch::finishExtras(double filesShare)
{
    // Held here while events run between reports: the screen may take this object away.
    std::unique_ptr<RunExtras> extras = std::move(m_extras);
    QPointer<ProcessBatch> self(this);
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    // The report count is the denominator of the progress in the callback below.
    const int reports = extras->reportCount();
    // Given the number of reports written. For example, with filesShare 0.5, 4 reports and 1
    // written, floor((0.5 + 0.25 * 0.5) * 100 + 0.5) = 63. The callback returns false once this
    // object is gone or a stop was asked.
    const QList<RunExtras::Failure> failures = extras->finish([&](int written) {
        setPercentComplete(int(
            std::floor((filesShare + double(written) / reports * (1 - filesShare)) * 100 + 0.5)));
        // Unlike the file loop, no check follows processEvents here; the callback's return value
        // carries whether this object still exists.
        if (sinceEvents.elapsed() >= EventInterval) {
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
        return !self.isNull() && !m_stopRequested;
    });
    // extras is local, so it is destroyed on this return even though the object is gone.
    if (!self)
        return false;
    if (m_stopRequested) {
        // Reports already written are whole; a stopped run keeps nothing, as its
        // summaries are not written either.
        for (const QString &path : extras->files())
            QFile::remove(path);
        extras->discard();
        return true;
    }
    for (const RunExtras::Failure &failure : failures) {
        m_extraFailures.append({failure.fileName, failure.message, true});
        appendToLog(QCoreApplication::translate("ProcessDataController", "%1: %2<br/>")
                        .arg(printableName(failure.fileName).toHtmlEscaped(),
                             failure.message.toHtmlEscaped()));
    }
    // The list of extra files is filled only on a run that was not stopped.
    m_extraFileList = extras->files();
    return true;
}

bool ProcessBatch::processOne(const QString &path, QHash<QByteArray, QString> *seen)
{
    // The bare name is what failures and the log show; the full path is what gets read and passed
    // on.
    const QString fileName = QFileInfo(path).fileName();
    const QString shownName = printableName(fileName).toHtmlEscaped();
    std::unique_ptr<GameDataProcessor> processor = processorForFile(path);
    if (!processor) {
        // A file of no known game is recorded with an empty message and the flag false, unlike a
        // failure reported by a processor.
        m_failures.append({fileName, QString(), false});
        appendToLog(QCoreApplication::translate("ProcessDataController",
                                                "%1: Cannot find game processor<br/>")
                        .arg(shownName));
        if (m_extras)
            m_extras->addFailed(
                path, fileName,
                QCoreApplication::translate("ProcessCommand", "Cannot find game processor"));
        return false;
    }
    // Opened here, once: its content tells whether this run already processed the same
    // run, through another path (a link, the file listed twice) or as a copy.
    DataFileReader reader;
    // A file that cannot be opened skips the duplicate check but is still handed to its processor.
    if (reader.open(path)) {
        const QByteArray digest = reader.contentDigest();
        // An empty digest is never looked up or stored, so such a file is never taken for a
        // duplicate. A missing key gives a null string, which means no earlier copy.
        const QString earlier = digest.isEmpty() ? QString() : seen->value(digest);
        if (!earlier.isNull()) {
            m_duplicates.append({fileName, earlier});
            // Named in the outcome too, so the researcher sees which copy was left out.
            appendToLog(
                QCoreApplication::translate("ProcessDataController", "%1: %2<br/>")
                    .arg(shownName, QCoreApplication::translate(
                                        "ProcessCommand",
                                        "a duplicate of %1 (the same content), processed once")
                                        .arg(printableName(QDir::toNativeSeparators(earlier)))
                                        .toHtmlEscaped()));
            // A duplicate returns true but counts neither as done nor as failed.
            return true;
        }
        if (!digest.isEmpty())
            seen->insert(digest, path);
    }
    // Every processor of the run writes through the same SummaryFiles, so all rows of one game go
    // to one summary file.
    processor->setSummaryFiles(m_summaryFiles.get());
    if (!processor->processFile(reader)) {
        m_failures.append({fileName, processor->errorString(), true});
        appendToLog(QCoreApplication::translate("ProcessDataController", "%1: %2<br/>")
                        .arg(shownName, processor->errorString().toHtmlEscaped()));
        if (m_extras)
            m_extras->addFailed(path, fileName, processor->errorString());
        return false;
    }
    ++m_doneCount;
    if (m_extras) {
        RunExtras::Failure failure{fileName, QString()};
        // forFile cannot give null here, as processorForFile found a processor through the same
        // lookup.
        if (!m_extras->add(path, GameRegistry::forFile(path)->id, &failure,
                           processor->summaryRows())) {
            m_extraFailures.append({fileName, failure.message, true});
            appendToLog(QCoreApplication::translate("ProcessDataController", "%1: %2<br/>")
                            .arg(shownName, failure.message.toHtmlEscaped()));
        }
        // Record problems found while adding this file are taken now, so they are logged next to
        // it.
        const QList<RunExtras::Failure> records = m_extras->takeRecordFailures();
        for (const RunExtras::Failure &record : records) {
            m_extraFailures.append({record.fileName, record.message, true});
            appendToLog(QCoreApplication::translate("ProcessDataController", "%1: %2<br/>")
                            .arg(printableName(record.fileName).toHtmlEscaped(),
                                 record.message.toHtmlEscaped()));
        }
    }
    return true;
}

void ProcessBatch::appendToLog(const QString &line)
{
    // Appended in place: a run of thousands of failing files must not copy the whole
    // log for each one.
    m_processLog += line;
    emit processLogChanged();
}

// Clears the last run's outcome and emits a change only for what held something before, so values
// already empty cause no updates.
void ProcessBatch::startOutcome(const QString &outputFolder)
{
    const bool folderChanged = outputFolder != m_outputFolder;
    const bool hadDone = m_doneCount != 0;
    const bool hadFailures = !m_failures.isEmpty();
    const bool hadDuplicates = !m_duplicates.isEmpty();
    const bool hadSummaries = !m_summaryFileList.isEmpty();
    const bool hadExtras = !m_extraFileList.isEmpty();
    m_outputFolder = outputFolder;
    m_doneCount = 0;
    m_failures.clear();
    m_duplicates.clear();
    m_summaryFileList.clear();
    m_extraFailures.clear();
    m_extraFileList.clear();
    if (m_stopped) {
        m_stopped = false;
        emit stoppedChanged();
    }
    if (folderChanged)
        emit outputFolderChanged();
    if (hadDone)
        emit doneCountChanged();
    if (hadFailures)
        emit failedCountChanged();
    if (hadDuplicates)
        emit duplicateCountChanged();
    if (hadSummaries)
        emit summaryFilesChanged();
    if (hadExtras)
        emit extraFilesChanged();
}

void ProcessBatch::stopOutcome()
{
    // Summaries and extras are dropped before finishOutcome lists what the run left and releases
    // the lock.
    m_summaryFiles->discard();
    m_extras.reset();
    m_extraFileList.clear();
    m_summaryFileList.clear();
    m_stopped = true;
    appendToLog(QCoreApplication::translate(
        "ProcessDataController",
        "Stopped before the end: no summary file, table or report of this run "
        "was written.<br/>"));
    emit stoppedChanged();
    finishOutcome();
}

void ProcessBatch::finishOutcome()
{
    // A summary whose rows could not all reach the disk is no summary: it is named
    // with the reason and the run counts as failed.
    const QList<SummaryFiles::Failure> failures = m_summaryFiles->close();
    for (const SummaryFiles::Failure &failure : failures) {
        const QString name = QFileInfo(failure.path).fileName();
        const QString message =
            QCoreApplication::translate("ProcessDataController", "Error writing summary file: %1")
                .arg(failure.reason);
        m_extraFailures.append({name, message, true});
        appendToLog(QCoreApplication::translate("ProcessDataController", "%1: %2<br/>")
                        .arg(printableName(name).toHtmlEscaped(), message.toHtmlEscaped()));
    }
    // This list is taken after close(), so it names only summaries that were closed.
    m_summaryFileList = m_summaryFiles->filesWithRows();
    // Every output of the run has its final name: another run may read them now.
    m_folderLock.reset();
    if (m_doneCount != 0)
        emit doneCountChanged();
    if (!m_failures.isEmpty())
        emit failedCountChanged();
    if (!m_duplicates.isEmpty())
        emit duplicateCountChanged();
    if (!m_summaryFileList.isEmpty())
        emit summaryFilesChanged();
    if (!m_extraFileList.isEmpty())
        emit extraFilesChanged();
}

// Test seam: the nth write of the next run keeps bytesKept bytes and then fails. processFiles
// takes it once.
void ProcessBatch::injectWriteFault(int nth, qint64 bytesKept)
{
    m_faultyWrite = nth;
    m_faultyWriteKeeps = bytesKept;
}
