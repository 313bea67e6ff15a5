#pragma once

#include "games/stimulus/precisetimer.h"
#include "xinjector.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QVector>

#include <atomic>
#include <vector>

class QQuickWindow;

// Time stamps (on the precise timers' clock, ms) of one run: what the harness reports
// on the GUI thread (each onset before and after the shell read the game time, each end
// of a presentation, each response handled) and what the benchmark's own frame watcher
// sees (the swap of the frame that first showed each picture and of the one that first
// no longer showed it). The watcher hands the planned responses straight to the
// injector: each is sent its planned delay after the onset swap, whatever the GUI
// thread is doing.
class TimingProbe : public QObject
{
    Q_OBJECT

public:
    struct Presentation
    {
        double scheduled = -1;      // phase start the clock computed for this onset
        double reached = -1;        // stimulusPresented handler entered (the picture is up)
        double logged = -1;         // shell call (and its game-time reading) done
        double ended = -1;          // hideStim seen (the presentation's phase is over)
        double shownSwap = -1;      // swap of the first frame synchronised after `reached`
        double hiddenSwap = -1;     // swap of the first frame synchronised after the picture went
        bool hiddenByInput = false; // a touch took the picture away before its phase ended
        QPointF root;               // where the picture stands, root window pixels
        double responseDelay = -1;  // planned response, ms after shownSwap
        int responseJob = -1;       // the injector's job for it
        double earlyLead = -1;      // planned input this long before the onset swap
        int earlyJob = -1;
        bool flashed = false; // shown and taken away again before any frame showed it
    };

    TimingProbe(QQuickWindow *window, XInjector *injector, QObject *parent = nullptr);

    // Before the run: how many stimuli, the gap (to foresee the next onset) and the
    // inputs to send.
    void prepare(int count, int gap, bool keys);
    void planResponse(int item, double delay, unsigned long keysym = 0)
    {
        m_responses.insert(item, {delay, keysym});
    }
    // An input `lead` ms before the expected onset swap of `item` (not item 0).
    void planEarly(int item, double lead, unsigned long keysym = 0)
    {
        m_early.insert(item, {lead, keysym});
    }
    // Blocks the GUI thread for `ms` around the end of every `every`-th presentation
    // (when the presentation is timed) or of the gap after it, in turn, as a busy
    // machine or a slow frame would.
    void planStalls(int ms, int every)
    {
        m_stallMs = ms;
        m_stallEvery = every;
    }
    void watch(QObject *stimulusTimer);

    // Start and end of each stall injected, in order.
    const QVector<QPair<double, double>> &stalls() const { return m_stalls; }

    // `here`: where the picture just shown stands; `next`: where the next one will
    // (window coordinates).
    Q_INVOKABLE void onsetReached(int item, const QPointF &here, const QPointF &next);
    Q_INVOKABLE void onsetLogged(int item);
    Q_INVOKABLE void presentationEnded(int currIndex);
    // A response reached the screen's handler; `hides`: it took the picture away.
    Q_INVOKABLE void inputReached(int item, bool hides);
    Q_INVOKABLE void finish();

    // Read after the run only.
    QVector<Presentation> presentations() const;
    // Each time a response handler was entered, in order.
    QVector<double> inputsReached() const { return m_inputsReached; }
    // Whether the frames were swapped on a thread other than the GUI thread.
    bool renderThread() const { return m_renderThread; }
    int frames() const { return m_frames; }

signals:
    void finished();

private:
    struct Response
    {
        double delay = 0;
        unsigned long keysym = 0; // 0: a touch
    };
    struct Mark
    {
        int item;
        bool shown;
    };

    QPoint toRoot(const QPointF &windowPoint) const;
    void mark(int item, bool shown);
    void scheduleEarly(int item, double onset);
    double expectedSwapLag() const;
    void stallAround(const char *phaseTimer);
    void stall();
    void onSynchronizing();
    void onSwapped();

    QQuickWindow *m_window = nullptr;
    XInjector *m_injector = nullptr;
    QObject *m_stimulusTimer = nullptr;
    int m_gap = 0;
    bool m_keys = false;
    QHash<int, Response> m_responses; // read-only during the run
    QHash<int, Response> m_early;
    int m_current = -1;
    QPointF m_nextRoot;
    int m_stallMs = 0;
    int m_stallEvery = 0;
    bool m_stallInGap = false;
    PreciseTimer m_stallTimer;
    QVector<QPair<double, double>> m_stalls;
    QVector<double> m_inputsReached;

    // Shared with the thread that renders (the GUI thread or a render thread).
    mutable QMutex m_mutex;
    QVector<Presentation> m_presentations;
    std::vector<Mark> m_pending; // changes made since the last synchronisation
    std::vector<Mark> m_synced;  // changes in the frame being rendered
    std::atomic<bool> m_renderThread{false};
    std::atomic<int> m_frames{0};
};
