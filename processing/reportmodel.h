#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

struct GameRun;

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
    QString name;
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
    QVector<ChartSeries> series;
    // Bar plots may mark each category yes or no under the axis (a puzzle solved).
    QString marksTitle;
    QVector<bool> marks;
    // Point plots: the x axis runs from 0 to this value.
    double xMaximum = 0;
    // A fixed top of the y axis (percentages); 0 lets the values decide.
    double yMaximum = 0;
};

// One game data file of the participant.
struct ReportSection
{
    QString title; // the game, as people name it
    QString fileName;
    QString when;    // test date and time
    QString age;     // age at testing
    QString warning; // empty when the run ended normally
    ReportTable measures;
    QVector<ReportChart> charts;
};

struct ParticipantReport
{
    int userId = 0;
    // Label and value lines under the title: participant, birth date, age, ...
    QList<QPair<QString, QString>> details;
    // Set when the files disagree about the participant's record.
    QString note;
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
// have been dropped from the runs to save memory).
ParticipantReport participantReport(QList<QPair<GameRun, ReportSection>> sections);

// "4 years 11 months"; empty when either date is not valid or the test comes first.
QString age(const QDate &birthDate, const QDate &testDate);

} // namespace ReportModel
