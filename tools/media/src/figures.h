#pragma once

#include "svgkit.h"

// The composed characters and props. Each returns art in its own design box;
// callers fit it into the pixel size a scene needs.
namespace figures {

// Monkey poses in a 100 x 135 box, ground at the bottom edge.
// Sitting: the right hand grips a trunk at x = 82 (the trees put the trunk there).
Art monkeySitting();
// Hanging: the raised hand grips at the top centre of the box.
Art monkeyHanging();
// One frame of a looping jump-and-cheer celebration.
Art monkeyCheering(int frame, int frameCount);

enum class SquirrelColour { Red, Yellow, Blue };
QString squirrelName(SquirrelColour c);
// A complete squirrel document at its native size whose raised paw sits at the
// given fraction of the picture (where the vine holds it).
QByteArray squirrelDocument(SquirrelColour c, QSize size, QPointF handFraction);
Art squirrel(SquirrelColour c);

// Jack in the Box frames in a 98 x 136 box, all drawn on the same box so the
// strip never jumps. open: 0 closed .. 1 wide open; jack: 0 hidden .. 1 popped.
Art jackBox(double open, double jack, bool showJack);

Art boy();
Art girl();

// Palm tree for the monkeys: trunk centred, crown on top, ground mound at the bottom.
Art palmTree(int width, int height, bool bananas);
// Leafy tree for the squirrels: width 500, height 500 * factor, trunk down to the bottom edge.
Art leafyTree(double heightFactor);

Art vine(int width, int height);
Art woodSign(int width, int height);
Art arrowLeft(int width, int height);
Art arrowDown(int width, int height);

// Emoji helpers used by several pictures.
Art dogFace();
Art koala();
Art helpBadge();
Art circleMinus();

} // namespace figures
