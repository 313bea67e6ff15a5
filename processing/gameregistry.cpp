/*
 * Holds the table of the six games, each descriptor tying an id (the first word of a data file
 * name) to its translatable display name, check id, data columns, context kind, processor factory,
 * summary column line and report section. The table is built once on the first call of games() and
 * then shared. find, forFile and fileFilters all read it in table order, so the filters list the
 * games in the order written here.
 */
#include "processing/gameregistry.h"

#include "processing/boxesdataprocessor.h"
#include "processing/cptdataprocessor.h"
#include "processing/gonogodataprocessor.h"
#include "processing/ltdataprocessor.h"
#include "processing/mtdataprocessor.h"
#include "processing/reportmodel.h"
#include "processing/stroopdataprocessor.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// One template gives every descriptor a factory of the same signature, whatever the processor
// type.
template<typename Processor>
std::unique_ptr<GameDataProcessor> make(const QString &outputFolder, const QDateTime &processTime,
                                        QObject *parent)
{
    return std::make_unique<Processor>(outputFolder, processTime, parent);
}

QStringList columns(const char *line)
{
    // E.g. "NumBoxes,Sequence" gives two column names; the text is read as Latin-1.
    return QString::fromLatin1(line).split(QLatin1Char(','));
}

QVector<GameDescriptor> makeGames()
{
    using Context = GameDescriptor::Context;
    // Farm Animals and Go or No Go log the same seven columns.
    const char *const stimulusWithTarget =
        "GameTime,Item,Stimulus,IsTarget,Response,ResponseType,ResponseTime";
    return {
        {QStringLiteral("cpt"), QT_TRANSLATE_NOOP("GameRun", "Farm Animals"),
         QStringLiteral("cptCheck"), columns(stimulusWithTarget), Context::Condition,
         make<CPTDataProcessor>, CPTDataProcessor::columnLine, ReportModel::cptSection},
        {QStringLiteral("stroop"), QT_TRANSLATE_NOOP("GameRun", "Boys and Girls"),
         QStringLiteral("stroopCheck"),
         columns("GameTime,Item,Stimulus,Response,ResponseType,ResponseTime"), Context::Section,
         make<StroopDataProcessor>, StroopDataProcessor::columnLine, ReportModel::stroopSection},
        {QStringLiteral("boxes"), QT_TRANSLATE_NOOP("GameRun", "Jack in the Box"),
         QStringLiteral("boxesCheck"),
         columns("NumBoxes,Sequence,FoundTime,WithinConditionErrors,BetweenConditionErrors"),
         Context::None, make<BoxesDataProcessor>, BoxesDataProcessor::columnLine,
         ReportModel::boxesSection},
        {QStringLiteral("gonogo"), QT_TRANSLATE_NOOP("GameRun", "Go or No Go"),
         QStringLiteral("gonogoCheck"), columns(stimulusWithTarget), Context::Section,
         make<GoNoGoDataProcessor>, GoNoGoDataProcessor::columnLine, ReportModel::gonogoSection},
        {QStringLiteral("monkeytowers"), QT_TRANSLATE_NOOP("GameRun", "Monkey Towers"),
         QStringLiteral("monkeyTowersCheck"),
         columns("TrialNumber,TargetMoves,MaxMoves,Moves,Errors,Time,Solved"), Context::None,
         make<MTDataProcessor>, MTDataProcessor::columnLine, ReportModel::monkeyTowersSection},
        {QStringLiteral("londontowers"), QT_TRANSLATE_NOOP("GameRun", "Sleepy Squirrels"),
         QStringLiteral("londonTowersCheck"),
         columns("TrialNumber,TargetMoves,MaxMoves,Moves,Errors,FirstMoveTime,Time,Solved"),
         Context::None, make<LTDataProcessor>, LTDataProcessor::columnLine,
         ReportModel::londonTowersSection},
    };
}

} // namespace

QString GameDescriptor::displayName() const
{
    // name holds the untranslated text marked in context "GameRun"; it is translated on each call,
    // so a change of language shows at once.
    return QCoreApplication::translate("GameRun", name);
}

namespace GameRegistry {

const QVector<GameDescriptor> &games()
{
    // Built on first use; the table is never changed afterwards, so the pointers find returns stay
    // valid for the rest of the program.
    static const QVector<GameDescriptor> all = makeGames();
    return all;
}

const GameDescriptor *find(const QString &id)
{
    for (const GameDescriptor &game : games()) {
        if (game.id == id)
            return &game;
    }
    return nullptr;
}

const GameDescriptor *forFile(const QString &filePath)
{
    // The file name must be exactly four space-separated words whose first is a game id; any other
    // shape gives null, as does an unknown id.
    const QStringList parts = QFileInfo(filePath).fileName().split(QLatin1Char(' '));
    return parts.size() == 4 ? find(parts.first()) : nullptr;
}

QStringList fileFilters()
{
    QStringList filters;
    // One filter per game, in table order.
    for (const GameDescriptor &game : games())
        filters.append(game.fileFilter());
    return filters;
}

} // namespace GameRegistry
