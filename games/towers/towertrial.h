#pragma once

#include "shell/trialstopwatch.h"

#include <QObject>
#include <QVector>

#include <array>

// One puzzle of a tower game and the child's one attempt at it: three trees of pieces,
// the moves and errors counted, the time taken, and whether it ended solved. The trial
// keeps the pieces' placement itself and judges every move, so the rules that decide
// what reaches the data file hold whatever the screen does; the screen mirrors the
// placement with its items. A game's trial says which tree accepts a piece and when
// the puzzle is solved.
//
// An attempt is not started, then running (startTrialTimer), then ended (solved, or out
// of moves); it is played once.
class TowerTrial : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int targetMoves READ targetMoves CONSTANT)
    Q_PROPERTY(int maxMoves READ maxMoves CONSTANT)
    Q_PROPERTY(bool failedTask READ failedTask WRITE setFailedTask NOTIFY failedTaskChanged)
    Q_PROPERTY(int moves READ moves WRITE setMoves NOTIFY movesChanged)
    Q_PROPERTY(int errors READ errors WRITE setErrors NOTIFY errorsChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    static constexpr int treeCount = 3;
    // Pieces by tree, bottom first; a piece is its game's colour or size value.
    using Placement = std::array<QVector<int>, treeCount>;

    int trialNumber() const { return m_trialNumber; }
    int targetMoves() const { return m_targetMoves; }
    int maxMoves() const { return m_maxMoves; }
    bool failedTask() const { return m_failedTask; }
    void setFailedTask(bool failed);
    int moves() const { return m_moves; }
    void setMoves(int moves);
    int errors() const { return m_errors; }
    void setErrors(int errors);
    bool isRunning() const { return m_state == State::Running; }
    bool hasEnded() const { return m_state == State::Ended; }
    // Solved only by an attempt that ended on the goal: a puzzle never played, or cut
    // short, is not solved whatever its flag says.
    bool isSolved() const { return hasEnded() && !m_failedTask; }

    // Milliseconds from the start of the attempt to its end (0 until then), and to the
    // first touch of a tree (0 when there was none).
    qint64 trialTime() const { return m_trialTime; }
    qint64 firstMoveTime() const { return m_firstMoveTime; }

    bool isLogged() const { return m_logged; }
    void setLogged() { m_logged = true; }

    // Where the pieces stand now (tree 1 to 3, bottom first).
    QVector<int> pieces(int treeNumber) const;
    const Placement &placement() const { return m_placement; }

    // Starts the attempt from the start placement. Calling it again while the attempt
    // runs starts it afresh (the screen has laid the start placement out again); an
    // ended attempt stays as it ended.
    Q_INVOKABLE void startTrialTimer();
    // The trial time: elapsed so far while the attempt runs, final once it ended.
    Q_INVOKABLE qint64 stopTrialTimer();
    // The child touched a tree (or began dragging from one): the first touch of the
    // attempt gives the first-move time, the planning time before acting.
    Q_INVOKABLE void treePressed();
    // The child tries to take the top piece of `fromTree` to `toTree` (1 to 3; back to
    // its own tree is a move too). A legal move counts in `moves` and may end the
    // attempt; an illegal one counts in `errors` and leaves the piece where it was.
    // Returns whether the piece moved; while no attempt runs nothing moves or counts.
    Q_INVOKABLE bool tryMove(int fromTree, int toTree);
    // Ends a running attempt now, solved if the pieces stand on the goal.
    Q_INVOKABLE void endAttempt();

signals:
    // The notify signal of both games' piece counts.
    void numMonkeysChanged();
    void failedTaskChanged();
    void movesChanged();
    void errorsChanged();
    void runningChanged();
    // Once per trial, after its counters and times are final.
    void attemptEnded();

protected:
    TowerTrial(int trialNumber, int targetMoves, int maxMoves, bool failedBeforeEnd,
               QObject *parent);

    void setStartPlacement(const Placement &placement);
    // Whether `piece` may go on tree `treeNumber`, which holds `pieces` (without it).
    virtual bool accepts(int treeNumber, const QVector<int> &pieces, int piece) const = 0;
    virtual bool isGoal(const Placement &placement) const = 0;

private:
    enum class State { NotStarted, Running, Ended };

    static bool isTree(int treeNumber) { return treeNumber >= 1 && treeNumber <= treeCount; }
    void finish();

    int m_trialNumber = 0;
    int m_targetMoves = 0;
    int m_maxMoves = 0;
    bool m_failedTask = false;
    int m_moves = 0;
    int m_errors = 0;
    State m_state = State::NotStarted;
    TrialStopwatch m_trialTimer;
    qint64 m_trialTime = 0;
    qint64 m_firstMoveTime = 0;
    bool m_firstMoveTimed = false;
    bool m_logged = false;
    Placement m_start;
    Placement m_placement;
};
