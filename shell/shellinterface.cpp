/*
 * Connects the QML screens, which see it as "shellInterface" beside the participant model and the
 * settings, to sessions, screen controllers and their data loggers. startSession() opens a Session
 * for a participant the database can read; initScreen() maps each screen identifier to a
 * controller, shared by identifiers of one controller type, whose logger becomes the active one. A
 * run goes startGame(), the log calls, then stopGame() or interruptGame(). Onsets are logged as
 * the picture goes up and amended to when it was shown, inputs before their picture are dropped,
 * and endRun() records the run's timing after the data file closes.
 */
#include "shell/shellinterface.h"

#include "logging/gamelogger.h"
#include "logging/gameloggerfunctions.h"
#include "participants/userdatabase.h"
#include "shell/frameclock.h"
#include "shell/inputclock.h"
#include "shell/presentationclock.h"
#include "shell/rootcontext.h"
#include "shell/screencontroller.h"
#include "shell/session/dataaccess.h"
#include "shell/session/interfacelanguage.h"
#include "shell/session/session.h"
#include "shell/session/sessionsettings.h"
#include "shell/session/settings.h"
#include "shell/session/stroopkeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <QWindow>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.shell.debug=false" silences it.
Q_LOGGING_CATEGORY(lcShell, "zuvuzizov.shell")
} // namespace

ShellInterface::ShellInterface(const QVector<ScreenControllerType> &controllerTypes,
                               QObject *parent)
    : QObject(parent), m_controllerTypes(controllerTypes)
{
    m_settings = new Settings(this);
    m_presentation = new PresentationClock(FrameClock::instance(), InputClock::instance(), this);

    const QString databasePath =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
        QStringLiteral("/userdb.sqlite");
    qCDebug(lcShell) << "Saving user database to" << databasePath;
    m_userModel = new UserDatabase(databasePath, this);
    // The user database is opened with init() before it is set as a root context property.
    m_userModel->init();

    setRootContextProperty(QStringLiteral("shellInterface"), this);
    setRootContextProperty(QStringLiteral("userModel"), m_userModel);
    setRootContextProperty(QStringLiteral("settings"), m_settings);

    // A change made between runs is on record before the next run starts; the start of
    // a run checks again for what has no signal (the window moved to another screen).
    for (auto changed : {&Settings::compatibilityModeChanged, &Settings::presIntervalChanged,
                         &Settings::isIntervalChanged, &Settings::fullscreenGamesChanged,
                         &Settings::buildChanged, &Settings::stroopKeysChanged})
        connect(m_settings, changed, this, &ShellInterface::recordSessionSettings);

    // Seeded from the wall clock's milliseconds, cut to an unsigned int, so separate launches get
    // different seeds.
    seedRandom(static_cast<uint>(QDateTime::currentMSecsSinceEpoch()));
}

ShellInterface::~ShellInterface()
{
    // Controllers go first: they withdraw their context properties and delete their
    // loggers while settings and the model still exist.
    m_controllers.clear();
}

ShellInterface::Platform ShellInterface::platform() const
{
#if defined(Q_OS_WIN)
    return Windows;
#else
    return Mac;
#endif
}

int ShellInterface::activeUserID() const
{
    // 0 stands for no participant while no session is open.
    return m_session ? m_session->user().userId : 0;
}

ScreenController *ShellInterface::controller(const QString &identifier) const
{
    // Null for an identifier that initScreen() never registered or that deinitScreen() has
    // removed.
    return m_controllers.value(identifier).data();
}

void ShellInterface::onQmlWarnings(const QList<QQmlError> &warnings)
{
    for (const QQmlError &warning : warnings)
        qCDebug(lcShell).noquote() << warning.toString();
}

