#include "timingprobe.h"

#include <QMutexLocker>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <cmath>

TimingProbe::TimingProbe(QQuickWindow *window, XInjector *injector, QObject *parent)
    : QObject(parent), m_window(window), m_injector(injector)
{
    connect(&m_stallTimer, &PreciseTimer::triggered, this, &TimingProbe::stall);
    // Whichever thread renders emits these; the handlers run there, at once.
    connect(window, &QQuickWindow::beforeSynchronizing, this, &TimingProbe::onSynchronizing,
            Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, &TimingProbe::onSwapped,
            Qt::DirectConnection);
}

void TimingProbe::prepare(int count, int gap, bool keys)
{
    QMutexLocker lock(&m_mutex);
    m_presentations = QVector<Presentation>(count);
    m_gap = gap;
    m_keys = keys;
}

void TimingProbe::watch(QObject *stimulusTimer)
{
    m_stimulusTimer = stimulusTimer;
}

QPoint TimingProbe::toRoot(const QPointF &windowPoint) const
{
    // QWindow::mapToGlobal works in device-independent pixels; X in device pixels.
    const double ratio = m_window->devicePixelRatio();
    const QPoint global = m_window->mapToGlobal(windowPoint.toPoint());
    return QPoint(qRound(global.x() * ratio), qRound(global.y() * ratio));
}

void TimingProbe::mark(int item, bool shown)
{
    // Called with m_mutex held.
    m_pending.push_back({item, shown});
}

void TimingProbe::onSynchronizing()
{
    QMutexLocker lock(&m_mutex);
    // A picture shown and taken away again since the last frame never reaches the
    // screen: the two changes cancel out (and may leave nothing to render at all).
    for (const Mark &change : m_pending) {
        if (change.item < 0 || change.item >= m_presentations.size())
            continue;
        const auto takenAway =
            std::find_if(m_pending.cbegin(), m_pending.cend(),
                         [&](const Mark &m) { return m.item == change.item && !m.shown; });
        if (change.shown && takenAway != m_pending.cend() &&
            m_presentations[change.item].shownSwap < 0)
            m_presentations[change.item].flashed = true;
    }
    for (const Mark &change : m_pending) {
        if (change.item >= 0 && change.item < m_presentations.size() &&
            m_presentations[change.item].flashed)
            continue;
        m_synced.push_back(change);
    }
    m_pending.clear();
}

void TimingProbe::onSwapped()
{
    const double now = PreciseTimer::clock();
    ++m_frames;
    if (QThread::currentThread() != thread())
        m_renderThread = true;
    QMutexLocker lock(&m_mutex);
    for (const Mark &change : m_synced) {
        if (change.item < 0 || change.item >= m_presentations.size())
            continue;
        Presentation &p = m_presentations[change.item];
        if (!change.shown) {
            if (p.hiddenSwap < 0)
                p.hiddenSwap = now;
            continue;
        }
        if (p.shownSwap >= 0)
            continue;
        p.shownSwap = now;
        const auto planned = m_responses.constFind(change.item);
        if (planned == m_responses.cend())
            continue;
        XInjector::Job job;
        job.at = now + planned->delay;
        job.key = planned->keysym != 0;
        job.keysym = planned->keysym;
        job.root = p.root.toPoint();
        p.responseDelay = planned->delay;
        p.responseJob = m_injector->schedule(job);
    }
    m_synced.clear();
}

// How long after its phase start an onset has been reaching the screen in this run at
// least (the first picture, whose frame also loads it, left out), so an input planned
// that much after the phase start less its lead comes before the onset swap.
double TimingProbe::expectedSwapLag() const
{
    double least = -1;
    for (int k = m_current; k >= 1 && k > m_current - 20; --k) {
        const Presentation &p = m_presentations.at(k);
        if (p.shownSwap >= 0 && p.scheduled >= 0 &&
            (least < 0 || p.shownSwap - p.scheduled < least))
            least = p.shownSwap - p.scheduled;
    }
    return std::max(0.0, least);
}

