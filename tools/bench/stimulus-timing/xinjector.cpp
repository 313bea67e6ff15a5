#include "xinjector.h"

#include "games/stimulus/precisetimer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <future>

#include <pthread.h>
#include <sched.h>

namespace {

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// How long before a job's moment the thread stops waiting for other jobs and takes it;
// the rest is slept out on CLOCK_MONOTONIC and then spun.
constexpr double takeAheadMs = 2.0;
constexpr double spinMs = 0.3;

} // namespace

XInjector::~XInjector()
{
    stop();
}

bool XInjector::start(QString *error)
{
    // The clock counts on CLOCK_MONOTONIC from an epoch of its own: find the offset
    // from the tightest of a few back-to-back readings.
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
        const double before = PreciseTimer::clock();
        const double monotonic = monotonicMs();
        const double after = PreciseTimer::clock();
        if (after - before < best) {
            best = after - before;
            m_clockToMonotonicMs = monotonic - (before + after) / 2;
        }
    }
    std::promise<QString> opened;
    std::future<QString> result = opened.get_future();
    m_stop = false;
    m_thread = std::thread([this, &opened] {
        // The connection is this thread's alone: opened, used and closed here.
        Display *display = XOpenDisplay(nullptr);
        if (!display) {
            opened.set_value(QStringLiteral("cannot open the X display \"%1\"")
                                 .arg(QString::fromLocal8Bit(qgetenv("DISPLAY"))));
            return;
        }
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
            XCloseDisplay(display);
            opened.set_value(QStringLiteral("the X server has no XTest extension"));
            return;
        }
        // Above ordinary programs where allowed, so a busy machine delays the inputs as
        // little as possible; the thread sleeps all but the last fraction of a
        // millisecond before each input.
        sched_param param{};
        param.sched_priority = 10;
        m_realTime = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
        opened.set_value(QString());
        m_display = display;
        run();
        XCloseDisplay(display);
        m_display = nullptr;
    });
    const QString failure = result.get();
    if (!failure.isEmpty()) {
        m_thread.join();
        if (error)
            *error = failure;
        return false;
    }
    m_started = true;
    return true;
}

void XInjector::stop()
{
    if (!m_started)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    m_started = false;
}

int XInjector::schedule(const Job &job)
{
    int id = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        id = static_cast<int>(m_sent.size());
        m_sent.push_back(-1);
        m_queue.emplace_back(id, job);
    }
    m_wake.notify_all();
    return id;
}

bool XInjector::waitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return m_queue.empty() && !m_busy; });
}

QVector<double> XInjector::sentTimes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return QVector<double>(m_sent.cbegin(), m_sent.cend());
}

void XInjector::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.clear();
    m_sent.clear();
}

void XInjector::sleepUntil(double at) const
{
    const double target = at + m_clockToMonotonicMs;
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(std::floor(target / 1e3));
    ts.tv_nsec = static_cast<long>((target - ts.tv_sec * 1e3) * 1e6);
    if (ts.tv_nsec >= 1000000000L) {
        ts.tv_sec += 1;
        ts.tv_nsec -= 1000000000L;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

void XInjector::run()
{
    auto *display = static_cast<Display *>(m_display);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            return;
        const auto next =
            std::min_element(m_queue.begin(), m_queue.end(), [](const auto &a, const auto &b) {
                return a.second.at < b.second.at;
            });
        const double ahead = next->second.at - PreciseTimer::clock();
        if (ahead > takeAheadMs) {
            // Woken early by a new job or stop; otherwise take this one next time round.
            m_wake.wait_for(lock, std::chrono::duration<double, std::milli>(ahead - takeAheadMs));
            continue;
        }
        const int id = next->first;
        const Job job = next->second;
        m_queue.erase(next);
        m_busy = true;
        lock.unlock();

        if (!job.key) {
            // The pointer goes to the point first, so the press lands there.
            XTestFakeMotionEvent(display, DefaultScreen(display), job.root.x(), job.root.y(),
                                 CurrentTime);
            XFlush(display);
        }
        const unsigned keycode = job.key ? XKeysymToKeycode(display, job.keysym) : 0;
        if (job.at - spinMs > PreciseTimer::clock())
            sleepUntil(job.at - spinMs);
        while (PreciseTimer::clock() < job.at) {
        }
        if (job.key)
            XTestFakeKeyEvent(display, keycode, True, CurrentTime);
        else
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XFlush(display);
        const double sent = PreciseTimer::clock();
        if (job.key)
            XTestFakeKeyEvent(display, keycode, False, CurrentTime);
        else
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);

        lock.lock();
        m_sent[static_cast<size_t>(id)] = sent;
        m_busy = false;
        if (m_queue.empty())
            m_idle.notify_all();
    }
}
