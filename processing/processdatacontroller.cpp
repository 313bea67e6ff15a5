/*
 * Runs a batch of game data files through their games' processors and reports progress, a log and
 * the failures as it goes. processFiles first fixes the run's output folder and start time.
 * processorForFile passes both to every processor it makes, and summaryFiles later rebuilds the
 * summary file names from the same two values, so they describe the last run until the next one
 * starts. Between files the event loop is run, and the run stops as soon as the controller has
 * been deleted. The three setters emit their change signals only when the value actually changes.
 */
#include "processing/processdatacontroller.h"

#include "processing/boxesdataprocessor.h"
#include "processing/cptdataprocessor.h"
#include "processing/gonogodataprocessor.h"
#include "processing/ltdataprocessor.h"
#include "processing/mtdataprocessor.h"
#include "processing/stroopdataprocessor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QUrl>

#include <cmath>

namespace {

// The six game ids summaryFiles looks for, one "summary <id> <stamp>.csv" file each;
// processorForFile recognises the same six strings.
const char *const gameIds[] = {"cpt", "stroop", "boxes", "gonogo", "monkeytowers", "londontowers"};

} // namespace

ProcessDataController::ProcessDataController(QObject *parent)
    : ScreenController(QStringLiteral("processDataController"), parent)
{
}

void ProcessDataController::setProcessing(bool processing)
{
    // An equal value returns early, so bound properties get no change signal for a value they
    // already show.
    if (processing == m_processing)
        return;
    m_processing = processing;
    emit processingChanged();
}

void ProcessDataController::setPercentComplete(int percent)
{
    // Logged on every call, including calls that leave the value unchanged.
    qDebug() << "set percent complete" << percent;
    if (percent == m_percentComplete)
        return;
    m_percentComplete = percent;
    emit percentCompleteChanged();
}

void ProcessDataController::setProcessLog(const QString &log)
{
    if (log == m_processLog)
        return;
    m_processLog = log;
    emit processLogChanged();
}

QString ProcessDataController::outputFolderFor(const QString &outputDir, const QDate &date)
{
    // The month abbreviation and the order of the fields follow the system locale, so the same day
    // can give different folder names on machines with different locales.
    return outputDir + QStringLiteral("/Processed ") +
           QLocale::system().toString(date, QStringLiteral("MMM d, yyyy"));
}

std::unique_ptr<GameDataProcessor> ProcessDataController::processorForFile(const QString &filePath)
{
    // Only a name with exactly three spaces has a game id: "cpt a b c.csv" gives "cpt". Any other
    // number of spaces gives an empty id and so no processor.
    const QStringList parts = QFileInfo(filePath).fileName().split(QLatin1Char(' '));
    const QString gameId = parts.size() == 4 ? parts.first() : QString();
    std::unique_ptr<GameDataProcessor> processor;
    // Every processor gets m_outputFolder and m_processTime, so these must be set before this is
    // called. An unrecognised id leaves the pointer empty.
    if (gameId == QLatin1String("cpt"))
        processor = std::make_unique<CPTDataProcessor>(m_outputFolder, m_processTime, this);
    else if (gameId == QLatin1String("stroop"))
        processor = std::make_unique<StroopDataProcessor>(m_outputFolder, m_processTime, this);
    else if (gameId == QLatin1String("boxes"))
        processor = std::make_unique<BoxesDataProcessor>(m_outputFolder, m_processTime, this);
    else if (gameId == QLatin1String("gonogo"))
        processor = std::make_unique<GoNoGoDataProcessor>(m_outputFolder, m_processTime, this);
    else if (gameId == QLatin1String("monkeytowers"))
        processor = std::make_unique<MTDataProcessor>(m_outputFolder, m_processTime, this);
    else if (gameId == QLatin1String("londontowers"))
        processor = std::make_unique<LTDataProcessor>(m_outputFolder, m_processTime, this);
    // Empty for any name whose first part is not one of the six ids.
    return processor;
}

