#pragma once

#include "shell/session/runtiming.h"
#include "shell/session/sessionsettings.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

struct GameRun;
struct TowerRecord;
class SessionRecord;

// What a participant report shows, built from the data files alone and kept apart
// from the drawing, so that every number and every plotted point can be checked.

// A table of texts: a row of column titles, then rows of values.
struct ReportTable
{
    QStringList columns;
    QList<QStringList> rows;
};

// One series of a plot. Bar plots take `values`, one per category (NaN where the
// category has no value); point plots take `points`.
struct ChartSeries
{
    QString name; // in the legend, with what a rate is a rate of
    QVector<double> values;
    QVector<QPointF> points;
};

struct ReportChart
{
    enum class Kind { Bars, Points };

    Kind kind = Kind::Bars;
    QString title;
    QString xTitle; // with the unit, where there is one
    QString yTitle;
    QStringList categories; // bar plots: one label per group of bars
    // A second line under each category label (what the rates of the group count).
    QStringList categoryNotes;
    QVector<ChartSeries> series;
    // Bar plots may mark each category yes or no under the axis (a puzzle solved).
    QString marksTitle;
    QVector<bool> marks;
    // Point plots: the x axis runs from 0 to this value.
    double xMaximum = 0;
    // A fixed top of the y axis (percentages); 0 lets the values decide.
    double yMaximum = 0;
    // Whole numbers on the y axis: the values are counts.
    bool counts = false;
    // Shown in place of the axes when no series has a value to plot.
    QString emptyText;
};

// Label and value lines, as under the report's title.
using ReportLines = QList<QPair<QString, QString>>;

// One game data file of the participant.
struct ReportSection
{
    QString title; // the game, as people name it
    QString fileName;
    QString when;    // test date and time
    QString age;     // age at testing
    QString warning; // empty when the run ended normally
    ReportTable measures;
    // Under the table: what a mark in it means, what was left out and why.
    QStringList notes;
    QVector<ReportChart> charts;
    // The settings the run was played with (the record's change in force at its start);
    // empty when not recorded.
    ReportLines settings;
    // Settings the data file itself holds: the target animal of each Go or No Go block.
    ReportLines fileSettings;
    // The start of the recorded session the run was played in; not valid when the
    // session folder has no record of it.
    QDateTime sessionStart;
    // One line on how the run was shown ("Timing: ..."), "not recorded" unless set.
    QString timing;
};

// A file of the participant that gave no summary rows, so has no section.
struct FailedFile
{
    QString fileName;
    QString reason; // the processing error message
};

struct ParticipantReport
{
    int userId = 0;
    // Label and value lines under the title: participant, birth date, age, ...
    ReportLines details;
    // How the report was made: its creation date and the software version.
    ReportLines origin;
    // One line per session the participant played, in order: its start and its games.
    // Runs without a session record are grouped by their test day.
    ReportLines sessions;
    // Set when the files disagree about the participant's record.
    QString note;
    // The files of the participant that failed processing, in the order given.
    QList<FailedFile> failedFiles;
    QList<ReportSection> sections;
};

namespace ReportModel {

// Each game's measures and plots, added to the section of one of its files (the
// registry names the builder of each game); they throw as section() does.
void cptSection(const GameRun &run, ReportSection *section);
void gonogoSection(const GameRun &run, ReportSection *section);
void stroopSection(const GameRun &run, ReportSection *section);
void boxesSection(const GameRun &run, ReportSection *section);
void londonTowersSection(const GameRun &run, ReportSection *section);
void monkeyTowersSection(const GameRun &run, ReportSection *section);

// The section of one file; throws Errors::DataError for a record it cannot read.
ReportSection section(const GameRun &run);

// The report of one participant from the files of that participant, in any order; the
// sections come in the order the games were played. Throws as section() does.
ParticipantReport participantReport(QList<GameRun> runs);
// The same from sections already built, each with the run it came from (records may
// have been dropped from the runs to save memory), with the participant's files that
// failed processing; `created` is the report's date (now when not valid).
ParticipantReport participantReport(QList<QPair<GameRun, ReportSection>> sections,
                                    const QList<FailedFile> &failed = {},
                                    const QDateTime &created = {});

// The report of a participant none of whose files gave summary rows: the failures only.
ParticipantReport failuresReport(int userId, const QList<FailedFile> &failed,
                                 const QDateTime &created = {});

// The settings a run was played with, as label and value lines; empty when its session
// folder has none recorded.
ReportLines sessionSettings(const std::optional<SessionSettings> &settings);
// Fills what the session record of the run's folder says about the run: its settings,
// its timing and the start of its session (all "not recorded" without a record).
void addSessionRecord(const SessionRecord &record, const GameRun &run, ReportSection *section);
// The line of a section on the settings its run was played with, "Settings: not
// recorded" when there is no record, with what the data file itself holds.
QString settingsLine(const ReportSection &section);
// The value that stands for the settings, and the timing, of a session folder whose
// record is there but cannot be read, with the reason.
QString unreadableRecord(const QString &problem);

// The line of a section on how its run was shown: pictures, late frames and the largest
// onset delay, then what a reader should know (no vsync, inputs before their picture);
// "Timing: not recorded" when the session folder has none for the run.
QString timingLine(const std::optional<RunTiming> &timing);

// The line at the foot of every page: participant and page number.
QString pageFooter(const ParticipantReport &report, int page, int pageCount);

// The word for a value the files do not hold.
QString notRecorded();

// A response faster than this after its picture's onset cannot have answered the
// picture: it is flagged as anticipatory, in the per-trial tables and the reports.
constexpr qint64 AnticipatoryLimit = 100; // milliseconds
inline bool isAnticipatory(qint64 responseTime)
{
    return responseTime < AnticipatoryLimit;
}

// Jack in the Box: a found time above this is marked as an outlier: Q3 + 3 × IQR of
// the times given (quartiles by linear interpolation); NaN for fewer than 4 times.
double outlierLimit(QVector<double> times);
// Sleepy Squirrels, Monkey Towers: a puzzle the game never came to (the game ended
// early), written with no move and no time.
bool notReached(const TowerRecord &record);

// Dates, times and decimals as the reader of the report writes them: in the interface
// locale (the default QLocale), years in full, no group separators.
QString localDate(const QDate &date);
QString localTime(const QTime &time);
QString localDateTime(const QDateTime &time);
QString localNumber(double value, int decimals);

// "4 years 11 months"; empty when either date is not valid or the test comes first.
QString age(const QDate &birthDate, const QDate &testDate);

} // namespace ReportModel
