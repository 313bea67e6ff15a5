#include "datafile.h"
#include "reportfixtures.h"
#include "testenvironment.h"

#include "processing/datapackage.h"
#include "processing/gameregistry.h"
#include "processing/gamerun.h"
#include "processing/runstable.h"
#include "processing/screen/processdatacontroller.h"
#include "processing/trialtables.h"
#include "shell/session/runtiming.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>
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

// A table read as rows of named fields.
struct Table
{
    QStringList columns;
    QList<QStringList> rows;

    static Table read(const QString &path)
    {
        const QList<QStringList> all = readTable(path);
        return {all.value(0), all.mid(1)};
    }
    QString value(int row, const QString &column) const
    {
        const int at = columns.indexOf(column);
        return at >= 0 ? rows.value(row).value(at) : QStringLiteral("<no column %1>").arg(column);
    }
    QStringList column(const QString &name) const
    {
        QStringList values;
        for (int row = 0; row < rows.size(); ++row)
            values.append(value(row, name));
        return values;
    }
};

// The session folders of the table fixtures: one that records its settings (changed once
// during the session), one of an older version that does not.
// In path order, as the command line takes them.
const QStringList sessionFolders{QStringLiteral("2013-11-02 10-00-00 UID-17"),
                                 QStringLiteral("2014-03-07 14-05-00 UID-17")};

QStringList placeSessions(const QString &folder, const QStringList &sessions = sessionFolders)
{
    QStringList files;
    for (const QString &session : sessions)
        files += DataFile::placeSession(folder, QStringLiteral("trialtables/") + session, session);
    return files;
}

