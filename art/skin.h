// The main window's skin: title strip, count line, card backs, the board, the buttons' normal
// faces and the tips strip, with the places of the images drawn over it left plain.
#pragma once

#include <QPainter>

#include "art/canvas.h"

namespace ddz::art {

// The whole 161 x 634 skin; the painter's device has been filled with the window's blue.
void DrawMainSkin(QPainter& painter, const Grid& grid);

}  // namespace ddz::art
