/*
 * Supplies QuickTest's setup hooks. applicationAvailable prepares the data folder, fonts and QML
 * types once. qmlEngineAvailable, called for each test file's engine, re-hooks the message
 * handler, collects the engine's warnings signal, and replaces the shell and the testSupport
 * context object. Every QML warning goes into one list in this file, and runQuickTests reads that
 * list after the run to turn a pass into a failure. TestSupport gives QML file, folder and
 * settings helpers that work on the TestEnvironment's temporary root.
 */
#include "quicktestsetup.h"

#include "app/qmltypes.h"
#include "app/screencontrollers.h"
#include "shell/inputclock.h"
#include "shell/rootcontext.h"
#include "shell/shellinterface.h"

#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace {

// The handler that was installed before recordingHandler, so every message still reaches it.
QtMessageHandler previousHandler = nullptr;
// Written by the handler and by the engine-warning lambda, and read by runQuickTests. It is never
// cleared, so it gathers warnings from every test file in the process.
QStringList qmlWarnings;

bool isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings and criticals count; debug, info and fatal messages are ignored.
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return false;
    // No audio device on the build machines; the games run on without sound.
    if (message.contains(QLatin1String("PulseAudioService")))
        return false;
    // A null category is treated as an empty one.
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    // A message counts as QML either by its category ("qml…" or "js") or by naming a .qml: or .js:
    // source location.
    return category.startsWith(QLatin1String("qml")) || category == QLatin1String("js") ||
           message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String(".js:"));
}

void recordingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isQmlWarning(type, context, message))
        qmlWarnings.append(message);
    // Messages are still passed on, so they print as before.
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

TestSupport::TestSupport(TestEnvironment *environment, QObject *parent)
    : QObject(parent), m_environment(environment)
{
}

QString TestSupport::rootPath() const
{
    return m_environment->root();
}

QString TestSupport::readFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool TestSupport::exists(const QString &path) const
{
    return QFile::exists(path);
}

bool TestSupport::makePath(const QString &path) const
{
    return QDir().mkpath(path);
}

bool TestSupport::writeFile(const QString &path, const QString &text) const
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    // A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool TestSupport::removeAll(const QString &path) const
{
    QFileInfo info(path);
    // A folder is removed together with its contents; anything else is removed as a single file.
    if (info.isDir())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

QStringList TestSupport::filesBelow(const QString &path) const
{
    QStringList files;
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir::cleanPath(it.next()));
    // Sorting makes the order independent of how the file system lists entries.
    files.sort();
    return files;
}

QStringList TestSupport::foldersIn(const QString &path) const
{
    QStringList folders = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (QString &folder : folders)
        folder = QDir::cleanPath(path + QLatin1Char('/') + folder);
    return folders;
}

void TestSupport::clearSettings() const
{
    QSettings settings;
    settings.clear();
    // sync writes the cleared state out at once, so a QSettings made afterwards reads the empty
    // store.
    settings.sync();
}

QString TestSupport::today(const QString &format) const
{
    return QDate::currentDate().toString(format);
}

QString TestSupport::environment(const QString &name) const
{
    // The name is converted to local 8-bit for the lookup; an unset variable gives an empty
    // string.
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

QuickTestSetup::QuickTestSetup() = default;
QuickTestSetup::~QuickTestSetup() = default;

int QuickTestSetup::qmlWarningCount() const
{
    return qmlWarnings.size();
}

void QuickTestSetup::applicationAvailable()
{
    // Created before any QML runs, as the application's start-up does.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    loadApplicationFonts();
    registerStartupQmlTypes();
    // Qt's simulated mouse events carry a counter where a clock's time should be.
    InputClock::instance()->setTimestampsTrusted(false);
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    // QtTest puts its own handler in front once logging has started, and that one does
    // not pass messages on: hook in again for every file, and take the engine's own
    // warning signal too, which no handler can swallow.
    QtMessageHandler current = qInstallMessageHandler(recordingHandler);
    // From the second file on, the handler returned may already be recordingHandler. The older
    // previousHandler is then kept, so the handler never chains to itself.
    if (current != recordingHandler)
        previousHandler = current;
    // The engine is the connection's context object, so the connection ends with that engine.
    QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            qmlWarnings.append(error.toString());
    });
    // One engine per test file: the shell of the previous file goes with its engine.
    m_shell.reset();
    setRootContext(engine->rootContext());
    m_shell = std::make_unique<ShellInterface>(screenControllerTypes());
    m_support = std::make_unique<TestSupport>(&m_environment);
    // m_support keeps ownership; QML only sees the object under the name testSupport.
    engine->rootContext()->setContextProperty(QStringLiteral("testSupport"), m_support.get());
}

void QuickTestSetup::cleanupTestCase()
{
    // A shell exists only once some engine has been available.
    if (m_shell)
        m_shell->stopSession();
}

int runQuickTests(int argc, char **argv, const char *name, const char *sourceDir)
{
    QuickTestSetup setup;
    // setup lives through the whole run and holds the TestEnvironment, and with it the temporary
    // folder.
    int result = quick_test_main_with_setup(argc, argv, name, sourceDir, &setup);
    if (setup.qmlWarningCount() > 0) {
        std::fprintf(stderr, "FAIL: %d QML warning(s) were printed:\n", setup.qmlWarningCount());
        for (const QString &warning : qmlWarnings)
            std::fprintf(stderr, "  %s\n", qPrintable(warning));
        // A failing result keeps its own code; only a pass becomes 1.
        if (result == 0)
            result = 1;
    }
    return result;
}
