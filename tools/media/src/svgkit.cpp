/*
 * Builds SVG markup as strings, loads flat emoji from the folder given to setEmojiDir, and renders
 * markup to images with Qt's SVG renderer. Every element helper formats numbers through num, and
 * document wraps a body into a complete SVG. paint and picture chain inkBounds, fitBox, document
 * and a render, so art is framed by what it visibly draws rather than by its declared box.
 */
#include "svgkit.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace svg {

namespace {
// Written by setEmojiDir and read by every emoji call, so it must be set first.
QString g_emojiDir;
}

void setEmojiDir(const QString &dir)
{
    g_emojiDir = dir;
}

Art emoji(const QString &name)
{
    QFile f(g_emojiDir + QLatin1Char('/') + name + QStringLiteral(".svg"));
    // A missing file ends the whole program with exit status 2 instead of returning empty art.
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "missing emoji %s\n", qPrintable(name));
        std::exit(2);
    }
    const QString text = QString::fromUtf8(f.readAll());
    // The match is greedy: the body runs from the end of the opening svg tag to the last closing
    // tag, and viewBox must be inside the opening tag.
    static const QRegularExpression root(QStringLiteral("<svg[^>]*viewBox=\"([^\"]+)\"[^>]*>(.*)</svg>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const auto m = root.match(text);
    if (!m.hasMatch()) {
        std::fprintf(stderr, "unexpected markup in %s\n", qPrintable(name));
        std::exit(2);
    }
    // Fields are split on spaces; a missing field reads as 0 through value()'s default.
    const QStringList vb = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return Art{m.captured(2), QRectF(vb.value(0).toDouble(), vb.value(1).toDouble(), vb.value(2).toDouble(),
                                     vb.value(3).toDouble())};
}

QString num(double v)
{
    // Clamping tiny values keeps rounding from printing "-0".
    if (std::fabs(v) < 1e-9)
        v = 0;
    // Three decimals, then trailing zeros and a bare point are stripped: 1.5 gives "1.5", 2 gives
    // "2", 0.25 stays "0.25".
    return QString::number(v, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString recolour(QString body, const QHash<QString, QString> &map)
{
    // Keys are replaced one by one; sorting keeps the result independent of hash order.
    QStringList keys = map.keys();
    keys.sort();
    // Only whole fill="…" attributes change, matched without regard to case.
    for (const QString &from : keys)
        body.replace(QStringLiteral("fill=\"") + from + QLatin1Char('"'),
                     QStringLiteral("fill=\"") + map.value(from) + QLatin1Char('"'), Qt::CaseInsensitive);
    return body;
}

QString path(const QString &d, const QString &fill)
{
    return QStringLiteral("<path fill=\"%1\" d=\"%2\"/>").arg(fill, d);
}

QString stroke(const QString &d, const QString &colour, double width)
{
    return QStringLiteral("<path fill=\"none\" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" "
                          "stroke-linejoin=\"round\" d=\"%3\"/>")
        .arg(colour, num(width), d);
}

QString circle(double cx, double cy, double r, const QString &fill)
{
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>").arg(num(cx), num(cy), num(r), fill);
}

QString ellipse(double cx, double cy, double rx, double ry, const QString &fill)
{
    return QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"/>")
        .arg(num(cx), num(cy), num(rx), num(ry), fill);
}

QString rect(double x, double y, double w, double h, double r, const QString &fill)
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" ry=\"%5\" fill=\"%6\"/>")
        .arg(num(x), num(y), num(w), num(h), num(r), fill);
}

QString polygon(const QVector<QPointF> &pts, const QString &fill)
{
    QStringList coords;
    for (const QPointF &pt : pts)
        coords << num(pt.x()) + QLatin1Char(',') + num(pt.y());
    return QStringLiteral("<polygon fill=\"%1\" points=\"%2\"/>").arg(fill, coords.join(QLatin1Char(' ')));
}

