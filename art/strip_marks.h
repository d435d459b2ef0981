// The count strip's own pictures: the number of a rank's cards still out (dim at 0, marked when
// the whole rank is), the mark that docks it to the game window again, and the main window's mark
// that shows and hides it.
#pragma once

#include <QPainter>

#include "art/buttons.h"
#include "art/canvas.h"

namespace ddz::art {

// `left` cards of a rank still out; `whole` when that is all of the rank.
void DrawRankLeft(QPainter& painter, const Grid& grid, const QRectF& box, int left, bool whole);

// A tab hanging from the title strip with an arrow into a bar: back onto the game window's edge.
void DrawDockMark(QPainter& painter, const Grid& grid, const QRectF& box, ButtonLook look);

// A tab hanging from the main window's title strip with a short row of cards on it.
void DrawStripMark(QPainter& painter, const Grid& grid, const QRectF& box, ButtonLook look);

}  // namespace ddz::art
