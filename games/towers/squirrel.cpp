/*
 * Keeps one squirrel's screen geometry. A fixed table gives each colour its picture, native size
 * and hand point, and the height the screen sets decides the width and hand position by those
 * proportions. Setters compare before storing and emit only for values that changed.
 */
#include "games/towers/squirrel.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

namespace {

struct Look
{
    QSize size;
    QPointF hand; // fractions of width and height
    const char *picture;
};

const Look *look(Squirrel::SquirrelColor color)
{
    static const Look looks[] = {
        {{237, 200}, {0.651, 0.153}, "qrc:/londontowers/images/red_squirrel.svg"},
        {{261, 200}, {0.674, 0.13}, "qrc:/londontowers/images/yellow_squirrel.svg"},
        {{213, 200}, {0.693, 0.203}, "qrc:/londontowers/images/blue_squirrel.svg"},
    };
    const int index = static_cast<int>(color);
    // A colour outside the table has no look; callers then return -1 x -1, an empty point or an
    // empty URL.
    return index >= 0 && index < 3 ? &looks[index] : nullptr;
}

bool isZero(double value)
{
    return std::abs(value) < 1e-12;
}

bool differs(double a, double b)
{
    // The tolerance is relative, so two equal values, zero included, never count as changed.
    return std::abs(a - b) > 1e-12 * std::max(std::abs(a), std::abs(b));
}

// Halves upward, as the layout expects (118.5 gives 119).
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

} // namespace

Squirrel::Squirrel(QObject *parent) : QObject(parent) {}

Squirrel::Squirrel(SquirrelColor color, QObject *parent) : QObject(parent), m_color(color) {}

QSize Squirrel::nativeSize(SquirrelColor color)
{
    const Look *l = look(color);
    return l ? l->size : QSize(-1, -1);
}

void Squirrel::setX(double x)
{
    if (!differs(m_x, x))
        return;
    m_x = x;
    emit xChanged();
}

void Squirrel::setY(double y)
{
    if (!differs(m_y, y))
        return;
    m_y = y;
    emit yChanged();
}

double Squirrel::height() const
{
    // A zero height means none has been set yet.
    return isZero(m_height) ? nativeSize(m_color).height() : m_height;
}

double Squirrel::width() const
{
    const QSize native = nativeSize(m_color);
    if (isZero(m_height))
        return native.width();
    // Always from the picture's own proportions, so setting the height again (a new
    // layout) never compounds an earlier scaling.
    return roundHalfUp(native.width() * m_height / native.height());
}

void Squirrel::setHeight(double height)
{
    const double rounded = roundHalfUp(height);
    // The comparison comes after rounding, so with a height of 100, setting 99.6 or 100.4 changes
    // nothing.
    if (!differs(m_height, rounded))
        return;
    // The width is read before storing, so widthChanged fires only when the rounded width really
    // moves.
    const double oldWidth = width();
    m_height = rounded;
    if (differs(oldWidth, width()))
        emit widthChanged();
    emit heightChanged();
    emit handPosChanged();
}

QPoint Squirrel::handPos() const
{
    const Look *l = look(m_color);
    if (!l)
        return QPoint();
    // Truncated fractions of the current size: a blue squirrel at height 150 is 160 wide (213 x
    // 150 / 200 = 159.75, rounded), so its hand is at (110, 30).
    return QPoint(static_cast<int>(std::trunc(l->hand.x() * width())),
                  static_cast<int>(std::trunc(l->hand.y() * height())));
}

void Squirrel::setColor(SquirrelColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    emit widthChanged();
    emit heightChanged();
    emit spriteURLChanged();
    emit handPosChanged();
}

QUrl Squirrel::spriteURL() const
{
    const Look *l = look(m_color);
    return l ? QUrl(QString::fromLatin1(l->picture)) : QUrl();
}

void Squirrel::setStatus(SquirrelStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}
