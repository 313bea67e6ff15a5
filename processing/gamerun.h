#pragma once

#include "processing/datafileheader.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

// One record line of a game data file and the section it stands in (empty for the
// games without sections).
struct GameRunRecord
{
    QString section;
    QString line;
    int sectionIndex = 0; // the section lines before it, so 1 in the first section
};

// Everything a processed game data file holds, for the participant reports and the
// per-trial tables: its header and every record line, read with the same rules as the
// summaries read them (the same lines count as records).
struct GameRun
{
    enum class Ending {
        Completed,   // "Game Complete" then "true"
        Interrupted, // a "Game Complete" line without "true"
        CutOff       // no "Game Complete" line at all
    };

    QString fileName;
    QString gameId;
    DataFileHeader header;
    QString testTime;  // as the header has it, "h:mm AP"
    QString version;   // the header's Version, e.g. "2.0 b243"; empty when it has none
    QString condition; // the header's condition, for a game that has one (Farm Animals)
    // Where the file was found: the name of the folder holding it (the session folder)
    // and its path from the folder the run processed, with "/" between folders.
    QString sessionFolder;
    QString sourcePath;
    QList<GameRunRecord> records;
    Ending ending = Ending::CutOff;

    // Reads the file at `path` as a file of game `gameId`; throws Errors::ErrorCode as
    // the processors do.
    static GameRun read(const QString &path, const QString &gameId);

    // Sets sessionFolder and sourcePath for the file at `path`, processed from `folder`
    // (its own folder when empty).
    void setSource(const QString &path, const QString &folder);

    // The time of day of the test, from the header's test time; invalid when unreadable.
    QTime testTimeOfDay() const;
    // The start written in the file name ("<game> yyyy-MM-dd h-mm-ss-AP UID-<id>.csv");
    // invalid for a file named otherwise.
    QDateTime nameTime() const;
};
