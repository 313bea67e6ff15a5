#include "shell/inputclock.h"

#include "shell/monotonicclock.h"

#include <QCoreApplication>
#include <QInputEvent>

namespace {
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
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
    return m_delivering ? m_lastEvent : m_clock();
}

void InputClock::noteInput(quint64 timestamp)
{
    const double arrival = m_clock();
    m_lastEvent = m_timestampsTrusted ? m_mapper.map(timestamp, arrival) : arrival;
    if (!m_delivering) {
        m_delivering = true;
        // Runs once the event loop is back, after every handler of this input has run.
        QMetaObject::invokeMethod(
            this, [this] { m_delivering = false; }, Qt::QueuedConnection);
    }
}

bool InputClock::eventFilter(QObject *watched, QEvent *event)
{
    // A touch reaches the window and then, synthesised, the items: note it once, at the
    // window, where it arrives first. Other receivers see the same event again.
    if (watched->isWindowType() && isInput(event->type()))
        noteInput(static_cast<const QInputEvent *>(event)->timestamp());
    return QObject::eventFilter(watched, event);
}
