// Every game of the registry, checked once as a table: the data file its logger writes
// is the one its processor, per-trial table and report read; its scene, processor and
// report builder exist; its controller is published to the scene under the name the
// scene binds to and owns its logger. A game added in one place and forgotten in
// another fails here.

#include "app/gameregistration.h"
#include "app/gametable.h"
#include "app/screencontrollers.h"
#include "app/translations.h"
#include "datafile.h"
#include "loggerscript.h"
#include "logging/gamelogger.h"
#include "processing/gamedataprocessor.h"
#include "processing/gameregistry.h"
#include "processing/gamerun.h"
#include "processing/reportmodel.h"
#include "processing/trialtables.h"
#include "shell/rootcontext.h"
#include "shell/screencontroller.h"
#include "testenvironment.h"

#include <QFile>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

// The names the scenes bind to and the logger each game's controller owns; a game
// added to the registry needs its row here.
struct ControllerNames
{
    const char *id;
    const char *propertyName;
    const char *loggerClass;
};
const ControllerNames controllerNames[] = {
    {"cpt", "cptController", "CPTGameLogger"},
    {"gonogo", "gonogoController", "GoNoGoGameLogger"},
    {"stroop", "stroopController", "StroopGameLogger"},
    {"boxes", "boxesController", "BoxesLogger"},
    {"londontowers", "londonTowersController", "LondonTowersLogger"},
    {"monkeytowers", "monkeyTowersController", "MonkeyTowersLogger"},
};

class TestRegistry : public QObject
{
    Q_OBJECT

private:
    // A fresh controller of the game's scene, made as the shell makes it.
    static std::unique_ptr<ScreenController> controllerOf(const GameRegistration &game)
    {
        return std::unique_ptr<ScreenController>(game.controller.create(nullptr));
    }

    static void gameRows()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < gameRegistrations().size(); ++i)
            QTest::newRow(qPrintable(gameRegistrations().at(i).id)) << i;
    }

