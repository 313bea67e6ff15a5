#include "processing/gamerun.h"

#include "processing/datafilereader.h"
#include "processing/errors.h"
#include "processing/gamedataprocessor.h"
#include "processing/recordblock.h"
#include "processing/sectionline.h"

#include <QCoreApplication>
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
    if (gameId == QLatin1String("cpt"))
        run.condition = fields.value(QStringLiteral("Condition"));
    reader.readIgnoredLine();

    const bool sections = hasSections(gameId);
    RecordBlock block(reader);
    QString section;
    int sectionIndex = 0;
    QString line;
    while (block.next(&line)) {
        if (sections && isSectionLine(line)) {
            section = parseSectionName(line);
            ++sectionIndex;
        } else {
            run.records.append({section, line, sectionIndex});
        }
    }
    if (block.validEnd())
        run.ending = Ending::Completed;
    else if (block.reachedGameComplete())
        run.ending = Ending::Interrupted;
    return run;
}

QTime GameRun::testTimeOfDay() const
{
    const QString format = QStringLiteral("h:mm AP");
    QTime time = QLocale::c().toTime(testTime, format);
    if (!time.isValid())
        time = QLocale::system().toTime(testTime, format);
    return time;
}

QDateTime GameRun::nameTime() const
{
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

bool GameRun::hasSections(const QString &gameId)
{
    return gameId == QLatin1String("gonogo") || gameId == QLatin1String("stroop");
}

QStringList GameRun::recordColumns(const QString &gameId)
{
    if (gameId == QLatin1String("cpt") || gameId == QLatin1String("gonogo"))
        return {QStringLiteral("GameTime"),    QStringLiteral("Item"),
                QStringLiteral("Stimulus"),    QStringLiteral("IsTarget"),
                QStringLiteral("Response"),    QStringLiteral("ResponseType"),
                QStringLiteral("ResponseTime")};
    if (gameId == QLatin1String("stroop"))
        return {QStringLiteral("GameTime"),     QStringLiteral("Item"),
                QStringLiteral("Stimulus"),     QStringLiteral("Response"),
                QStringLiteral("ResponseType"), QStringLiteral("ResponseTime")};
    if (gameId == QLatin1String("boxes"))
        return {QStringLiteral("NumBoxes"), QStringLiteral("Sequence"), QStringLiteral("FoundTime"),
                QStringLiteral("WithinConditionErrors"), QStringLiteral("BetweenConditionErrors")};
    if (gameId == QLatin1String("londontowers"))
        return {QStringLiteral("TrialNumber"), QStringLiteral("TargetMoves"),
                QStringLiteral("MaxMoves"),    QStringLiteral("Moves"),
                QStringLiteral("Errors"),      QStringLiteral("FirstMoveTime"),
                QStringLiteral("Time"),        QStringLiteral("Solved")};
    if (gameId == QLatin1String("monkeytowers"))
        return {QStringLiteral("TrialNumber"), QStringLiteral("TargetMoves"),
                QStringLiteral("MaxMoves"),    QStringLiteral("Moves"),
                QStringLiteral("Errors"),      QStringLiteral("Time"),
                QStringLiteral("Solved")};
    return {};
}

QString GameRun::displayName(const QString &gameId)
{
    if (gameId == QLatin1String("cpt"))
        return QCoreApplication::translate("GameRun", "Farm Animals");
    if (gameId == QLatin1String("gonogo"))
        return QCoreApplication::translate("GameRun", "Go or No Go");
    if (gameId == QLatin1String("stroop"))
        return QCoreApplication::translate("GameRun", "Boys and Girls");
    if (gameId == QLatin1String("boxes"))
        return QCoreApplication::translate("GameRun", "Jack in the Box");
    if (gameId == QLatin1String("londontowers"))
        return QCoreApplication::translate("GameRun", "Sleepy Squirrels");
    if (gameId == QLatin1String("monkeytowers"))
        return QCoreApplication::translate("GameRun", "Monkey Towers");
    return gameId;
}
