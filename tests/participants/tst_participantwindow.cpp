/*
 * Runs the participant window's QML tests with the shared quick-test setup. It also hands those
 * tests a DatabaseFaults helper, under the context name databaseFaults, bound to the window's own
 * userModel. Any QML warning printed during the run fails it, even when every test passed.
 */
#include "databasefaults.h"
#include "quicktestsetup.h"

#include "participants/userdatabase.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>

#include <cstdio>

// The shared window setup, plus `databaseFaults` on the window's own participant model.
class ParticipantWindowSetup : public QuickTestSetup
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The shared setup runs first because the lookup below reads the userModel context
        // property from the engine it prepares.
        QuickTestSetup::qmlEngineAvailable(engine);
        auto *model = qobject_cast<UserDatabase *>(
            engine->rootContext()->contextProperty(QStringLiteral("userModel")).value<QObject *>());
        // Inside the test's private data folder, gone with it.
        const QString scratch =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
            QStringLiteral("/faults");
        QDir().mkpath(scratch);
        // The scratch folder is created before the helper is built, so the helper is handed a
        // folder that already exists.
        m_faults = std::make_unique<DatabaseFaults>(model, scratch);
        engine->rootContext()->setContextProperty(QStringLiteral("databaseFaults"), m_faults.get());
    }

    void cleanupTestCase()
    {
        // The fault helper is released before the shared cleanup runs, the reverse of the order in
        // which they were set up.
        m_faults.reset();
        QuickTestSetup::cleanupTestCase();
    }

private:
    std::unique_ptr<DatabaseFaults> m_faults;
};

int main(int argc, char **argv)
{
    ParticipantWindowSetup setup;
    int result =
        quick_test_main_with_setup(argc, argv, "participantwindow", QUICK_TEST_SOURCE_DIR, &setup);
    // Warnings turn a passing run into exit code 1, while a run that already failed keeps its own
    // nonzero code.
    if (setup.qmlWarningCount() > 0) {
        std::fprintf(stderr, "FAIL: %d QML warning(s) were printed\n", setup.qmlWarningCount());
        if (result == 0)
            result = 1;
    }
    return result;
}

#include "tst_participantwindow.moc"
