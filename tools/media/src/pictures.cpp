/*
 * Builds every picture of the resource tree from figures and emoji art, writes each below the
 * resources directory, and can then tile the results into one contact sheet. writePictures drives
 * the work: it asks the scene helpers in the anonymous namespace for QImages, or turns Art into
 * SVG documents, and hands each result to an Output. The Output creates folders, writes the file,
 * records its relative path and ends the process on any write failure. The recorded list comes
 * back in write order, and writeContactSheet reads it back, loading PNGs and rendering SVGs at
 * their default size. Several constants appear in more than one place (squirrel sizes and hand
 * points, tree height factors, monkey frame sizes, strip frame counts) and must change together.
 */
#include "pictures.h"

#include "figures.h"
#include "svgkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace svg;
using figures::SquirrelColour;

namespace {

// Family name of a display font that main registers from the resources folder before any picture
// is drawn; if no such family is found, Qt silently substitutes another font.
const QString kTitleFont = QStringLiteral("Cherry Bomb");
// The only Comic Neue face main registers is the bold one, which is why letter() asks for bold
// whenever this family is used.
const QString kTextFont = QStringLiteral("Comic Neue");

// Writes files below one root directory and remembers the relative path of each, in call order;
// every failure prints a message and exits with status 1, so callers never see a partial result.
class Output
{
public:
    explicit Output(const QString &root) : m_root(root) {}

    // Converts to non-premultiplied ARGB32 before writing, so every PNG is stored in the same
    // pixel format whatever canvas produced it.
    void png(const QString &rel, const QImage &img)
    {
        const QString file = prepare(rel);
        QImageWriter writer(file, "png");
        // Quality 0 asks the PNG writer for its strongest compression.
        writer.setQuality(0);
        if (!writer.write(img.convertToFormat(QImage::Format_ARGB32))) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file), qPrintable(writer.errorString()));
            std::exit(1);
        }
    }

    // Fails both when the file cannot be opened and on a short write; the message names the
    // relative path, not the full one.
    void bytes(const QString &rel, const QByteArray &data)
    {
        QFile f(prepare(rel));
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(rel));
            std::exit(1);
        }
    }

    // An SVG shipped as is: art fitted to the intrinsic size.
    void svgFile(const QString &rel, const Art &art, QSize size, double margin = 0.03, int vAlign = 0)
    {
        // The viewBox comes from fitBox applied to the ink bounds of the body within its design
        // box, and the document is given the requested size as its intrinsic size.
        const QRectF vb = fitBox(inkBounds(art.body, art.box), size, margin, vAlign);
        bytes(rel, document(art.body, vb, size));
    }

    QStringList written() const { return m_written; }

private:
    // Records the path before anything is written; this is safe only because every write failure
    // exits the process, so the list never names a file that is missing.
    QString prepare(const QString &rel)
    {
        const QString file = QDir(m_root).filePath(rel);
        // mkpath creates all missing parent folders, so callers can name nested paths such as
        // "londontowers/images/x.png" without creating them first.
        QDir().mkpath(QFileInfo(file).absolutePath());
        m_written << rel;
        return file;
    }

    QString m_root;
    QStringList m_written;
};