void ShellInterface::startSession(int userId)
{
    qCDebug(lcShell) << "ShellInterface::startSession()";
    // Remembered because stopSession() clears m_session. When the new participant cannot be read,
    // listeners still learn that the previous one is gone.
    const bool hadSession = m_session != nullptr;
    if (m_session)
        stopSession();

    {
        // Every session starts with the default stimulus timing.
        Settings sessionSettings;
        // Cleared through a separate Settings object on the same store; the first record of the
        // new session, below, then carries the default timing.
        sessionSettings.clearValue(QStringLiteral("isInterval"));
        sessionSettings.clearValue(QStringLiteral("presInterval"));
    }

    // No session, and no folder, for a record that could not be read or has no user ID:
    // its files would be filed under participant 0. The model says why.
    UserInfo user;
    // Nothing is opened when the record cannot be read; with no earlier session, activeUserID
    // stays 0 and nothing is emitted.
    if (!m_userModel->readUserInfo(userId, user)) {
        qCDebug(lcShell) << "No session for participant" << userId << ":" << m_userModel->failure();
        if (hadSession)
            emit activeUserIDChanged();
        return;
    }
    // The session's start is taken here, and the first settings record follows at once, so the
    // file exists before any game.
    m_session = std::make_unique<Session>(user, QDateTime::currentDateTime());
    recordSessionSettings();
    emit activeUserIDChanged();
    qCDebug(lcShell) << "Activating session for user:" << user.userId << "at"
                     << m_session->startTime().toString();
}

void ShellInterface::stopSession()
{
    qCDebug(lcShell) << "ShellInterface::stopSession()";
    m_session.reset();
}

void ShellInterface::initScreen(const QString &identifier)
{
    qCDebug(lcShell).noquote() << QStringLiteral("ShellInterface::initScreen(%1)").arg(identifier);

    // The first row in m_controllerTypes whose suffix ends the identifier decides the type, so
    // rows with overlapping suffixes are matched in table order.
    const auto type = std::find_if(
        m_controllerTypes.cbegin(), m_controllerTypes.cend(),
        [&](const ScreenControllerType &row) { return identifier.endsWith(row.suffix); });
    if (type != m_controllerTypes.cend()) {
        QString existingIdentifier;
        QSharedPointer<ScreenController> existing;
        for (auto it = m_controllers.cbegin(); it != m_controllers.cend(); ++it) {
            // inherits() also matches subclasses, so an existing controller of a derived type is
            // reused too.
            if (it.value()->metaObject()->inherits(type->metaObject)) {
                existingIdentifier = it.key();
                existing = it.value();
                break;
            }
        }
        if (existing) {
            qCDebug(lcShell) << "Controller exists as" << existingIdentifier
                             << ", adding reference...";
            // One controller under several identifiers: the shared pointer keeps it alive until
            // its last identifier is removed.
            m_controllers.insert(identifier, existing);
        } else {
            qCDebug(lcShell) << "Controller doesn't exist, loading new...";
            m_controllers.insert(identifier, QSharedPointer<ScreenController>(type->create(this)));
        }
    }

    // The active logger changes only when the identifier has a controller; an unknown identifier
    // leaves the previous logger active.
    const auto entry = m_controllers.constFind(identifier);
    if (entry != m_controllers.cend())
        m_activeLogger = entry.value()->logger();
}

void ShellInterface::deinitScreen(const QString &identifier)
{
    // Drops only this identifier's reference; a controller still held under another identifier
    // lives on.
    const int removed = m_controllers.remove(identifier);
    qCDebug(lcShell).noquote()
        << QStringLiteral("VerezirInterface::deinitScreen(%1) - Removed %2 controller%3")
               .arg(identifier)
               .arg(removed)
               .arg(removed == 1 ? QString() : QStringLiteral("s"));
}

qint64 ShellInterface::gameTime() const
{
    // A negative origin reads as no game and gives 0.
    return m_gameOrigin < 0 ? 0 : static_cast<qint64>(FrameClock::instance()->now() - m_gameOrigin);
}

void ShellInterface::startGame()
{
    qCDebug(lcShell) << "Starting game";
    // Before the data file exists, so the settings of its run are recorded earlier than it.
    recordSessionSettings();
    // On the clock frames and inputs are stamped on (the monotonic clock but in tests).
    m_gameOrigin = FrameClock::instance()->now();
    // No onset yet in this run: with id 0 and the flag set, amendOnset() does nothing until the
    // first stimulus.
    m_onsetId = 0;
    m_onsetAmended = true;
    m_presentation->beginRun();
    // Kept for dataFileOutcome(), which reports on the last run even if the session changes
    // afterwards.
    m_runHadSession = m_session != nullptr;
    if (m_activeLogger) {
        // The logger gets the session, or null when none is open, before it writes its header.
        m_activeLogger->initialize(m_session.get());
        m_activeLogger->writeHeader();
    }
}

