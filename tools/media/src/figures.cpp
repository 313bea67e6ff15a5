/*
 * Builds the drawings as SVG fragment strings, each returned as an Art of body text and a box.
 * Most figures start from emoji artwork obtained through emoji() and place it with place(),
 * recolour it with recolour(), or cut it into element strings by splitting at "/>". Around it they
 * add strokes, ellipses and paths from the svg helpers. Pieces are appended in painting order, so
 * later strings cover earlier ones. The animated figures compute positions from a frame number,
 * and squirrelDocument picks its view box so that the raised paw lands on a given fraction of the
 * image.
 */
#include "figures.h"

#include <cmath>

using namespace svg;

namespace figures {

namespace {

// Shared fills; kLimb and kBark hold the same value but are named for their use.
const QString kFur = QStringLiteral("#7d4533");
const QString kLimb = QStringLiteral("#6d4534");
const QString kSkin = QStringLiteral("#e39d89");
const QString kLeaf = QStringLiteral("#44911b");
const QString kLeafLight = QStringLiteral("#86d72f");
const QString kBark = QStringLiteral("#6d4534");
const QString kBarkDark = QStringLiteral("#533566");

constexpr double kPi = 3.14159265358979323846;

// The monkey's face is the emoji; its visible part is centred on (16, 18).
QString monkeyHead(double cx, double cy, double scale, double tilt = 0)
{
    // Moves the emoji's point (16, 18) to (cx, cy) at the given scale. A nonzero tilt, in SVG
    // rotate degrees, turns the head about (cx, cy), so it stays where it was placed.
    QString head = place(emoji(QStringLiteral("monkey-face")), QPointF(16, 18), QPointF(cx, cy), scale);
    if (tilt != 0)
        head = group(head, QStringLiteral("rotate(%1 %2 %3)").arg(num(tilt), num(cx), num(cy)));
    return head;
}

QString sparkle(double cx, double cy, double r, const QString &fill)
{
    // Four-pointed twinkle, the shape the emoji use for sparkles.
    const double k = r * 0.28;
    // Four quadratic curves go round the top, right, bottom and left points. Their control points
    // lie k = 0.28 r from the centre on each axis, which pulls the sides inwards; e.g. r = 6 gives
    // k = 1.68.
    return path(QStringLiteral("M%1 %2 Q%3 %4 %5 %4 Q%3 %6 %1 %7 Q%8 %6 %9 %4 Q%8 %4 %1 %2Z")
                    .arg(num(cx), num(cy - r), num(cx + k), num(cy - k), num(cx + r), num(cy + k), num(cy + r),
                         num(cx - k), num(cx - r)),
                fill);
}

const Art &package()
{
    // The emoji is built on the first call and reused by every boxParts call after it.
    static const Art art = emoji(QStringLiteral("package"));
    return art;
}

// The package emoji split into its parts: top face, two side faces with label
// and strap, and the tape over the top.
struct BoxParts
{
    QString top, right, left, label, strap, tape;
};

// Splits the body at every "/>" and restores the terminator, so the six fields are its first six
// elements in drawing order. A missing element becomes just "/>" because value() returns an empty
// string for it.
BoxParts boxParts()
{
    const QStringList paths = package().body.split(QStringLiteral("/>"), Qt::SkipEmptyParts);
    auto part = [&](int i) { return paths.value(i) + QStringLiteral("/>"); };
    return BoxParts{part(0), part(1), part(2), part(3), part(4), part(5)};
}

QString pt(double x, double y)
{
    return num(x) + QLatin1Char(' ') + num(y);
}

} // namespace

Art monkeySitting()
{
    // The pose fits a 100 × 135 box. The order is tail, body, belly, legs, feet, left arm and
    // hand, right arm, head, and then the right hand, which sits on top of the head.
    QString b;
    // The tail comes first so that the body covers its root.
    b += stroke(QStringLiteral("M36 124 C14 128 4 106 12 95 C18 87 29 91 24 99"), kLimb, 6);
    b += ellipse(50, 99, 23, 27, kFur);
    b += ellipse(50, 104, 14, 17, kSkin);
    b += stroke(QStringLiteral("M40 116 Q24 119 33 130"), kLimb, 11);
    b += stroke(QStringLiteral("M62 116 Q76 119 68 130"), kLimb, 11);
    b += ellipse(35, 131, 9, 4, kSkin);
    b += ellipse(68, 131, 9, 4, kSkin);
    b += stroke(QStringLiteral("M32 86 Q23 104 38 114"), kLimb, 9);
    b += circle(40, 114, 5.5, kSkin);
    // Right arm reaches over to the trunk.
    b += stroke(QStringLiteral("M68 84 Q80 82 82 95"), kLimb, 9);
    b += monkeyHead(49, 46, 2.2);
    b += circle(82, 96, 5.5, kSkin);
    return Art{b, QRectF(0, 0, 100, 135)};
}

// Hangs from a grip near (50, 6). The raised arm runs up to it from the shoulder, the head is
// tilted -10 degrees, and the gripping hand is drawn last.
Art monkeyHanging()
{
    QString b;
    b += stroke(QStringLiteral("M58 112 C82 122 94 102 84 92 C78 86 70 92 76 97"), kLimb, 6);
    b += stroke(QStringLiteral("M61 72 C68 50 60 24 50 8"), kLimb, 9);
    b += stroke(QStringLiteral("M43 106 Q37 119 39 128"), kLimb, 10);
    b += stroke(QStringLiteral("M57 106 Q64 118 63 127"), kLimb, 10);
    b += ellipse(39, 129, 7, 4, kSkin);
    b += ellipse(64, 128, 7, 4, kSkin);
    b += ellipse(50, 91, 19, 24, kFur);
    b += ellipse(50, 95, 11, 16, kSkin);
    b += stroke(QStringLiteral("M36 78 Q25 93 29 106"), kLimb, 9);
    b += circle(29, 107, 5, kSkin);
    b += monkeyHead(38, 50, 2.0, -10);
    // The gripping hand, drawn last so it wraps over whatever it holds.
    b += circle(50, 6, 5.5, kSkin);
    return Art{b, QRectF(0, 0, 100, 135)};
}

Art monkeyCheering(int frame, int frameCount)
{
    // Five hops per loop; arms wave in a V above the head.
    const int hopFrames = 5;
    // The hop height h follows half a sine over each five frames. E.g. frame 2 gives phase 0.4 and
    // h = 15 sin(0.4π) ≈ 14.3. The arm wave runs three full periods per frameCount frames, so both
    // motions return to their start at frame frameCount when that is a multiple of 5.
    const double phase = double(frame % hopFrames) / hopFrames;
    const double h = 15.0 * std::sin(kPi * phase);
    const double wave = 5.0 * std::sin(2 * kPi * frame * 3.0 / frameCount);
    // Only the landing frame, where h is 0, sets squash; it spreads the feet and lowers the body,
    // hands and head.
    const double squash = (frame % hopFrames == 0) ? 3.0 : 0.0;

    QString b;
    // All of the tail's y values rise by h along with the body.
    b += stroke(QStringLiteral("M60 %1 C86 %2 92 %3 82 %4 C76 %5 70 %6 76 %7")
                    .arg(num(112 - h), num(118 - h), num(94 - h), num(86 - h), num(80 - h), num(86 - h),
                         num(90 - h)),
                kLimb, 6);
    // Legs tuck up while airborne and spread on landing.
    const double footY = 131 - h * 0.75;
    b += stroke(QStringLiteral("M42 %1 Q%2 %3 %4 %5")
                    .arg(num(106 - h), num(30 - squash), num(118 - h), num(36 - squash), num(footY)),
                kLimb, 10);
    b += stroke(QStringLiteral("M58 %1 Q%2 %3 %4 %5")
                    .arg(num(106 - h), num(70 + squash), num(118 - h), num(64 + squash), num(footY)),
                kLimb, 10);
    b += ellipse(34 - squash, footY + 0.5, 8, 4, kSkin);
    b += ellipse(66 + squash, footY + 0.5, 8, 4, kSkin);
    // The squash moves the centre down by half its amount and shortens the radius by the same, so
    // the body's bottom edge stays at 113 − h and the belly's at 110 − h.
    b += ellipse(50, 90 - h + squash / 2, 20, 23 - squash / 2, kFur);
    b += ellipse(50, 95 - h + squash / 2, 12, 15 - squash / 2, kSkin);
    // Both hands shift sideways with the wave, and handY drops with the squash on landing.
    const double lx = 15 + wave, rx = 85 + wave;
    const double handY = 24 - h + squash;
    b += stroke(QStringLiteral("M35 %1 Q%2 %3 %4 %5").arg(num(80 - h), num(24), num(62 - h), num(lx), num(handY)),
                kLimb, 9);
    b += stroke(QStringLiteral("M65 %1 Q%2 %3 %4 %5").arg(num(80 - h), num(76), num(62 - h), num(rx), num(handY)),
                kLimb, 9);
    b += circle(lx, handY, 5.5, kSkin);
    b += circle(rx, handY, 5.5, kSkin);
    // The head tilts by the wave value in degrees, which lies between -5 and 5.
    b += monkeyHead(50, 48 - h + squash, 2.0, wave);
    // Sparkles show only near the top of a hop, at phases 0.4 and 0.6 where h ≈ 14.3; phases 0.2
    // and 0.8 give h ≈ 8.8 and show none.
    if (h > 10) {
        b += sparkle(8, 50 - h / 2, 6, QStringLiteral("#ffb02e"));
        b += sparkle(93, 56 - h / 2, 5, QStringLiteral("#ffb02e"));
    }
    return Art{b, QRectF(0, 0, 100, 135)};
}

QString squirrelName(SquirrelColour c)
{
    // A value outside the three cases falls through to the empty string.
    switch (c) {
    case SquirrelColour::Red:
        return QStringLiteral("red");
    case SquirrelColour::Yellow:
        return QStringLiteral("yellow");
    case SquirrelColour::Blue:
        return QStringLiteral("blue");
    }
    return QString();
}

namespace {

struct SquirrelPalette
{
    QString body, tail, belly;
};

// Body, tail and belly fills that squirrelBody swaps in for the chipmunk emoji's colours. A value
// outside the three cases gives empty strings.
SquirrelPalette palette(SquirrelColour c)
{
    switch (c) {
    case SquirrelColour::Red:
        return {QStringLiteral("#f4593e"), QStringLiteral("#b8261b"), QStringLiteral("#ffd9cf")};
    case SquirrelColour::Yellow:
        return {QStringLiteral("#fcc829"), QStringLiteral("#d88e08"), QStringLiteral("#fff4c8")};
    case SquirrelColour::Blue:
        return {QStringLiteral("#3f8df2"), QStringLiteral("#1c4fb8"), QStringLiteral("#d7ebff")};
    }
    return {};
}

// Mirrored chipmunk (facing right) with one paw raised above its head.
constexpr double kPawX = 19.6;
// Shoulder point where the raised arm starts, in the mirrored emoji's coordinates.
constexpr double kShoulderX = 17.6, kShoulderY = 16.5;
// Lowest drawn y of the figure; squirrelDocument uses it as the bottom edge of the view box.
constexpr double kSquirrelBottom = 30.35;

// Mirrors the recoloured chipmunk with x → 32 − x, then draws the raised arm from the fixed
// shoulder to the paw at (kPawX, pawY), and the paw as two ellipses. Only pawY varies between
// callers.
QString squirrelBody(SquirrelColour c, double pawY)
{
    const SquirrelPalette pal = palette(c);
    // Maps three of the emoji's fill colours to the palette's body, tail and belly.
    const QString chipmunk = recolour(emoji(QStringLiteral("chipmunk")).body,
                                      {{QStringLiteral("#f3ad61"), pal.body},
                                       {QStringLiteral("#a56953"), pal.tail},
                                       {QStringLiteral("#ffdea7"), pal.belly}});
    QString b = group(chipmunk, QStringLiteral("matrix(-1 0 0 1 32 0)"));
    // The arm crosses the head, so it gets a darker rim to stand out from it.
    const QString arm = QStringLiteral("M%1 %2 Q%3 %4 %5 %6")
                            .arg(num(kShoulderX), num(kShoulderY), num(kShoulderX + 0.4),
                                 num((kShoulderY + pawY) / 2), num(kPawX), num(pawY + 0.8));
    // A wide stroke in the tail colour under a narrower one in the body colour gives the arm its
    // rim.
    b += stroke(arm, pal.tail, 3.6);
    b += stroke(arm, pal.body, 2.4);
    b += ellipse(kPawX, pawY, 1.75, 1.55, pal.tail);
    b += ellipse(kPawX, pawY, 1.2, 1.05, pal.belly);
    return b;
}

} // namespace

QByteArray squirrelDocument(SquirrelColour c, QSize size, QPointF hand)
{
    // The viewBox is chosen so that the paw lands exactly on the hand fraction
    // the tower model uses to hang the squirrel from the vine.
    const double top = -3.0;
    // The view box runs from -3 to kSquirrelBottom, 33.35 high, and its width follows size's
    // aspect ratio. vx shifts the box so that x = kPawX sits at hand.x of the width. E.g. hand
    // (0.5, 0.2) and size 100 × 200 give pawY = 3.67, vw = 16.675 and vx ≈ 11.26.
    const double vh = kSquirrelBottom - top;
    const double pawY = top + hand.y() * vh;
    const double vw = vh * size.width() / size.height();
    const double vx = kPawX - hand.x() * vw;
    return document(squirrelBody(c, pawY), QRectF(vx, top, vw, vh), size);
}

Art squirrel(SquirrelColour c)
{
    // A standalone figure with the paw at y = 2, in a fixed 40 × 34 box that starts at (-6, -3).
    return Art{squirrelBody(c, 2.0), QRectF(-6, -3, 40, 34)};
}

// open starts at 0, where the emoji is drawn closed, and scales how far the four flaps swing. jack
// runs from 0 to 1 and raises the clown out of the box. The painting order is back flaps, box top,
// back wall, spring and clown, front sides, then front flaps.
Art jackBox(double open, double jack, bool showJack)
{
    // Package emoji (32 units) placed with its bottom centre at (49, 134).
    const double s = 3.2;
    // X and Y map emoji units to figure units with the package's bottom centre (15.86, 29.75)
    // going to (49, 134); e.g. X(4) = 49 − 11.86 × 3.2 ≈ 11.05.
    auto X = [&](double x) { return 49 + (x - 15.86) * s; };
    auto Y = [&](double y) { return 134 + (y - 29.75) * s; };
    const BoxParts parts = boxParts();
    // The same mapping as an SVG matrix: scale s and a translation to the image of the emoji
    // origin, for groups of the emoji's own elements.
    const QString boxTransform = QStringLiteral("matrix(%1 0 0 %1 %2 %3)").arg(num(s), num(X(0)), num(Y(0)));

    QString b;
    // With open at or below 0 the package is drawn whole and the jack never shows, whatever
    // showJack says.
    if (open <= 0) {
        b += group(parts.top + parts.right + parts.left + parts.label + parts.strap + parts.tape, boxTransform);
        return Art{b, QRectF(0, 0, 98, 136)};
    }

    // Corners of the box top in emoji units: left, back, right and front.
    const QPointF L(4, 9.63), T(15.86, 2.0), R(27.71, 9.53), B(15.86, 17.5);
    // A flap is the quadrilateral of the hinge edge a–c and that same edge moved by d, all mapped
    // into figure units. d grows with open.
    auto flap = [&](QPointF a, QPointF c, QPointF d, const QString &fill) {
        return polygon({QPointF(X(a.x()), Y(a.y())), QPointF(X(c.x()), Y(c.y())),
                        QPointF(X(c.x() + d.x()), Y(c.y() + d.y())), QPointF(X(a.x() + d.x()), Y(a.y() + d.y()))},
                       fill);
    };
    // Back flaps stand up behind the opening.
    b += flap(L, T, QPointF(-2.2 * open, -5.5 * open), QStringLiteral("#f3c07b"));
    b += flap(T, R, QPointF(2.2 * open, -5.5 * open), QStringLiteral("#ffce7c"));
    // Inside of the box: dark floor, lit back wall.
    b += group(recolour(parts.top, {{QStringLiteral("#f3c07b"), QStringLiteral("#8c5543")}}), boxTransform);
    // The back wall runs from the left, back and right corners down to 4.2 units below the back
    // corner.
    b += polygon({QPointF(X(L.x()), Y(L.y())), QPointF(X(T.x()), Y(T.y())), QPointF(X(R.x()), Y(R.y())),
                  QPointF(X(T.x()), Y(T.y() + 4.2))},
                 QStringLiteral("#6d4534"));

    if (showJack && jack > 0) {
        // Spring from the floor of the box up to the clown's chin.
        const double baseY = Y(11.5);
        const double headR = 25.0;
        // headCy moves linearly from 14 above the floor point (61.6) at jack 0 to headR + 1 = 26
        // at jack 1, where the head's top stops 1 unit below the figure's top edge.
        const double headCy = baseY - 14 - (baseY - 14 - headR - 1) * jack;
        const double chin = headCy + headR * 0.8;
        // A zigzag from (49, baseY) through six points that alternate between x 39 on odd steps
        // and x 59, ending at the chin at x 49.
        QString spring = QStringLiteral("M49 %1").arg(num(baseY));
        const int coils = 6;
        for (int i = 1; i <= coils; ++i) {
            const double y = baseY + (chin - baseY) * i / coils;
            spring += QStringLiteral(" L%1 %2").arg(num(i % 2 ? 39 : 59), num(y));
        }
        spring += QStringLiteral(" L49 %1").arg(num(chin));
        b += stroke(spring, QStringLiteral("#998ea4"), 3.2);
        // The clown's point (16, 16) goes to (49, headCy) at scale headR / 15 ≈ 1.67.
        b += place(emoji(QStringLiteral("clown-face")), QPointF(16, 16), QPointF(49, headCy), headR / 15.0);
    }

    // The front sides, label and strap are drawn after the jack, so they cover the part of the
    // spring inside the box.
    b += group(parts.right + parts.left + parts.label + parts.strap, boxTransform);
    // Front flaps fold out and down over the sides.
    b += flap(L, B, QPointF(-2.8 * open, 3.2 * open), QStringLiteral("#f3c07b"));
    b += flap(B, R, QPointF(2.8 * open, 3.2 * open), QStringLiteral("#ffdc9a"));
    return Art{b, QRectF(0, 0, 98, 136)};
}

Art boy()
{
    // The body shapes come first and the emoji head last, so the head covers the body's top. Its
    // point (16, 1) goes to (74.5, 2), the middle of the 149-wide box, at scale 4.2.
    const QString skin = QStringLiteral("#ffc83d");
    QString b;
    b += stroke(QStringLiteral("M46 136 L28 180"), QStringLiteral("#00a6ed"), 19);
    b += stroke(QStringLiteral("M103 136 L121 180"), QStringLiteral("#00a6ed"), 19);
    b += circle(26, 187, 10, skin);
    b += circle(123, 187, 10, skin);
    b += path(QStringLiteral("M38 198 L111 198 L109 258 L80 258 L74.5 224 L69 258 L40 258 Z"),
              QStringLiteral("#1c5cd7"));
    b += path(QStringLiteral("M42 132 Q74.5 114 107 132 L113 200 Q74.5 208 36 200 Z"), QStringLiteral("#00a6ed"));
    b += path(QStringLiteral("M62 122 L74.5 136 L87 122 Z"), QStringLiteral("#ffffff"));
    b += ellipse(54, 263, 18, 9, QStringLiteral("#533566"));
    b += ellipse(95, 263, 18, 9, QStringLiteral("#533566"));
    b += place(emoji(QStringLiteral("boy-default")), QPointF(16, 1), QPointF(74.5, 2), 4.2);
    return Art{b, QRectF(0, 0, 149, 273)};
}

Art girl()
{
    // As in boy(), the emoji head is drawn last, with (16, 1) at (90, 2), the middle of the
    // 180-wide box, at scale 4.6.
    const QString skin = QStringLiteral("#ffc83d");
    QString b;
    b += stroke(QStringLiteral("M66 146 L44 194"), skin, 12);
    b += stroke(QStringLiteral("M114 146 L136 194"), skin, 12);
    b += circle(43, 197, 8.5, skin);
    b += circle(137, 197, 8.5, skin);
    b += rect(72, 215, 11, 33, 4, skin);
    b += rect(97, 215, 11, 33, 4, skin);
    b += path(QStringLiteral("M66 132 Q90 120 114 132 L146 220 Q90 236 34 220 Z"), QStringLiteral("#f70a8d"));
    b += ellipse(62, 144, 13, 11, QStringLiteral("#ff6dc6"));
    b += ellipse(118, 144, 13, 11, QStringLiteral("#ff6dc6"));
    b += path(QStringLiteral("M40 206 Q90 222 140 206 L146 220 Q90 236 34 220 Z"), QStringLiteral("#ff6dc6"));
    b += ellipse(76, 250, 13, 7, QStringLiteral("#990839"));
    b += ellipse(104, 250, 13, 7, QStringLiteral("#990839"));
    b += place(emoji(QStringLiteral("girl-default")), QPointF(16, 1), QPointF(90, 2), 4.6);
    return Art{b, QRectF(0, 0, 180, 258)};
}

Art palmTree(int width, int height, bool bananas)
{
    const double cx = width / 2.0;
    const double ground = height - 62.0;
    QString b;
    // Trunk of stacked segments, slightly wider at the base, as palm trunks are.
    const double top = 70;
    // The ground sits 62 above the bottom, and the trunk runs from y 70 to 20 below the ground in
    // segments about 26 high. E.g. height 400 gives a span of 288 and 11 segments of about 26.2,
    // widening from 20 to about 27.3.
    const int segments = int((ground + 20 - top) / 26);
    for (int i = 0; i < segments; ++i) {
        const double y = top + i * (ground + 20 - top) / segments;
        const double w = 20 + 8.0 * i / segments;
        // Each segment is 2 taller than its spacing so that neighbours overlap without gaps; odd
        // segments use kBark.
        b += rect(cx - w / 2, y, w, (ground + 20 - top) / segments + 2, 6, i % 2 ? kBark : QStringLiteral("#7d4533"));
    }
    // Two nested ellipses at the bottom form a mound that covers the trunk's foot.
    b += ellipse(cx, height - 2 - 40, width / 2.0 - 2, 40, kLeaf);
    b += ellipse(cx, height - 2 - 44, width / 2.0 - 14, 30, kLeafLight);
    // Crown: the palm emoji's fronds without its coconuts.
    const Art palm = emoji(QStringLiteral("palm-tree"));
    const QStringList paths = palm.body.split(QStringLiteral("/>"), Qt::SkipEmptyParts);
    // Keeps elements 1 and 2 of the split emoji body and drops element 0 and everything after
    // element 2.
    const QString fronds = paths.value(1) + QStringLiteral("/>") + paths.value(2) + QStringLiteral("/>");
    // The crown's point (16.32, 2) goes to (cx, 6), scaled by (width − 6) / 24.6 so that it grows
    // with the figure's width.
    b += place(Art{fronds, palm.box}, QPointF(16.32, 2), QPointF(cx, 6), (width - 6) / 24.6);
    if (bananas) {
        const Art banana = emoji(QStringLiteral("banana"));
        b += place(banana, QPointF(16, 16), QPointF(cx - 26, 122), 1.9, true);
        b += place(banana, QPointF(16, 16), QPointF(cx + 26, 122), 1.9);
        b += place(banana, QPointF(16, 16), QPointF(cx, 134), 2.1);
    }
    return Art{b, QRectF(0, 0, width, height)};
}

Art leafyTree(double heightFactor)
{
    // The figure is 500 wide and 500 × heightFactor tall. The trunk and its flared foot follow h,
    // so the foot stays at the bottom, while the branches, canopy and highlights keep fixed
    // positions near the top.
    const double w = 500, h = 500 * heightFactor;
    QString b;
    b += path(QStringLiteral("M%1 %2 L%3 %2 L%4 %5 Q250 %6 %7 %5 Z")
                  .arg(num(200), num(h), num(300), num(278), num(h - 40), num(h - 30), num(222)),
              kBark);
    b += rect(222, 250, 56, h - 270, 8, kBark);
    b += stroke(QStringLiteral("M250 %1 L318 %2").arg(num(330), num(280)), kBark, 20);
    b += stroke(QStringLiteral("M250 %1 L186 %2").arg(num(300), num(250)), kBark, 18);
    const Art canopy = emoji(QStringLiteral("deciduous-tree"));
    const QStringList parts = canopy.body.split(QStringLiteral("/>"), Qt::SkipEmptyParts);
    // Only element 1 of the split tree emoji is used, with its point (16, 2) placed at (250, 6),
    // the middle of the top edge.
    b += place(Art{parts.value(1) + QStringLiteral("/>"), canopy.box}, QPointF(16, 2), QPointF(250, 6), 15.5);
    // A few lighter leaf clusters so the crown does not read as a flat blob.
    b += ellipse(190, 150, 46, 34, kLeafLight);
    b += ellipse(305, 110, 40, 30, kLeafLight);
    b += ellipse(330, 250, 36, 26, kLeafLight);
    return Art{b, QRectF(0, 0, w, h)};
}

Art vine(int width, int height)
{
    // The rope is a quadratic from (2, 6) to (width − 2, 6). A quadratic's midpoint lies halfway
    // between its ends' height and its control's, so a control depth of 2·sag − 6 puts the lowest
    // point at exactly sag = height − 8.
    const double sag = height - 8.0;
    QString b;
    const QString rope = QStringLiteral("M2 6 Q%1 %2 %3 6").arg(num(width / 2.0), num(2 * sag - 6), num(width - 2));
    b += stroke(rope, QStringLiteral("#6d4534"), 7);
    // A wide dark stroke under a thin lighter one outlines the rope.
    b += stroke(rope, QStringLiteral("#8b5e3c"), 3);
    // Leaves along the rope: points on the quadratic curve.
    auto at = [&](double t) {
        const double x = (1 - t) * (1 - t) * 2 + 2 * (1 - t) * t * width / 2.0 + t * t * (width - 2);
        const double y = (1 - t) * (1 - t) * 6 + 2 * (1 - t) * t * (2 * sag - 6) + t * t * 6;
        return QPointF(x, y);
    };
    const double ts[] = {0.06, 0.17, 0.3, 0.7, 0.83, 0.94};
    int i = 0;
    for (double t : ts) {
        const QPointF p = at(t);
        // Leaves alternate between −35 and 35 degrees, and those on the right half turn a further
        // 180 degrees. Each leaf is an ellipse centred 7 above its point and rotated about that
        // point; leaves 0 and 3 use kLeaf.
        const double angle = (i % 2 ? 35 : -35) + (t < 0.5 ? 0 : 180);
        b += group(ellipse(p.x(), p.y() - 7, 5, 10, i % 3 ? kLeafLight : kLeaf),
                   QStringLiteral("rotate(%1 %2 %3)").arg(num(angle), num(p.x()), num(p.y())));
        ++i;
    }
    return Art{b, QRectF(0, 0, width, height)};
}

Art woodSign(int width, int height)
{
    QString b;
    // The board ends 24 above the bottom. The posts, at 22% and 78% of the width, reach from 10
    // above the board's bottom down to the figure's bottom edge.
    const double boardBottom = height - 24.0;
    // The posts come first so that the board hides their tops.
    b += rect(width * 0.22, boardBottom - 10, 16, 34, 3, QStringLiteral("#a56953"));
    b += rect(width * 0.78 - 16, boardBottom - 10, 16, 34, 3, QStringLiteral("#a56953"));
    b += rect(4, 10, width - 8, boardBottom - 10, 18, QStringLiteral("#d3883e"));
    b += rect(13, 19, width - 26, boardBottom - 28, 12, QStringLiteral("#f3c07b"));
    // Grain lines near the edges keep the middle clear for the dialog text.
    b += stroke(QStringLiteral("M30 34 Q80 28 120 35"), QStringLiteral("#e5a75b"), 3);
    b += stroke(QStringLiteral("M%1 %2 Q%3 %4 %5 %2").arg(num(width - 130), num(boardBottom - 24), num(width - 80),
                                                          num(boardBottom - 30), num(width - 34)),
                QStringLiteral("#e5a75b"), 3);
    b += circle(26, 28, 4, QStringLiteral("#a56953"));
    b += circle(width - 26, 28, 4, QStringLiteral("#a56953"));
    b += circle(26, boardBottom - 14, 4, QStringLiteral("#a56953"));
    b += circle(width - 26, boardBottom - 14, 4, QStringLiteral("#a56953"));
    return Art{b, QRectF(0, 0, width, height)};
}

Art arrowLeft(int width, int height)
{
    const double h = height, w = width;
    // The tip is at (1, h/2) and the head is 0.9 h long. The shaft is a band between 20% and 80%
    // of the height that ends in a short point at the right; it has length only while w − 6
    // exceeds 0.9 h.
    QString b = polygon({QPointF(1, h / 2), QPointF(h * 0.9, 1), QPointF(h * 0.9, h * 0.2), QPointF(w - 6, h * 0.2),
                         QPointF(w - 1, h * 0.5), QPointF(w - 6, h * 0.8), QPointF(h * 0.9, h * 0.8),
                         QPointF(h * 0.9, h - 1)},
                        QStringLiteral("#ff6723"));
    return Art{b, QRectF(0, 0, w, h)};
}

Art arrowDown(int width, int height)
{
    const double w = width, h = height;
    // A cubic from (8, 10) bends down to (0.62 w, 0.62 h). The triangle below it, 40 wide from 0.6
    // h to h − 2, overlaps the curve's end as the head.
    QString b = stroke(QStringLiteral("M%1 %2 C%3 %2 %4 %5 %4 %6")
                           .arg(num(8), num(10), num(w * 0.62), num(w * 0.62), num(h * 0.3), num(h * 0.62)),
                       QStringLiteral("#ff6723"), 11);
    b += polygon({QPointF(w * 0.62 - 20, h * 0.6), QPointF(w * 0.62 + 20, h * 0.6), QPointF(w * 0.62, h - 2)},
                 QStringLiteral("#ff6723"));
    return Art{b, QRectF(0, 0, w, h)};
}

Art dogFace()
{
    return emoji(QStringLiteral("dog-face"));
}

Art koala()
{
    return emoji(QStringLiteral("koala"));
}

Art helpBadge()
{
    QString b = circle(16, 16, 15, QStringLiteral("#00a6ed"));
    // The question-mark emoji, recoloured white, is scaled 0.72 about its centre and set 0.2 below
    // the circle's centre.
    b += place(Art{recolour(emoji(QStringLiteral("white-question-mark")).body,
                            {{QStringLiteral("#9b9b9b"), QStringLiteral("#ffffff")}}),
                   QRectF(0, 0, 32, 32)},
               QPointF(16, 16), QPointF(16, 16.2), 0.72);
    return Art{b, QRectF(0, 0, 32, 32)};
}

Art circleMinus()
{
    QString b = circle(16, 16, 15, QStringLiteral("#f8312f"));
    // A white rounded bar, 18 × 4.8, centred on (16, 16), the circle's centre.
    b += rect(7, 13.6, 18, 4.8, 2.4, QStringLiteral("#ffffff"));
    return Art{b, QRectF(0, 0, 32, 32)};
}

} // namespace figures
