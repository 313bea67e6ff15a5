#pragma once

#include "shell/deliberatetap.h"

#include <QQuickItem>
#include <QTimer>

// An item that emits `triggered` for the researcher's deliberate two taps on it (see
// DeliberateTap). It watches every press its window receives, wherever it lands, since a
// touch elsewhere between the two taps must cancel them; it takes no input itself.
class DeliberateTapArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool armed READ armed NOTIFY armedChanged)

public:
    explicit DeliberateTapArea(QQuickItem *parent = nullptr);

    bool armed() const { return m_armed; }

    // A press at `scenePosition`, as the window's filter sees it; public for tests that
    // have no window system to deliver presses.
    void notePress(const QPointF &scenePosition);

signals:
    void armedChanged();
    void triggered();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noteInput(bool inside);
    void setArmed(bool armed);

    DeliberateTap m_rule;
    QTimer m_expiry;
    QPointer<QQuickWindow> m_window;
    bool m_armed = false;
};
