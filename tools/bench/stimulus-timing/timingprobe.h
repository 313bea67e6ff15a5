#pragma once

#include "games/stimulus/precisetimer.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QVector>

class QQuickWindow;

// Time stamps (on the precise timers' clock, ms) of what the harness reports: each
// onset before and after the shell read the game time, each end of a presentation,
// each frame synchronised and swapped, and the responses it injects itself: touches
// at the point the harness aims at, or the researcher's keys.
class TimingProbe : public QObject
{
    Q_OBJECT

public:
    struct Presentation
    {
        double scheduled = -1;  // phase start the clock computed for this onset
        double reached = -1;    // stimulusPresented handler entered
        double logged = -1;     // shell call (and its game-time reading) done
        double ended = -1;      // hideStim seen
        double touchDelay = -1; // ms after `reached` at which a response is injected
        double touchSent = -1;
        double touchReached = -1; // the screen's response handler entered
    };

    explicit TimingProbe(QObject *parent = nullptr);

    void watch(QQuickWindow *window, QObject *stimulusTimer, const QPointF &touchPoint);
    void planTouch(int item, double delay) { m_touchPlan.insert(item, {delay, 0}); }
    // A key press and release instead of a touch.
    void planKey(int item, double delay, int key) { m_touchPlan.insert(item, {delay, key}); }
    // Blocks the GUI thread for `ms` around the end of every `every`-th presentation
    // (when the presentation is timed) or of the gap after it, in turn, as a busy
    // machine or a slow frame would.
    void planStalls(int ms, int every)
    {
        m_stallMs = ms;
        m_stallEvery = every;
    }
    // Start and end of each stall injected, in order.
    const QVector<QPair<double, double>> &stalls() const { return m_stalls; }

    // Where the next touches land, in window coordinates (a stimulus off the centre).
    Q_INVOKABLE void aimAt(double x, double y) { m_touchPoint = QPointF(x, y); }
    Q_INVOKABLE void onsetReached(int item);
    Q_INVOKABLE void onsetLogged(int item);
    Q_INVOKABLE void presentationEnded(int currIndex);
    Q_INVOKABLE void touchReached(int item);
    Q_INVOKABLE void finish();

    const QVector<Presentation> &presentations() const { return m_presentations; }
    // Frame time stamps, in order; read only after the run.
    QVector<double> syncs() const;
    QVector<double> swaps() const;

signals:
    void finished();

private:
    Presentation &at(int item);
    void injectResponse();
    void stallAround(const char *phaseTimer);
    void stall();

    QQuickWindow *m_window = nullptr;
    QObject *m_stimulusTimer = nullptr;
    QPointF m_touchPoint;
    struct Response
    {
        double delay = 0;
        int key = 0; // 0: a touch
    };
    QHash<int, Response> m_touchPlan;
    QVector<Presentation> m_presentations;
    int m_current = -1;
    int m_touchItem = -1;
    int m_touchKey = 0;
    PreciseTimer m_touchTimer;
    int m_stallMs = 0;
    int m_stallEvery = 0;
    bool m_stallInGap = false;
    PreciseTimer m_stallTimer;
    QVector<QPair<double, double>> m_stalls;
    // Frames may be rendered on a thread of their own.
    mutable QMutex m_frameMutex;
    QVector<double> m_syncs;
    QVector<double> m_swaps;
};
