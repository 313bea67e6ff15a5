#pragma once

#include "shell/eventtimemapper.h"

#include <QObject>

#include <functional>

// When the child's touch or the researcher's key really happened: the input event's own
// timestamp, mapped onto the monotonic clock, not the moment a handler got round to it.
// Installed once on the application, it sees every input event before any item does, so
// a handler that runs while an event is delivered can ask for that event's time.
class InputClock : public QObject
{
    Q_OBJECT

public:
    // The application's clock, installed on first use (a GUI application must exist).
    static InputClock *instance();

    explicit InputClock(QObject *parent = nullptr);

    // Monotonic time of the touch, click, drag or key being handled now; the current
    // time when no input is (a call from a timer, or a test calling in directly).
    double eventTime() const;

    // Seams for tests: the clock arrivals are read on, and an input as if being delivered
    // now (it stays the one being handled until the event loop runs again).
    void setClock(std::function<double()> clock) { m_clock = std::move(clock); }
    void noteInput(quint64 timestamp);
    // Qt's test functions stamp simulated mouse events with a counter, not a clock: tests
    // that simulate input through them time it by arrival instead.
    void setTimestampsTrusted(bool trusted) { m_timestampsTrusted = trusted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<double()> m_clock;
    EventTimeMapper m_mapper;
    bool m_timestampsTrusted = true;
    double m_lastEvent = -1;
    bool m_delivering = false;
};