private slots:
    // Both halves name the same games, each once.
    void registriesAgree()
    {
        QStringList listed;
        for (const GameRegistration &game : gameRegistrations())
            listed.append(game.id);
        QStringList processed;
        for (const GameDescriptor &game : GameRegistry::games())
            processed.append(game.id);
        QCOMPARE(listed.removeDuplicates(), 0);
        QCOMPARE(processed.removeDuplicates(), 0);
        listed.sort();
        processed.sort();
        QCOMPARE(listed, processed);
        QVERIFY(!listed.isEmpty());
        QStringList named;
        for (const ControllerNames &names : controllerNames)
            named.append(QString::fromLatin1(names.id));
        named.sort();
        QCOMPARE(named, listed);
    }

    void columnLines_data() { gameRows(); }
    // The column line the logger writes is the one the processor's records, the
    // per-trial table and the reports are read with.
    void columnLines()
    {
        QFETCH(int, index);
        const GameRegistration &game = gameRegistrations().at(index);
        const GameDescriptor *descriptor = game.processing();
        QVERIFY(descriptor);

        LoggerSession session(7, QStringLiteral("registry-") + game.id);
        const std::unique_ptr<ScreenController> controller = controllerOf(game);
        GameLogger *logger = controller->logger();
        QVERIFY(logger);
        QVERIFY(logger->initialize(session.session()));
        logger->writeHeader();
        logger->logGameComplete(true);
        logger->close();
        const QStringList lines = DataFile::lines(logger->filePath());
        const int marker = lines.indexOf(QStringLiteral("***DATA***"));
        QVERIFY(marker >= 0 && marker + 1 < lines.size());
        const QString written = lines.at(marker + 1);

        QCOMPARE(descriptor->columnLine(), written);
        // The per-trial table carries every record column, in the logger's order (with
        // derived columns such as indices between them).
        const QStringList tableColumns = TrialTables::columnLine(game.id).split(QLatin1Char(','));
        int from = 0;
        for (const QString &column : written.split(QLatin1Char(','))) {
            const int at = tableColumns.indexOf(column, from);
            QVERIFY2(at >= 0, qPrintable(column + QStringLiteral(" missing or out of order in ") +
                                         tableColumns.join(QLatin1Char(','))));
            from = at + 1;
        }
        // The data file is named as the batch finds and dispatches it.
        const QString fileName = QFileInfo(logger->filePath()).fileName();
        QCOMPARE(GameRegistry::forFile(logger->filePath()), descriptor);
        QVERIFY(QRegularExpression(
                    QRegularExpression::wildcardToRegularExpression(descriptor->fileFilter()))
                    .match(fileName)
                    .hasMatch());

        // Its processor reads the frame the logger wrote, and so does the report.
        QVERIFY(descriptor->createProcessor);
        QObject parent;
        const std::unique_ptr<GameDataProcessor> processor = descriptor->createProcessor(
            session.dataFolder(), QDateTime::currentDateTime(), &parent);
        QVERIFY(processor);
        QCOMPARE(processor->parent(), &parent);
        processor->processFile(logger->filePath(), false);
        QVERIFY2(!processor->errorString().contains(QLatin1String("header")),
                 qPrintable(processor->errorString()));
        QVERIFY(descriptor->buildReportSection);
        const GameRun run = GameRun::read(logger->filePath(), game.id);
        QCOMPARE(run.ending, GameRun::Ending::Completed);
        const ReportSection section = ReportModel::section(run);
        QCOMPARE(section.title, descriptor->displayName());
        QVERIFY(!section.measures.columns.isEmpty());
    }

    void sceneAndListRow_data() { gameRows(); }
    void sceneAndListRow()
    {
        QFETCH(int, index);
        const GameRegistration &game = gameRegistrations().at(index);
        QVERIFY2(QFile::exists(QStringLiteral(":/qml/") + game.scene()), qPrintable(game.scene()));
        QVERIFY(QFile::exists(QUrl(game.icon).path().prepend(QLatin1Char(':'))));
        QVERIFY(qstrlen(game.listName) > 0);
        QVERIFY(qstrlen(game.description) > 0);
        QVERIFY(game.processing()->filterObjectName.endsWith(QLatin1String("Check")));
    }

    void controllers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("propertyName");
        QTest::addColumn<QString>("loggerClass");
        for (const ControllerNames &names : controllerNames)
            QTest::newRow(names.id) << names.id << names.propertyName << names.loggerClass;
    }
    // The scene's controller publishes itself under its name for as long as it lives,
    // and owns a logger of its game that goes with it.
    void controllers()
    {
        QFETCH(QString, id);
        QFETCH(QString, propertyName);
        QFETCH(QString, loggerClass);
        const auto game = std::find_if(gameRegistrations().cbegin(), gameRegistrations().cend(),
                                       [&](const GameRegistration &row) { return row.id == id; });
        QVERIFY(game != gameRegistrations().cend());

        QQmlEngine engine;
        setRootContext(engine.rootContext());
        std::unique_ptr<ScreenController> controller = controllerOf(*game);
        QCOMPARE(controller->contextPropertyName(), propertyName);
        QCOMPARE(engine.rootContext()->contextProperty(propertyName).value<QObject *>(),
                 controller.get());
        QPointer<GameLogger> logger = controller->logger();
        QVERIFY(logger);
        QCOMPARE(QString::fromLatin1(logger->metaObject()->className()), loggerClass);
        QCOMPARE(logger->parent(), controller.get());
        QCOMPARE(logger->gameName(), id);
        controller.reset();
        QVERIFY(logger.isNull());
        QVERIFY(!engine.rootContext()->contextProperty(propertyName).value<QObject *>());
        setRootContext(nullptr);
    }

    // The scenes' tables: the game list in its order and names, the Process Data check
    // boxes in theirs; a language chosen later renames the rows in place.
    void gameTables()
    {
        GameTable list;
        QCOMPARE(list.rowCount(), gameRegistrations().size());
        QCOMPARE(list.get(0).value(QStringLiteral("gameid")).toString(),
                 gameRegistrations().first().id);
        QCOMPARE(list.get(0).value(QStringLiteral("name")).toString(),
                 QString::fromLatin1(gameRegistrations().first().listName));
        QVERIFY(list.get(list.rowCount()).isEmpty());

        GameTable checks;
        checks.setKind(GameTable::ProcessFilters);
        QCOMPARE(checks.rowCount(), GameRegistry::games().size());
        for (int row = 0; row < checks.rowCount(); ++row) {
            const QVariantMap values = checks.get(row);
            const GameDescriptor &game = GameRegistry::games().at(row);
            QCOMPARE(values.value(QStringLiteral("gameid")).toString(), game.id);
            QCOMPARE(values.value(QStringLiteral("filterName")).toString(), game.filterObjectName);
            QCOMPARE(values.value(QStringLiteral("fileFilter")).toString(), game.fileFilter());
            // The check box names the game as the reports do, not an old working title.
            QCOMPARE(values.value(QStringLiteral("name")).toString(), game.displayName());
        }
        QCOMPARE(checks.get(0).value(QStringLiteral("name")).toString(),
                 QStringLiteral("Farm Animals"));

        QSignalSpy renamed(&list, &GameTable::dataChanged);
        Translations::install(QStringLiteral("de"));
        const QString german = list.get(0).value(QStringLiteral("name")).toString();
        Translations::install(QString());
        QVERIFY(renamed.count() >= 1);
        QVERIFY(german != QString::fromLatin1(gameRegistrations().first().listName));
        QCOMPARE(list.get(0).value(QStringLiteral("name")).toString(),
                 QString::fromLatin1(gameRegistrations().first().listName));
    }

    void screenTable_data() { gameRows(); }
    // The shell picks the first row whose suffix ends the screen's identifier: each
    // scene is matched by its own row alone, whatever the order.
    void screenTable()
    {
        QFETCH(int, index);
        const GameRegistration &game = gameRegistrations().at(index);
        const QVector<ScreenControllerType> types = screenControllerTypes();
        int matches = 0;
        for (const ScreenControllerType &type : types) {
            if (game.scene().endsWith(type.suffix)) {
                ++matches;
                QCOMPARE(type.metaObject, game.controller.metaObject);
            }
        }
        QCOMPARE(matches, 1);
    }
};

ZUVUZIZOV_TEST_MAIN(TestRegistry)
#include "tst_registry.moc"
