#pragma once

#include "shell/session/runtiming.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <optional>

class QQuickWindow;

// When a change of the scene really reached the screen. The GUI thread marks a change as
// it makes it (a picture put up); the next frame synchronised carries it, and the swap of
// that frame, seen with a direct connection on whatever thread renders, is when the child
// could first see it. Every time is on the monotonic clock.
class FrameClock : public QObject
{
    Q_OBJECT

public:
    // A change no frame has picked up for this long is taken as shown when it was made
    // (nothing on screen changed, or the window is hidden).
    static constexpr double staleAfterMs = 500;

    struct Change
    {
        double marked = -1;    // the scene changed (GUI thread)
        double scheduled = -1; // when it was due, if it had a schedule
        double swapped = -1;   // the frame carrying it reached the screen
    };

    // The application's clock (one per process, as the monotonic clock is).
    static FrameClock *instance();

    explicit FrameClock(QObject *parent = nullptr);

    // Starts watching every Qt Quick window of the application not yet watched.
    void watchWindows();
    void watch(QQuickWindow *window);

    // GUI thread: the scene has just changed visibly; asks for a frame and returns the
    // change's id. Without a window that can show it, the change counts as shown now.
    int markChange(double scheduledAt = -1);
    Change change(int id) const;
    // When change `id` reached the screen; none while its frame is still to come.
    std::optional<double> shownAt(int id) const;

    // The id the next change will get.
    int nextChange() const;
    // The run's changes from `firstChange` on and frames since `runStart`: what RunTiming
    // records but for the inputs, which only the caller knows.
    RunTiming timingSince(int firstChange, double runStart, double nominalRefreshMs) const;

    // Seams for tests and the render loop's signals: a frame is synchronised (it takes the
    // changes marked so far) or swapped at `at`.
    void frameSynchronizing();
    void frameSwapped(double at);
    // Replaces the clock changes are marked on (tests).
    void setClock(double (*clock)()) { m_clock = clock; }
    double now() const { return m_clock(); }

signals:
    // A frame reached the screen (emitted on the rendering thread; queued to others).
    void swapped();

private:
    double (*m_clock)();
    mutable QMutex m_mutex;
    QList<QPointer<QQuickWindow>> m_windows;
    int m_nextId = 1;
    QHash<int, Change> m_changes;
    QVector<int> m_ids;      // in order of marking, for the run's statistics
    QVector<int> m_pending;  // marked, no frame synchronised since
    QVector<int> m_inFrame;  // in the frame being rendered
    QVector<double> m_swaps; // every swap, in order
};
