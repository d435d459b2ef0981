// The small marks over the skin: rank lights, the opponents' counts, the bottom strip's star,
// the tips banner's lines and the pink first-turn bars.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

namespace ddz::art {

// A shaded ball, red or yellow, in a 14 x 14 `box`; outside the ball stays as it was.
void DrawLight(QPainter& painter, const QRectF& box, bool red);

// `count` in green figures centred in `box` (which the caller has filled with the window's blue).
void DrawCount(QPainter& painter, const QRectF& box, int count);

// The strip's star, yellow in the skin or red when it blinks, in a 12 x 12 `box`.
void DrawStar(QPainter& painter, const QRectF& box, bool red);

// The words of tip `index` (0, 1).
QString TipText(int index);
// Tip `index`, left-aligned in `box` (which the caller has filled with the strip's colour).
void DrawTip(QPainter& painter, const QRectF& box, int index);

}  // namespace ddz::art
