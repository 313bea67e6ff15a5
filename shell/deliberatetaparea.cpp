/*
 * Connects DeliberateTap's rule to a Qt Quick item. An event filter on the item's window sends
 * every key, mouse press and new touch point through noteInput. noteInput asks the rule for an
 * outcome and mirrors it in the armed property. A single-shot timer disarms the item when the
 * arming runs out, so the screen stops saying "tap again" without further input. Hiding the item
 * disarms it too.
 */
#include "shell/deliberatetaparea.h"

#include "shell/monotonicclock.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

DeliberateTapArea::DeliberateTapArea(QQuickItem *parent) : QQuickItem(parent)
{
    m_expiry.setSingleShot(true);
    // The timer uses the rule's own armedFor, so the property drops when armed() would turn false.
    m_expiry.setInterval(int(DeliberateTap::armedFor));
    connect(&m_expiry, &QTimer::timeout, this, [this] {
        m_rule.disarm();
        setArmed(false);
    });
}

void DeliberateTapArea::notePress(const QPointF &scenePosition)
{
    // A press on a hidden or disabled item counts as outside, which cancels any arming.
    noteInput(isVisible() && isEnabled() && contains(mapFromScene(scenePosition)));
}

void DeliberateTapArea::noteInput(bool inside)
{
    switch (m_rule.press(inside, MonotonicClock::now())) {
    case DeliberateTap::Outcome::Armed:
        m_expiry.start();
        setArmed(true);
        break;
    case DeliberateTap::Outcome::Triggered:
        m_expiry.stop();
        setArmed(false);
        emit triggered();
        break;
    case DeliberateTap::Outcome::Ignored:
        // Ignored while inside is a second tap that came too soon: the arming and its timer stay,
        // so a later tap can still trigger.
        if (!inside) {
            m_expiry.stop();
            setArmed(false);
        }
        break;
    }
}

void DeliberateTapArea::itemChange(ItemChange change, const ItemChangeData &value)
{
    // The filter moves with the item to its new window, so presses are only watched on the current
    // one.
    if (change == ItemSceneChange) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = value.window;
        if (m_window)
            m_window->installEventFilter(this);
    } else if (change == ItemVisibleHasChanged && !value.boolValue) {
        // Hiding disarms, so a tap before hiding cannot pair with one after the item shows again.
        m_expiry.stop();
        m_rule.disarm();
        setArmed(false);
    }
    QQuickItem::itemChange(change, value);
}

bool DeliberateTapArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // A key counts as a touch elsewhere: the researcher's two taps come without one.
        if (event->type() == QEvent::KeyPress) {
            noteInput(false);
        } else if (event->type() == QEvent::MouseButtonPress) {
            notePress(static_cast<QMouseEvent *>(event)->windowPos());
        } else if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate) {
            // A TouchUpdate also carries fingers that are held or moving; only newly pressed
            // points count.
            for (const auto &point : static_cast<QTouchEvent *>(event)->touchPoints()) {
                if (point.state() == Qt::TouchPointPressed)
                    notePress(point.scenePos());
            }
        }
    }
    // The event is never consumed, so the window's items still receive it.
    return QQuickItem::eventFilter(watched, event);
}

void DeliberateTapArea::setArmed(bool armed)
{
    if (m_armed == armed)
        return;
    m_armed = armed;
    emit armedChanged();
}