SessionSettings ShellInterface::currentSessionSettings() const
{
    SessionSettings current;
    current.softwareVersion = QStringLiteral(ZUVUZIZOV_VERSION);
    current.build = m_settings->build();
    current.compatibilityMode = m_settings->compatibilityMode();
    current.presentationTimeMs = m_settings->presInterval();
    current.interstimulusIntervalMs = m_settings->isInterval();
    current.fullScreenGames = m_settings->fullscreenGames();
    // The keys in force rather than the stored choice, so an empty choice under German is recorded
    // as "J/M".
    current.stroopKeys =
        StroopKeys::inForce(m_settings->stroopKeys(), InterfaceLanguage::current()).text();
    // The screen the application's window stands on; the primary one before it is shown.
    const QScreen *screen = nullptr;
    // Without a QGuiApplication no screen is read, and the screen fields stay 0.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (const QWindow *window : windows) {
            // The first visible top-level window that has a screen decides.
            if (window->isVisible() && window->screen()) {
                screen = window->screen();
                break;
            }
        }
        if (!screen)
            screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        current.screenWidth = screen->size().width();
        current.screenHeight = screen->size().height();
        current.refreshRateHz = screen->refreshRate();
    }
    return current;
}

void ShellInterface::recordSessionSettings()
{
    // Nothing is recorded without a session. A failed write is only logged here; the file object
    // keeps its error text for settingsRecordProblem().
    if (m_session &&
        !m_session->recordSettings(currentSessionSettings(), QDateTime::currentDateTime()))
        qCWarning(lcShell) << "ShellInterface: the session settings could not be written to"
                           << m_session->settingsFile().path() << ":"
                           << m_session->settingsFile().errorString();
}

void ShellInterface::interruptGame()
{
    qCDebug(lcShell) << "ShellInterface::interruptGame()";
    // Amended first, so the last stimulus's onset is corrected while the data file is still open.
    amendOnset();
    if (m_activeLogger) {
        // false marks the game as not completed; stopGame() passes true.
        m_activeLogger->logGameComplete(false);
        m_activeLogger->close();
    }
    // After the data file: its record never takes the disk space the file needed.
    endRun();
}

void ShellInterface::stopGame()
{
    qCDebug(lcShell) << "ShellInterface::stopGame()";
    amendOnset();
    if (m_activeLogger) {
        m_activeLogger->logGameComplete(true);
        m_activeLogger->close();
    }
    // After the data file: its record never takes the disk space the file needed.
    endRun();
}

void ShellInterface::logPresentStimulus(bool isTarget, int sequenceNum, const QString &identifier)
{
    // The previous stimulus's onset is settled now, since m_onsetId is about to be replaced and
    // that onset could not be amended afterwards.
    amendOnset();
    m_onsetId = m_presentation->takeOnset();
    m_onsetAmended = false;
    qCDebug(lcShell) << "Present Stimulus" << isTarget << sequenceNum << identifier;
    // Logged at the moment the picture went up; amended to its swap once that is known,
    // always before the record is written or answered.
    const double marked = FrameClock::instance()->change(m_onsetId).marked;
    if (m_activeLogger)
        m_activeLogger->logPresentStimulus(toGameTime(marked), isTarget, sequenceNum, identifier);
    // Amends at once when the swap time is already known; otherwise the next log call or run end
    // tries again.
    amendOnset();
}

void ShellInterface::logUserActivated()
{
    qCDebug(lcShell) << "User activated";
    // -1 marks the participant's own response, apart from any researcher key code.
    logResponse(-1);
}

void ShellInterface::logResearcherActivated(int key)
{
    qCDebug(lcShell) << "logResearcherActivated" << key;
    logResponse(key);
}

