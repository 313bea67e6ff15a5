#pragma once

#include "processing/summaryfiles.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct GameRun;

// The per-trial tables of one processing run: one CSV file per game, "trials <game id>
// <yyyy-MM-dd hh-mm-ss>.csv", with one row per record line of every file processed.
// A row starts with the file and the participant (File, Participant, Flags, Date of
// Birth, Gender, Handedness, Test Date, Test Time, and Condition or Section where the
// game has one), then the record's own columns. Fields that need it are quoted, so
// that the tables read as they are into R or pandas.
class TrialTables
{
public:
    TrialTables(const QString &outputFolder, const QDateTime &processTime);

    // Appends the rows of one file in one write; false when its table could not be
    // opened or written (the table then holds what it held before).
    bool append(const GameRun &run);

    // The tables that received rows, in the order opened.
    QStringList files() const { return m_files.filesWithRows(); }
    void close() { m_files.close(); }

    static QString columnLine(const QString &gameId);
    // The run's rows, each ending in a line end.
    static QString rows(const GameRun &run);
    // A field as CSV writes it: quoted, with doubled quotes, when it holds a comma, a
    // quote or a line break.
    static QString csvField(const QString &text);

private:
    SummaryFiles m_files;
};
