#include "shell/frameclock.h"

#include "shell/monotonicclock.h"

#include <QGuiApplication>
#include <QMutexLocker>
#include <QQuickWindow>

#include <algorithm>

namespace {
// Older changes and swaps are forgotten; a run needs far fewer.
constexpr int keptChanges = 20000;
constexpr int keptSwaps = 100000;
// Swaps closer than this follow each other back to back (an animation, a picture
// replaced at once) and show the display's pace; farther ones wait for the game.
constexpr double backToBackMs = 100;
} // namespace

FrameClock *FrameClock::instance()
{
    static FrameClock *clock = new FrameClock(QCoreApplication::instance());
    return clock;
}

FrameClock::FrameClock(QObject *parent) : QObject(parent), m_clock(&MonotonicClock::now) {}

void FrameClock::watchWindows()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window))
            watch(quick);
    }
}

void FrameClock::watch(QQuickWindow *window)
{
    for (const QPointer<QQuickWindow> &watched : qAsConst(m_windows)) {
        if (watched == window)
            return;
    }
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    // Direct: the threaded render loop emits these on its own thread, and the swap is the
    // moment that counts, not when the GUI thread next looks.
    connect(
        window, &QQuickWindow::beforeSynchronizing, this, [this] { frameSynchronizing(); },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this, [this] { frameSwapped(MonotonicClock::now()); },
        Qt::DirectConnection);
}

int FrameClock::markChange(double scheduledAt)
{
    watchWindows();
    bool canShow = false;
    for (const QPointer<QQuickWindow> &window : qAsConst(m_windows)) {
        if (window && window->isExposed()) {
            canShow = true;
            // A frame even when nothing visible changed (a sound alone), so the change
            // is confirmed at once rather than by a later, unrelated frame.
            window->update();
        }
    }
    const double now = m_clock();
    QMutexLocker lock(&m_mutex);
    const int id = m_nextId++;
    Change change;
    change.marked = now;
    change.scheduled = scheduledAt;
    if (canShow)
        m_pending.append(id);
    else
        change.swapped = now;
    m_changes.insert(id, change);
    m_ids.append(id);
    if (m_ids.size() > keptChanges) {
        const int forgotten = m_ids.size() - keptChanges;
        for (int i = 0; i < forgotten; ++i)
            m_changes.remove(m_ids.at(i));
        m_ids.remove(0, forgotten);
    }
    return id;
}

FrameClock::Change FrameClock::change(int id) const
{
    QMutexLocker lock(&m_mutex);
    return m_changes.value(id);
}

std::optional<double> FrameClock::shownAt(int id) const
{
    const double now = m_clock();
    QMutexLocker lock(&m_mutex);
    const auto found = m_changes.constFind(id);
    if (found == m_changes.cend())
        return std::nullopt;
    if (found->swapped >= 0)
        return found->swapped;
    if (now - found->marked > staleAfterMs)
        return found->marked;
    return std::nullopt;
}

void FrameClock::frameSynchronizing()
{
    QMutexLocker lock(&m_mutex);
    m_inFrame += m_pending;
    m_pending.clear();
}

void FrameClock::frameSwapped(double at)
{
    QMutexLocker lock(&m_mutex);
    for (int id : qAsConst(m_inFrame)) {
        auto found = m_changes.find(id);
        if (found != m_changes.end() && found->swapped < 0)
            found->swapped = at;
    }
    m_inFrame.clear();
    m_swaps.append(at);
    if (m_swaps.size() > keptSwaps)
        m_swaps.remove(0, m_swaps.size() - keptSwaps);
    lock.unlock();
    emit swapped();
}

int FrameClock::nextChange() const
{
    QMutexLocker lock(&m_mutex);
    return m_nextId;
}

RunTiming FrameClock::timingSince(int firstChange, double runStart, double nominalRefreshMs) const
{
    QMutexLocker lock(&m_mutex);
    RunTiming timing;

    QVector<double> backToBack;
    bool fasterThanDisplay = false;
    const auto firstSwap = std::lower_bound(m_swaps.cbegin(), m_swaps.cend(), runStart);
    for (auto swap = firstSwap; swap != m_swaps.cend() && swap + 1 != m_swaps.cend(); ++swap) {
        const double interval = *(swap + 1) - *swap;
        if (interval < backToBackMs)
            backToBack << interval;
        if (nominalRefreshMs > 0 && interval < nominalRefreshMs / 2)
            fasterThanDisplay = true;
    }
    if (backToBack.size() >= 3) {
        std::sort(backToBack.begin(), backToBack.end());
        timing.refreshIntervalMs = backToBack.at(backToBack.size() / 2);
    }
    // Two frames closer than half a refresh cannot both have waited for the display.
    if (fasterThanDisplay)
        timing.vsync = RunTiming::Vsync::No;
    else if (timing.refreshIntervalMs > 0)
        timing.vsync = RunTiming::Vsync::Yes;

    // A frame is late when it reached the screen more than one and a half refreshes after
    // the change it carries; without a display pace, the nominal refresh is the measure.
    const double refresh =
        timing.vsync == RunTiming::Vsync::Yes ? timing.refreshIntervalMs : nominalRefreshMs;
    for (int id : m_ids) {
        const Change &change = m_changes.value(id);
        if (id < firstChange || change.swapped < 0)
            continue;
        ++timing.pictures;
        if (refresh > 0 && change.swapped - change.marked > 1.5 * refresh)
            ++timing.lateFrames;
        const double due = change.scheduled >= 0 ? change.scheduled : change.marked;
        timing.largestOnsetDelayMs = std::max(timing.largestOnsetDelayMs, change.swapped - due);
    }
    return timing;
}
