/*
 * Reads a game data file into a GameRun for the reports and per-trial tables, and derives times
 * and paths from it. read() opens the file and takes the header fields. For a game whose
 * descriptor has sections, it turns section lines into the current section. Every other line
 * becomes a record tagged with that section. How the block ends sets the Ending. setSource,
 * testTimeOfDay and nameTime only work on fields that are already filled.
 */
#include "processing/gamerun.h"

#include "processing/datafilereader.h"
#include "processing/errors.h"
#include "processing/gamedataprocessor.h"
#include "processing/gameregistry.h"
#include "processing/recordblock.h"
#include "processing/sectionline.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

GameRun GameRun::read(const QString &path, const QString &gameId)
{
    DataFileReader reader;
    if (!reader.open(path))
        throw Errors::InputFileError;
    GameRun run;
    run.fileName = QFileInfo(path).fileName();
    run.gameId = gameId;
    QHash<QString, QString> fields;
    run.header = GameDataProcessor::readHeader(reader, &fields);
    run.testTime = fields.value(QStringLiteral("Test Time"));
    run.version = fields.value(QStringLiteral("Version"));
    const GameDescriptor *game = GameRegistry::find(gameId);
    if (game && game->context == GameDescriptor::Context::Condition)
        run.condition = fields.value(QStringLiteral("Condition"));
    // One line after the header is consumed here, so the record block starts right after it.
    reader.readIgnoredLine();

    const bool sections = game && game->hasSections();
    RecordBlock block(reader);
    QString section;
    int sectionIndex = 0;
    QString line;
    while (block.next(&line)) {
        // For a game without sections, a line that looks like a section line stays a record, with
        // an empty section and sectionIndex 0.
        if (sections && isSectionLine(line)) {
            section = parseSectionName(line);
            ++sectionIndex;
        } else {
            run.records.append({section, line, sectionIndex});
        }
    }
    // Completed is checked before Interrupted; when neither holds, ending keeps its default of
    // CutOff.
    if (block.validEnd())
        run.ending = Ending::Completed;
    else if (block.reachedGameComplete())
        run.ending = Ending::Interrupted;
    return run;
}

void GameRun::setSource(const QString &path, const QString &folder)
{
    const QFileInfo info(path);
    sessionFolder = info.absoluteDir().dirName();
    // For example, folder "/data" and path "/data/s1/a.csv" give "s1/a.csv" and sessionFolder
    // "s1".
    sourcePath = folder.isEmpty() ? info.fileName() : QDir(folder).relativeFilePath(path);
}

QTime GameRun::testTimeOfDay() const
{
    const QString format = QStringLiteral("h:mm AP");
    // The C locale is tried first, so "AM" and "PM" parse whatever the system language is; the
    // system locale is only the fallback.
    QTime time = QLocale::c().toTime(testTime, format);
    if (!time.isValid())
        time = QLocale::system().toTime(testTime, format);
    return time;
}

QDateTime GameRun::nameTime() const
{
    // The name is cut at its first dot and split at spaces. A name with any other number of spaces
    // gives more or fewer than four parts, and so an invalid time.
    const QStringList parts =
        fileName.left(fileName.indexOf(QLatin1Char('.'))).split(QLatin1Char(' '));
    if (parts.size() != 4)
        return QDateTime();
    const QString stamp = parts.at(1) + QLatin1Char(' ') + parts.at(2);
    const QString format = QStringLiteral("yyyy-MM-dd h-mm-ss-AP");
    QDateTime time = QLocale::c().toDateTime(stamp, format);
    if (!time.isValid())
        time = QLocale::system().toDateTime(stamp, format);
    return time;
}