QImage canvas(QSize size)
{
    // Premultiplied ARGB32 is the format QPainter draws into fastest; Output::png converts it back
    // to straight alpha when saving.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void beginPainter(QPainter &p)
{
    // Set on every painter that draws shapes or text; the strip and sheet painters that only blit
    // images skip it.
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

// Lettering with a light outline, the way the games' titles look.
void letter(QPainter &p, const QRectF &box, const QString &text, const QString &family, double pixelSize,
            const QColor &fill, const QColor &outline, double outlineWidth)
{
    // The pixel size is truncated to an int, so the box height × 0.8 from title() loses its
    // fraction.
    QFont font(family);
    font.setPixelSize(int(pixelSize));
    if (family == kTextFont)
        font.setBold(true);
    // Shrink until it fits the box.
    while (QFontMetricsF(font).horizontalAdvance(text) > box.width() - 2 * outlineWidth && font.pixelSize() > 6)
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetricsF fm(font);
    // Centres the advance horizontally, and puts the baseline so the band between ascent and
    // descent is centred vertically on the box.
    const double x = box.center().x() - fm.horizontalAdvance(text) / 2;
    const double y = box.center().y() + (fm.ascent() - fm.descent()) / 2;
    QPainterPath path;
    path.addText(QPointF(x, y), font, text);
    // The outline pen is twice the requested width and is drawn first; the fill then covers its
    // inner half, leaving exactly outlineWidth of outline visible outside the glyphs.
    if (outlineWidth > 0) {
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// The rectangle is inset by half the 4-pixel pen width, so the border's outer edge stays inside r
// rather than being clipped at the image edge.
void card(QPainter &p, const QRectF &r, const QColor &fill, const QColor &border)
{
    p.setPen(QPen(border, 4));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 26, 26);
}

void title(QPainter &p, const QRectF &box, const QString &text)
{
    // Title lettering: 80 % of the box height as a starting pixel size, red fill and a 4-pixel
    // white outline, shrunk by letter() if the word is too wide.
    letter(p, box, text, kTitleFont, box.height() * 0.8, QColor(QStringLiteral("#f8312f")), Qt::white, 4);
}

void speechBubble(QPainter &p, const QRectF &r, bool tailLeft)
{
    QPainterPath bubble;
    // A corner radius of half the height gives a pill shape with fully round ends.
    bubble.addRoundedRect(r, r.height() / 2, r.height() / 2);
    QPainterPath tail;
    // The tail sits 20 % in from the side it points to. Its base starts 4 pixels above the
    // bubble's bottom edge so the two shapes overlap and merge cleanly.
    const double tx = tailLeft ? r.left() + r.width() * 0.2 : r.right() - r.width() * 0.2;
    tail.moveTo(tx - 10, r.bottom() - 4);
    tail.lineTo(tx + (tailLeft ? -22 : 22), r.bottom() + 22);
    tail.lineTo(tx + 10, r.bottom() - 4);
    tail.closeSubpath();
    p.setPen(QPen(QColor(QStringLiteral("#998ea4")), 3));
    p.setBrush(Qt::white);
    // Uniting bubble and tail into one path means the border is stroked around the combined
    // outline, with no line across the join.
    p.drawPath(bubble.united(tail));
}

void confetti(QPainter &p, const QRectF &area, int count, unsigned seed)
{
    // A fixed little generator keeps the scatter identical on every run.
    const QColor colours[] = {QColor(QStringLiteral("#f70a8d")), QColor(QStringLiteral("#00a6ed")),
                              QColor(QStringLiteral("#f9c23c")), QColor(QStringLiteral("#3f5fff")),
                              QColor(QStringLiteral("#86d72f"))};
    // A small multiply-and-add generator: bits 8 to 23 of the state give values from 0 to 65535,
    // which are divided by 65535 to get fractions from 0 to 1.
    unsigned s = seed;
    auto next = [&s]() {
        s = s * 1103515245u + 12345u;
        return (s >> 8) & 0xffff;
    };
    p.setPen(Qt::NoPen);
    // Each piece draws four numbers in a fixed order (x, y, angle, colour), so changing the count
    // or the order moves every later piece; the seed chooses the whole pattern.
    for (int i = 0; i < count; ++i) {
        const double x = area.left() + area.width() * next() / 65535.0;
        const double y = area.top() + area.height() * next() / 65535.0;
        // A half-turn is enough because both shapes look the same when rotated 180 degrees.
        const double a = 180.0 * next() / 65535.0;
        p.setBrush(colours[next() % 5]);
        p.save();
        p.translate(x, y);
        p.rotate(a);
        // Every third piece, starting with the first, is a round dot of radius 4; the rest are 14
        // × 5 rounded strips.
        if (i % 3 == 0)
            p.drawEllipse(QPointF(0, 0), 4, 4);
        else
            p.drawRoundedRect(QRectF(-7, -2.5, 14, 5), 2, 2);
        p.restore();
    }
}

Art emojiArt(const char *name)
{
    // Emoji names here are plain ASCII literals, so Latin-1 conversion is exact.
    return emoji(QString::fromLatin1(name));
}

// Monkey frames are laid out on the design box without fitting to ink, so the
// grip points stay where the tower scenes expect them in every frame.
QImage monkeyFrame(const Art &art, QSize frame)
{
    // The viewBox keeps the design box's full height and its top edge, and takes its width from
    // the frame's aspect ratio, centred on the box. For a 92 × 124 frame the width is the box
    // height × 0.742, so the ground line and the grip points land on the same pixels in every
    // frame.
    const double h = art.box.height();
    const double w = h * frame.width() / frame.height();
    const QRectF vb(art.box.center().x() - w / 2, art.box.top(), w, h);
    return render(document(art.body, vb, frame), frame);
}

QImage monkeyStrip(QSize frame)
{
    // Frame order is sitting, hanging, then 25 cheering frames: 27 frames in all.
    // writeContactSheet assumes 27 frames for strips whose name contains "monkey", so changing
    // this count means changing that one too.
    const int cheering = 25;
    QImage strip = canvas(QSize(frame.width() * (2 + cheering), frame.height()));
    QPainter p(&strip);
    p.drawImage(0, 0, monkeyFrame(figures::monkeySitting(), frame));
    p.drawImage(frame.width(), 0, monkeyFrame(figures::monkeyHanging(), frame));
    for (int i = 0; i < cheering; ++i)
        p.drawImage(frame.width() * (2 + i), 0, monkeyFrame(figures::monkeyCheering(i, cheering), frame));
    return strip;
}

QImage boxStrip()
{
    // Frames 0-2 are the ones the game shows (closed, empty, Jack); the rest
    // complete the opening as a sequence for anyone who wants to animate it.
    struct F
    {
        double open, jack;
        bool showJack;
    };
    // Seven frames, which writeContactSheet assumes for every sprite strip that is not a monkey
    // strip.
    const F frames[] = {{0, 0, false}, {1, 0, false}, {1, 1, true}, {0.5, 0, false},
                        {1, 0.25, true}, {1, 0.6, true}, {1, 0.85, true}};
    const QSize frame(98, 136);
    QImage strip = canvas(QSize(frame.width() * 7, frame.height()));
    QPainter p(&strip);
    int i = 0;
    for (const F &f : frames) {
        const Art art = figures::jackBox(f.open, f.jack, f.showJack);
        // Rendered with the design box as the viewBox, without ink fitting, so the box stays at
        // the same place in every frame even as Jack grows.
        p.drawImage(frame.width() * i++, 0, render(document(art.body, art.box, frame), frame));
    }
    return strip;
}

QImage stopSign(QSize size)
{
    // The word on the sign is set over it by the tower games, in the interface language.
    return picture(emojiArt("stop-sign"), size, 0.02);
}

QImage arrowWithText(QSize size)
{
    // The arrow is drawn directly in pixel units of the requested size, so a viewBox from 0,0 at
    // that size maps it one to one.
    QImage img = render(document(figures::arrowLeft(size.width(), size.height()).body,
                                 QRectF(0, 0, size.width(), size.height()), size),
                        size);
    // The words on the arrow are set over it by the welcome pane, in the interface
    // language.
    return img;
}

// Trees and squirrels of the Sleepy Squirrels play field, laid out like the game does.
void squirrelField(QPainter &p, const QRectF &area, double treeCentreGap,
                   const QVector<QVector<SquirrelColour>> &trees)
{
    // Height divided by width for each tree. These are the same factors writePictures uses for
    // tree1 to tree3.svg, so the field looks like the scene that loads those files.
    const double factors[] = {1.083, 1.321, 1.572};
    const double tree3 = area.height();
    // Tree heights are 54 %, 75 % and 100 % of the area height. For an area 200 high the trees are
    // 108, 150 and 200 pixels tall, and each width is its height divided by its factor.
    const double heights[] = {tree3 * 0.54, tree3 * 0.75, tree3};
    const double centres[] = {area.center().x() - treeCentreGap, area.center().x(),
                              area.center().x() + treeCentreGap};
    for (int t = 0; t < 3; ++t) {
        const double h = heights[t];
        const double w = h / factors[t];
        // Trees stand on the bottom edge of the area and are centred on positions one gap left of,
        // at, and one gap right of the area's centre.
        const QRectF r(centres[t] - w / 2, area.bottom() - h, w, h);
        const Art tree = figures::leafyTree(factors[t]);
        QSvgRenderer(document(tree.body, tree.box, r.size().toSize())).render(&p, r);
        double y = r.bottom();
        // QVector::value gives an empty list for a missing index, so a caller may pass fewer than
        // three stacks.
        for (SquirrelColour c : trees.value(t)) {
            // Each squirrel is 22 % of the tallest tree's height, and each stack grows upward from
            // the trunk's foot. With an area 200 high, every squirrel is 44 pixels tall, and a red
            // one is 44 × 237 / 200 ≈ 52 pixels wide.
            const double sh = 0.66 * tree3 / 3;
            const double aspect = c == SquirrelColour::Red ? 237.0 / 200 : c == SquirrelColour::Yellow ? 261.0 / 200
                                                                                                        : 213.0 / 200;
            const double sw = sh * aspect;
            y -= sh;
            // 80 % of the squirrel's width lies left of the trunk's centre line.
            const QRectF sr(r.center().x() - 0.8 * sw, y, sw, sh);
            // These hand fractions and the 237, 261 and 213 widths match the squirrels table in
            // writePictures; both must change together so the drawn squirrels match the shipped
            // SVGs.
            const QPointF hand = c == SquirrelColour::Red      ? QPointF(0.651, 0.153)
                                 : c == SquirrelColour::Yellow ? QPointF(0.674, 0.13)
                                                               : QPointF(0.693, 0.203);
            const QSize native(int(std::lround(200 * aspect)), 200);
            QSvgRenderer(figures::squirrelDocument(c, native, hand)).render(&p, sr);
        }
    }
}

void monkeyTrees(QPainter &p, const QRectF &area, double gap)
{
    // The palm trees are designed 182 × 622 and scaled to the area's height. The width follows the
    // same scale, so the trees keep their shape whatever the area's width.
    const double scale = area.height() / 622.0;
    const QSizeF treeSize(182 * scale, 622 * scale);
    for (int t = 0; t < 3; ++t) {
        const double cx = area.center().x() + (t - 1) * gap;
        const QRectF r(cx - treeSize.width() / 2, area.bottom() - treeSize.height(), treeSize.width(),
                       treeSize.height());
        // The third tree uses the banana variant, 625 units tall, but is drawn into the same
        // rectangle as the others.
        const Art tree = figures::palmTree(182, t == 2 ? 625 : 622, t == 2);
        QSvgRenderer(document(tree.body, tree.box, r.size().toSize())).render(&p, r);
        if (t == 0) {
            // Large, medium and small monkey stacked from 90 % of the tree's height.
            const QSizeF sizes[] = {QSizeF(165, 225), QSizeF(142, 189), QSizeF(92, 124)};
            // The lowest monkey's feet sit at 90 % of the tree's height, and each next monkey is
            // placed on top of the previous one.
            double y = r.top() + 0.9 * r.height();
            for (const QSizeF &s : sizes) {
                const QSizeF m = s * scale;
                y -= m.height();
                // The frame starts 82 % of its width left of the trunk's centre, so the point 82 %
                // across the frame falls on the trunk.
                const QRectF mr(cx - 0.82 * m.width(), y, m.width(), m.height());
                // Each monkey is rendered at twice its target size and scaled down by drawImage.
                // The three sizes are the ones the monkey sprite strips use.
                p.drawImage(mr, monkeyFrame(figures::monkeySitting(), (m * 2).toSize()));
            }
        }
    }
}

QImage gamesLogo(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width(), h = size.height();
    // A badge: an 8-pixel orange ring inset 6 pixels, so the pen stays inside the image, with the
    // figures laid out as fractions of the size around the title.
    p.setPen(QPen(QColor(QStringLiteral("#ffb02e")), 8));
    p.setBrush(QColor(QStringLiteral("#fff6df")));
    p.drawEllipse(QRectF(6, 6, w - 12, h - 12));
    paint(p, emojiArt("ewe"), QRectF(w * 0.12, h * 0.13, w * 0.3, h * 0.24), 0, 1);
    paint(p, figures::monkeyHanging(), QRectF(w * 0.42, h * 0.05, w * 0.17, h * 0.32), 0, 1);
    paint(p, figures::squirrel(SquirrelColour::Red), QRectF(w * 0.6, h * 0.14, w * 0.27, h * 0.23), 0, 1);
    title(p, QRectF(w * 0.06, h * 0.38, w * 0.88, h * 0.2), QStringLiteral("Zuvuzizov"));
    paint(p, figures::boy(), QRectF(w * 0.2, h * 0.6, w * 0.16, h * 0.3), 0, 1);
    paint(p, figures::jackBox(1, 1, true), QRectF(w * 0.38, h * 0.58, w * 0.24, h * 0.32), 0, 1);
    paint(p, figures::girl(), QRectF(w * 0.62, h * 0.6, w * 0.19, h * 0.3), 0, 1);
    return img;
}

QImage cptIntro(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width();
    card(p, QRectF(0, 0, w, size.height()), QColor(QStringLiteral("#eef8e4")), QColor(QStringLiteral("#86d72f")));
    // Title (20, 12, w - 40, 56) and "Touch the sheep!" (20, 316, w - 40, 40) are set
    // over the picture by the scene, in the interface language.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(QStringLiteral("#c8eb9c")));
    // A pale green disc centred behind the sheep, drawn first so the sheep covers it.
    p.drawEllipse(QPointF(w / 2, 200), 118, 112);
    paint(p, emojiArt("ewe"), QRectF(w / 2 - 110, 100, 220, 200), 0.02, 1);
    paint(p, emojiArt("backhand-index-pointing-left-default"), QRectF(w / 2 + 92, 130, 80, 80), 0);
    const char *others[] = {"cat", "dog", "horse", "cow"};
    // Four equal slots across the card minus 20-pixel margins, each padded by 6 pixels per side.
    // At width 462 a slot is 105.5 wide and each animal box 93.5.
    const double slot = (w - 40) / 4;
    for (int i = 0; i < 4; ++i)
        paint(p, emojiArt(others[i]), QRectF(20 + i * slot + 6, 372, slot - 12, 92), 0.02, 1);
    return img;
}

QImage gngIntro(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width(), h = size.height();
    card(p, QRectF(0, 0, w, h), QColor(QStringLiteral("#fff5dc")), QColor(QStringLiteral("#ffb02e")));
    // Title (20, 8, w - 40, 48), "GO!" and "NO GO" (below each animal, 170 x 40 at y 188)
    // are set over the picture by the scene.
    paint(p, figures::dogFace(), QRectF(w * 0.12, 64, 130, 120), 0.02);
    // Positioned so its right edge is at 88 % of the width, mirroring the dog's left edge at 12 %.
    paint(p, figures::koala(), QRectF(w * 0.88 - 130, 64, 130, 120), 0.02);
    paint(p, emojiArt("left-right-arrow"), QRectF(w / 2 - 40, 90, 80, 70), 0);
    return img;
}

QImage stroopIntro(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width(), h = size.height();
    card(p, QRectF(0, 0, w, h), QColor(QStringLiteral("#eef0ff")), QColor(QStringLiteral("#8d65c5")));
    // Title (w * 0.28, 10, w * 0.44, 54), the bubbles' words and "Say the opposite!"
    // (w * 0.27, 176, w * 0.46, 44) are set over the picture by the scene.
    paint(p, figures::boy(), QRectF(26, 30, 130, 236), 0.01, 1);
    paint(p, figures::girl(), QRectF(w - 26 - 160, 34, 160, 230), 0.01, 1);
    // The left bubble's tail points left, toward the boy; the right bubble's tail points right,
    // toward the girl.
    speechBubble(p, QRectF(170, 84, 130, 56), true);
    speechBubble(p, QRectF(w - 190 - 130, 84, 130, 56), false);
    return img;
}

QImage boxesIntro(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width(), h = size.height();
    card(p, QRectF(0, 0, w, h), QColor(QStringLiteral("#e6f5ff")), QColor(QStringLiteral("#00a6ed")));
    // The title (20, 10, w - 40, 54) is set over the picture by the scene.
    const double bw = 98 * 0.95, bh = 136 * 0.95;
    const double gapX = (w - 3 * bw) / 4;
    for (int i = 0; i < 6; ++i) {
        // Two rows of three. Box 0 is open and empty, box 4 holds Jack, and the other four are
        // closed.
        const int row = i / 3, col = i % 3;
        const bool isJack = i == 4;
        const bool isEmpty = i == 0;
        const Art box = figures::jackBox(isJack || isEmpty ? 1 : 0, isJack ? 1 : 0, isJack);
        // Each row starts 8 pixels higher than a plain stack would put it, so the rows overlap
        // slightly.
        const QRectF r(gapX + col * (bw + gapX), 70 + row * (bh - 8), bw, bh);
        QSvgRenderer(document(box.body, box.box, r.size().toSize())).render(&p, r);
    }
    return img;
}

QImage londonIntro(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width(), h = size.height();
    card(p, QRectF(0, 0, w, h), QColor(QStringLiteral("#eef8e4")), QColor(QStringLiteral("#44911b")));
    // The title (20, 10, w - 40, 54) is set over the picture by the scene.
    const QRectF goal(24, 72, w - 48, 140);
    p.setPen(QPen(QColor(QStringLiteral("#00d26a")), 5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(goal, 8, 8);
    using S = SquirrelColour;
    // The goal panel: blue alone on the first tree, yellow under red on the second, the third tree
    // bare. The field below starts with one squirrel on each tree.
    squirrelField(p, goal.adjusted(10, 8, -10, -6), 120, {{S::Blue}, {S::Yellow, S::Red}, {}});
    // The field gets the height left below the panel with a 14-pixel bottom margin, and a wider
    // tree gap than the panel.
    squirrelField(p, QRectF(20, 226, w - 40, h - 226 - 14), 140, {{S::Red}, {S::Yellow}, {S::Blue}});
    return img;
}

QImage monkeyIntro(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width(), h = size.height();
    card(p, QRectF(0, 0, w, h), QColor(QStringLiteral("#fff5dc")), QColor(QStringLiteral("#ffb02e")));
    // The title (20, 10, w - 40, 54) is set over the picture by the scene.
    monkeyTrees(p, QRectF(20, 70, w - 40, h - 70 - 10), 135);
    return img;
}

QImage boxesWin(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width(), h = size.height();
    // Confetti is drawn first so every figure covers it. Each win picture uses its own seed, 7
    // here, for a different scatter.
    confetti(p, QRectF(10, 10, w - 20, h - 20), 40, 7);
    paint(p, emojiArt("trophy"), QRectF(w / 2 - 75, 0, 150, 140), 0, 1);
    const Art jack = figures::jackBox(1, 1, true);
    paint(p, jack, QRectF(4, h - 190, 130, 186), 0, 1);
    // No banner: the dialogs write "Congratulations!" above the picture, and an empty
    // one would hide Jack's face.
    paint(p, emojiArt("party-popper"), QRectF(w - 140, h - 140, 130, 130), 0, 1);
    return img;
}

QImage squirrelWin(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width(), h = size.height();
    confetti(p, QRectF(10, 10, w - 20, h - 20), 60, 11);
    paint(p, emojiArt("trophy"), QRectF(w / 2 - 120, 30, 240, 240), 0, 1);
    paint(p, emojiArt("party-popper"), QRectF(10, 20, 120, 120), 0);
    // The transform maps x to 32 − x, mirroring the popper inside the 0 to 32 box given with it,
    // so the mirrored popper on the right faces the one on the left.
    paint(p, Art{group(emojiArt("party-popper").body, QStringLiteral("matrix(-1 0 0 1 32 0)")), QRectF(0, 0, 32, 32)},
          QRectF(w - 130, 20, 120, 120), 0);
    paint(p, figures::squirrel(SquirrelColour::Red), QRectF(10, 290, 160, 200), 0, 1);
    paint(p, figures::squirrel(SquirrelColour::Yellow), QRectF(w / 2 - 85, 320, 170, 220), 0, 1);
    paint(p, figures::squirrel(SquirrelColour::Blue), QRectF(w - 170, 290, 160, 200), 0, 1);
    return img;
}

QImage monkeyWin(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width(), h = size.height();
    confetti(p, QRectF(10, 10, w - 20, h - 20), 40, 23);
    paint(p, emojiArt("trophy"), QRectF(14, h - 170, 130, 160), 0, 1);
    paint(p, emojiArt("banana"), QRectF(w - 140, h - 150, 130, 130), 0, 1);
    // Frame 2 of the same 25-frame cycle used in the sprite strips, so the win picture matches one
    // sprite frame.
    paint(p, figures::monkeyCheering(2, 25), QRectF(w / 2 - 120, 8, 240, h - 16), 0, 1);
    return img;
}

QImage monkeyThumbnail(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width(), h = size.height();
    paint(p, emojiArt("banana"), QRectF(w - 80, h - 80, 76, 76), 0, 1);
    // The monkey leaves 30 pixels free on the right, and the banana in the bottom-right corner is
    // drawn first so the monkey overlaps it.
    paint(p, figures::monkeyCheering(2, 25), QRectF(0, 0, w - 30, h), 0.01, 1);
    return img;
}

QImage stroopThumbnail(QSize size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    beginPainter(p);
    const double w = size.width(), h = size.height();
    // The two figures' boxes overlap horizontally, from 44 % to 48 % of the width; the girl is
    // drawn second, so she covers the boy where they meet.
    paint(p, figures::boy(), QRectF(0, h * 0.06, w * 0.48, h * 0.94), 0.01, 1);
    paint(p, figures::girl(), QRectF(w * 0.44, h * 0.08, w * 0.56, h * 0.92), 0.01, 1);
    return img;
}

} // namespace

QStringList writePictures(const QString &resourcesDir)
{
    // Every file below goes through this Output, so the returned list follows the order of the
    // calls in this function.
    Output out(resourcesDir);

    // Shell icons, each with a twin at double size for high-density screens.
    struct Icon
    {
        const char *name;
        Art art;
        QSize size;
        bool twin;
    };
    const Icon icons[] = {
        {"gear", emojiArt("gear"), QSize(26, 26), true},
        {"help", figures::helpBadge(), QSize(28, 28), true},
        {"plus", emojiArt("plus"), QSize(14, 14), true},
        {"minus", emojiArt("minus"), QSize(32, 32), false},
        {"circle-minus", figures::circleMinus(), QSize(28, 28), true},
        {"box", emojiArt("package"), QSize(24, 22), true},
    };
    // Icons are fitted with no margin. A twin is the same art rendered at double size, named with
    // the "@2x" suffix.
    for (const Icon &icon : icons) {
        const QString base = QStringLiteral("images/") + QLatin1String(icon.name);
        out.png(base + QStringLiteral(".png"), picture(icon.art, icon.size, 0.0));
        if (icon.twin)
            out.png(base + QStringLiteral("@2x.png"), picture(icon.art, icon.size * 2, 0.0));
    }
    out.png(QStringLiteral("images/helparrow.png"),
            render(document(figures::arrowDown(77, 92).body, QRectF(0, 0, 77, 92), QSize(77, 92)), QSize(77, 92)));
    out.png(QStringLiteral("images/startarrow.png"), arrowWithText(QSize(311, 40)));
    out.png(QStringLiteral("images/start.png"), picture(emojiArt("play-button"), QSize(256, 256), 0.02));
    out.png(QStringLiteral("images/missing.png"), picture(emojiArt("white-question-mark"), QSize(128, 128), 0.06));

    const SquirrelColour colours[] = {SquirrelColour::Red, SquirrelColour::Yellow, SquirrelColour::Blue};
    // Each squirrel image is rendered once and written to two folders with identical bytes.
    for (SquirrelColour c : colours) {
        const QImage img = picture(figures::squirrel(c), QSize(200, 200), 0.03, 1);
        out.png(QStringLiteral("images/squirrel_%1.png").arg(figures::squirrelName(c)), img);
        out.png(QStringLiteral("londontowers/images/squirrel_%1.png").arg(figures::squirrelName(c)), img);
    }

    out.png(QStringLiteral("documentation/gameslogo.png"), gamesLogo(QSize(459, 449)));

    // Farm Animals: every animal fills the 300-pixel height.
    struct Animal
    {
        const char *file, *emoji;
        QSize size;
    };
    // Animals share a height of 300 pixels (the dog 299), and each width follows that animal's own
    // proportions.
    const Animal animals[] = {{"sheep", "ewe", QSize(325, 300)},
                              {"cat", "cat", QSize(247, 300)},
                              {"dog", "dog", QSize(449, 299)},
                              {"horse", "horse", QSize(347, 300)},
                              {"cow", "cow", QSize(471, 300)}};
    for (const Animal &a : animals)
        out.png(QStringLiteral("cpt/images/%1.png").arg(QLatin1String(a.file)),
                picture(emojiArt(a.emoji), a.size, 0.015, 1));
    out.svgFile(QStringLiteral("cpt/images/questionmark.svg"), emojiArt("red-question-mark"), QSize(300, 300), 0.05);
    out.png(QStringLiteral("cpt/images/cpt_intro.png"), cptIntro(QSize(462, 483)));
    out.png(QStringLiteral("cpt/images/cpt_thumbnail.png"), picture(emojiArt("ewe"), QSize(325, 300), 0.015, 1));

    // Go or No Go.
    out.svgFile(QStringLiteral("gng/images/gng_dog.svg"), figures::dogFace(), QSize(112, 150), 0.02);
    out.svgFile(QStringLiteral("gng/images/gng_koala.svg"), figures::koala(), QSize(92, 150), 0.02);
    out.png(QStringLiteral("gng/images/gng_dog.png"), picture(figures::dogFace(), QSize(112, 150), 0.02));
    out.png(QStringLiteral("gng/images/gng_koala.png"), picture(figures::koala(), QSize(92, 150), 0.02));
    out.png(QStringLiteral("gng/images/gng_intro.png"), gngIntro(QSize(514, 241)));
    out.png(QStringLiteral("gng/images/gng_thumbnail.png"), picture(figures::dogFace(), QSize(112, 150), 0.02));

    // Boys and Girls.
    out.png(QStringLiteral("stroop/images/boy.png"), picture(figures::boy(), QSize(149, 273), 0.0, 1));
    out.png(QStringLiteral("stroop/images/girl.png"), picture(figures::girl(), QSize(180, 258), 0.0, 1));
    out.png(QStringLiteral("stroop/images/boysgirls_intro.png"), stroopIntro(QSize(673, 273)));
    out.png(QStringLiteral("stroop/images/stroop_thumbnail.png"), stroopThumbnail(QSize(180, 258)));

    // Jack in the Box.
    out.png(QStringLiteral("boxes/images/boxes_sprite.png"), boxStrip());
    out.png(QStringLiteral("boxes/images/box_closed_cropped.png"),
            picture(figures::jackBox(0, 0, false), QSize(84, 54), 0.0));
    out.png(QStringLiteral("boxes/images/boxes_jack_large.png"),
            picture(figures::jackBox(1, 1, true), QSize(245, 309), 0.01, 1));
    out.png(QStringLiteral("boxes/images/boxes_win.png"), boxesWin(QSize(432, 331)));
    out.png(QStringLiteral("boxes/images/boxes_intro.png"), boxesIntro(QSize(416, 376)));
    out.png(QStringLiteral("boxes/images/boxes_thumbnail.png"),
            picture(figures::jackBox(1, 1, true), QSize(98, 134), 0.01, 1));
    out.svgFile(QStringLiteral("boxes/images/star.svg"), emojiArt("star"), QSize(24, 24), 0.0);

    // Sleepy Squirrels. The squirrels keep the native sizes and hand points the
    // tower model uses; the trees keep the proportions the scene renders them at.
    struct Squirrel
    {
        SquirrelColour colour;
        QSize size;
        QPointF hand;
    };
    const Squirrel squirrels[] = {{SquirrelColour::Red, QSize(237, 200), QPointF(0.651, 0.153)},
                                  {SquirrelColour::Yellow, QSize(261, 200), QPointF(0.674, 0.13)},
                                  {SquirrelColour::Blue, QSize(213, 200), QPointF(0.693, 0.203)}};
    // These native sizes and hand fractions must match the values squirrelField uses for the intro
    // picture.
    for (const Squirrel &s : squirrels)
        out.bytes(QStringLiteral("londontowers/images/%1_squirrel.svg").arg(figures::squirrelName(s.colour)),
                  figures::squirrelDocument(s.colour, s.size, s.hand));
    const double factors[] = {1.083, 1.321, 1.572};
    for (int i = 0; i < 3; ++i) {
        const Art tree = figures::leafyTree(factors[i]);
        // Width 500 and height rounded from 500 × factor: 542, 661 and 786 pixels for the three
        // trees.
        const QSize size(500, int(std::lround(500 * factors[i])));
        out.bytes(QStringLiteral("londontowers/images/tree%1.svg").arg(i + 1), document(tree.body, tree.box, size));
    }
    {
        // The raster tree uses the palm tree's 182 × 622 proportions, so its factor is 622 / 182
        // rather than one of the three above.
        const Art tree = figures::leafyTree(622.0 / 182.0);
        out.png(QStringLiteral("londontowers/images/tree.png"),
                render(document(tree.body, tree.box, QSize(182, 622)), QSize(182, 622)));
    }
    out.png(QStringLiteral("londontowers/images/wood_sign.png"),
            render(document(figures::woodSign(284, 201).body, QRectF(0, 0, 284, 201), QSize(284, 201)),
                   QSize(284, 201)));
    out.png(QStringLiteral("londontowers/images/stop-sign.png"), stopSign(QSize(500, 500)));
    out.png(QStringLiteral("londontowers/images/squirrel_win.png"), squirrelWin(QSize(500, 560)));
    out.png(QStringLiteral("londontowers/images/londontowers_intro.png"), londonIntro(QSize(450, 504)));

    // Monkey Towers.
    out.png(QStringLiteral("monkeytowers/images/monkey_sprite_small.png"), monkeyStrip(QSize(92, 124)));
    out.png(QStringLiteral("monkeytowers/images/monkey_sprite_medium.png"), monkeyStrip(QSize(142, 189)));
    out.png(QStringLiteral("monkeytowers/images/monkey_sprite_large.png"), monkeyStrip(QSize(165, 225)));
    // Two passes: 0 writes tree.png at 182 × 622, and 1 writes tree_bananas.png at 182 × 625 with
    // bananas.
    for (int bananas = 0; bananas < 2; ++bananas) {
        const QSize size(182, bananas ? 625 : 622);
        const Art tree = figures::palmTree(size.width(), size.height(), bananas);
        out.png(QStringLiteral("monkeytowers/images/%1.png").arg(bananas ? "tree_bananas" : "tree"),
                render(document(tree.body, tree.box, size), size));
    }
    // Each tower game draws the same vine from its own folder.
    const QImage vine =
        render(document(figures::vine(216, 56).body, QRectF(0, 0, 216, 56), QSize(216, 56)), QSize(216, 56));
    out.png(QStringLiteral("monkeytowers/images/vines.png"), vine);
    out.png(QStringLiteral("londontowers/images/vines.png"), vine);
    // The same wood sign and stop sign as the London Towers folder, rendered again with the same
    // inputs.
    out.png(QStringLiteral("monkeytowers/images/wood_sign.png"),
            render(document(figures::woodSign(284, 201).body, QRectF(0, 0, 284, 201), QSize(284, 201)),
                   QSize(284, 201)));
    out.png(QStringLiteral("monkeytowers/images/stop-sign.png"), stopSign(QSize(500, 500)));
    out.png(QStringLiteral("monkeytowers/images/monkey_win.png"), monkeyWin(QSize(426, 377)));
    out.png(QStringLiteral("monkeytowers/images/monkeytowers_intro.png"), monkeyIntro(QSize(427, 377)));
    out.png(QStringLiteral("monkeytowers/images/monkeytowers_thumbnail.png"), monkeyThumbnail(QSize(179, 241)));

    // Relative paths of every file written, in write order; main passes this to writeContactSheet.
    return out.written();
}

bool writeContactSheet(const QString &resourcesDir, const QStringList &files, const QString &sheetPath)
{
    struct Tile
    {
        QString name;
        QImage image;
    };
    QVector<Tile> tiles, strips;
    for (const QString &rel : files) {
        const QString file = QDir(resourcesDir).filePath(rel);
        QImage img;
        // PNGs are loaded as written. Anything else is treated as SVG and rendered at its default
        // size on a transparent canvas. A file that fails to load leaves a null image, labelled
        // 0x0.
        if (rel.endsWith(QLatin1String(".png"))) {
            img.load(file);
        } else {
            QSvgRenderer r(file);
            img = canvas(r.defaultSize());
            QPainter p(&img);
            r.render(&p);
        }
        const QString label = QStringLiteral("%1 %2x%3").arg(rel).arg(img.width()).arg(img.height());
        // Any file with "sprite" in its path is laid out as a full-width strip instead of a square
        // tile.
        if (rel.contains(QLatin1String("sprite")))
            strips.append({label, img});
        else
            tiles.append({label, img});
    }

    const int sheetWidth = 2000, cell = 250, labelHeight = 30;
    // Eight 250-pixel columns. Tile rows round up, so 60 tiles need 8 rows.
    const int cols = sheetWidth / cell;
    const int tileRows = (tiles.size() + cols - 1) / cols;
    int stripHeight = 0;
    for (const Tile &s : strips) {
        // Rows needed to wrap a strip at the sheet width, plus one label row per strip. A small
        // monkey strip is 92 × 27 = 2484 wide, which needs 2 rows.
        const int rows = (s.image.width() + sheetWidth - 1) / sheetWidth;
        stripHeight += rows * s.image.height() + labelHeight;
    }
    QImage sheet(sheetWidth, tileRows * (cell + labelHeight) + stripHeight, QImage::Format_ARGB32);
    sheet.fill(QColor(QStringLiteral("#f4f4f4")));
    QPainter p(&sheet);
    beginPainter(p);
    QFont font(kTextFont);
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < tiles.size(); ++i) {
        const QRect slot((i % cols) * cell, (i / cols) * (cell + labelHeight), cell, cell);
        p.fillRect(slot.adjusted(4, 4, -4, -4), Qt::white);
        const QImage &img = tiles[i].image;
        // Only images bigger than the cell minus 12 pixels are scaled down, keeping their aspect
        // ratio; smaller ones are drawn at their own size, centred.
        const QSize fitted = img.width() > cell - 12 || img.height() > cell - 12
                                 ? img.size().scaled(cell - 12, cell - 12, Qt::KeepAspectRatio)
                                 : img.size();
        p.drawImage(QRect(slot.center().x() - fitted.width() / 2, slot.center().y() - fitted.height() / 2,
                          fitted.width(), fitted.height()),
                    img);
        p.setPen(Qt::black);
        // The label sits in the band below the cell, wrapped if the path is long.
        p.drawText(QRect(slot.left(), slot.bottom(), cell, labelHeight), Qt::AlignCenter | Qt::TextWordWrap,
                   tiles[i].name);
    }
    int y = tileRows * (cell + labelHeight);
    for (const Tile &s : strips) {
        p.setPen(Qt::black);
        p.drawText(QRect(0, y, sheetWidth, labelHeight), Qt::AlignLeft | Qt::AlignVCenter, s.name);
        y += labelHeight;
        // Wrap long strips on frame boundaries.
        const int frameWidth = s.image.width() / (s.name.contains(QLatin1String("monkey")) ? 27 : 7);
        // Rows hold whole frames only. For 92-pixel frames that is 21 frames, 1932 pixels, so a
        // 2484-wide strip breaks once, at 1932.
        const int perRow = std::max(1, sheetWidth / std::max(1, frameWidth)) * frameWidth;
        for (int x = 0; x < s.image.width(); x += perRow) {
            // The white backing only covers the part of the strip actually present in this row.
            // copy() fills anything past the strip's right edge with transparent pixels.
            p.fillRect(QRect(0, y, std::min(perRow, s.image.width() - x), s.image.height()), Qt::white);
            p.drawImage(QPoint(0, y), s.image.copy(x, 0, perRow, s.image.height()));
            y += s.image.height();
        }
    }
    p.end();
    // QImage::save picks the format from the file's suffix, so the sheet path decides whether a
    // PNG or something else is written.
    if (!sheet.save(sheetPath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sheetPath));
        return false;
    }
    std::printf("contact sheet: %s\n", qPrintable(sheetPath));
    return true;
}
