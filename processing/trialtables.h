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
    TrialTables(const QString &outputFolder, const QDateTime &processTime,
                WriteFault *fault = nullptr);

    // Appends the rows of one file in one write; false when its table could not be
    // opened or written (the table then holds what it held before).
    bool append(const GameRun &run);

    // Why the last append failed: the folder and the system's reason.
    QString errorString() const { return m_error; }

    // The tables that received rows and took their final names, in the order opened.
    QStringList files() const { return m_files.filesWithRows(); }
    // Gives the tables their final names; returns those that could not take them.
    QList<SummaryFiles::Failure> close() { return m_files.close(); }
    void discard() { m_files.discard(); }

    static QString columnLine(const QString &gameId);
    // The run's rows, each ending in a line end.
    static QString rows(const GameRun &run);
    // A field as CSV writes it: a formula-like value marked as text (cellValue), then
    // quoted, with doubled quotes, when it holds a comma, a quote or a line break.
    static QString csvField(const QString &value);

private:
    SummaryFiles m_files;
    QString m_error;
};
