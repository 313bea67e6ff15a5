#pragma once

#include "shell/screencontroller.h"

#include <QList>
#include <QQmlListProperty>

class TowerLogger;
class TowerTrial;

// The trial flow both tower games share: the run's puzzles in order, the current one,
// the stop rule (the game ends after the last puzzle, or when both puzzles of one level
// failed) and the data file's records, each written once: when its attempt ends, or
// for puzzles never finished when the run stops. Practice runs write nothing.
//
// A game supplies its puzzles and its logger, and publishes `trials` and
// `currentTrial` with its own trial type.
class TowerController : public ScreenController
{
    Q_OBJECT
    Q_PROPERTY(bool practiceMode READ practiceMode WRITE setPracticeMode NOTIFY practiceModeChanged)

public:
    Q_INVOKABLE void startGame();
    Q_INVOKABLE void startPractice();
    // Moves on to the next puzzle; false (and no current puzzle) once past the last.
    Q_INVOKABLE bool nextTrial();
    // Asked after every ended attempt, with that puzzle still current.
    Q_INVOKABLE bool shouldEndGame() const;
    // Ends the run: every puzzle not yet written is written, then the closing line.
    Q_INVOKABLE void stopGame();

    // The steps of a run as the screen takes them. The current puzzle's attempt has
    // ended (solved, out of moves or skipped): its time stops, the game's own ending
    // follows, and the stop rule decides. True when the run ends here (stopGame was
    // called); false when the end-of-trial dialog comes next.
    Q_INVOKABLE bool finishAttempt();
    // The end-of-trial dialog was clicked: true when the next puzzle is current; false
    // when the run ends here (stopGame was called).
    Q_INVOKABLE bool continueRun();

    bool practiceMode() const { return m_practiceMode; }
    void setPracticeMode(bool practiceMode);
    // From stopGame until the next start: the run's records and closing line are out.
    bool hasStopped() const { return m_stopped; }

    const QList<TowerTrial *> &towerTrials() const { return m_trials; }
    int currentIndex() const { return m_currentIndex; }
    TowerTrial *currentTowerTrial() const;
    TowerLogger *towerLogger() const;

signals:
    void trialsChanged();
    void currentTrialChanged();
    void practiceModeChanged();

protected:
    // Takes `logger` over as the screen's logger.
    TowerController(const QString &contextPropertyName, TowerLogger *logger, QObject *parent);

    // A run's puzzles in play order, made with `parent` as their parent.
    virtual QList<TowerTrial *> makeGameTrials(QObject *parent) const = 0;
    virtual QList<TowerTrial *> makePracticeTrials(QObject *parent) const = 0;

    // The run's puzzles for QML, as the game's own trial type.
    template<typename Trial> QQmlListProperty<Trial> trialList()
    {
        return QQmlListProperty<Trial>(
            this, nullptr,
            [](QQmlListProperty<Trial> *list) {
                return static_cast<TowerController *>(list->object)->towerTrials().size();
            },
            [](QQmlListProperty<Trial> *list, int index) {
                return static_cast<Trial *>(
                    static_cast<TowerController *>(list->object)->towerTrials().at(index));
            });
    }

    // Writes the trial's record unless it was written already or this is practice.
    void writeRecord(TowerTrial *trial);
    // After an attempt's time stopped, before the stop rule: the game's own ending.
    virtual void attemptFinished(TowerTrial *trial);
    // Leaves the current puzzle as the game does; false when no puzzle follows.
    virtual bool advance();
    void setCurrentIndex(int index);

private:
    void start(bool practice);

    QList<TowerTrial *> m_trials;
    int m_currentIndex = -1;
    bool m_practiceMode = false;
    bool m_stopped = false;
};