void ShellInterface::logResponse(int key)
{
    const double input = m_presentation->inputTime();
    amendOnset();
    // An input earlier than the current picture's display is left out of the data file.
    if (m_presentation->inputBefore(m_onsetId)) {
        qCDebug(lcShell) << "An input before its picture reached the screen: not a response";
        return;
    }
    if (m_activeLogger)
        m_activeLogger->logResponse(toGameTime(input), key);
}

void ShellInterface::amendOnset()
{
    // Once per onset: the flag stops a second amendment, and id 0 means no stimulus yet.
    if (m_onsetAmended || m_onsetId == 0)
        return;
    const double shown = m_presentation->shownAt(m_onsetId);
    // A negative time means the swap is not known yet; the onset stays pending, and a later call
    // tries again.
    if (shown < 0)
        return;
    m_onsetAmended = true;
    if (m_activeLogger)
        m_activeLogger->amendOnset(toGameTime(shown));
}

void ShellInterface::recordRunTiming(const RunTiming &timing)
{
    // Only a run with a session and a data file gets a record. The entry is keyed by the file's
    // bare name, so "data/run.csv" gives "run.csv".
    if (!m_session || !m_activeLogger || m_activeLogger->filePath().isEmpty())
        return;
    const QString fileName = QFileInfo(m_activeLogger->filePath()).fileName();
    if (!m_session->recordRunTiming(fileName, timing))
        qCWarning(lcShell) << "ShellInterface: the run's timing could not be written to"
                           << m_session->settingsFile().path() << ":"
                           << m_session->settingsFile().errorString();
}

void ShellInterface::endRun()
{
    // With no run active on the presentation clock there is nothing to end or record.
    if (!m_presentation->runActive())
        return;
    double refreshMs = 0;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (screen && screen->refreshRate() > 0)
            refreshMs = 1000.0 / screen->refreshRate();
    }
    const RunTiming timing = m_presentation->endRun(refreshMs);
    qCDebug(lcShell).nospace() << "Run timing: " << timing.pictures << " pictures, "
                               << timing.lateFrames << " late frames, largest onset delay "
                               << timing.largestOnsetDelayMs << " ms, "
                               << timing.inputsBeforePicture << " inputs before their picture";
    recordRunTiming(timing);
}

void ShellInterface::logStartSection(const QString &sectionName)
{
    amendOnset();
    if (m_activeLogger)
        m_activeLogger->logStartSection(sectionName);
}

void ShellInterface::openActiveSessionLogFolder()
{
    if (m_session)
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_session->folderPath()));
}

QString ShellInterface::helpPagePath(const QString &language)
{
    const QString base = QStringLiteral(":/documentation/helpscreen");
    const QString html = QStringLiteral(".html");
    if (!language.isEmpty()) {
        // "pt_BR" tries helpscreen_pt_BR.html, then helpscreen_pt.html, then the plain
        // helpscreen.html below.
        for (const QString &code : {language, language.section(QLatin1Char('_'), 0, 0)}) {
            const QString path = base + QLatin1Char('_') + code + html;
            if (QFile::exists(path))
                return path;
        }
    }
    return base + html;
}

QString ShellInterface::helpText(const QString &language)
{
    QFile file(helpPagePath(language));
    // Empty when not even the chosen page opens.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    Settings settings;
    // Every BUILD and VERSION in the page text is replaced, the build taken from the settings
    // store.
    return QString::fromUtf8(file.readAll())
        .replace(QStringLiteral("BUILD"), QString::number(settings.build()))
        .replace(QStringLiteral("VERSION"), QCoreApplication::applicationVersion());
}

QStringList ShellInterface::helpFileFolders(const QString &applicationDir)
{
    // The program's folder first, then the documentation folder relative to it, both cleaned so
    // "/opt/x/bin/../share" becomes "/opt/x/share".
    return {QDir::cleanPath(applicationDir),
            QDir::cleanPath(applicationDir + QLatin1Char('/') +
                            QStringLiteral(ZUVUZIZOV_DOCDIR_FROM_BINDIR))};
}

