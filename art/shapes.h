// The outlines the pictures are made of, each fitted to a box: the four suits, stars, and the
// marks on the buttons.
#pragma once

#include <QPainterPath>
#include <QRectF>

namespace ddz::art {

enum class Suit { kSpades, kHearts, kClubs, kDiamonds };

QPainterPath SuitPath(Suit suit, const QRectF& box);

// A star of `points` points filling `box` as far as its shape allows, upright, with inner radius
// `inner` times the outer one.
QPainterPath StarPath(const QRectF& box, int points = 5, qreal inner = 0.45);

// A triangle pointing right with rounded corners of `radius`, filling `box`.
QPainterPath PlayArrowPath(const QRectF& box, qreal radius);

// A tab hanging from the top edge of `box`: square above, its lower corners rounded by `radius`
// (the close mark's shape, and the marks beside it).
QPainterPath HangingTabPath(const QRectF& box, qreal radius);

}  // namespace ddz::art
