/*
 * Backs the Process Data screen by forwarding its calls to a ProcessBatch and re-emitting the
 * batch's change signals as its own, so the screen's bindings need only this object. Chosen files
 * reach the batch through processChosenFiles(), with the unusable ones passed along as failures.
 */
#include "processing/screen/processdatacontroller.h"

#include "processing/foldermodel.h"

#include <QDesktopServices>
#include <QUrl>

ProcessDataController::ProcessDataController(QObject *parent)
    : ScreenController(QStringLiteral("processDataController"), parent)
{
    // The screen binds to this object; the batch's changes are announced here.
    const std::pair<void (ProcessBatch::*)(), void (ProcessDataController::*)()> relayed[] = {
        {&ProcessBatch::processingChanged, &ProcessDataController::processingChanged},
        {&ProcessBatch::percentCompleteChanged, &ProcessDataController::percentCompleteChanged},
        {&ProcessBatch::processLogChanged, &ProcessDataController::processLogChanged},
        {&ProcessBatch::outputFolderChanged, &ProcessDataController::outputFolderChanged},
        {&ProcessBatch::doneCountChanged, &ProcessDataController::doneCountChanged},
        {&ProcessBatch::failedCountChanged, &ProcessDataController::failedCountChanged},
        {&ProcessBatch::duplicateCountChanged, &ProcessDataController::duplicateCountChanged},
        {&ProcessBatch::summaryFilesChanged, &ProcessDataController::summaryFilesChanged},
        {&ProcessBatch::writeReportsChanged, &ProcessDataController::writeReportsChanged},
        {&ProcessBatch::writeTrialTablesChanged, &ProcessDataController::writeTrialTablesChanged},
        {&ProcessBatch::extraFilesChanged, &ProcessDataController::extraFilesChanged},
        {&ProcessBatch::stoppedChanged, &ProcessDataController::stoppedChanged},
    };
    // Signal-to-signal connections: each batch signal emits the matching signal of this object
    // directly.
    for (const auto &signal : relayed)
        connect(&m_batch, signal.first, this, signal.second);
}

bool ProcessDataController::processChosenFiles(const QString &outputDir)
{
    QList<ProcessBatch::Failure> notProcessed;
    const QStringList unusable = m_chosenFiles.unusableFiles();
    // Each unusable name goes to the batch as a failure with the folder model's reason, so the run
    // lists it though it is never processed.
    for (const QString &name : unusable)
        notProcessed.append({name, FolderModel::unusableReason(), true});
    return m_batch.processFiles(m_chosenFiles.filePaths(), outputDir, notProcessed);
}

void ProcessDataController::askToStop()
{
    // Outside a run nothing is emitted, so the screen is not asked.
    if (m_batch.processing())
        emit stopAsked();
}

void ProcessDataController::openOutputFolder()
{
    // The folder path becomes a file URL so the desktop opens it with its own handler.
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_batch.outputFolder()));
}
