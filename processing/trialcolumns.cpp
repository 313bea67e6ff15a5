/*
 * Describes every column of the per-game trial tables, the all table, the runs table and the
 * codebook, and turns a game run's records into the rows those columns read. A TrialColumn carries
 * its name, type, unit, allowed values, whether it can be missing and its meaning, plus a function
 * that computes its text from a TrialRow. TrialRun builds the rows: it maps the game's record
 * column names to field positions and drops records of uncounted sections and unplayed tower
 * puzzles. It also gives each row its puzzle, task and trial place and its outlier mark.
 * TrialColumns::forTable assembles a table's columns by the table's name.
 */
#include "processing/trialcolumns.h"

#include "logging/gameloggerfunctions.h"
#include "processing/boxesdataprocessor.h"
#include "processing/errors.h"
#include "processing/gameregistry.h"
#include "processing/gamerun.h"
#include "processing/printablename.h"
#include "processing/reportmodel.h"
#include "processing/runstable.h"

#include <QLocale>
#include <QVector>

#include <cmath>
#include <limits>

namespace {

using Value = std::function<QString(const TrialRow &)>;

// Type names written in the codebook's Type column; allowedValues compares against boolean, so a
// boolean column lists its values even when it is not closed.
const QString integer = QStringLiteral("integer");
const QString number = QStringLiteral("number");
const QString boolean = QStringLiteral("boolean");
const QString text = QStringLiteral("text");
const QString date = QStringLiteral("date");
const QString ms = QStringLiteral("ms");
// The allowed text of every boolean column; split at "; " it gives true and false.
const QString trueFalse = QStringLiteral("true; false");

TrialColumn column(const QString &name, const QString &type, const QString &unit,
                   const QString &allowed, bool mayBeMissing, const QString &meaning, Value value)
{
    // Brace initialization fills TrialColumn's members in their declared order, so the parameters
    // must follow that order; closed is not set here, only closed() sets it.
    return {name, type, unit, allowed, mayBeMissing, meaning, std::move(value)};
}

// A column whose `allowed` is the whole list of its values.
TrialColumn closed(TrialColumn column)
{
    // Marks the allowed text as the full list of values, which allowedValues then splits into
    // single values.
    column.closed = true;
    return column;
}

QString whole(qint64 value)
{
    return QString::number(value);
}

// A setting of the run's session; missing when the session folder does not record it.
Value setting(std::function<QString(const SessionSettings &)> read)
{
    return [read](const TrialRow &row) {
        // row.settings points to the run's optional settings: the first * gives the optional and
        // the second its value, and an empty optional gives an empty field, the NA of the tables.
        return *row.settings ? read(**row.settings) : QString();
    };
}

// A fact of the run's timing; missing when the session folder does not record it.
Value timing(std::function<QString(const RunTiming &)> read)
{
    return [read](const TrialRow &row) {
        // Works like setting, for the run's optional timing.
        return *row.timing ? read(**row.timing) : QString();
    };
}

// Milliseconds to the microsecond, without an exponent or trailing zeros, so that R and
// pandas read them as they are.
QString millisecondsText(double value)
{
    // Three decimals, then trailing zeros and a bare point are cut: 16.5 gives 16.500 and then
    // 16.5, and 17.0 gives 17; a small negative value that rounds to -0.000 ends as -0 and becomes
    // 0.
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// A count the session folder holds as 0 when the system did not know it.
QString known(int value)
{
    // Zero and negative values both become an empty field, so an unknown count reads as NA and not
    // as 0.
    return value > 0 ? whole(value) : QString();
}

// A time field that the game writes as 0 when it was not measured.
Value measuredTime(const QString &name)
{
    return [name](const TrialRow &row) {
        const QString value = row.field(name);
        // Only the exact text 0 counts as not measured; any other text, such as 00, passes
        // through.
        return value == QLatin1String("0") ? QString() : value;
    };
}

Value recordField(const QString &name)
{
    return [name](const TrialRow &row) {
        // An unknown column, or a line too short to reach it, gives an empty field through
        // TrialRow::field.
        return row.field(name);
    };
}

// The sections a game's summary counts; rows of any other section (a name the game never
// writes) are left out of the tables, so that every row counts in the summary.
QStringList countedSections(const QString &gameId)
{
    // Boys and Girls counts baseline and normal, as its summary row does; the other games with
    // sections count baseline and sections 1 to 3.
    if (gameId == QLatin1String("stroop"))
        return {QStringLiteral("baseline"), QStringLiteral("normal")};
    return {QStringLiteral("baseline"), QStringLiteral("1"), QStringLiteral("2"),
            QStringLiteral("3")};
}

// A value as one of `allowed` whatever its letter case; empty when it is none of them.
QString oneOf(const QString &value, const QStringList &allowed)
{
    for (const QString &name : allowed) {
        // Returns the spelling from allowed, so visual and VISUAL both become Visual.
        if (value.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

// A boolean field as the summaries read it: only "true" is true.
Value booleanField(const QString &name)
{
    return [name](const TrialRow &row) {
        return boolToString(stringToBool(row.field(name)));
    };
}

// Farm Animals and Go or No Go mark a response with "true"; Boys and Girls write the
// word of the key.
bool responded(const TrialRow &row)
{
    // For Boys and Girls any non-empty word counts as a response, even a word the game never
    // writes; the others go through stringToBool.
    const QString response = row.field(QStringLiteral("Response"));
    if (row.run->gameId == QLatin1String("stroop"))
        return !response.isEmpty();
    return stringToBool(response);
}

QList<TrialColumn> sharedColumns()
{
    // The C locale keeps dates in the same digits whatever the system locale is.
    const QLocale c = QLocale::c();
    // TrialIndex must stay the last of these columns, because forTable drops the last shared
    // column for the runs table.
    return {
        column(QStringLiteral("File"), text, {},
               QStringLiteral("<game id> <date> <time> UID-<id>.csv"), false,
               QStringLiteral("The game data file the row comes from."),
               [](const TrialRow &row) { return printableName(row.run->fileName); }),
        column(QStringLiteral("SessionFolder"), text, {},
               QStringLiteral("yyyy-MM-dd hh-mm-ss UID-<id> for a session folder"), false,
               QStringLiteral("The name of the folder that held the data file: its session "
                              "folder, unless the file was copied elsewhere."),
               [](const TrialRow &row) { return printableName(row.run->sessionFolder); }),
        column(QStringLiteral("SourcePath"), text, {}, QStringLiteral("<folder>/.../<file>"), false,
               QStringLiteral("The data file's path from the folder processed (the folder "
                              "given to the command line, else the deepest folder holding "
                              "every file of the run), folders separated by /. Files with the "
                              "same content are processed once, so no row comes twice."),
               [](const TrialRow &row) { return printableName(row.run->sourcePath); }),
        column(QStringLiteral("Participant"), integer, {}, {}, false,
               QStringLiteral("The participant's user ID."),
               [](const TrialRow &row) { return whole(row.run->header.user.userId); }),
        column(QStringLiteral("Flags"), text, {}, {}, true,
               QStringLiteral("The participant's flags as entered; NA when there are none."),
               [](const TrialRow &row) { return row.run->header.user.flags; }),
        column(QStringLiteral("Date of Birth"), date, {}, QStringLiteral("yyyy-MM-dd"), true,
               QStringLiteral("The participant's date of birth; NA when not entered."),
               [c](const TrialRow &row) {
                   // An invalid birth date gives an empty string, so the field reads NA.
                   return c.toString(row.run->header.user.birthDate, QStringLiteral("yyyy-MM-dd"));
               }),
        column(QStringLiteral("Gender"), text, {}, {}, true,
               QStringLiteral("The participant's gender as entered; NA when not entered."),
               [](const TrialRow &row) { return row.run->header.user.gender; }),
        column(QStringLiteral("Handedness"), text, {}, {}, true,
               QStringLiteral("The participant's handedness as entered; NA when not entered."),
               [](const TrialRow &row) { return row.run->header.user.handedness; }),
        column(QStringLiteral("Test Date"), date, {}, QStringLiteral("yyyy-MM-dd"), true,
               QStringLiteral("The day the run began; NA when the file's date does not read."),
               [c](const TrialRow &row) {
                   // Same C-locale form; an invalid test date gives NA.
                   return c.toString(row.run->header.testDate, QStringLiteral("yyyy-MM-dd"));
               }),
        column(QStringLiteral("Test Time"), text, {}, QStringLiteral("h:mm AM or h:mm PM"), true,
               QStringLiteral("The time of day the run began, as the data file writes it "
                              "(12-hour clock)."),
               [](const TrialRow &row) { return row.run->testTime; }),
        column(QStringLiteral("TestDateTime"), QStringLiteral("date-time"), {},
               QStringLiteral("yyyy-MM-ddTHH:mm (ISO 8601, local time)"), true,
               QStringLiteral("The day and time the run began, 24-hour clock; NA when the "
                              "file's date or time does not read."),
               [c](const TrialRow &row) {
                   const QTime time = row.run->testTimeOfDay();
                   // Both parts must read: a date without a time, or a time without a date, gives
                   // NA and not half a value.
                   if (!row.run->header.testDate.isValid() || !time.isValid())
                       return QString();
                   // Joined with T in the ISO 8601 form on a 24-hour clock: a run begun at 2:05 PM
                   // gives 14:05.
                   return c.toString(row.run->header.testDate, QStringLiteral("yyyy-MM-dd")) +
                          QLatin1Char('T') + c.toString(time, QStringLiteral("HH:mm"));
               }),
        column(QStringLiteral("FileVersion"), text, {}, QStringLiteral("2.0 b<build>"), true,
               QStringLiteral("The version the data file names in its header; NA when it "
                              "names none."),
               [](const TrialRow &row) { return row.run->version; }),
        column(QStringLiteral("ProcessingVersion"), text, {}, {}, false,
               QStringLiteral("The version of the program that wrote this table."),
               [](const TrialRow &) { return QStringLiteral(ZUVUZIZOV_VERSION); }),
        closed(column(
            QStringLiteral("RunEnding"), text, {},
            QStringLiteral("completed; interrupted; cut off"), false,
            QStringLiteral("How the run ended: completed (the file's last line says the game "
                           "ran to its end: ValidEnd true in the summary files), interrupted "
                           "(stopped by the researcher), cut off (the file ends without its "
                           "closing line)."),
            [](const TrialRow &row) {
                // Each enum value has a case and there is no default; CutOff breaks out to the
                // return below, which also answers any value outside the enum.
                switch (row.run->ending) {
                case GameRun::Ending::Completed:
                    return QStringLiteral("completed");
                case GameRun::Ending::Interrupted:
                    return QStringLiteral("interrupted");
                case GameRun::Ending::CutOff:
                    break;
                }
                return QStringLiteral("cut off");
            })),
        column(QStringLiteral("SettingsRecorded"), boolean, {}, trueFalse, false,
               QStringLiteral("true when the session folder records the settings the run was "
                              "played under (session settings.json); false for older folders "
                              "and copied files, whose setting columns are then NA."),
               [](const TrialRow &row) { return boolToString(row.settings->has_value()); }),
        column(QStringLiteral("SoftwareVersion"), text, {}, {}, true,
               QStringLiteral("The version of the program that played the run; NA when not "
                              "recorded."),
               setting([](const SessionSettings &s) { return s.softwareVersion; })),
        column(QStringLiteral("CompatibilityMode"), boolean, {}, trueFalse, true,
               QStringLiteral("true when \"Maintain compatibility with original games\" was on "
                              "(Go or No Go targets reversed, tower games played by tapping); NA "
                              "when not recorded."),
               setting([](const SessionSettings &s) { return boolToString(s.compatibilityMode); })),
        column(QStringLiteral("PresentationTime"), integer, ms, {}, true,
               QStringLiteral("How long each stimulus of Farm Animals and Go or No Go was shown, "
                              "calibrated or the default; NA when not recorded."),
               setting([](const SessionSettings &s) { return known(s.presentationTimeMs); })),
        column(QStringLiteral("InterstimulusInterval"), integer, ms, {}, true,
               QStringLiteral("The gap after each stimulus of Farm Animals and Go or No Go; NA "
                              "when not recorded."),
               setting([](const SessionSettings &s) { return whole(s.interstimulusIntervalMs); })),
        column(QStringLiteral("FullScreenGames"), boolean, {}, trueFalse, true,
               QStringLiteral("true when the games ran in full screen; NA when not recorded."),
               setting([](const SessionSettings &s) { return boolToString(s.fullScreenGames); })),
        column(QStringLiteral("ScreenWidth"), integer, QStringLiteral("px"), {}, true,
               QStringLiteral("The width of the screen the program's window stood on, in "
                              "logical pixels; NA when not recorded."),
               setting([](const SessionSettings &s) { return known(s.screenWidth); })),
        column(QStringLiteral("ScreenHeight"), integer, QStringLiteral("px"), {}, true,
               QStringLiteral("The height of that screen, in logical pixels; NA when not "
                              "recorded."),
               setting([](const SessionSettings &s) { return known(s.screenHeight); })),
        column(QStringLiteral("RefreshRate"), number, QStringLiteral("Hz"), {}, true,
               QStringLiteral("The refresh rate of that screen; NA when not recorded."),
               setting([](const SessionSettings &s) {
                   // Up to six significant digits: 59.94 stays 59.94 and 143.9999 becomes 144;
                   // zero or less means unknown and gives NA.
                   return s.refreshRateHz > 0 ? QString::number(s.refreshRateHz, 'g', 6)
                                              : QString();
               })),
        column(QStringLiteral("TimingRecorded"), boolean, {}, trueFalse, false,
               QStringLiteral("true when the session folder records how the run was shown "
                              "(session settings.json, by the data file's name); false for "
                              "runs of older versions and renamed or copied files, whose "
                              "timing columns are then NA."),
               [](const TrialRow &row) { return boolToString(row.timing->has_value()); }),
        column(QStringLiteral("TimedPictures"), integer, {}, QStringLiteral("0 and up"), true,
               QStringLiteral("The pictures of the run whose onset was taken at the frame "
                              "swap that showed them; NA when not recorded."),
               timing([](const RunTiming &t) { return whole(t.pictures); })),
        column(QStringLiteral("RefreshInterval"), number, ms, {}, true,
               QStringLiteral("The screen's refresh interval measured during the run (median "
                              "of back-to-back frames); NA when not recorded or not measured."),
               timing([](const RunTiming &t) {
                   // A refresh interval of zero or less was not measured and gives NA; other
                   // values go through millisecondsText.
                   return t.refreshIntervalMs > 0 ? millisecondsText(t.refreshIntervalMs)
                                                  : QString();
               })),
        closed(
            column(QStringLiteral("Vsync"), text, {}, QStringLiteral("yes; no; unknown"), true,
                   QStringLiteral("Whether the frames of the run waited for the screen's refresh: "
                                  "yes, no, or unknown when it could not be told; NA when not "
                                  "recorded."),
                   timing([](const RunTiming &t) { return RunTiming::vsyncText(t.vsync); }))),
        column(QStringLiteral("LateFrames"), integer, {}, QStringLiteral("0 and up"), true,
               QStringLiteral("Frames of the run that reached the screen more than 1.5 refresh "
                              "intervals late; NA when not recorded."),
               timing([](const RunTiming &t) { return whole(t.lateFrames); })),
        column(QStringLiteral("LargestOnsetDelay"), number, ms, QStringLiteral("0 and up"), true,
               QStringLiteral("The largest delay of a picture's onset behind its scheduled "
                              "time in the run; NA when not recorded."),
               timing([](const RunTiming &t) { return millisecondsText(t.largestOnsetDelayMs); })),
        column(QStringLiteral("InputsBeforePicture"), integer, {}, QStringLiteral("0 and up"), true,
               QStringLiteral("Touches or keys of the run counted for a picture that had not "
                              "yet reached the screen when they came; NA when not recorded."),
               timing([](const RunTiming &t) { return whole(t.inputsBeforePicture); })),
        column(QStringLiteral("TrialIndex"), integer, {}, QStringLiteral("1 and up"), false,
               QStringLiteral("The row's place among the run's trials, from 1, in play order."),
               [](const TrialRow &row) { return whole(row.trialIndex); }),
    };
}

// Where the game has them: the condition, the section or the task, the puzzle.
QList<TrialColumn> contextColumns(const QString &gameId, const QStringList &recordColumns)
{
    QList<TrialColumn> columns;
    // An id the registry does not know gets neither a Condition column nor section columns.
    const GameDescriptor *game = GameRegistry::find(gameId);
    // Only games whose registry context is Condition get a Condition column.
    if (game && game->context == GameDescriptor::Context::Condition)
        columns.append(closed(column(
            QStringLiteral("Condition"), text, {}, QStringLiteral("AudioVisual; Visual; Auditory"),
            true,
            QStringLiteral("The stimulus condition of the run, in any letter case in the file; "
                           "NA when the file names none or a condition the game does not have."),
            [](const TrialRow &row) {
                // oneOf gives NA for a condition outside the three, in place of the file's own
                // word.
                return oneOf(row.run->condition,
                             {QStringLiteral("AudioVisual"), QStringLiteral("Visual"),
                              QStringLiteral("Auditory")});
            })));
    // Section and SectionIndex come only with games that have sections.
    if (game && game->hasSections()) {
        // The same list TrialRun uses to drop rows, so a Section value is always one of these.
        const QString sections = countedSections(gameId).join(QStringLiteral("; "));
        columns.append(
            closed(column(QStringLiteral("Section"), text, {}, sections, false,
                          QStringLiteral("The section (block) of the run the trial belongs "
                                         "to. Trials of a section the summary does not count "
                                         "(a name the game never writes) have no row."),
                          [](const TrialRow &row) { return row.record->section; })));
        // known turns a section index of 0, a trial before the first section, into NA.
        columns.append(column(QStringLiteral("SectionIndex"), integer, {},
                              QStringLiteral("1 and up"), true,
                              QStringLiteral("The section's place in the run, from 1, in play "
                                             "order; NA for a trial before the first section."),
                              [](const TrialRow &row) { return known(row.record->sectionIndex); }));
    }
    // Context columns depend on the record's columns: NumBoxes marks a game played in tasks,
    // TrialNumber a game of puzzles.
    if (recordColumns.contains(QLatin1String("NumBoxes"))) {
        // TaskIndex and TrialInTask come from the places TrialRun gives each row.
        columns.append(column(QStringLiteral("TaskIndex"), integer, {}, QStringLiteral("1 to 10"),
                              false,
                              QStringLiteral("The task's place in the run, from 1: a task is one "
                                             "number of boxes played once per box; each number "
                                             "is played twice in a row."),
                              [](const TrialRow &row) { return whole(row.taskIndex); }));
        columns.append(column(QStringLiteral("TrialInTask"), integer, {},
                              QStringLiteral("1 to NumBoxes"), false,
                              QStringLiteral("The trial's place in its task, from 1."),
                              [](const TrialRow &row) { return whole(row.trialInTask); }));
    }
    // Puzzle is the row's place among the run's records, kept apart from TrialNumber, which is the
    // level.
    if (recordColumns.contains(QLatin1String("TrialNumber")))
        columns.append(column(QStringLiteral("Puzzle"), integer, {}, QStringLiteral("1 to 14"),
                              false,
                              QStringLiteral("The puzzle's place in the game's list of puzzles, "
                                             "from 1 (TrialNumber is its level)."),
                              [](const TrialRow &row) { return whole(row.puzzle); }));
    return columns;
}

QList<TrialColumn> recordColumn(const QString &gameId, const QString &name)
{
    // Descriptions differ by game; the ids stroop and londontowers pick the texts for Boys and
    // Girls and for squirrels.
    const bool stroop = gameId == QLatin1String("stroop");
    const bool squirrels = gameId == QLatin1String("londontowers");
    if (name == QLatin1String("GameTime"))
        return {column(name, integer, ms, {}, false,
                       QStringLiteral("When the stimulus was shown, from the start of the run."),
                       recordField(name))};
    if (name == QLatin1String("Item")) {
        // cpt items run from 0 to 199 across the whole run, stroop items from 0 to 19 and the
        // others from 0 to 24 within a section.
        const QString range = gameId == QLatin1String("cpt") ? QStringLiteral("0 to 199")
                              : stroop                       ? QStringLiteral("0 to 19")
                                                             : QStringLiteral("0 to 24");
        return {column(name, integer, {}, range, false,
                       gameId == QLatin1String("cpt")
                           ? QStringLiteral("The stimulus's place in the run's sequence, from 0.")
                           : QStringLiteral("The stimulus's place in its section, from 0."),
                       recordField(name))};
    }
    if (name == QLatin1String("Stimulus")) {
        const QString animals = gameId == QLatin1String("cpt")
                                    ? QStringLiteral("sheep; cat; dog; horse; cow")
                                : stroop ? QStringLiteral("boy; girl")
                                         : QStringLiteral("dog; koala");
        return {column(name, text, {}, animals, false, QStringLiteral("The picture shown."),
                       recordField(name))};
    }
    if (name == QLatin1String("IsTarget"))
        return {column(name, boolean, {}, trueFalse, false,
                       gameId == QLatin1String("cpt")
                           ? QStringLiteral("true for a sheep, the target.")
                           : QStringLiteral("true when the picture was the section's target."),
                       booleanField(name))};
    if (name == QLatin1String("Response")) {
        // Games other than stroop get one boolean Response; stroop gets that boolean plus
        // ResponseWord with the file's own word, so this name yields two columns.
        if (!stroop)
            return {column(name, boolean, {}, trueFalse, false,
                           QStringLiteral("true when the child touched the picture."),
                           [](const TrialRow &row) { return boolToString(responded(row)); })};
        // Response holds responded's true or false; the word itself goes to ResponseWord, which is
        // NA when the field is empty.
        return {column(name, boolean, {}, trueFalse, false,
                       QStringLiteral("true when a key (B or G) was recorded for the picture."),
                       [](const TrialRow &row) { return boolToString(responded(row)); }),
                column(QStringLiteral("ResponseWord"), text, {},
                       QStringLiteral("boy or girl as the game writes them, any other word as "
                                      "the file has it"),
                       true,
                       QStringLiteral("The answer of the key recorded (the data file's Response "
                                      "column); NA when no key was recorded."),
                       recordField(name))};
    }
    if (name == QLatin1String("ResponseType")) {
        // Boys and Girls has three outcomes; the others have four, from IsTarget and Response.
        const QString types = stroop ? QStringLiteral("correct; incorrect; none")
                                     : QStringLiteral("hit; commission; omission; none");
        // As the summaries count them: Boys and Girls by the word "correct" in any letter
        // case, the others by IsTarget and Response whatever the file's own word.
        const QString meaning =
            stroop ? QStringLiteral("Whether the answer recorded was right, as the summary "
                                    "counts it: correct when the file says correct in any letter "
                                    "case; none when no key was recorded; incorrect otherwise.")
                   : QStringLiteral("From IsTarget and Response, as the summary counts them: "
                                    "hit: target touched; commission: non-target touched; "
                                    "omission: target not touched; none: non-target not touched.");
        if (stroop)
            return {
                // Only the file's own word decides correct. Otherwise a recorded key gives
                // incorrect and no key gives none, so a file that says Incorrect with an empty
                // Response reads none.
                closed(column(name, text, {}, types, false, meaning, [name](const TrialRow &row) {
                    if (row.field(name).compare(QLatin1String("correct"), Qt::CaseInsensitive) == 0)
                        return QStringLiteral("correct");
                    return responded(row) ? QStringLiteral("incorrect") : QStringLiteral("none");
                }))};
        // The file's ResponseType is not read here: IsTarget true with no response gives omission,
        // and IsTarget false with a response gives commission.
        return {closed(column(name, text, {}, types, false, meaning, [](const TrialRow &row) {
            const bool target = stringToBool(row.field(QStringLiteral("IsTarget")));
            if (responded(row))
                return target ? QStringLiteral("hit") : QStringLiteral("commission");
            return target ? QStringLiteral("omission") : QStringLiteral("none");
        }))};
    }
    if (name == QLatin1String("ResponseTime"))
        return {column(
            name, integer, ms, {}, true,
            QStringLiteral("From the picture's onset to the response; NA when there was "
                           "no response."),
            [name](const TrialRow &row) { return responded(row) ? row.field(name) : QString(); })};
    if (name == QLatin1String("NumBoxes"))
        return {column(name, integer, {}, QStringLiteral("2 to 6"), false,
                       QStringLiteral("The number of boxes of the task."), recordField(name))};
    if (name == QLatin1String("Sequence"))
        return {column(name, text, {}, QStringLiteral("place numbers 0 to 8, each followed by -"),
                       false,
                       QStringLiteral("The boxes opened in the trial, in order, repeats included, "
                                      "e.g. 5-1-."),
                       recordField(name))};
    if (name == QLatin1String("FoundTime"))
        return {column(name, integer, ms, {}, false,
                       QStringLiteral("From the boxes appearing to the touch that found Jack."),
                       recordField(name))};
    if (name == QLatin1String("WithinConditionErrors"))
        return {column(name, integer, {}, QStringLiteral("0 and up"), false,
                       QStringLiteral("Within-trial errors: boxes opened again in the same trial."),
                       recordField(name))};
    if (name == QLatin1String("BetweenConditionErrors"))
        return {column(name, integer, {}, QStringLiteral("0 and up"), false,
                       QStringLiteral("Between-trial errors: touches of a box in which Jack was "
                                      "found in an earlier trial of the task, repeats included."),
                       recordField(name))};
    if (name == QLatin1String("TrialNumber"))
        return {column(name, integer, {}, QStringLiteral("1 to 7"), false,
                       QStringLiteral("The puzzle's level: two puzzles per level."),
                       recordField(name))};
    if (name == QLatin1String("TargetMoves"))
        return {column(name, integer, {}, QStringLiteral("1 to 7"), false,
                       QStringLiteral("The least number of moves that solves the puzzle."),
                       recordField(name))};
    if (name == QLatin1String("MaxMoves"))
        return {column(name, integer, {}, QStringLiteral("7 to 13"), false,
                       QStringLiteral("The moves allowed before the puzzle ends unsolved "
                                      "(TargetMoves + 6)."),
                       recordField(name))};
    if (name == QLatin1String("Moves"))
        return {column(name, integer, {}, QStringLiteral("0 and up"), false,
                       QStringLiteral("Moves made, putting an animal back on its own tree "
                                      "included."),
                       recordField(name))};
    // Errors has one meaning for londontowers and another for the other tower game.
    if (name == QLatin1String("Errors"))
        return {column(name, integer, {}, QStringLiteral("0 and up"), false,
                       squirrels ? QStringLiteral("Attempts to put a squirrel on a full tree.")
                                 : QStringLiteral("Attempts to put a monkey on a smaller one."),
                       recordField(name))};
    // measuredTime turns a written 0 into NA, for FirstMoveTime and for Time below.
    if (name == QLatin1String("FirstMoveTime"))
        return {column(name, integer, ms, {}, true,
                       QStringLiteral("From the puzzle's start to the child's first act on a "
                                      "squirrel or tree; NA when not measured (no such act)."),
                       measuredTime(name))};
    if (name == QLatin1String("Time"))
        return {column(name, integer, ms, {}, true,
                       QStringLiteral("From the puzzle's start to its end; NA when not measured."),
                       measuredTime(name))};
    if (name == QLatin1String("Anticipatory"))
        return {column(name, boolean, {}, trueFalse, true,
                       QStringLiteral("true when the response came less than %1 ms after the "
                                      "picture's onset (ResponseTime below %1), too soon to answer "
                                      "the picture; NA when there was no response. The summaries "
                                      "count these responses as any other.")
                           .arg(ReportModel::AnticipatoryLimit),
                       [](const TrialRow &row) {
                           if (!responded(row))
                               return QString();
                           // Asked only when there is a response, so a trial without one is NA
                           // rather than false.
                           return boolToString(ReportModel::isAnticipatory(
                               row.field(QStringLiteral("ResponseTime")).toLongLong()));
                       })};
    if (name == QLatin1String("Outlier"))
        return {column(name, boolean, {}, trueFalse, true,
                       QStringLiteral("true when FoundTime is above Q3 + 3 x IQR of the found "
                                      "times of the run's completed tasks (Q3 the upper "
                                      "quartile, IQR the interquartile range, quartiles by "
                                      "linear interpolation), as the report marks it; NA for a "
                                      "trial of an unfinished task and for a run with fewer "
                                      "than 4 such times."),
                       [](const TrialRow &row) {
                           // An unset outlier, on a trial of an unfinished task or in a run
                           // without a usable limit, gives NA.
                           return row.outlier ? boolToString(*row.outlier) : QString();
                       })};
    if (name == QLatin1String("Solved"))
        return {column(name, boolean, {}, trueFalse, false,
                       QStringLiteral("true when the goal was reached."), booleanField(name))};
    // A column without a description of its own is passed on as the game writes it.
    return {column(name, text, {}, {}, true, QStringLiteral("As the game data file writes it."),
                   recordField(name))};
}

TrialColumn gameColumn()
{
    QStringList ids;
    QStringList names;
    // Registry order sets the order of the allowed ids and of the names in the meaning.
    for (const GameDescriptor &game : GameRegistry::games()) {
        ids.append(game.id);
        names.append(game.id + QLatin1Char(' ') + QLatin1String(game.name));
    }
    return closed(column(QStringLiteral("Game"), text, {}, ids.join(QStringLiteral("; ")), false,
                         QStringLiteral("The game: %1.").arg(names.join(QStringLiteral(", "))),
                         [](const TrialRow &row) { return row.run->gameId; }));
}

// After the run's facts: one measure of its summary per row.
QList<TrialColumn> runsColumns()
{
    // Puts a run's per-measure facts after the shared columns; a row of this table is one measure,
    // not one trial.
    return {
        column(QStringLiteral("TaskIndex"), integer, {}, QStringLiteral("1 to 10"), true,
               QStringLiteral("Jack in the Box: the completed task the measure belongs to, from "
                              "1, as TaskIndex in the per-trial table (the task's row of the "
                              "summary file); NA for the other games."),
               [](const TrialRow &row) {
                   // A row without a task place holds taskIndex 0, shown as NA; Puzzle below does
                   // the same with 0.
                   return row.taskIndex > 0 ? whole(row.taskIndex) : QString();
               }),
        column(QStringLiteral("Puzzle"), integer, {}, QStringLiteral("1 to 14"), true,
               QStringLiteral("Tower games: the puzzle the measure belongs to, from 1, as Puzzle "
                              "in the per-trial table (the summary file's column _L0 is puzzle "
                              "1); NA for a measure of the whole run and for the other games."),
               [](const TrialRow &row) { return row.puzzle > 0 ? whole(row.puzzle) : QString(); }),
        closed(column(QStringLiteral("Measure"), text, {},
                      RunsTable::measureNames().join(QStringLiteral("; ")), false,
                      QStringLiteral("The summary file's column, without the puzzle number of "
                                     "the tower games (Moves for Moves_L0 to Moves_L13). A "
                                     "puzzle the run did not reach has no rows."),
                      [](const TrialRow &row) { return row.measure; })),
        column(QStringLiteral("Value"), text, {},
               QStringLiteral("a number (C locale: . before decimals) or true or false"), false,
               QStringLiteral("The measure's value exactly as the run's row of the summary file "
                              "has it: counts, times in ms and statistics as numbers, ValidEnd "
                              "and Solved as true or false. Read it as text and convert per "
                              "measure."),
               [](const TrialRow &row) { return row.measureValue; }),
    };
}

bool isNumber(const QString &value, qint64 expected)
{
    bool ok = false;
    // Both the value and the parse must match: 0 passes, but an empty field also yields 0 with ok
    // false, so it fails.
    return value.toLongLong(&ok, 10) == expected && ok;
}

// A tower game writes the puzzles it never reached when it ends, with zero moves,
// errors and times; a puzzle that was played ended with a move or a stopped timer.
bool isUnplayedPuzzle(const TrialRow &row)
{
    // Only fields the game has are checked, so a game without FirstMoveTime is judged on the other
    // three; one non-zero or unreadable field marks the puzzle as played.
    for (const char *name : {"Moves", "Errors", "Time", "FirstMoveTime"}) {
        const QString column = QLatin1String(name);
        if (row.fieldIndex->contains(column) && !isNumber(row.field(column), 0))
            return false;
    }
    return true;
}

} // namespace

// fieldIndex maps a column name to its field position; TrialRun builds it from the game's record
// columns.
QString TrialRow::field(const QString &column) const
{
    // -1 stands for a column the game does not have; QList::value gives an empty string for a
    // position past the line's end.
    const int index = fieldIndex->value(column, -1);
    return index >= 0 ? fields.value(index) : QString();
}

// Rows store pointers to this TrialRun's settings, timing and fieldIndex and to run, so the
// TrialRun must stay in place while its rows are read.
TrialRun::TrialRun(const GameRun &gameRun, const std::optional<SessionSettings> &recorded,
                   const std::optional<RunTiming> &recordedTiming)
    : run(gameRun), settings(recorded), timing(recordedTiming)
{
    const GameDescriptor *game = GameRegistry::find(run.gameId);
    // An unknown game has no record columns, so fieldIndex stays empty and every field reads
    // empty.
    const QStringList columns = game ? game->recordColumns : QStringList();
    for (int i = 0; i < columns.size(); ++i)
        fieldIndex.insert(columns.at(i), i);
    // These two checks choose the extra work below: task places and outliers for NumBoxes, the
    // skipping of unplayed puzzles for TrialNumber.
    const bool tasks = columns.contains(QLatin1String("NumBoxes"));
    const bool puzzles = columns.contains(QLatin1String("TrialNumber"));
    const QStringList sections =
        game && game->hasSections() ? countedSections(run.gameId) : QStringList();

    // Counts kept records from 1; it gives Puzzle and, measured against the task spans,
    // TrialInTask.
    int position = 0;
    // Tasks as the summary groups them; a file the summary refused has no task places.
    QList<BoxesTaskSpan> taskSpans;
    if (tasks) {
        const int boxesAt = fieldIndex.value(QStringLiteral("NumBoxes"));
        QList<int> numBoxes;
        for (const GameRunRecord &record : run.records)
            numBoxes.append(record.line.section(QLatin1Char(','), boxesAt, boxesAt).toInt());
        // A run the summary would refuse throws Errors::ErrorCode. It is caught so the rows are
        // still built, with no task spans, no task places and no outlier marks.
        try {
            taskSpans = BoxesDataProcessor::tasks(numBoxes);
        } catch (Errors::ErrorCode) {
        }
    }
    // Index in taskSpans of the task the next row belongs to.
    int span = 0;
    // The outlier limit of the report: from the found times of the completed tasks.
    double limit = std::numeric_limits<double>::quiet_NaN();
    if (tasks) {
        const int foundAt = fieldIndex.value(QStringLiteral("FoundTime"));
        QVector<double> times;
        for (const BoxesTaskSpan &task : qAsConst(taskSpans)) {
            // task.complete() in the loop condition means an unfinished task adds no times, so the
            // limit comes from completed tasks only.
            for (int i = task.firstRecord; task.complete() && i < task.firstRecord + task.size; ++i)
                times.append(
                    run.records.at(i).line.section(QLatin1Char(','), foundAt, foundAt).toDouble());
        }
        // A NaN limit, whether the start value or one that outlierLimit returns, leaves every
        // row's outlier unset.
        limit = ReportModel::outlierLimit(times);
    }
    for (const GameRunRecord &record : run.records) {
        // Records of uncounted sections are skipped before position moves, so they take no place.
        if (!sections.isEmpty() && !sections.contains(record.section))
            continue;
        TrialRow row;
        row.run = &run;
        row.record = &record;
        row.settings = &settings;
        row.timing = &timing;
        row.fieldIndex = &fieldIndex;
        // Fields are split at every comma, in the order of the record columns mapped in
        // fieldIndex.
        row.fields = record.line.split(QLatin1Char(','));
        // position counts every kept record from 1, unplayed puzzles included, so Puzzle keeps
        // each puzzle's place in the game's list.
        row.puzzle = ++position;
        // Unplayed tower puzzles are dropped after taking their place and before trialIndex, so
        // they leave no row and no gap in TrialIndex.
        if (puzzles && isUnplayedPuzzle(row))
            continue;
        // taskSpans is empty for games without tasks, so only Jack in the Box rows get task
        // places.
        if (span < taskSpans.size()) {
            const BoxesTaskSpan &task = taskSpans.at(span);
            row.taskIndex = span + 1;
            // position is 1-based and firstRecord is 0-based: a task with firstRecord 4 and size 2
            // gives trials 1 and 2 at positions 5 and 6.
            row.trialInTask = position - task.firstRecord;
            // Only a completed task with a usable limit marks outliers, comparing each found time
            // with that limit.
            if (task.complete() && !std::isnan(limit))
                row.outlier = row.field(QStringLiteral("FoundTime")).toDouble() > limit;
            // The last trial of a task moves span on to the next task.
            if (row.trialInTask == task.size)
                ++span;
        }
        // Counts only the rows kept, from 1.
        row.trialIndex = rows.size() + 1;
        rows.append(row);
    }
}

// Names of the whole-run tables; forTable compares against them before it tries a game id.
QString TrialColumns::allTable()
{
    return QStringLiteral("all");
}

QString TrialColumns::runsTable()
{
    return QStringLiteral("runs");
}

QList<TrialColumn> TrialColumns::codebookColumns()
{
    // The codebook's tables: all, runs, then each game id in registry order.
    const QStringList tables = QStringList{allTable(), runsTable()} + [] {
        QStringList ids;
        for (const GameDescriptor &game : GameRegistry::games())
            ids.append(game.id);
        return ids;
    }();
    // These columns describe other columns and are never computed from a row, so their value
    // functions are empty.
    return {
        closed(column(QStringLiteral("Table"), text, {}, tables.join(QStringLiteral("; ")), false,
                      QStringLiteral("The table the column belongs to: a game id for \"trials "
                                     "<game id> <stamp>.csv\", all for \"trials all "
                                     "<stamp>.csv\", runs for \"runs <stamp>.csv\"."),
                      {})),
        column(QStringLiteral("Column"), text, {}, {}, false,
               QStringLiteral("The column's name, as the table's first line has it."), {}),
        closed(column(QStringLiteral("Type"), text, {},
                      QStringLiteral("integer; number; boolean; text; date; date-time"), false,
                      QStringLiteral("How the column's values read."), {})),
        column(QStringLiteral("Unit"), text, {}, QStringLiteral("ms; px; Hz"), true,
               QStringLiteral("The unit of the column's numbers; NA when they have none."), {}),
        column(QStringLiteral("Allowed values"), text, {}, {}, true,
               QStringLiteral("The values the column can take, \"; \" between them, or their "
                              "form; NA when not restricted."),
               {}),
        closed(column(QStringLiteral("Missing value"), text, {},
                      QStringLiteral("NA (empty field); none"), false,
                      QStringLiteral("How a value that is missing is written: an empty field, or "
                                     "none when the column is never empty."),
                      {})),
        column(QStringLiteral("Meaning"), text, {}, {}, false,
               QStringLiteral("What the column holds."), {}),
    };
}

QStringList TrialColumn::allowedValues() const
{
    // Only closed or boolean columns give a list, and an empty allowed text gives none; an open
    // form such as 0 and up gives none. A boolean column's text gives true and false.
    if ((!closed && type != boolean) || allowed.isEmpty())
        return {};
    return allowed.split(QStringLiteral("; "));
}

QString TrialColumns::missingValue()
{
    return QStringLiteral("NA (empty field)");
}

// Tables are chosen by name: all, then runs, then a game id; an id the registry does not know
// gives only the shared columns.
QList<TrialColumn> TrialColumns::forTable(const QString &table)
{
    if (table == allTable()) {
        QStringList ids;
        QStringList names;
        for (const GameDescriptor &game : GameRegistry::games()) {
            ids.append(game.id);
            names.append(game.id + QLatin1Char(' ') + QLatin1String(game.name));
        }
        // The all table has the Game column and the shared ones only, since the games' record
        // columns differ.
        return QList<TrialColumn>{gameColumn()} + sharedColumns();
    }
    if (table == runsTable()) {
        // Relies on TrialIndex being the last shared column; runsColumns then adds task, puzzle,
        // measure and value.
        QList<TrialColumn> columns = QList<TrialColumn>{gameColumn()} + sharedColumns();
        columns.removeLast(); // a run has no trial index
        return columns + runsColumns();
    }
    const GameDescriptor *game = GameRegistry::find(table);
    const QStringList record = game ? game->recordColumns : QStringList();
    // A game table's order: shared columns, context columns, the record's columns in file order,
    // then the judged columns.
    QList<TrialColumn> columns = sharedColumns() + contextColumns(table, record);
    for (const QString &name : record)
        columns += recordColumn(table, name);
    // What the reports judge of a trial, beside the record.
    if (record.contains(QLatin1String("ResponseTime")))
        columns += recordColumn(table, QStringLiteral("Anticipatory"));
    if (record.contains(QLatin1String("FoundTime")))
        columns += recordColumn(table, QStringLiteral("Outlier"));
    return columns;
}
