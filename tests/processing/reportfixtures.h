#pragma once

#include "datafile.h"

#include <QDir>
#include <QString>
#include <QStringList>

// A testing day of two children for the report and per-trial table tests. Participant
// 17 played all six games to the end, except Sleepy Squirrels (interrupted after three
// puzzles); participant 23, whose flags hold quotes, played an interrupted Farm
// Animals run and a Monkey Towers run whose file was cut off without its closing line.
// One more file of participant 31 has a record that does not read.
namespace ReportFixtures {

struct Placed
{
    QString name;    // the data file name
    QString fixture; // under tests/data
};

inline QList<Placed> testingDay()
{
    return {
        {QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv"),
         QStringLiteral("processing/cpt/complete-mixed.csv")},
        {QStringLiteral("gonogo 2014-03-07 2-16-10-PM UID-17.csv"),
         QStringLiteral("processing/gonogo/complete.csv")},
        {QStringLiteral("stroop 2014-03-07 2-26-10-PM UID-17.csv"),
         QStringLiteral("processing/stroop/baseline-and-normal.csv")},
        {QStringLiteral("boxes 2014-03-07 2-36-10-PM UID-17.csv"),
         QStringLiteral("processing/boxes/complete.csv")},
        {QStringLiteral("londontowers 2014-03-07 2-46-10-PM UID-17.csv"),
         QStringLiteral("processing/londontowers/interrupted.csv")},
        {QStringLiteral("monkeytowers 2014-03-07 2-56-10-PM UID-17.csv"),
         QStringLiteral("processing/monkeytowers/complete.csv")},
        {QStringLiteral("cpt 2014-03-10 9-05-00-AM UID-23.csv"),
         QStringLiteral("reports/cpt-interrupted-quoted-flags.csv")},
        {QStringLiteral("monkeytowers 2014-03-10 9-20-00-AM UID-23.csv"),
         QStringLiteral("reports/monkeytowers-cut-off.csv")},
        {QStringLiteral("cpt 2014-03-11 10-00-00-AM UID-31.csv"),
         QStringLiteral("reports/cpt-bad-record.csv")},
    };
}

// The file that fails processing.
inline QString failingName()
{
    return QStringLiteral("cpt 2014-03-11 10-00-00-AM UID-31.csv");
}

// Places the day's files into `folder` (the later ones in a session subfolder, as the
// application keeps them) and returns their paths in the order above.
inline QStringList place(const QString &folder)
{
    QStringList paths;
    for (const Placed &file : testingDay()) {
        const QString sub = file.name.contains(QLatin1String("UID-17"))
                                ? QString()
                                : QStringLiteral("2014-03-10 09-00-00 UID-23/");
        paths.append(DataFile::placeFixture(folder, sub + file.name, file.fixture));
    }
    return paths;
}

// The record lines of a data file as the processors count them: after the column
// line, without section lines, up to the first "Game Complete" line.
inline QStringList records(const QString &path)
{
    QStringList result;
    for (const QString &line : DataFile::recordLines(path)) {
        if (line.startsWith(QLatin1String("Game Complete")))
            break;
        if (!line.startsWith(QLatin1String("Section")))
            result.append(line);
    }
    return result;
}

} // namespace ReportFixtures
