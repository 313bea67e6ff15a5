#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class GameDataProcessor;
class QObject;
struct GameRun;
struct ReportSection;

// What processing knows of one game: how its data files are found, read, summarised,
// tabled and reported. One descriptor per game, in the registry below; everything in
// processing that differs by game reads it from here.
struct GameDescriptor
{
    // The column a per-trial table puts between the participant and the record.
    enum class Context {
        None,
        Condition, // the header's "Condition" (Farm Animals)
        Section    // the "Section" line the record stands under
    };

    using ProcessorFactory = std::unique_ptr<GameDataProcessor> (*)(const QString &outputFolder,
                                                                    const QDateTime &processTime,
                                                                    QObject *parent);
    using ReportBuilder = void (*)(const GameRun &run, ReportSection *section);

    // Starts its data file names ("<id> <date> <time> UID-<n>.csv") and names its
    // summary file and per-trial table.
    QString id;
    // As people name the game (reports); translated in the context "GameRun".
    const char *name;
    // The objectName of the Process Data screen's check box, which shows displayName().
    QString filterObjectName;
    // The record columns, as the game's logger writes them.
    QStringList recordColumns;
    Context context;
    ProcessorFactory createProcessor;
    // The column line of the game's summary file.
    QString (*summaryColumnLine)();
    // Fills a report section's measures and plots from the run's records.
    ReportBuilder buildReportSection;

    QString displayName() const;
    // The name filter that finds the game's data files.
    QString fileFilter() const { return id + QStringLiteral("*.csv"); }
    QString columnLine() const { return recordColumns.join(QLatin1Char(',')); }
    bool hasSections() const { return context == Context::Section; }
};

namespace GameRegistry {

// Every game, in the order the Process Data screen shows them.
const QVector<GameDescriptor> &games();
// The game with this id; none for any other.
const GameDescriptor *find(const QString &id);
// The game of a data file: the first of the four parts of its name; none for a name
// of any other shape or game.
const GameDescriptor *forFile(const QString &filePath);
// The name filters of every game.
QStringList fileFilters();

} // namespace GameRegistry
