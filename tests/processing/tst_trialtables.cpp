#include "datafile.h"
#include "reportfixtures.h"
#include "testenvironment.h"

#include "processing/screen/processdatacontroller.h"
#include "processing/trialtables.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads CSV text the way R's read.csv and pandas do: fields split at commas outside
// quotes, a doubled quote inside quotes is one quote, a line break ends a row.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool any = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
            any = true;
        } else if (c == QLatin1Char('\n')) {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any)
        rows.append(row + QStringList{field});
    return rows;
}

QList<QStringList> readTable(const QString &path)
{
    return parseCsv(QString::fromUtf8(DataFile::bytes(path)));
}

} // namespace

class TestTrialTables : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    // Processes the testing day with per-trial tables; the tables by game id.
    QMap<QString, QString> runDay(ProcessDataController &controller)
    {
        const QStringList files = ReportFixtures::place(m_dir->filePath(QStringLiteral("in")));
        controller.setWriteTrialTables(true);
        controller.processFiles(files, m_dir->filePath(QStringLiteral("out")));
        QMap<QString, QString> tables;
        for (const QString &path : controller.extraFiles())
            tables.insert(QFileInfo(path).fileName().section(QLatin1Char(' '), 1, 1), path);
        return tables;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void columns_data()
    {
        QTest::addColumn<QString>("gameId");
        QTest::addColumn<QString>("columns");
        const QString common = QStringLiteral(
            "File,Participant,Flags,Date of Birth,Gender,Handedness,Test Date,Test Time,");
        QTest::newRow("cpt") << "cpt"
                             << common + "Condition,GameTime,Item,Stimulus,IsTarget,Response,"
                                         "ResponseType,ResponseTime";
        QTest::newRow("gonogo") << "gonogo"
                                << common + "Section,GameTime,Item,Stimulus,IsTarget,Response,"
                                            "ResponseType,ResponseTime";
        QTest::newRow("stroop")
            << "stroop"
            << common + "Section,GameTime,Item,Stimulus,Response,ResponseType,ResponseTime";
        QTest::newRow("boxes") << "boxes"
                               << common + "NumBoxes,Sequence,FoundTime,WithinConditionErrors,"
                                           "BetweenConditionErrors";
        QTest::newRow("londontowers")
            << "londontowers"
            << common + "TrialNumber,TargetMoves,MaxMoves,Moves,Errors,FirstMoveTime,Time,Solved";
        QTest::newRow("monkeytowers")
            << "monkeytowers"
            << common + "TrialNumber,TargetMoves,MaxMoves,Moves,Errors,Time,Solved";
    }

    // Each game's table starts with the file and participant columns, then the game's
    // condition or section where it has one, then the record's own columns.
    void columns()
    {
        QFETCH(QString, gameId);
        QFETCH(QString, columns);
        QCOMPARE(TrialTables::columnLine(gameId), columns);

        ProcessDataController controller;
        const QMap<QString, QString> tables = runDay(controller);
        QVERIFY2(tables.contains(gameId), qPrintable(tables.keys().join(QLatin1Char(' '))));
        QCOMPARE(DataFile::lines(tables.value(gameId)).first(), columns);
    }

    // One row per record line of every processed file, in file order, each holding the
    // record's fields unchanged after the file's columns; section lines give the
    // Section column, and the failed file gives no row.
    void rowsAreRecordLines()
    {
        ProcessDataController controller;
        const QMap<QString, QString> tables = runDay(controller);
        QCOMPARE(tables.size(), 6);
        QCOMPARE(controller.processLog(),
                 ReportFixtures::failingName() + QStringLiteral(": Error reading file data.<br/>"));

        QMap<QString, QList<QStringList>> expected;
        for (const ReportFixtures::Placed &file : ReportFixtures::testingDay()) {
            if (file.name == ReportFixtures::failingName())
                continue;
            const QString gameId = file.name.section(QLatin1Char(' '), 0, 0);
            const QStringList header = DataFile::headerLines(DataFile::fixture(file.fixture));
            auto value = [&](const QString &key) {
                for (const QString &line : header) {
                    if (line.startsWith(key + QLatin1Char(',')))
                        return line.mid(key.size() + 1);
                }
                return QString();
            };
            const QStringList common{file.name,
                                     value(QStringLiteral("Participant")),
                                     value(QStringLiteral("Flags")),
                                     value(QStringLiteral("Date of Birth")),
                                     value(QStringLiteral("Gender")),
                                     value(QStringLiteral("Handedness")),
                                     value(QStringLiteral("Test Date")),
                                     value(QStringLiteral("Test Time"))};
            QString section;
            for (const QString &line : DataFile::recordLines(DataFile::fixture(file.fixture))) {
                if (line.startsWith(QLatin1String("Game Complete")))
                    break;
                if (line.startsWith(QLatin1String("Section,"))) {
                    section = line.mid(8);
                    continue;
                }
                QStringList row = common;
                if (gameId == QLatin1String("cpt"))
                    row.append(value(QStringLiteral("Condition")));
                else if (gameId == QLatin1String("gonogo") || gameId == QLatin1String("stroop"))
                    row.append(section);
                expected[gameId].append(row + line.split(QLatin1Char(',')));
            }
        }
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QList<QStringList> rows = readTable(tables.value(it.key())).mid(1);
            QCOMPARE(rows.size(), it.value().size());
            for (int i = 0; i < rows.size(); ++i)
                QCOMPARE(rows.at(i), it.value().at(i));
        }
        // The line counts say the same without the parser: nothing spans two lines.
        QCOMPARE(DataFile::lines(tables.value(QStringLiteral("cpt"))).size(), 1 + 200 + 8);
        QCOMPARE(DataFile::lines(tables.value(QStringLiteral("monkeytowers"))).size(), 1 + 14 + 3);
    }

    // A flag with quotes in it (a comma would have failed the file) is quoted, the
    // interrupted run keeps every record it wrote, and the cut-off file its last one.
    void quotedFlagsAndUnfinishedRuns()
    {
        ProcessDataController controller;
        const QMap<QString, QString> tables = runDay(controller);
        const QStringList cptLines = DataFile::lines(tables.value(QStringLiteral("cpt")));
        const QString first23 = QStringLiteral(
            "cpt 2014-03-10 9-05-00-AM UID-23.csv,23,\"said \"\"no\"\" twice\",2009-11-20,M,L,"
            "2014-03-10,9:05 AM,Visual,3000,0,sheep,true,true,hit,420");
        const int at = cptLines.indexOf(first23);
        QVERIFY2(at > 0, qPrintable(cptLines.filter(QStringLiteral("UID-23")).value(0)));
        QCOMPARE(cptLines.filter(QStringLiteral("UID-23.csv,23,")).size(), 8);
        QCOMPARE(cptLines.last(), QStringLiteral("cpt 2014-03-10 9-05-00-AM UID-23.csv,23,"
                                                 "\"said \"\"no\"\" twice\",2009-11-20,M,L,"
                                                 "2014-03-10,9:05 AM,Visual,12807,7,sheep,true,"
                                                 "true,hit,455"));
        const QList<QStringList> towers = readTable(tables.value(QStringLiteral("monkeytowers")));
        QCOMPARE(towers.last().mid(8), (QStringList{"3", "3", "9", "5", "2", "12000", "false"}));
        QCOMPARE(towers.last().at(2), QStringLiteral("said \"no\" twice"));
    }

    void csvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "ADHD"
                               << "ADHD";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("spaces") << "left handed"
                                << "left handed";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\"";
        QTest::newRow("quote") << "say \"hi\""
                               << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "a\nb"
                                    << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
    }

    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(TrialTables::csvField(text), field);
        QCOMPARE(parseCsv(TrialTables::csvField(text) + QStringLiteral(",x\n")).value(0),
                 (QStringList{text, QStringLiteral("x")}));
    }

    // A field a spreadsheet would run as a formula gets a single quote first, then the
    // usual quoting; numbers, also negative ones, stay as they are.
    void formulaFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("equals") << "=1+2"
                                << "'=1+2";
        QTest::newRow("with a comma") << "=SUM(1,2)"
                                      << "\"'=SUM(1,2)\"";
        QTest::newRow("at") << "@A1"
                            << "'@A1";
        QTest::newRow("minus formula") << "-2+3"
                                       << "'-2+3";
        QTest::newRow("negative number") << "-1"
                                         << "-1";
        QTest::newRow("exponent") << "-1.5e3"
                                  << "-1.5e3";
        QTest::newRow("carriage return first") << "\r=1"
                                               << "\"'\r=1\"";
    }

    void formulaFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(TrialTables::csvField(text), field);
    }

    // The command line asks for both outputs and lists every file it wrote; without the
    // options it writes and lists the summary files only.
    void commandLine()
    {
        const QString in = m_dir->filePath(QStringLiteral("in"));
        ReportFixtures::place(in);
        auto run = [&](const QStringList &options, const QString &out, QStringList *names) {
            QProcess process;
            process.start(QStringLiteral(ZUVUZIZOV_PROCESS_EXE),
                          options +
                              QStringList{QStringLiteral("--output"), m_dir->filePath(out), in});
            process.waitForFinished(120000);
            const QString folder =
                ProcessDataController::outputFolderFor(m_dir->filePath(out), QDate::currentDate());
            QStringList listed = QString::fromLocal8Bit(process.readAllStandardOutput())
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (QString &path : listed) {
                QVERIFY2(QFileInfo(path).absolutePath() == folder, qPrintable(path));
                path = QFileInfo(path).fileName().section(QLatin1Char(' '), 0, 1);
            }
            QCOMPARE(process.exitCode(), 1); // the one failing file
            QVERIFY(process.readAllStandardError().contains(ReportFixtures::failingName().toUtf8() +
                                                            ": Error reading file data."));
            QCOMPARE(QDir(folder).entryList(QDir::Files).size(), listed.size());
            *names = listed;
        };
        QStringList plain;
        run({}, QStringLiteral("plain"), &plain);
        QCOMPARE(plain.size(), 6);
        QCOMPARE(plain.filter(QRegularExpression(QStringLiteral("^summary "))).size(), 6);

        QStringList both;
        run({QStringLiteral("--reports"), QStringLiteral("--trials")}, QStringLiteral("both"),
            &both);
        QCOMPARE(both.mid(0, 6), plain);
        QCOMPARE(both.mid(6, 2), (QStringList{"report UID-17", "report UID-23"}));
        QCOMPARE(both.mid(8).filter(QRegularExpression(QStringLiteral("^trials "))).size(), 6);
        QCOMPARE(both.size(), 14);
    }
};

ZUVUZIZOV_TEST_MAIN(TestTrialTables)
#include "tst_trialtables.moc"
