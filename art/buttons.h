// The main window's buttons in their three looks: the three square buttons of the bottom row
// (1 the first-aid badge, 2 the magnifier, 3 the play arrow, 4 the chance bars) and the close
// button.
#pragma once

#include <QPainter>
#include <QRectF>

#include "art/canvas.h"
#include "art/palette.h"

namespace ddz::art {

enum class ButtonLook { kNormal, kHover, kPressed };

// A button's tile in `box`, with corners of radius `corner`: raised with a light rim (lighter
// still when hovered), or pressed in.
void DrawButtonTile(QPainter& painter, const Grid& grid, const QRectF& box, ButtonLook look,
                    qreal corner = palette::kButtonRadius);

// Button `which` (1..4) in a 30 x 30 `box` on the window's blue.
void DrawMainButton(QPainter& painter, const Grid& grid, const QRectF& box, int which,
                    ButtonLook look);

// The close button in a 44 x 16 `box` hanging from the top of the title strip.
void DrawCloseButton(QPainter& painter, const Grid& grid, const QRectF& box, ButtonLook look);

}  // namespace ddz::art
