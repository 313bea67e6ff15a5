#include "shell/inputclock.h"

#include "shell/monotonicclock.h"

#include <QCoreApplication>
#include <QInputEvent>

namespace {
bool isPressReleaseOrKey(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

bool isInput(QEvent::Type type)
{
    return isPressReleaseOrKey(type) || type == QEvent::MouseMove || type == QEvent::TouchUpdate ||
           type == QEvent::TabletMove;
}
} // namespace

InputClock *InputClock::instance()
{
    static InputClock *clock = [] {
        auto *created = new InputClock(QCoreApplication::instance());
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(created);
        return created;
    }();
    return clock;
}

InputClock::InputClock(QObject *parent) : QObject(parent), m_clock(&MonotonicClock::now) {}

double InputClock::eventTime() const
{
    const double now = m_clock();
    if (m_lastArrival >= 0 && now - m_lastArrival <= currentForMs)
        return m_lastEvent;
    return now;
}

void InputClock::noteInput(quint64 timestamp)
{
    m_lastArrival = m_clock();
    m_lastEvent = m_timestampsTrusted ? m_mapper.map(timestamp, m_lastArrival) : m_lastArrival;
}

bool InputClock::eventFilter(QObject *watched, QEvent *event)
{
    // A touch reaches the window and then, synthesised, the items: note it once, at the
    // window, where it arrives first. Other receivers see the same event again.
    if (watched->isWindowType() && isInput(event->type())) {
        const auto *input = static_cast<const QInputEvent *>(event);
        if (isPressReleaseOrKey(event->type())) {
            noteInput(input->timestamp());
        } else if (input->timestamp() != 0) {
            // Moves teach the mapper the clocks' distance too.
            m_mapper.map(input->timestamp(), m_clock());
        }
    }
    return QObject::eventFilter(watched, event);
}
