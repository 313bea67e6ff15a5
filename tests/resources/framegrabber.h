#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSharedPointer>

class QQuickItem;
class QQuickItemGrabResult;

// Grabs an item as the scene graph draws it and answers questions about its
// pixels, which QML cannot read itself.
class FrameGrabber : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    Q_PROPERTY(int width READ width NOTIFY readyChanged)
    Q_PROPERTY(int height READ height NOTIFY readyChanged)
    Q_PROPERTY(QColor background MEMBER m_background)

public:
    using QObject::QObject;

    bool isReady() const { return m_ready; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // Starts a grab; `ready` turns true when the picture has arrived.
    Q_INVOKABLE bool grab(QQuickItem *item);
    // Share of pixels in a region (fractions of the picture) that differ from the background.
    Q_INVOKABLE double paintedShare(double left, double top, double right, double bottom) const;
    // A fingerprint of the pixels, equal for equal pictures.
    Q_INVOKABLE QString digest() const;

signals:
    void readyChanged();

private:
    QSharedPointer<QQuickItemGrabResult> m_result;
    QImage m_image;
    QColor m_background = Qt::green;
    bool m_ready = false;
};
