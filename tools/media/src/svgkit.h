#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

class QPainter;

// A piece of SVG markup together with the user-space box it was drawn in.
// Emoji come in a 32x32 box; composed figures use their own design boxes.
struct Art
{
    QString body;
    QRectF box;
};

namespace svg {

// Folder holding the flat emoji (icons/flat of the emoji package).
void setEmojiDir(const QString &dir);
Art emoji(const QString &name);

QString num(double v);
QString recolour(QString body, const QHash<QString, QString> &map);

// Elements, all in user units. Colours are "#rrggbb".
QString path(const QString &d, const QString &fill);
QString stroke(const QString &d, const QString &colour, double width);
QString circle(double cx, double cy, double r, const QString &fill);
QString ellipse(double cx, double cy, double rx, double ry, const QString &fill);
QString rect(double x, double y, double w, double h, double r, const QString &fill);
QString polygon(const QVector<QPointF> &pts, const QString &fill);
QString group(const QString &body, const QString &transform);

// Draws `art` scaled by `scale`, with the art's point `anchor` landing on `at`.
QString place(const Art &art, QPointF anchor, QPointF at, double scale, bool mirror = false);

// A complete document with explicit width and height, as shipped.
QByteArray document(const QString &body, const QRectF &viewBox, QSize size);

QImage render(const QByteArray &doc, QSize size);

// Bounds of everything visible in `body`, in user units.
QRectF inkBounds(const QString &body, const QRectF &box);

// A box of the aspect of `size` that holds `ink` plus a margin (a fraction of
// the ink's larger side). vAlign: -1 top, 0 centre, 1 bottom.
QRectF fitBox(const QRectF &ink, QSizeF size, double margin, int vAlign = 0);

// Renders art fitted into `target` of the painter, keeping its proportions.
void paint(QPainter &p, const Art &art, const QRectF &target, double margin = 0.0, int vAlign = 0);

// Art rendered alone into an image of `size`.
QImage picture(const Art &art, QSize size, double margin = 0.04, int vAlign = 0);

} // namespace svg
