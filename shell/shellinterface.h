#pragma once

#include "logging/gamelogger.h"
#include "shell/presentationclock.h"
#include "shell/screencontrollertypes.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlError>
#include <QSharedPointer>

#include <memory>

class ScreenController;
class Session;
struct RunTiming;
struct SessionSettings;
class Settings;
class UserDatabase;

// The one back-end object QML talks to for everything that is not game specific:
// sessions, the controllers of the open screens, the game clock and logging.
class ShellInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Platform platform READ platform CONSTANT)
    Q_PROPERTY(int activeUserID READ activeUserID NOTIFY activeUserIDChanged)
    Q_PROPERTY(bool debugMode READ debugMode CONSTANT)
    Q_PROPERTY(PresentationClock *presentationClock READ presentationClock CONSTANT)

public:
    enum Platform { Windows = 0, Mac = 1 };
    Q_ENUM(Platform)

    // `controllerTypes`: the screens that carry a controller, from the application.
    explicit ShellInterface(const QVector<ScreenControllerType> &controllerTypes = {},
                            QObject *parent = nullptr);
    ~ShellInterface() override;

    Platform platform() const;
    int activeUserID() const;
    bool debugMode() const { return false; }

    UserDatabase *userModel() const { return m_userModel; }
    Settings *settings() const { return m_settings; }
    const Session *session() const { return m_session.get(); }
    GameLogger *activeLogger() const { return m_activeLogger.data(); }
    PresentationClock *presentationClock() const { return m_presentation; }
    // The controller registered under `identifier`, or none.
    ScreenController *controller(const QString &identifier) const;

signals:
    void activeUserIDChanged();

public slots:
    void onQmlWarnings(const QList<QQmlError> &warnings);

public:
    Q_INVOKABLE void startSession(int userId);
    Q_INVOKABLE void stopSession();
    Q_INVOKABLE void initScreen(const QString &identifier);
    Q_INVOKABLE void deinitScreen(const QString &identifier);
    Q_INVOKABLE void startGame();
    Q_INVOKABLE void interruptGame();
    Q_INVOKABLE void stopGame();
    // The onset is the frame swap that first shows the picture, once it has happened.
    Q_INVOKABLE void logPresentStimulus(bool isTarget, int sequenceNum, const QString &identifier);
    // Both at the input event's own time; an input from before the picture reached the
    // screen answers nothing and is only counted.
    Q_INVOKABLE void logUserActivated();
    Q_INVOKABLE void logResearcherActivated(int key);
    Q_INVOKABLE void logStartSection(const QString &sectionName);
    Q_INVOKABLE void openActiveSessionLogFolder();
    Q_INVOKABLE QString helpText(const QString &language = QString());
    // Opens the manual with the desktop's PDF viewer. Empty when it was handed over;
    // otherwise a sentence for the researcher saying where the manual was looked for.
    Q_INVOKABLE QString openHelpFile();
    Q_INVOKABLE void openLogFile(const QString &path);
    // Empty when a data file and the session's settings record can be written in the
    // session folder; otherwise a sentence for the researcher naming the folder or file
    // and the reason. Asked before a real run, so a game is never played for nothing
    // without a word. A settings record that failed earlier is tried again here.
    Q_INVOKABLE QString dataFileProblem();
    // Empty when the last run's data file and the session's settings record were
    // written whole; otherwise a sentence saying what was not made or is incomplete.
    Q_INVOKABLE QString dataFileOutcome() const;

    // Where the manual is looked for, in order: beside the program (a build tree), then
    // the documentation folder of an installation, found relative to the program.
    // The help page written in `language` ("es", "pt_BR"; empty for English): its own
    // file when there is one, else the page of the language without its country, else
    // the English page.
    static QString helpPagePath(const QString &language);
    static QStringList helpFileFolders(const QString &applicationDir);
    // The manual in the first of `folders` that holds it; empty when none does.
    static QString findHelpFile(const QStringList &folders);
    static QString helpFileMissingText(const QStringList &folders);

    // Milliseconds on the game clock; every logged event is stamped with it.
    qint64 gameTime() const;
    // Where the game clock's zero lies on the monotonic clock (see MonotonicClock).
    double gameClockOrigin() const { return m_gameOrigin; }

    // The settings the next run would be played under, as the session folder records them.
    SessionSettings currentSessionSettings() const;

private:
    // Records the current settings in the session folder when they changed.
    void recordSessionSettings();
    // The sentence for the researcher when the session's settings record could not be
    // written; empty when it was. Needs a session.
    QString settingsRecordProblem() const;
    // The pending onset takes its frame swap as soon as that is known.
    void amendOnset();
    void logResponse(int key);
    // Ends the run's timing and records it beside the data file.
    void endRun();
    void recordRunTiming(const RunTiming &timing);
    double toGameTime(double monotonic) const { return monotonic - m_gameOrigin; }

    QVector<ScreenControllerType> m_controllerTypes;
    QHash<QString, QSharedPointer<ScreenController>> m_controllers;
    double m_gameOrigin = -1;
    PresentationClock *m_presentation = nullptr;
    // The onset of the stimulus logged last, and whether the logger has its swap yet.
    int m_onsetId = 0;
    bool m_onsetAmended = true;
    UserDatabase *m_userModel = nullptr;
    std::unique_ptr<Session> m_session;
    // Cleared automatically when the controller that owns the logger goes.
    QPointer<GameLogger> m_activeLogger;
    Settings *m_settings = nullptr;
    bool m_runHadSession = false;
};
