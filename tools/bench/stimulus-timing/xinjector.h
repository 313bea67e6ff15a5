#pragma once

#include <QPoint>
#include <QString>
#include <QVector>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Sends touches (a button press and release at a point of the root window) and key
// presses through the X server with XTest, on a thread and an X connection of its own,
// at given moments on the precise timers' clock (PreciseTimer::clock(), ms). The events
// then travel the way a child's touch or the researcher's key does: through the X
// server and Qt's event reader into the GUI thread. Any thread may schedule; a stalled
// GUI thread never holds an input back.
class XInjector
{
public:
    struct Job
    {
        double at = 0;            // clock time to send at
        bool key = false;         // a key press instead of a touch
        QPoint root;              // touch point, root window pixels
        unsigned long keysym = 0; // key (an X keysym, e.g. XK_b)
    };

    XInjector() = default;
    ~XInjector();
    XInjector(const XInjector &) = delete;
    XInjector &operator=(const XInjector &) = delete;

    // Starts the thread, which opens its own connection to $DISPLAY and checks for
    // XTest; false (with the reason) when either fails.
    bool start(QString *error);
    void stop();
    // Whether the thread got a real-time priority (SCHED_FIFO; needs the permission).
    bool realTime() const { return m_realTime; }

    // Queues a job; returns its id (an index into sentTimes()). Thread-safe.
    int schedule(const Job &job);
    // Waits until every job queued so far was sent, at most `timeoutMs`.
    bool waitIdle(int timeoutMs);
    // Clock time each job was sent (just after its press was flushed), -1 while unsent.
    QVector<double> sentTimes() const;
    // Forgets all jobs (between runs; only while idle).
    void reset();

private:
    void run();
    // Sleeps until the clock time `at` (ms), on CLOCK_MONOTONIC, which the clock counts on.
    void sleepUntil(double at) const;

    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<std::pair<int, Job>> m_queue; // (id, job), unsent, in no order
    std::vector<double> m_sent;
    bool m_stop = false;
    bool m_busy = false; // a job taken from the queue and not yet sent
    bool m_started = false;
    bool m_realTime = false;
    void *m_display = nullptr; // the thread's own Display

    double m_clockToMonotonicMs = 0; // CLOCK_MONOTONIC ms minus clock ms
};