// A check of a Frictionless tabular data package and its tables, as a validator makes
// it: the descriptor's required properties and names, then every table it lists, its
// header against the schema's fields in order and every value against its field's
// type, format, enum and required constraint (an empty field is missing). Returns the
// problems found, each naming its table.
QStringList checkPackage(const QString &folder)
{
    QStringList problems;
    const QByteArray bytes = DataFile::bytes(folder + QStringLiteral("/datapackage.json"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (!document.isObject())
        return {QStringLiteral("datapackage.json: ") + parseError.errorString()};
    const QJsonObject package = document.object();
    if (package.value("profile").toString() != "tabular-data-package")
        problems.append("package profile");
    const QJsonArray resources = package.value("resources").toArray();
    if (resources.isEmpty())
        problems.append("no resources");
    static const QRegularExpression namePattern("^[a-z0-9._-]+$");
    static const QStringList types{"string", "integer", "number", "date", "datetime", "boolean"};
    QStringList names;
    for (const QJsonValue &value : resources) {
        const QJsonObject resource = value.toObject();
        const QString name = resource.value("name").toString();
        const QString path = resource.value("path").toString();
        const QString where = path + ": ";
        if (!namePattern.match(name).hasMatch() || names.contains(name))
            problems.append(where + "resource name \"" + name + '"');
        names.append(name);
        if (resource.value("profile").toString() != "tabular-data-resource" ||
            resource.value("format").toString() != "csv" ||
            resource.value("mediatype").toString() != "text/csv" ||
            resource.value("encoding").toString() != "utf-8")
            problems.append(where + "resource properties");
        if (path.isEmpty() || path.contains('/') || !QFileInfo(folder + '/' + path).isFile()) {
            problems.append(where + "no such file");
            continue;
        }
        const QJsonObject schema = resource.value("schema").toObject();
        if (schema.value("missingValues").toArray() != QJsonArray{QString()})
            problems.append(where + "missingValues");
        const QJsonArray fields = schema.value("fields").toArray();
        QStringList fieldNames;
        for (const QJsonValue &field : fields) {
            fieldNames.append(field.toObject().value("name").toString());
            if (!types.contains(field.toObject().value("type").toString()))
                problems.append(where + "type of " + fieldNames.last());
        }
        const QByteArray tableBytes = DataFile::bytes(folder + '/' + path);
        QTextCodec::ConverterState state;
        const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(
            tableBytes.constData(), tableBytes.size(), &state);
        if (state.invalidChars > 0)
            problems.append(where + "not UTF-8");
        const QList<QStringList> rows = parseCsv(text);
        if (rows.value(0) != fieldNames) {
            problems.append(where + "header differs from the fields");
            continue;
        }
        for (int row = 1; row < rows.size(); ++row) {
            if (rows.at(row).size() != fields.size()) {
                problems.append(
                    where +
                    QStringLiteral("row %1 has %2 fields").arg(row).arg(rows.at(row).size()));
                continue;
            }
            for (int i = 0; i < fields.size(); ++i) {
                const QJsonObject field = fields.at(i).toObject();
                const QString cell = rows.at(row).at(i);
                const QString type = field.value("type").toString();
                const QJsonObject constraints = field.value("constraints").toObject();
                const QString at =
                    where +
                    QStringLiteral("row %1, %2 \"%3\": ").arg(row).arg(fieldNames.at(i), cell);
                if (cell.isEmpty()) {
                    if (constraints.value("required").toBool())
                        problems.append(at + "required value missing");
                    continue;
                }
                QJsonValue logical = cell;
                bool ok = true;
                if (type == "integer") {
                    ok = QRegularExpression("^[+-]?[0-9]+$").match(cell).hasMatch();
                } else if (type == "number") {
                    ok = QRegularExpression("^([+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?|"
                                            "NaN|INF|-INF)$")
                             .match(cell)
                             .hasMatch();
                } else if (type == "boolean") {
                    const QJsonArray trueValues = field.contains("trueValues")
                                                      ? field.value("trueValues").toArray()
                                                      : QJsonArray{"true", "True", "TRUE", "1"};
                    const QJsonArray falseValues = field.contains("falseValues")
                                                       ? field.value("falseValues").toArray()
                                                       : QJsonArray{"false", "False", "FALSE", "0"};
                    ok = trueValues.contains(cell) || falseValues.contains(cell);
                    logical = trueValues.contains(cell);
                } else if (type == "date") {
                    ok =
                        !field.contains("format") &&
                        QRegularExpression("^[0-9]{4}-[0-9]{2}-[0-9]{2}$").match(cell).hasMatch() &&
                        QDate::fromString(cell, "yyyy-MM-dd").isValid();
                } else if (type == "datetime") {
                    ok = field.value("format").toString() == "%Y-%m-%dT%H:%M" &&
                         QRegularExpression("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}$")
                             .match(cell)
                             .hasMatch() &&
                         QDateTime::fromString(cell, "yyyy-MM-ddTHH:mm").isValid();
                }
                if (!ok)
                    problems.append(at + "not of type " + type);
                else if (constraints.contains("enum") &&
                         !constraints.value("enum").toArray().contains(logical))
                    problems.append(at + "not in enum");
            }
        }
    }
    return problems;
}

// The tables of a run's folder that a package should describe: every CSV but the
// summary files.
QStringList describedFiles(const QString &folder)
{
    QStringList files = QDir(folder).entryList({"*.csv"}, QDir::Files, QDir::Name);
    return files.filter(QRegularExpression("^(trials|runs|codebook) "));
}

QStringList resourcePaths(const QString &folder)
{
    QStringList paths;
    const QJsonArray resources =
        QJsonDocument::fromJson(DataFile::bytes(folder + QStringLiteral("/datapackage.json")))
            .object()
            .value("resources")
            .toArray();
    for (const QJsonValue &resource : resources)
        paths.append(resource.toObject().value("path").toString());
    paths.sort();
    return paths;
}

// Waits, without a fixed sleep, until the clock shows another second: a run's tables
// are stamped to the second.
void waitForNextSecond()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() != now, 3000);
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
        return process(controller, ReportFixtures::place(m_dir->filePath(QStringLiteral("in"))));
    }

    // Processes the table fixtures' sessions; the tables by table name ("codebook" for
    // the codebook).
    QMap<QString, QString> runSessions(ProcessDataController &controller)
    {
        return process(controller, placeSessions(m_dir->filePath(QStringLiteral("sessions"))));
    }

    QMap<QString, QString> process(ProcessDataController &controller, const QStringList &files)
    {
        controller.setWriteTrialTables(true);
        controller.processFiles(files, m_dir->filePath(QStringLiteral("out")));
        QMap<QString, QString> tables;
        for (const QString &path : controller.extraFiles()) {
            const QString name = QFileInfo(path).fileName();
            const QString kind = name.section(QLatin1Char(' '), 0, 0);
            tables.insert(kind == QLatin1String("trials")   ? name.section(QLatin1Char(' '), 1, 1)
                          : kind == DataPackage::fileName() ? QStringLiteral("datapackage")
                                                            : kind,
                          path);
        }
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
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        const QString shared = QStringLiteral(
            "File,SessionFolder,SourcePath,Participant,Flags,Date of Birth,Gender,Handedness,"
            "Test Date,Test Time,"
            "TestDateTime,FileVersion,ProcessingVersion,RunEnding,SettingsRecorded,"
            "SoftwareVersion,CompatibilityMode,PresentationTime,InterstimulusInterval,"
            "FullScreenGames,ScreenWidth,ScreenHeight,RefreshRate,TimingRecorded,TimedPictures,"
            "RefreshInterval,Vsync,LateFrames,LargestOnsetDelay,InputsBeforePicture,TrialIndex");
        QTest::newRow("cpt") << "cpt"
                             << shared + ",Condition,GameTime,Item,Stimulus,IsTarget,Response,"
                                         "ResponseType,ResponseTime,Anticipatory";
        QTest::newRow("gonogo") << "gonogo"
                                << shared +
                                       ",Section,SectionIndex,GameTime,Item,Stimulus,"
                                       "IsTarget,Response,ResponseType,ResponseTime,Anticipatory";
        QTest::newRow("stroop")
            << "stroop"
            << shared + ",Section,SectionIndex,GameTime,Item,Stimulus,"
                        "Response,ResponseWord,ResponseType,ResponseTime,Anticipatory";
        QTest::newRow("boxes") << "boxes"
                               << shared + ",TaskIndex,TrialInTask,NumBoxes,Sequence,FoundTime,"
                                           "WithinConditionErrors,BetweenConditionErrors,Outlier";
        QTest::newRow("londontowers")
            << "londontowers"
            << shared + ",Puzzle,TrialNumber,TargetMoves,MaxMoves,Moves,Errors,FirstMoveTime,"
                        "Time,Solved";
        QTest::newRow("monkeytowers")
            << "monkeytowers"
            << shared + ",Puzzle,TrialNumber,TargetMoves,MaxMoves,Moves,Errors,Time,Solved";
        QTest::newRow("all") << "all"
                             << "Game," + shared;
    }

    // Each game's table: where the row comes from, the run's facts and settings, the
    // trial's place, then the record's own columns; the long table the shared ones.
    void columns()
    {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        QCOMPARE(TrialTables::columnLine(table), columns);

        ProcessDataController controller;
        const QMap<QString, QString> tables = runDay(controller);
        QVERIFY2(tables.contains(table), qPrintable(tables.keys().join(QLatin1Char(' '))));
        QCOMPARE(DataFile::lines(tables.value(table)).first(), columns);
    }

    // One row per trial of every processed file, in file order; the failed file gives
    // none, and the long table has every game's rows.
    void oneRowPerTrial()
    {
        ProcessDataController controller;
        const QMap<QString, QString> tables = runDay(controller);
        // six games, the long table, the runs table, the codebook, the package
        QCOMPARE(tables.size(), 10);
        QCOMPARE(controller.processLog(),
                 ReportFixtures::failingName() + QStringLiteral(": Error reading file data.<br/>"));
        QMap<QString, QStringList> expected;
        QStringList expectedAll;
        for (const ReportFixtures::Placed &file : ReportFixtures::testingDay()) {
            if (file.name == ReportFixtures::failingName())
                continue;
            const QString gameId = file.name.section(QLatin1Char(' '), 0, 0);
            const int records = ReportFixtures::records(DataFile::fixture(file.fixture)).size();
            for (int trial = 1; trial <= records; ++trial) {
                expected[gameId].append(file.name + '#' + QString::number(trial));
                expectedAll.append(gameId + ' ' + file.name + '#' + QString::number(trial));
            }
        }
        QStringList all;
        const Table allTable = Table::read(tables.value("all"));
        for (int row = 0; row < allTable.rows.size(); ++row)
            all.append(allTable.value(row, "Game") + ' ' + allTable.value(row, "File") + '#' +
                       allTable.value(row, "TrialIndex"));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const Table table = Table::read(tables.value(it.key()));
            QStringList rows;
            for (int row = 0; row < table.rows.size(); ++row)
                rows.append(table.value(row, "File") + '#' + table.value(row, "TrialIndex"));
            QCOMPARE(rows, it.value());
        }
        std::sort(all.begin(), all.end());
        std::sort(expectedAll.begin(), expectedAll.end());
        QCOMPARE(all, expectedAll);
        // Nothing spans two lines: the line counts say the same without the parser.
        QCOMPARE(DataFile::lines(tables.value(QStringLiteral("cpt"))).size(), 1 + 200 + 8);
        QCOMPARE(DataFile::lines(tables.value(QStringLiteral("monkeytowers"))).size(), 1 + 14 + 3);
    }

    void tablesMatchTheirFixtures_data()
    {
        QTest::addColumn<QString>("table");
        for (const char *table :
             {"cpt", "gonogo", "stroop", "boxes", "londontowers", "monkeytowers", "all"})
            QTest::newRow(table) << table;
    }

    // Row by row against the expected tables: NA response and puzzle times, Response
    // true or false, no rows for puzzles never played, the indices, the run's ending
    // and the settings in force when each file began.
    void tablesMatchTheirFixtures()
    {
        QFETCH(QString, table);
        ProcessDataController controller;
        const QMap<QString, QString> tables = runSessions(controller);
        QCOMPARE(controller.processLog(), QString());
        QString expectedText = QString::fromUtf8(DataFile::bytes(
            DataFile::fixture(QStringLiteral("trialtables/expected/trials %1.csv").arg(table))));
        QVERIFY(!expectedText.isEmpty());
        expectedText.replace(QStringLiteral("@PROCESSING_VERSION@"),
                             QStringLiteral(ZUVUZIZOV_VERSION));
        const QList<QStringList> expected = parseCsv(expectedText);
        const QList<QStringList> written = readTable(tables.value(table));
        QCOMPARE(written.value(0), expected.value(0));
        for (int row = 1; row < qMax(written.size(), expected.size()); ++row) {
            const QStringList got = written.value(row);
            const QStringList want = expected.value(row);
            for (int i = 0; i < qMax(got.size(), want.size()); ++i)
                QVERIFY2(got.value(i, "<none>") == want.value(i, "<none>"),
                         qPrintable(QStringLiteral("row %1, %2: \"%3\", expected \"%4\"")
                                        .arg(row)
                                        .arg(expected.value(0).value(i))
                                        .arg(got.value(i, "<none>"), want.value(i, "<none>"))));
        }
    }

    // The rules the fixtures show, said once more without them: a response time is there
    // exactly when there was a response, Response is never empty, and the mean of the
    // response times is the mean of the responses (no zeros for the unanswered).
    void missingIsMissing()
    {
        ProcessDataController controller;
        const QMap<QString, QString> tables = runDay(controller);
        for (const QString game : {"cpt", "gonogo", "stroop"}) {
            const Table table = Table::read(tables.value(game));
            QVERIFY(!table.rows.isEmpty());
            for (int row = 0; row < table.rows.size(); ++row) {
                const QString response = table.value(row, "Response");
                QVERIFY2(response == "true" || response == "false", qPrintable(response));
                QCOMPARE(table.value(row, "ResponseTime").isEmpty(), response == "false");
                QVERIFY(!table.value(row, "ResponseType").isEmpty());
            }
        }
        // Farm Animals, participant 17: the hits' times, as the summary's MeanHitRT has them.
        const Table cpt = Table::read(tables.value("cpt"));
        double sum = 0;
        int count = 0;
        int hits = 0;
        double hitSum = 0;
        for (int row = 0; row < cpt.rows.size(); ++row) {
            if (cpt.value(row, "Participant") != "17")
                continue;
            const QString time = cpt.value(row, "ResponseTime");
            if (!time.isEmpty()) {
                sum += time.toDouble();
                ++count;
            }
            if (cpt.value(row, "ResponseType") == "hit") {
                hitSum += time.toDouble();
                ++hits;
            }
        }
        QVERIFY(count > hits && hits > 0);
        QVERIFY(sum / count > 100); // no unanswered stimulus pulls the mean towards 0
        QVERIFY(hitSum / hits > 300);
    }

    void codebookDescribesEveryColumn_data()
    {
        QTest::addColumn<QStringList>("sessions");
        QTest::addColumn<int>("tableCount");
        QTest::newRow("the table fixtures' sessions") << sessionFolders << 8;
        // Words in another letter case, sections the summaries do not count, a condition
        // in lower case: written as the summaries read them.
        QTest::newRow("values the summaries normalise")
            << QStringList{QStringLiteral("normalised/2014-03-08 09-00-00 UID-18")} << 5;
    }

    // Every column of every table written has one line in the codebook, in the table's
    // order, and nothing else is there; what the codebook says of a column holds in the
    // table: booleans are true or false, integers and dates read, a value of a column
    // with a list of allowed values is one of them, and a column with an empty field is
    // one the codebook says may be missing.
    void codebookDescribesEveryColumn()
    {
        QFETCH(QStringList, sessions);
        QFETCH(int, tableCount);
        ProcessDataController controller;
        QMap<QString, QString> tables = process(
            controller, placeSessions(m_dir->filePath(QStringLiteral("sessions")), sessions));
        QCOMPARE(controller.processLog(), QString());
        QVERIFY(tables.contains("codebook"));
        const QString codebookPath = tables.take("codebook");
        QVERIFY(!tables.take("datapackage").isEmpty());
        QCOMPARE(QFileInfo(codebookPath).absolutePath(), QFileInfo(tables.first()).absolutePath());
        QCOMPARE(tables.size(), tableCount);
        const Table codebook = Table::read(codebookPath);
        QCOMPARE(codebook.columns, (QStringList{"Table", "Column", "Type", "Unit", "Allowed values",
                                                "Missing value", "Meaning"}));
        QStringList described;
        for (int row = 0; row < codebook.rows.size(); ++row) {
            QCOMPARE(codebook.rows.at(row).size(), 7);
            described.append(codebook.value(row, "Table") + '/' + codebook.value(row, "Column"));
            QVERIFY(!codebook.value(row, "Meaning").isEmpty());
        }
        QStringList written;
        for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
            const Table table = Table::read(it.value());
            QVERIFY(!table.rows.isEmpty());
            for (const QString &column : table.columns) {
                written.append(it.key() + '/' + column);
                const int line = described.indexOf(it.key() + '/' + column);
                QVERIFY2(line >= 0, qPrintable(it.key() + '/' + column));
                const QString type = codebook.value(line, "Type");
                // "a; b; c" lists every value the column takes.
                const QString allowed = codebook.value(line, "Allowed values");
                const QStringList listed = allowed.contains("; ") && !allowed.contains(" and ")
                                               ? allowed.split("; ")
                                               : QStringList();
                const bool mayBeMissing =
                    codebook.value(line, "Missing value") == "NA (empty field)";
                QVERIFY(mayBeMissing || codebook.value(line, "Missing value") == "none");
                for (const QString &value : table.column(column)) {
                    const QString where = it.key() + '/' + column + ": \"" + value + '"';
                    if (value.isEmpty()) {
                        QVERIFY2(mayBeMissing, qPrintable(where));
                        continue;
                    }
                    bool ok = true;
                    if (type == "integer")
                        value.toLongLong(&ok);
                    else if (type == "number")
                        value.toDouble(&ok);
                    else if (type == "boolean")
                        ok = value == "true" || value == "false";
                    else if (type == "date")
                        ok = QDate::fromString(value, Qt::ISODate).isValid();
                    else if (type == "date-time")
                        ok = QDateTime::fromString(value, Qt::ISODate).isValid();
                    else
                        ok = type == "text";
                    QVERIFY2(ok, qPrintable(where + " is not " + type));
                    QVERIFY2(listed.isEmpty() || listed.contains(value),
                             qPrintable(where + " is not one of " + allowed));
                }
            }
        }
        std::sort(described.begin(), described.end());
        std::sort(written.begin(), written.end());
        QCOMPARE(described, written);
    }

    // Settings of the session in force when each file began: the change recorded during
    // the second a file was started counts for it; a folder without a record says so.
    void sessionSettingsInTheTables()
    {
        ProcessDataController controller;
        const QMap<QString, QString> tables = runSessions(controller);
        const Table all = Table::read(tables.value("all"));
        QMap<QString, QStringList> byGame;
        for (int row = 0; row < all.rows.size(); ++row) {
            if (all.value(row, "TrialIndex") != "1")
                continue;
            byGame.insert(all.value(row, "Game"),
                          {all.value(row, "SettingsRecorded"), all.value(row, "CompatibilityMode"),
                           all.value(row, "PresentationTime"), all.value(row, "RefreshRate"),
                           all.value(row, "SoftwareVersion")});
        }
        QCOMPARE(byGame.value("cpt"), (QStringList{"true", "false", "1400", "60", "2.2.2"}));
        QCOMPARE(byGame.value("gonogo"), (QStringList{"true", "true", "900", "59.95", "2.2.2"}));
        QCOMPARE(byGame.value("londontowers"),
                 (QStringList{"true", "true", "900", "59.95", "2.2.2"}));
        QCOMPARE(byGame.value("monkeytowers"), (QStringList{"false", "", "", "", ""}));
    }

    // The timing each run's data file has in its session's record, on every row of the
    // run; a run without one (Boys and Girls here, and the older folder's Monkey Towers)
    // has empty timing cells, and an unmeasured refresh interval is empty too.
    void runTimingInTheTables()
    {
        ProcessDataController controller;
        const QMap<QString, QString> tables = runSessions(controller);
        QCOMPARE(controller.processLog(), QString());
        const QStringList columns{
            "TimingRecorded", "TimedPictures",     "RefreshInterval",    "Vsync",
            "LateFrames",     "LargestOnsetDelay", "InputsBeforePicture"};
        // Per game, the distinct timing cells of its rows.
        const Table all = Table::read(tables.value("all"));
        QMap<QString, QStringList> byGame;
        for (int row = 0; row < all.rows.size(); ++row) {
            QStringList values;
            for (const QString &column : columns)
                values.append(all.value(row, column));
            QStringList &seen = byGame[all.value(row, "Game")];
            if (!seen.contains(values.join(',')))
                seen.append(values.join(','));
        }
        QCOMPARE(byGame.keys().size(), 6);
        QCOMPARE(byGame.value("cpt"), QStringList{"true,8,16.667,yes,0,2.75,0"});
        QCOMPARE(byGame.value("gonogo"), QStringList{"true,10,16.681,no,3,41.5,1"});
        QCOMPARE(byGame.value("boxes"), QStringList{"true,0,,unknown,0,0,0"});
        QCOMPARE(byGame.value("londontowers"), QStringList{"true,14,8.333,yes,1,8,2"});
        QCOMPARE(byGame.value("stroop"), QStringList{"false,,,,,,"});
        QCOMPARE(byGame.value("monkeytowers"), QStringList{"false,,,,,,"});
        // The game's own table carries the same cells.
        const Table gonogo = Table::read(tables.value("gonogo"));
        QVERIFY(!gonogo.rows.isEmpty());
        for (const QString &column : columns) {
            const QStringList values = gonogo.column(column);
            QCOMPARE(QSet<QString>(values.cbegin(), values.cend()).size(), 1);
        }
        QCOMPARE(gonogo.value(0, "LargestOnsetDelay"), QStringLiteral("41.5"));
    }

    void timingCells_data()
    {
        QTest::addColumn<double>("refreshIntervalMs");
        QTest::addColumn<double>("largestOnsetDelayMs");
        QTest::addColumn<int>("vsync");
        QTest::addColumn<QString>("cells"); // RefreshInterval to InputsBeforePicture
        const int yes = int(RunTiming::Vsync::Yes);
        QTest::newRow("whole numbers") << 16.0 << 3.0 << yes << "16,yes,4,3,2";
        QTest::newRow("to the microsecond") << 16.68333 << 0.0004 << yes << "16.683,yes,4,0,2";
        QTest::newRow("rounded up") << 8.3336 << 1.9999 << yes << "8.334,yes,4,2,2";
        QTest::newRow("no exponent") << 1000.0 << 3600000.0 << yes << "1000,yes,4,3600000,2";
        QTest::newRow("refresh not measured")
            << 0.0 << 12.5 << int(RunTiming::Vsync::Unknown) << ",unknown,4,12.5,2";
        QTest::newRow("no vsync") << 16.7 << 33.25 << int(RunTiming::Vsync::No)
                                  << "16.7,no,4,33.25,2";
    }

    // The timing cells as the writer makes them: C-locale numbers without exponents, an
    // interval that was not measured empty, the vsync word of the record.
    void timingCells()
    {
        QFETCH(double, refreshIntervalMs);
        QFETCH(double, largestOnsetDelayMs);
        QFETCH(int, vsync);
        QFETCH(QString, cells);
        GameRun run;
        run.fileName = QStringLiteral("cpt 2014-03-07 2-06-10-PM UID-17.csv");
        run.gameId = QStringLiteral("cpt");
        run.records = {{QString(), QStringLiteral("3500,0,sheep,true,true,hit,420"), 0},
                       {QString(), QStringLiteral("4901,1,cat,false,false,,0"), 0}};
        RunTiming timing;
        timing.pictures = 200;
        timing.refreshIntervalMs = refreshIntervalMs;
        timing.vsync = RunTiming::Vsync(vsync);
        timing.lateFrames = 4;
        timing.largestOnsetDelayMs = largestOnsetDelayMs;
        timing.inputsBeforePicture = 2;
        const QStringList header = TrialTables::columnLine("cpt").split(',');
        const int first = header.indexOf("TimingRecorded");
        for (const QString &table : {QStringLiteral("cpt"), QStringLiteral("all")}) {
            const QString text = TrialTables::rows(run, std::nullopt, timing, table);
            const QList<QStringList> rows = parseCsv(text);
            QCOMPARE(rows.size(), 2);
            const int at = TrialTables::columnLine(table).split(',').indexOf("TimingRecorded");
            for (const QStringList &row : rows) {
                QCOMPARE(row.mid(at, 2), (QStringList{"true", "200"}));
                QCOMPARE(row.mid(at + 2, 5).join(','), cells);
            }
        }
        QCOMPARE(header.at(first - 1), QStringLiteral("RefreshRate"));
        // Without a record every timing cell is empty, the settings' being there or not.
        const QList<QStringList> without = parseCsv(TrialTables::rows(run, std::nullopt));
        QCOMPARE(without.value(1).mid(first, 7), (QStringList{"false", "", "", "", "", "", ""}));
    }

    // A flag with quotes in it (a comma would have failed the file) is quoted, the
    // interrupted run keeps every record it wrote, and the cut-off file its last one.
    void quotedFlagsAndUnfinishedRuns()
    {
        ProcessDataController controller;
        const QMap<QString, QString> tables = runDay(controller);
        const QStringList cptLines = DataFile::lines(tables.value(QStringLiteral("cpt")));
        QCOMPARE(cptLines.filter(QStringLiteral("UID-23.csv,23,")).size(),
                 8); // SourcePath, Participant
        QVERIFY(cptLines.last().startsWith(
            "cpt 2014-03-10 9-05-00-AM UID-23.csv,2014-03-10 09-00-00 UID-23,2014-03-10 09-00-00 "
            "UID-23/cpt 2014-03-10 9-05-00-AM UID-23.csv,23,\"said \"\"no\"\" twice\",2009-11-20,"
            "M,L,2014-03-10,9:05 AM,2014-03-10T09:05,2.0 b243,"));
        const Table cpt = Table::read(tables.value(QStringLiteral("cpt")));
        const int last = cpt.rows.size() - 1;
        QCOMPARE(cpt.value(last, "Flags"), QStringLiteral("said \"no\" twice"));
        QCOMPARE(cpt.value(last, "RunEnding"), QStringLiteral("interrupted"));
        QCOMPARE(cpt.value(last, "TrialIndex"), QStringLiteral("8"));
        QCOMPARE(cpt.value(last, "ResponseTime"), QStringLiteral("455"));
        // Neither folder of this day records its settings.
        const QStringList recorded = cpt.column("SettingsRecorded");
        QCOMPARE(QSet<QString>(recorded.cbegin(), recorded.cend()), QSet<QString>{"false"});
        const Table towers = Table::read(tables.value(QStringLiteral("monkeytowers")));
        const int lastTower = towers.rows.size() - 1;
        QCOMPARE(towers.rows.last().mid(towers.columns.indexOf("Puzzle")),
                 (QStringList{"3", "3", "3", "9", "5", "2", "12000", "false"}));
        QCOMPARE(towers.value(lastTower, "RunEnding"), QStringLiteral("cut off"));
        QCOMPARE(towers.value(0, "RunEnding"), QStringLiteral("completed"));
    }

    void judgedTrials_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("gameId");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("values");
        // The report marks trial 2 of task 1 (2,402,144 ms); the limit comes from the
        // found times of the completed tasks, as the report computes it.
        QStringList outliers{"false", "true"};
        for (int i = 2; i < 40; ++i)
            outliers.append(QStringLiteral("false"));
        // Under 100 ms after the onset, of a sheep or another animal; no response: NA.
        QTest::newRow("Farm Animals anticipatory")
            << "reports/cpt-anticipatory.csv"
            << "cpt"
            << "Anticipatory" << QStringList{"true", "true", "false", QString(), QString()};
        QTest::newRow("Jack in the Box outlier") << "reports/boxes-long-trial.csv"
                                                 << "boxes"
                                                 << "Outlier" << outliers;
        // An unfinished task is not judged, nor a run with fewer than 4 completed times.
        QTest::newRow("Jack in the Box too few times")
            << "processing/boxes/interrupted-first-task.csv"
            << "boxes"
            << "Outlier" << QStringList{QString()};
    }

    // What the reports judge of each trial is in the table, by the same rule.
    void judgedTrials()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, gameId);
        QFETCH(QString, column);
        QFETCH(QStringList, values);
        const GameRun run = GameRun::read(DataFile::fixture(fixture), gameId);
        const QList<QStringList> rows =
            parseCsv(TrialTables::columnLine(gameId) + '\n' + TrialTables::rows(run));
        const int at = rows.first().indexOf(column);
        QVERIFY(at > 0);
        QStringList got;
        for (const QStringList &row : rows.mid(1))
            got.append(row.value(at));
        QCOMPARE(got, values);
    }

    void runsTableRepeatsTheSummaries_data()
    {
        QTest::addColumn<bool>("sessions");
        // Interrupted and cut-off runs, quoted flags, a file that fails.
        QTest::newRow("testing day") << false;
        // Every game, settings and timing recorded.
        QTest::newRow("the table fixtures' sessions") << true;
    }

    // Each run's rows hold every value of its summary row, under the summary's column
    // name, and nothing else: the runs of each game in the summary's order, one group of
    // rows per summary row (per task for Jack in the Box).
    void runsTableRepeatsTheSummaries()
    {
        QFETCH(bool, sessions);
        ProcessDataController controller;
        const QMap<QString, QString> tables =
            sessions ? runSessions(controller) : runDay(controller);
        QVERIFY(tables.contains("runs"));
        const Table runs = Table::read(tables.value("runs"));
        QCOMPARE(runs.columns.mid(runs.columns.size() - 4),
                 (QStringList{"TaskIndex", "Puzzle", "Measure", "Value"}));
        QCOMPARE(runs.columns.join(','), TrialTables::columnLine("runs"));
        QCOMPARE(controller.summaryFiles().size(), 6);
        QSet<QString> filesWithRows;
        for (const QString &summaryPath : controller.summaryFiles()) {
            const QString game = QFileInfo(summaryPath).fileName().section(' ', 1, 1);
            // The summary files are not quoted: their values hold no commas.
            const QStringList lines = DataFile::lines(summaryPath);
            const QStringList names = lines.first().split(',');
            QList<QMap<QString, QString>> expected;
            for (const QString &line : lines.mid(1)) {
                const QStringList values = line.split(',');
                QMap<QString, QString> measures;
                for (int i = 6; i < values.size(); ++i) {
                    if (!values.at(i).isEmpty())
                        measures.insert(names.value(i, "<beyond the column line>"), values.at(i));
                }
                measures.insert("Participant", values.first());
                expected.append(measures);
            }
            // The run's rows, grouped by file and task in the table's order.
            QStringList keys;
            QMap<QString, QMap<QString, QString>> groups;
            for (int row = 0; row < runs.rows.size(); ++row) {
                if (runs.value(row, "Game") != game)
                    continue;
                const QString key = runs.value(row, "File") + '#' + runs.value(row, "TaskIndex");
                filesWithRows.insert(runs.value(row, "File"));
                if (!keys.contains(key))
                    keys.append(key);
                const QString puzzle = runs.value(row, "Puzzle");
                const QString name =
                    runs.value(row, "Measure") +
                    (puzzle.isEmpty() ? QString() : "_L" + QString::number(puzzle.toInt() - 1));
                QVERIFY2(!groups[key].contains(name), qPrintable(key + ' ' + name));
                QVERIFY(!runs.value(row, "Value").isEmpty());
                QCOMPARE(runs.value(row, "TaskIndex").isEmpty(), game != "boxes");
                groups[key].insert(name, runs.value(row, "Value"));
                groups[key].insert("Participant", runs.value(row, "Participant"));
            }
            QCOMPARE(keys.size(), expected.size());
            for (int i = 0; i < keys.size(); ++i)
                QCOMPARE(groups.value(keys.at(i)), expected.at(i));
        }
        // Every file that gave its summary rows, and only those.
        const QStringList tablesFiles = Table::read(tables.value("all")).column("File");
        QCOMPARE(filesWithRows, QSet<QString>(tablesFiles.cbegin(), tablesFiles.cend()));
        QVERIFY(!filesWithRows.contains(ReportFixtures::failingName()));
    }

    void runMeasures_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("summaryRows");
        QTest::addColumn<QStringList>("measures"); // task/puzzle/name=value
        const QString common = "17,,2009-11-20,F,R,2014-03-07";
        QTest::newRow("Farm Animals")
            << "cpt" << common + ",200,30,5,10,412.5,88.1,1.25,-0.5,true\n"
            << QStringList{"0/0/NumStimuli=200", "0/0/Hits=30",         "0/0/Commissions=5",
                           "0/0/Omissions=10",   "0/0/MeanHitRT=412.5", "0/0/RTSD=88.1",
                           "0/0/DPrime=1.25",    "0/0/Beta=-0.5",       "0/0/ValidEnd=true"};
        QTest::newRow("Jack in the Box, a row per task")
            << "boxes" << common + ",2,0,1,1500,500\n" + common + ",3,2,0,2000,0\n"
            << QStringList{"1/0/NumBoxes=2",     "1/0/WithinErrors=0",  "1/0/BetweenErrors=1",
                           "1/0/MeanRT=1500",    "1/0/RTSD=500",        "2/0/NumBoxes=3",
                           "2/0/WithinErrors=2", "2/0/BetweenErrors=0", "2/0/MeanRT=2000",
                           "2/0/RTSD=0"};
        // The empty groups of the puzzles never reached are no measures.
        QString stopped = common + ",3,0,1200,true,5,1,2400,false";
        stopped += QString(12 * 4, ',') + ",false\n";
        QTest::newRow("Monkey Towers stopped after two puzzles")
            << "monkeytowers" << stopped
            << QStringList{"0/1/Moves=3",     "0/1/Errors=0",     "0/1/Time=1200",
                           "0/1/Solved=true", "0/2/Moves=5",      "0/2/Errors=1",
                           "0/2/Time=2400",   "0/2/Solved=false", "0/0/ValidEnd=false"};
        // A file with a fifteenth puzzle writes past the column line; ValidEnd stays last.
        QString longer = common;
        QStringList expected;
        for (int puzzle = 1; puzzle <= 15; ++puzzle) {
            longer += QStringLiteral(",%1,0,%2,true").arg(puzzle).arg(puzzle * 100);
            for (const QString &m :
                 {QStringLiteral("Moves=%1").arg(puzzle), QStringLiteral("Errors=0"),
                  QStringLiteral("Time=%1").arg(puzzle * 100), QStringLiteral("Solved=true")})
                expected.append(QStringLiteral("0/%1/").arg(puzzle) + m);
        }
        expected.append("0/0/ValidEnd=true");
        QTest::newRow("Monkey Towers with a fifteenth puzzle")
            << "monkeytowers" << longer + ",true\n"
            << expected;
    }

    // A run's measures from its summary rows: tasks and puzzles numbered from 1.
    void runMeasures()
    {
        QFETCH(QString, game);
        QFETCH(QString, summaryRows);
        QFETCH(QStringList, measures);
        const GameDescriptor *descriptor = GameRegistry::find(game);
        QVERIFY(descriptor);
        QStringList got;
        for (const SummaryMeasure &m :
             RunsTable::measures(descriptor->summaryColumnLine(), summaryRows, game == "boxes"))
            got.append(
                QStringLiteral("%1/%2/%3=%4").arg(m.task).arg(m.puzzle).arg(m.name, m.value));
        QCOMPARE(got, measures);
        for (const SummaryMeasure &m :
             RunsTable::measures(descriptor->summaryColumnLine(), summaryRows, game == "boxes"))
            QVERIFY2(RunsTable::measureNames().contains(m.name), qPrintable(m.name));
    }

    // A file processed twice under two paths (a copy in another folder) gives its runs
    // rows once.
    void duplicateGivesNoRunsRows()
    {
        const QString in = m_dir->filePath("in");
        const QString name = "cpt 2014-03-07 2-06-10-PM UID-17.csv";
        const QStringList files{
            DataFile::placeFixture(in, "a/" + name, "processing/cpt/complete-mixed.csv"),
            DataFile::placeFixture(in, "b/" + name, "processing/cpt/complete-mixed.csv")};
        ProcessDataController controller;
        const QMap<QString, QString> tables = process(controller, files);
        QCOMPARE(controller.duplicateCount(), 1);
        const Table runs = Table::read(tables.value("runs"));
        QCOMPARE(runs.column("Measure").count("Hits"), 1);
        QCOMPARE(runs.rows.size(), 9);
    }

    void dataPackageValidates_data()
    {
        QTest::addColumn<bool>("sessions");
        QTest::newRow("testing day") << false;
        QTest::newRow("the table fixtures' sessions") << true;
    }

    // The package describes every table of the folder and each table keeps to its schema.
    void dataPackageValidates()
    {
        QFETCH(bool, sessions);
        ProcessDataController controller;
        const QMap<QString, QString> tables =
            sessions ? runSessions(controller) : runDay(controller);
        const QString folder = controller.outputFolder();
        QCOMPARE(QFileInfo(tables.value("datapackage")).absolutePath(), folder);
        const QStringList problems = checkPackage(folder);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join('\n')));
        QCOMPARE(resourcePaths(folder), describedFiles(folder));
        QCOMPARE(describedFiles(folder).size(), 9); // six games, all, runs, codebook
        // What the codebook says of a column is what the schema says of its field.
        const QJsonArray resources =
            QJsonDocument::fromJson(DataFile::bytes(tables.value("datapackage")))
                .object()
                .value("resources")
                .toArray();
        for (const QJsonValue &resource : resources) {
            if (!resource.toObject().value("path").toString().startsWith("runs "))
                continue;
            const QJsonArray fields =
                resource.toObject().value("schema").toObject().value("fields").toArray();
            const QJsonObject ending =
                fields.at(TrialTables::columnLine("runs").split(',').indexOf("RunEnding"))
                    .toObject();
            QCOMPARE(ending.value("constraints").toObject().value("enum").toArray(),
                     (QJsonArray{"completed", "interrupted", "cut off"}));
            QVERIFY(ending.value("description").toString().startsWith("How the run ended"));
        }
    }

    void checkerBites_data()
    {
        QTest::addColumn<QString>("file"); // a name filter in the output folder
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("problem");
        QTest::newRow("value outside an enum") << "runs *.csv"
                                               << ",completed,"
                                               << ",finished,"
                                               << "RunEnding \"finished\": not in enum";
        QTest::newRow("non-integer in an integer field")
            << "trials cpt *.csv"
            << "UID-17.csv,17,"
            << "UID-17.csv,17.5,"
            << "Participant \"17.5\": not of type integer";
        QTest::newRow("required value missing") << "runs *.csv"
                                                << "UID-17.csv,17,"
                                                << "UID-17.csv,,"
                                                << "Participant \"\": required value missing";
        QTest::newRow("date that does not exist") << "trials all *.csv"
                                                  << ",2014-03-07,"
                                                  << ",2014-02-30,"
                                                  << "Test Date \"2014-02-30\": not of type date";
        QTest::newRow("boolean word") << "trials gonogo *.csv"
                                      << ",true,"
                                      << ",yes,"
                                      << "not of type boolean";
        QTest::newRow("header differs") << "trials boxes *.csv"
                                        << ",TrialIndex,"
                                        << ",Trial,"
                                        << "header differs";
        QTest::newRow("resource name") << "datapackage.json"
                                       << "\"name\": \"trials-cpt-"
                                       << "\"name\": \"Trials cpt-"
                                       << "resource name";
        QTest::newRow("damaged descriptor") << "datapackage.json"
                                            << "\"resources\""
                                            << "resources"
                                            << "datapackage.json: ";
    }

    // The package check finds a table or descriptor that breaks the schema: it is a check.
    void checkerBites()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, problem);
        ProcessDataController controller;
        runSessions(controller);
        const QString folder = controller.outputFolder();
        QVERIFY(checkPackage(folder).isEmpty());
        const QStringList matches = QDir(folder).entryList({file}, QDir::Files);
        QCOMPARE(matches.size(), 1);
        const QString path = folder + '/' + matches.first();
        QByteArray bytes = DataFile::bytes(path);
        const int at = bytes.indexOf(from.toUtf8());
        QVERIFY2(at >= 0, qPrintable(from));
        bytes.replace(at, from.toUtf8().size(), to.toUtf8());
        QVERIFY(DataFile::write(path, bytes));
        const QStringList problems = checkPackage(folder);
        QVERIFY(!problems.isEmpty());
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.join('\n')));
    }

    // Runs of later seconds into the same folder: the package describes the tables of
    // every run, through a package that was damaged meanwhile, and forgets a table that
    // was removed.
    void laterRunsKeepTheFolderDescribed()
    {
        const QStringList files = placeSessions(m_dir->filePath("sessions"));
        const QString out = m_dir->filePath("out");
        ProcessDataController first;
        first.setWriteTrialTables(true);
        first.processFiles(files.mid(0, 3), out);
        const QString folder = first.outputFolder();
        const QStringList firstTables = describedFiles(folder);
        QCOMPARE(resourcePaths(folder), firstTables);

        waitForNextSecond();
        ProcessDataController second;
        second.setWriteTrialTables(true);
        second.processFiles(files.mid(3), out);
        QVERIFY(describedFiles(folder).size() > firstTables.size());
        QCOMPARE(resourcePaths(folder), describedFiles(folder));
        QVERIFY(checkPackage(folder).isEmpty());

        // Damaged, and one table of the first run gone.
        QVERIFY(
            DataFile::write(folder + "/datapackage.json", "{\"resources\": [{\"path\": \"../x"));
        const QString removed = firstTables.filter(QRegularExpression("^trials [a-z]+ ")).first();
        QVERIFY(QFile::remove(folder + '/' + removed));
        waitForNextSecond();
        ProcessDataController third;
        third.setWriteTrialTables(true);
        third.processFiles(files.mid(0, 1), out);
        const QStringList now = describedFiles(folder);
        QVERIFY(!now.contains(removed));
        QCOMPARE(resourcePaths(folder), now);
        const QStringList problems = checkPackage(folder);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join('\n')));
        // A resource of a file that is gone, and one outside the folder, are dropped.
        QByteArray package = DataFile::bytes(folder + "/datapackage.json");
        QJsonObject object = QJsonDocument::fromJson(package).object();
        QJsonArray resources = object.value("resources").toArray();
        QJsonObject stale = resources.first().toObject();
        stale.insert("path", "trials cpt 2000-01-01 00-00-00.csv");
        stale.insert("name", "stale");
        QJsonObject outside = resources.first().toObject();
        outside.insert("path", "../" + removed);
        outside.insert("name", "outside");
        resources.append(stale);
        resources.append(outside);
        object.insert("resources", resources);
        QVERIFY(DataFile::write(folder + "/datapackage.json", QJsonDocument(object).toJson()));
        waitForNextSecond();
        ProcessDataController fourth;
        fourth.setWriteTrialTables(true);
        fourth.processFiles(files.mid(1, 1), out);
        QCOMPARE(resourcePaths(folder), describedFiles(folder));
        QVERIFY(checkPackage(folder).isEmpty());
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
        QCOMPARE(both.mid(6, 3), (QStringList{"report UID-17", "report UID-23", "report UID-31"}));
        QCOMPARE(both.mid(9, 7).filter(QRegularExpression(QStringLiteral("^trials "))).size(), 7);
        QCOMPARE(both.mid(9, 7).filter(QRegularExpression(QStringLiteral("^trials all$"))).size(),
                 1);
        QVERIFY2(both.value(16).startsWith(QStringLiteral("runs ")), qPrintable(both.value(16)));
        QVERIFY2(both.value(17).startsWith(QStringLiteral("codebook ")),
                 qPrintable(both.value(17)));
        QCOMPARE(both.value(18), QStringLiteral("datapackage.json"));
        QCOMPARE(both.size(), 19);
    }
};

ZUVUZIZOV_TEST_MAIN(TestTrialTables)
#include "tst_trialtables.moc"