QString group(const QString &body, const QString &transform)
{
    return QStringLiteral("<g transform=\"%1\">%2</g>").arg(transform, body);
}

QString place(const Art &art, QPointF anchor, QPointF at, double scale, bool mirror)
{
    const double sx = mirror ? -scale : scale;
    // Solves scale*anchor + t = at so the anchor lands on `at`: anchor (16,32), at (100,200) and
    // scale 2 give tx 68 and ty 136; mirrored, tx becomes 132.
    const double tx = at.x() - sx * anchor.x();
    const double ty = at.y() - scale * anchor.y();
    return group(art.body,
                 QStringLiteral("matrix(%1 0 0 %2 %3 %4)").arg(num(sx), num(scale), num(tx), num(ty)));
}

QByteArray document(const QString &body, const QRectF &viewBox, QSize size)
{
    // The root fill="none" is inherited, so a shape without its own fill paints nothing.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"%3 %4 %5 %6\" fill=\"none\">%7</svg>\n")
        .arg(size.width())
        .arg(size.height())
        .arg(num(viewBox.x()), num(viewBox.y()), num(viewBox.width()), num(viewBox.height()), body)
        .toUtf8();
}

QImage render(const QByteArray &doc, QSize size)
{
    QSvgRenderer renderer(doc);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // Untouched pixels keep alpha 0, which inkBounds relies on.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return img;
}

QRectF inkBounds(const QString &body, const QRectF &box)
{
    // Rendered large enough that one pixel is a small fraction of a user unit.
    const double scale = 1024.0 / std::max(box.width(), box.height());
    // A 32x32 box gives scale 32 and a 1024x1024 image; a 64x32 box gives scale 16 and 1024x512.
    const QSize size(int(std::ceil(box.width() * scale)), int(std::ceil(box.height() * scale)));
    const QImage img = render(document(body, box, size), size);
    // The bounds start inverted, so the first counted pixel sets all four, and x1 still at -1
    // means nothing was visible.
    int x0 = size.width(), y0 = size.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Alpha above 8 of 255 leaves out the faintest antialiasing fringe.
            if (qAlpha(line[x]) > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
        return box;
    // Pixel indices become user units, and the +1 counts the last pixel: at scale 32, pixels
    // 64..95 give x = box.x + 2 and width 1.
    return QRectF(box.x() + x0 / scale, box.y() + y0 / scale, (x1 - x0 + 1) / scale, (y1 - y0 + 1) / scale);
}

QRectF fitBox(const QRectF &ink, QSizeF size, double margin, int vAlign)
{
    const double m = margin * std::max(ink.width(), ink.height());
    QRectF r = ink.adjusted(-m, -m, m, m);
    const double aspect = size.width() / size.height();
    // Too narrow for the target, so it is widened about its centre: 10x20 ink into a square target
    // gets width 20.
    if (r.width() / r.height() < aspect) {
        const double w = r.height() * aspect;
        r.setX(r.center().x() - w / 2);
        r.setWidth(w);
    } else {
        const double h = r.width() / aspect;
        const double extra = h - r.height();
        // Otherwise the height grows, and vAlign decides where the spare room goes.
        const double top = vAlign < 0 ? r.y() : vAlign > 0 ? r.y() - extra : r.y() - extra / 2;
        r = QRectF(r.x(), top, r.width(), h);
    }
    return r;
}

void paint(QPainter &p, const Art &art, const QRectF &target, double margin, int vAlign)
{
    const QRectF vb = fitBox(inkBounds(art.body, art.box), target.size(), margin, vAlign);
    // The document size is the target's rounded size; the renderer then scales it into `target` in
    // the painter's coordinates.
    QSvgRenderer renderer(document(art.body, vb, target.size().toSize()));
    renderer.render(&p, target);
}

QImage picture(const Art &art, QSize size, double margin, int vAlign)
{
    const QRectF vb = fitBox(inkBounds(art.body, art.box), size, margin, vAlign);
    return render(document(art.body, vb, size), size);
}

} // namespace svg