// Plans the early input of `item`, whose phase is due to start at `onset`.
void TimingProbe::scheduleEarly(int item, double onset)
{
    const auto planned = m_early.constFind(item);
    if (planned == m_early.cend() || item >= m_presentations.size())
        return;
    Presentation &p = m_presentations[item];
    if (p.earlyJob >= 0)
        return;
    XInjector::Job job;
    job.at = onset + expectedSwapLag() - planned->delay;
    job.key = planned->keysym != 0;
    job.keysym = planned->keysym;
    job.root = m_nextRoot.toPoint();
    p.earlyLead = planned->delay;
    p.earlyJob = m_injector->schedule(job);
}

void TimingProbe::onsetReached(int item, const QPointF &here, const QPointF &next)
{
    const double now = PreciseTimer::clock();
    const double scheduled = m_stimulusTimer->property("phaseStart").toDouble();
    const double presentationEnd =
        m_stimulusTimer->property("presTimer").value<QObject *>()->property("dueTime").toDouble();
    const bool timed = presentationEnd - now < 1e6;
    QMutexLocker lock(&m_mutex);
    if (item < 0 || item >= m_presentations.size())
        return;
    Presentation &p = m_presentations[item];
    p.reached = now;
    p.scheduled = scheduled;
    p.root = toRoot(here);
    m_nextRoot = toRoot(next);
    m_current = item;
    mark(item, true);
    // A timed presentation tells when the next picture is due; one that lasts until a
    // key does so only when it ends.
    if (timed)
        scheduleEarly(item + 1, presentationEnd + m_gap);
    lock.unlock();

    if (m_stallEvery > 0 && (item + 1) % m_stallEvery == 0) {
        // A presentation without a due time of its own (ended by a key) stalls its gap.
        m_stallInGap = m_stalls.size() % 2 == 1 || !timed;
        if (!m_stallInGap)
            stallAround("presTimer");
    }
}

void TimingProbe::onsetLogged(int item)
{
    const double now = PreciseTimer::clock();
    QMutexLocker lock(&m_mutex);
    if (item >= 0 && item < m_presentations.size())
        m_presentations[item].logged = now;
}

void TimingProbe::presentationEnded(int currIndex)
{
    Q_UNUSED(currIndex)
    const double now = PreciseTimer::clock();
    QMutexLocker lock(&m_mutex);
    if (m_current >= 0 && m_presentations[m_current].ended < 0) {
        Presentation &p = m_presentations[m_current];
        p.ended = now;
        mark(m_current, false);
        if (m_keys) {
            const double nextOnset = m_stimulusTimer->property("isTimer")
                                         .value<QObject *>()
                                         ->property("dueTime")
                                         .toDouble();
            scheduleEarly(m_current + 1, nextOnset);
        }
    }
    lock.unlock();
    if (m_stallInGap) {
        m_stallInGap = false;
        stallAround("isTimer");
    }
}

void TimingProbe::inputReached(int item, bool hides)
{
    const double now = PreciseTimer::clock();
    QMutexLocker lock(&m_mutex);
    m_inputsReached << now;
    if (item < 0 || item >= m_presentations.size())
        return;
    Presentation &p = m_presentations[item];
    if (hides && p.ended < 0 && !p.hiddenByInput) {
        p.hiddenByInput = true;
        mark(item, false);
    }
}

// Arms a stall centred on the due time of the stimulus timer's `phaseTimer`.
void TimingProbe::stallAround(const char *phaseTimer)
{
    const double due =
        m_stimulusTimer->property(phaseTimer).value<QObject *>()->property("dueTime").toDouble();
    m_stallTimer.setInterval(0);
    m_stallTimer.startAt(std::max(PreciseTimer::clock(), due - m_stallMs / 2.0));
}

void TimingProbe::stall()
{
    const double start = PreciseTimer::clock();
    double now = start;
    while (now - start < m_stallMs)
        now = PreciseTimer::clock();
    m_stalls.append({start, now});
}

void TimingProbe::finish()
{
    emit finished();
}

QVector<TimingProbe::Presentation> TimingProbe::presentations() const
{
    QMutexLocker lock(&m_mutex);
    return m_presentations;
}
