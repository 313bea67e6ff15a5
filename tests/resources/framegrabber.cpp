/*
 * Captures a QML item into an image for tests to measure: grab() clears the old picture, starts an
 * asynchronous grab and, when the scene graph delivers it, stores it as ARGB32 and turns ready
 * true. paintedShare() and digest() read that stored picture, so they only mean something after
 * ready has turned true.
 */
#include "framegrabber.h"

#include <QCryptographicHash>
#include <QQuickItem>
#include <QQuickItemGrabResult>

#include <cmath>
#include <cstdlib>

bool FrameGrabber::grab(QQuickItem *item)
{
    m_ready = false;
    m_image = QImage();
    emit readyChanged();
    if (!item)
        return false;
    m_result = item->grabToImage();
    if (!m_result)
        return false;
    connect(m_result.data(), &QQuickItemGrabResult::ready, this, [this] {
        m_image = m_result->image().convertToFormat(QImage::Format_ARGB32);
        m_result.reset();
        m_ready = true;
        emit readyChanged();
    });
    return true;
}

double FrameGrabber::paintedShare(double left, double top, double right, double bottom) const
{
    // Fractions become pixel bounds, with floor on the near edges and ceil on the far ones so that
    // partly covered pixels count; on a 200-wide picture, left 0.25 and right 0.5 cover columns 50
    // to 99.
    const int x0 = int(std::floor(left * m_image.width())), x1 = int(std::ceil(right * m_image.width()));
    const int y0 = int(std::floor(top * m_image.height())), y1 = int(std::ceil(bottom * m_image.height()));
    const QRgb bg = m_background.rgb();
    int painted = 0, total = 0;
    for (int y = std::max(0, y0); y < std::min(m_image.height(), y1); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        for (int x = std::max(0, x0); x < std::min(m_image.width(), x1); ++x) {
            ++total;
            const QRgb c = line[x];
            const int distance = std::abs(qRed(c) - qRed(bg)) + std::abs(qGreen(c) - qGreen(bg)) +
                                 std::abs(qBlue(c) - qBlue(bg));
            // The distance is the sum of the RGB differences, with alpha ignored; against a pure
            // green background, a pixel of (0,230,0) is 25 away and is not counted.
            if (distance > 40)
                ++painted;
        }
    }
    return total ? double(painted) / total : 0.0;
}

QString FrameGrabber::digest() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < m_image.height(); ++y)
        hash.addData(reinterpret_cast<const char *>(m_image.constScanLine(y)), m_image.width() * 4);
    return QString::fromLatin1(hash.result().toHex());
}