bool ProcessDataController::processFiles(const QStringList &files, const QString &outputDir)
{
    if (m_processing) {
        // The screen cannot ask twice, but an event handled between two files could.
        qDebug() << "ProcessDataController::processFiles - already processing";
        // Returning here leaves the running batch's percent, log and failures untouched.
        return false;
    }
    qDebug() << "process files in dir" << outputDir;
    // Progress is reset before anything else, so a bound progress display starts from zero for the
    // new run.
    setPercentComplete(0);

    // Today's date decides the folder, so every run on the same day writes into the same folder.
    // mkpath also creates any missing parent folders.
    m_outputFolder = outputFolderFor(outputDir, QDate::currentDate());
    qDebug() << QDir().mkpath(m_outputFolder);
    qDebug() << m_outputFolder;
    // Taken once per run and handed to every processor. summaryFiles formats this same value to
    // find the run's files again.
    m_processTime = QDateTime::currentDateTime();

    bool anyFailure = false;
    // Failures and the log are cleared before processing is flagged, so listeners of
    // processingChanged see an empty log.
    m_failures.clear();
    setProcessing(true);
    setProcessLog(QString());
    // The screen may be closed while the events between files are handled; this
    // object is then gone and the run stops.
    QPointer<ProcessDataController> self(this);
    // Gives the screen a chance to show the processing state before the first file. If the
    // controller is deleted meanwhile, the QPointer becomes null and the run returns false.
    QCoreApplication::processEvents();
    if (!self)
        return false;

    const int count = files.size();
    for (int i = 0; i < count; ++i) {
        const QString &path = files.at(i);
        const QString fileName = QFileInfo(path).fileName();
        std::unique_ptr<GameDataProcessor> processor = processorForFile(path);
        if (!processor) {
            anyFailure = true;
            // The failure has an empty message, and processorFound is false, so callers can tell a
            // name without a game apart from a processing error.
            m_failures.append({fileName, QString(), false});
            // The log is HTML with <br/> between entries, which is why file names and messages are
            // escaped before they go in.
            setProcessLog(m_processLog +
                          tr("%1: Cannot find game processor<br/>").arg(fileName.toHtmlEscaped()));
        } else if (!processor->processFile(path, false)) {
            anyFailure = true;
            m_failures.append({fileName, processor->errorString(), true});
            setProcessLog(m_processLog + tr("%1: %2<br/>")
                                             .arg(fileName.toHtmlEscaped(),
                                                  processor->errorString().toHtmlEscaped()));
        }
        // The processor is destroyed before progress is reported and events are run, so no
        // processor outlives its file.
        processor.reset();
        // Rounds half up. With 3 files the steps are 33, 67 and 100; with 8 files the first step
        // is floor(12.5 + 0.5) = 13. count is at least 1 inside the loop, so there is no division
        // by zero.
        setPercentComplete(int(std::floor(double(i + 1) / count * 100 + 0.5)));
        QCoreApplication::processEvents();
        // A controller deleted during the events ends the run at once; nothing of this object may
        // be touched after this point.
        if (!self)
            return false;
    }

    // Only a loop that finished clears the flag. An empty file list gives 0 %, an empty log and
    // true.
    setProcessing(false);
    return !anyFailure;
}

void ProcessDataController::openOutputFolder()
{
    // Opens the folder of the current or last run; before any run the path is empty.
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_outputFolder));
}

QStringList ProcessDataController::summaryFiles() const
{
    QStringList files;
    // Before the first run there is no folder, and therefore no files.
    if (m_outputFolder.isEmpty())
        return files;
    // The file names are rebuilt from the run's time in this format, so only files whose stamp
    // matches it exactly are found.
    const QString stamp = m_processTime.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    for (const char *gameId : gameIds) {
        const QString path = QStringLiteral("%1/summary %2 %3.csv")
                                 .arg(m_outputFolder, QLatin1String(gameId), stamp);
        // Only existing regular files are kept, listed in the order of gameIds.
        if (QFileInfo(path).isFile())
            files.append(path);
    }
    return files;
}
