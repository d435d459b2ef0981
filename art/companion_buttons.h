// The buttons of the history and replay windows in their looks: the history's order toggle
// (47 x 47) and the replay's transport buttons (20 x 20).
#pragma once

#include <QPainter>
#include <QRectF>

#include "art/buttons.h"
#include "art/canvas.h"

namespace ddz::art {

// Toggle face `face` in a 47 x 47 `box`: 1 the "123" face (switch to rank order), 2 the "TT"
// face (switch back to play order).
void DrawToggleFace(QPainter& painter, const Grid& grid, const QRectF& box, int face,
                    ButtonLook look);

// Transport button `which` in a 20 x 20 `box`: 1 replay from the start (a circled play
// triangle), 2 pause (two bars), 3 step back (a bar and a left triangle), 4 step forward (a right
// triangle and a bar), 5 faster and 6 slower (curved arrows, clockwise with a plus and
// anticlockwise with a minus), 7 play (a triangle).
void DrawTransportButton(QPainter& painter, const Grid& grid, const QRectF& box, int which,
                         ButtonLook look);

}  // namespace ddz::art
