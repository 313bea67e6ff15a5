#include "timingprobe.h"

#include <QMutexLocker>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>

TimingProbe::TimingProbe(QObject *parent) : QObject(parent)
{
    connect(&m_touchTimer, &PreciseTimer::triggered, this, &TimingProbe::injectResponse);
    connect(&m_stallTimer, &PreciseTimer::triggered, this, &TimingProbe::stall);
}

void TimingProbe::watch(QQuickWindow *window, QObject *stimulusTimer, const QPointF &touchPoint)
{
    m_window = window;
    m_stimulusTimer = stimulusTimer;
    m_touchPoint = touchPoint;
    connect(
        window, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            const double now = PreciseTimer::clock();
            QMutexLocker lock(&m_frameMutex);
            m_syncs << now;
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            const double now = PreciseTimer::clock();
            QMutexLocker lock(&m_frameMutex);
            m_swaps << now;
        },
        Qt::DirectConnection);
}

TimingProbe::Presentation &TimingProbe::at(int item)
{
    if (item >= m_presentations.size())
        m_presentations.resize(item + 1);
    return m_presentations[item];
}

void TimingProbe::onsetReached(int item)
{
    const double now = PreciseTimer::clock();
    Presentation &p = at(item);
    p.reached = now;
    p.scheduled = m_stimulusTimer->property("phaseStart").toDouble();
    m_current = item;
    const auto planned = m_touchPlan.constFind(item);
    if (planned != m_touchPlan.cend()) {
        p.touchDelay = planned->delay;
        m_touchItem = item;
        m_touchKey = planned->key;
        // The timer counts whole milliseconds; the fraction goes into its base.
        const double whole = std::floor(planned->delay);
        m_touchTimer.setInterval(static_cast<int>(whole));
        m_touchTimer.startAt(now + (planned->delay - whole));
    }
    if (m_stallEvery > 0 && (item + 1) % m_stallEvery == 0) {
        // A presentation without a due time of its own (ended by a key) stalls its gap.
        const double presentationEnd = m_stimulusTimer->property("presTimer")
                                           .value<QObject *>()
                                           ->property("dueTime")
                                           .toDouble();
        m_stallInGap = m_stalls.size() % 2 == 1 || presentationEnd - now > 1e6;
        if (!m_stallInGap)
            stallAround("presTimer");
    }
}

void TimingProbe::onsetLogged(int item)
{
    at(item).logged = PreciseTimer::clock();
}

void TimingProbe::presentationEnded(int currIndex)
{
    Q_UNUSED(currIndex)
    const double now = PreciseTimer::clock();
    if (m_current >= 0 && at(m_current).ended < 0)
        at(m_current).ended = now;
    if (m_stallInGap) {
        m_stallInGap = false;
        stallAround("isTimer");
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

void TimingProbe::touchReached(int item)
{
    const double now = PreciseTimer::clock();
    if (item >= 0 && item < m_presentations.size() && m_presentations[item].touchReached < 0)
        m_presentations[item].touchReached = now;
}

void TimingProbe::finish()
{
    emit finished();
}

QVector<double> TimingProbe::syncs() const
{
    QMutexLocker lock(&m_frameMutex);
    return m_syncs;
}

QVector<double> TimingProbe::swaps() const
{
    QMutexLocker lock(&m_frameMutex);
    return m_swaps;
}

void TimingProbe::injectResponse()
{
    at(m_touchItem).touchSent = PreciseTimer::clock();
    if (m_touchKey != 0) {
        QTest::keyPress(m_window, Qt::Key(m_touchKey));
        QTest::keyRelease(m_window, Qt::Key(m_touchKey));
        return;
    }
    const QPoint point = m_touchPoint.toPoint();
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, point);
}
