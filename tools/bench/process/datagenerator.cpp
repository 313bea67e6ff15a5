/*
 * Builds synthetic game data files for the processing benchmark: a seeded Mersenne Twister
 * produces each game's header and records, and generateDataFiles writes them, cycling through six
 * games and opening a new session folder every twenty files. Each record block starts with the
 * column line the game registry gives for that game. Every draw advances the one shared engine, so
 * adding or reordering a call changes every later file. With a fixed seed and start time, a given
 * count writes the same files on each run of the same build.
 */
#include "datagenerator.h"

#include "processing/gameregistry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include <random>

namespace {

// The record indices where CPT targets fall, thirty of them and all below the full run of 200.
// cpt() walks them in order, so they must stay ascending.
const int cptTargets[] = {2,   8,   19,  25,  30,  33,  39,  43,  48,  51,
                          54,  73,  93,  101, 106, 108, 111, 131, 140, 143,
                          146, 160, 167, 169, 176, 181, 186, 192, 195, 199};
// The order must match the switch on i % 6 in generateDataFiles, which uses the same index for
// both the name and the generator.
const char *const games[] = {"cpt", "gonogo", "stroop", "boxes", "londontowers", "monkeytowers"};

// The column line each game's logger writes, as the registry has it.
QString columnLineOf(const char *gameId)
{
    // The result of find is dereferenced without a check, so every id passed here must be
    // registered.
    return GameRegistry::find(QLatin1String(gameId))->columnLine() + QLatin1Char('\n');
}

class Generator
{
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    int between(int low, int high)
    {
        // Both bounds are inclusive, so between(0, 3) can pick any of the four animals.
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    QString header(const QString &game, int user, const QDateTime &time, bool cpt)
    {
        // Each .arg fills the lowest remaining placeholder. Birth date parts come from the user
        // number: user 13 gives year offset 3, month 2 and day 14. The day is capped at 28 so
        // every month is valid. The C locale keeps the digits and AM/PM text independent of the
        // machine's locale.
        QString text =
            QStringLiteral("Game Name,%1\nVersion,2.0 b243\nParticipant,%2\nFlags,%3\n"
                           "Date of Birth,%4\nGender,%5\nHandedness,%6\nTest Date,%7\n"
                           "Test Time,%8\n")
                .arg(game)
                .arg(user)
                .arg(chance(0.2) ? QStringLiteral("ADHD") : QString())
                .arg(QLocale::c().toString(QDate(2009 + user % 5, 1 + user % 12, 1 + user % 28),
                                           QStringLiteral("yyyy-MM-dd")))
                .arg(user % 2 ? QStringLiteral("F") : QStringLiteral("M"))
                .arg(user % 7 ? QStringLiteral("R") : QStringLiteral("L"))
                .arg(QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd")))
                .arg(QLocale::c().toString(time, QStringLiteral("h:mm AP")));
        // The caller decides this from the registry's Condition context.
        if (cpt)
            text += QStringLiteral("Condition,AudioVisual\n");
        return text + QStringLiteral("***DATA***\n");
    }

    QString cpt(int records)
    {
        QString text = columnLineOf("cpt");
        // The start time is random. After that, each record lands a fixed step after the previous
        // one.
        qint64 time = between(3000, 9000);
        const char *const animals[] = {"cat", "dog", "horse", "cow"};
        int targetIndex = 0;
        for (int i = 0; i < records; ++i) {
            // The targetIndex < 30 guard stops the lookup after the last target. A shorter
            // interrupted run simply never reaches the later targets.
            const bool target = targetIndex < 30 && cptTargets[targetIndex] == i;
            if (target) {
                ++targetIndex;
                // 85% of targets are hits with a response time. The rest are omissions with an
                // empty response and a time of 0.
                if (chance(0.85))
                    text += QStringLiteral("%1,%2,sheep,true,true,hit,%3\n")
                                .arg(time)
                                .arg(i)
                                .arg(between(250, 1100));
                else
                    text += QStringLiteral("%1,%2,sheep,true,,omission,0\n").arg(time).arg(i);
            } else if (chance(0.08)) {
                // A non-target record becomes a commission 8% of the time. Otherwise it is a
                // correct rejection with empty response and result fields.
                text += QStringLiteral("%1,%2,%3,false,true,commission,%4\n")
                            .arg(time)
                            .arg(i)
                            .arg(QLatin1String(animals[between(0, 3)]))
                            .arg(between(200, 900));
            } else {
                text += QStringLiteral("%1,%2,%3,false,,,0\n")
                            .arg(time)
                            .arg(i)
                            .arg(QLatin1String(animals[between(0, 3)]));
            }
            time += 1401;
        }
        return text;
    }

    // The sections array has four entries, so blocks must be at most 4.
    QString gonogo(int blocks)
    {
        QString text = columnLineOf("gonogo");
        qint64 time = between(3000, 9000);
        const char *const sections[] = {"baseline", "1", "2", "3"};
        for (int block = 0; block < blocks; ++block) {
            text += QStringLiteral("Section,%1\n").arg(QLatin1String(sections[block]));
            for (int i = 0; i < 25; ++i) {
                // The baseline block shows only dogs. Later blocks show a dog 55% of the time.
                const bool dog = block == 0 || chance(0.55);
                // In block 2 the target flips to the koala; in every other block the dog is the
                // target.
                const bool target = block == 2 ? !dog : dog;
                const QString name = dog ? QStringLiteral("dog") : QStringLiteral("koala");
                if (target && chance(0.9))
                    text += QStringLiteral("%1,%2,%3,true,true,hit,%4\n")
                                .arg(time)
                                .arg(i)
                                .arg(name)
                                .arg(between(300, 1000));
                else if (target)
                    text +=
                        QStringLiteral("%1,%2,%3,true,,omission,0\n").arg(time).arg(i).arg(name);
                else if (chance(0.2))
                    text += QStringLiteral("%1,%2,%3,false,true,commission,%4\n")
                                .arg(time)
                                .arg(i)
                                .arg(name)
                                .arg(between(300, 900));
                else
                    text += QStringLiteral("%1,%2,%3,false,,,0\n").arg(time).arg(i).arg(name);
                time += 1401;
            }
            // Adds a random pause of 4 to 15 seconds between blocks.
            time += between(4000, 15000);
        }
        return text;
    }

    QString stroop(bool baseline)
    {
        QString text = columnLineOf("stroop");
        qint64 time = between(3000, 9000);
        for (const char *section : {"baseline", "normal"}) {
            // The baseline section is written only when requested. The normal section is always
            // written.
            if (!baseline && section[0] == 'b')
                continue;
            text += QStringLiteral("Section,%1\n").arg(QLatin1String(section));
            for (int i = 0; i < 20; ++i) {
                const bool boy = chance(0.5);
                const bool correct = chance(0.8);
                const int rt = between(500, 2500);
                // In the baseline section a correct answer names the picture shown. In the normal
                // section it names the other one: a boy shown with a correct answer records
                // "girl".
                const bool said = boy == (section[0] == 'b') ? correct : !correct;
                text += QStringLiteral("%1,%2,%3,%4,%5,%6\n")
                            .arg(time)
                            .arg(i)
                            .arg(boy ? QStringLiteral("boy") : QStringLiteral("girl"))
                            .arg(said ? QStringLiteral("boy") : QStringLiteral("girl"))
                            .arg(correct ? QStringLiteral("correct") : QStringLiteral("incorrect"))
                            .arg(rt);
                // Time advances by the response time plus 500 ms.
                time += rt + 500;
            }
        }
        return text;
    }

    QString boxes(int tasks)
    {
        QString text = columnLineOf("boxes");
        // Tasks must be at most 10. A full run gives 2+2+3+3+4+4+5+5+6+6 = 40 rows, because task n
        // has sizes[n] trials.
        const int sizes[] = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
        for (int task = 0; task < tasks; ++task) {
            for (int trial = 0; trial < sizes[task]; ++trial) {
                const int within = chance(0.3) ? between(1, 3) : 0;
                const int betweenErrors = chance(0.3) ? between(1, 3) : 0;
                QString sequence;
                // The bound is recomputed on each pass with a fresh draw. The sequence therefore
                // has at least 1 + within + betweenErrors moves and at most two more, each
                // followed by a dash.
                for (int move = 0; move < 1 + within + betweenErrors + between(0, 2); ++move)
                    sequence += QStringLiteral("%1-").arg(between(0, 8));
                text += QStringLiteral("%1,%2,%3,%4,%5\n")
                            .arg(sizes[task])
                            .arg(sequence)
                            .arg(between(800, 9000))
                            .arg(within)
                            .arg(betweenErrors);
            }
        }
        return text;
    }

    QString towers(int records, bool firstMoveTime)
    {
        QString text = firstMoveTime ? columnLineOf("londontowers") : columnLineOf("monkeytowers");
        for (int i = 0; i < records; ++i) {
            // Two records per level, so 14 records cover levels 1 to 7.
            const int level = i / 2 + 1;
            // %1 appears twice, so the level fills the first two columns.
            text += QStringLiteral("%1,%1,%2,%3,%4,")
                        .arg(level)
                        .arg(level + 6)
                        .arg(level + between(0, 4))
                        .arg(between(0, 3));
            // Only the first-move-time variant has this extra column, which is also why the column
            // line is chosen by the same flag.
            if (firstMoveTime)
                text += QStringLiteral("%1,").arg(between(0, 4000));
            text += QStringLiteral("%1,%2\n")
                        .arg(between(3000, 60000))
                        .arg(chance(0.75) ? QStringLiteral("true") : QStringLiteral("false"));
        }
        return text;
    }

private:
    std::mt19937 m_random;
};

} // namespace

void generateDataFiles(const QString &folder, int count)
{
    Generator generator(20140307);
    const QDateTime start(QDate(2014, 3, 7), QTime(9, 0, 0));
    QString sessionFolder;
    for (int i = 0; i < count; ++i) {
        // The user number goes up every twenty files, in step with the session folders.
        const int user = 1 + i / 20;
        // Files are 97 seconds apart. The same time feeds the folder name, the file name and the
        // header.
        const QDateTime time = start.addSecs(i * 97);
        // Index 0 always lands here, so sessionFolder is set before the first write. mkpath also
        // creates `folder` itself.
        if (i % 20 == 0) {
            sessionFolder = folder + QLatin1Char('/') +
                            QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd hh-mm-ss")) +
                            QStringLiteral(" UID-%1").arg(user);
            QDir().mkpath(sessionFolder);
        }
        const QString game = QLatin1String(games[i % 6]);
        // This is drawn for every file, including Stroop, where it changes only the closing line.
        const bool interrupted = generator.chance(0.1);
        QString text = generator.header(game, user, time,
                                        GameRegistry::find(game)->context ==
                                            GameDescriptor::Context::Condition);
        switch (i % 6) {
        case 0:
            // Interrupted runs stop early: 20 to 199 CPT records of 200, 1 to 3 Go/No-Go blocks of
            // 4, 1 to 9 box tasks of 10, and 1 to 13 tower records of 14.
            text += generator.cpt(interrupted ? generator.between(20, 199) : 200);
            break;
        case 1:
            text += generator.gonogo(interrupted ? generator.between(1, 3) : 4);
            break;
        case 2:
            text += generator.stroop(generator.chance(0.5));
            break;
        case 3:
            text += generator.boxes(interrupted ? generator.between(1, 9) : 10);
            break;
        case 4:
            text += generator.towers(interrupted ? generator.between(1, 13) : 14, true);
            break;
        default:
            text += generator.towers(interrupted ? generator.between(1, 13) : 14, false);
            break;
        }
        text += interrupted ? QStringLiteral("Game Complete,false\n")
                            : QStringLiteral("Game Complete,true\n");
        // The multi-argument arg fills %1 to %3, and the second call then fills %4 with the user.
        QFile file(QStringLiteral("%1/%2 %3 UID-%4.csv")
                       .arg(sessionFolder, game,
                            QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd h-mm-ss-AP")))
                       .arg(user));
        // qFatal ends the whole program on the first file that cannot be opened.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.write(text.toUtf8());
    }
}