QString ShellInterface::findHelpFile(const QStringList &folders)
{
    for (const QString &folder : folders) {
        // The first folder holding a readable file of that name wins.
        const QFileInfo manual(QDir(folder), QStringLiteral("Zuvuzizov.pdf"));
        if (manual.isFile() && manual.isReadable())
            return manual.absoluteFilePath();
    }
    return QString();
}

QString ShellInterface::helpFileMissingText(const QStringList &folders)
{
    QStringList shown;
    for (const QString &folder : folders)
        shown.append(QDir::toNativeSeparators(folder));
    return tr("The manual Zuvuzizov.pdf was not found. It was looked for in: %1.")
        .arg(shown.join(QStringLiteral(" and ")));
}

// An empty return means the manual was handed to a viewer; any other text says why it was not.
QString ShellInterface::openHelpFile()
{
    const QStringList folders = helpFileFolders(QCoreApplication::applicationDirPath());
    const QString manual = findHelpFile(folders);
    if (manual.isEmpty())
        return helpFileMissingText(folders);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        return tr("The manual is %1, but no program to show PDF files could be started. "
                  "Open it from there with a PDF viewer.")
            .arg(QDir::toNativeSeparators(manual));
    return QString();
}

void ShellInterface::openLogFile(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString ShellInterface::settingsRecordProblem() const
{
    // m_session is used unchecked, so callers must hold a session.
    const SessionSettingsFile &record = m_session->settingsFile();
    if (record.errorString().isEmpty())
        return QString();
    return tr("The session settings cannot be written to %1: %2.")
        .arg(QDir::toNativeSeparators(record.path()), record.errorString());
}

QString ShellInterface::dataFileProblem()
{
    if (!m_session)
        return tr("No participant is selected, so no data file can be written.");
    const QString folder = QDir::cleanPath(m_session->folderPath());
    const QString intro =
        tr("The data file cannot be written in %1: ").arg(QDir::toNativeSeparators(folder));
    // The nearest part of the path that exists says why the folder cannot be there.
    QFileInfo existing(folder);
    // Climbs to the nearest existing ancestor, stopping at the root: for "/data/x/y" with "/data"
    // a plain file, the message names "/data".
    while (!existing.exists() && !existing.isRoot())
        existing = QFileInfo(existing.absolutePath());
    if (existing.exists() && !existing.isDir())
        return intro + tr("%1 is a file, not a folder.")
                           .arg(QDir::toNativeSeparators(existing.absoluteFilePath()));
    // Tried only after the path check, so a file in the way is named rather than reported as a
    // failure to create the folder.
    if (!DataAccess::makeFolder(folder))
        return intro + tr("the folder cannot be created (is the data folder on a drive "
                          "that is missing, read-only or full?).");
    // Only trying tells for sure: permissions, read-only mounts and full disks alike.
    QTemporaryFile probe(folder + QStringLiteral("/.zuvuzizov-XXXXXX"));
    if (!probe.open())
        return intro + probe.errorString() + QLatin1Char('.');
    const QByteArray line(128, 'x');
    // 128 bytes are written and flushed; a short write or a failed flush is reported as a full
    // disk.
    if (probe.write(line) != line.size() || !probe.flush())
        return intro + tr("the disk is full.");
    probe.remove();
    // A settings record that failed earlier is tried again now that the folder takes files, and
    // the answer is whatever problem the record then reports.
    if (!settingsRecordProblem().isEmpty())
        recordSessionSettings();
    return settingsRecordProblem();
}

QString ShellInterface::dataFileOutcome() const
{
    // Nothing to say before any logger exists or when the last run had no session.
    if (!m_activeLogger || !m_runHadSession)
        return QString();
    if (m_activeLogger->filePath().isEmpty()) {
        const QString reason = m_activeLogger->problem();
        if (reason.isEmpty())
            return tr("No data file was written for this run.");
        return tr("No data file was written for this run (%1).").arg(reason);
    }
    // The file exists, but a write to it failed during the game.
    if (m_activeLogger->writeFailed())
        return tr("The data file %1 is incomplete: writing to the disk failed during the game.")
            .arg(QFileInfo(m_activeLogger->filePath()).fileName());
    // The data file is whole, but how the run was played is not on record.
    if (m_session)
        return settingsRecordProblem();
    return QString();
}
