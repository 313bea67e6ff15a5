#pragma once

#include <QObject>
#include <QString>

class GameLogger;

// Base of every controller the shell attaches to a screen. It publishes itself on the
// root context under its property name for as long as it lives, and owns the game's
// logger (none for screens that write no data file). A game still running when its
// controller goes (the window closed, the program ended) ends as an interrupted run
// rather than as a cut-off file.
class ScreenController : public QObject
{
    Q_OBJECT

public:
    ~ScreenController() override;

    GameLogger *logger() const { return m_logger; }
    QString contextPropertyName() const { return m_contextPropertyName; }

protected:
    ScreenController(const QString &contextPropertyName, QObject *parent);
    // Takes the logger over as a child; called once, from the derived constructor.
    void adoptLogger(GameLogger *logger);

private:
    QString m_contextPropertyName;
    GameLogger *m_logger = nullptr;
};

// A controller whose game writes data files through a logger of type `Logger`,
// created with the game id as the logger's game name.
template<typename Logger> class GameController : public ScreenController
{
public:
    Logger *gameLogger() const { return static_cast<Logger *>(logger()); }

protected:
    GameController(const QString &contextPropertyName, const QString &gameId, QObject *parent)
        : ScreenController(contextPropertyName, parent)
    {
        adoptLogger(new Logger(gameId, this));
    }
};
