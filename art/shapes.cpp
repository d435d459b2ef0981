/*
 * Builds outlines as painter paths and draws nothing itself: the caller gets a path already placed
 * in its box and decides how to fill it. Suits are traced once in a unit square with y running
 * down, then stretched to the box, so a box that isn't square distorts them. The star keeps its
 * proportions and is centred instead, while the arrow and the tab are traced straight from the
 * box's own corners. No state is kept between calls.
 */
#include "art/shapes.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ddz::art {
namespace {

// Each suit is drawn in a unit square and mapped onto its box.
QPainterPath Fitted(const QPainterPath& unit, const QRectF& box) {
  // Qt applies the last call to a point first, so points are scaled and then moved. With left 10
  // and width 20, x = 0.5 lands on 20; with the two calls swapped it would land on 210.
  QTransform t;
  t.translate(box.left(), box.top());
  t.scale(box.width(), box.height());
  return t.map(unit);
}

// Runs from the bottom tip up the left side to the notch at (0.5, 0.19) and back down the right.
// Each x on the right is 1 minus its partner on the left, so a change to one side needs the same
// change on the other.
QPainterPath HeartUnit() {
  QPainterPath p;
  p.moveTo(0.5, 1.0);
  p.cubicTo(0.32, 0.80, 0.0, 0.62, 0.0, 0.32);
  p.cubicTo(0.0, 0.12, 0.14, 0.0, 0.28, 0.0);
  p.cubicTo(0.40, 0.0, 0.47, 0.08, 0.5, 0.19);
  p.cubicTo(0.53, 0.08, 0.60, 0.0, 0.72, 0.0);
  p.cubicTo(0.86, 0.0, 1.0, 0.12, 1.0, 0.32);
  p.cubicTo(1.0, 0.62, 0.68, 0.80, 0.5, 1.0);
  p.closeSubpath();
  return p;
}

// The flared foot of spades and clubs, from `top` down to the bottom of the square.
void AddStem(QPainterPath& p, qreal top) {
  // A subpath of its own that overlaps the body. It runs clockwise on screen, as the spade's body
  // and Qt's ellipses do, so under the winding rule the overlap adds up instead of cancelling into
  // a hole.
  p.moveTo(0.5, top);
  p.cubicTo(0.52, top + 0.2, 0.60, 0.9, 0.76, 1.0);
  p.lineTo(0.24, 1.0);
  p.cubicTo(0.40, 0.9, 0.48, top + 0.2, 0.5, top);
  p.closeSubpath();
}

QPainterPath SpadeUnit() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.cubicTo(0.68, 0.16, 1.0, 0.29, 1.0, 0.52);
  p.cubicTo(1.0, 0.67, 0.87, 0.77, 0.73, 0.77);
  p.cubicTo(0.61, 0.77, 0.54, 0.71, 0.5, 0.63);
  p.cubicTo(0.46, 0.71, 0.39, 0.77, 0.27, 0.77);
  p.cubicTo(0.13, 0.77, 0.0, 0.67, 0.0, 0.52);
  p.cubicTo(0.0, 0.29, 0.32, 0.16, 0.5, 0.0);
  p.closeSubpath();
  // The body's lower notch is at 0.63, so a stem starting at 0.6 overlaps it and leaves no gap.
  AddStem(p, 0.6);
  return p;
}

QPainterPath ClubUnit() {
  QPainterPath p;
  const qreal r = 0.235;
  p.addEllipse(QPointF(0.5, 0.245), r, r);
  p.addEllipse(QPointF(0.245, 0.56), r, r);
  p.addEllipse(QPointF(0.755, 0.56), r, r);
  // The lower lobes end at 0.48 and start again at 0.52; this small disc closes the gap between
  // the three lobes.
  p.addEllipse(QPointF(0.5, 0.5), 0.14, 0.14);
  AddStem(p, 0.55);
  return p;
}

// The control points lie slightly inside the straight edges, so the sides curve inwards. The width
// runs only from 0.06 to 0.94.
QPainterPath DiamondUnit() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.quadTo(0.68, 0.28, 0.94, 0.5);
  p.quadTo(0.68, 0.72, 0.5, 1.0);
  p.quadTo(0.32, 0.72, 0.06, 0.5);
  p.quadTo(0.32, 0.28, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

}  // namespace

QPainterPath SuitPath(Suit suit, const QRectF& box) {
  QPainterPath unit;
  switch (suit) {
    case Suit::kSpades:
      unit = SpadeUnit();
      break;
    case Suit::kHearts:
      unit = HeartUnit();
      break;
    case Suit::kClubs:
      unit = ClubUnit();
      break;
    case Suit::kDiamonds:
      unit = DiamondUnit();
      break;
  }
  // A path's default rule is odd-even, which would punch holes where lobes and stem overlap. It is
  // set again after the mapping so that the result has it in either case.
  unit.setFillRule(Qt::WindingFill);
  QPainterPath path = Fitted(unit, box);
  path.setFillRule(Qt::WindingFill);
  return path;
}

QPainterPath StarPath(const QRectF& box, int points, qreal inner) {
  // The outer points' extent around the centre, to fit the star to the box.
  const qreal step = std::numbers::pi / points;
  qreal min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  std::vector<QPointF> unit;
  // Outer and inner vertices alternate, starting straight up at -90 degrees; five points give ten
  // vertices 36 degrees apart.
  for (int i = 0; i < 2 * points; ++i) {
    const qreal radius = i % 2 == 0 ? 1.0 : inner;
    const qreal angle = -std::numbers::pi / 2 + i * step;
    const QPointF v(radius * std::cos(angle), radius * std::sin(angle));
    unit.push_back(v);
    min_x = std::min(min_x, v.x());
    max_x = std::max(max_x, v.x());
    min_y = std::min(min_y, v.y());
    max_y = std::max(max_y, v.y());
  }
  // A five-pointed star of radius 1 is about 1.90 wide and 1.81 high. In a 10 x 10 box the width
  // decides, giving a radius of about 5.26, and the centre moves down about 0.5 because the star
  // reaches less far below its centre than above it.
  const qreal size = std::min(box.width() / (max_x - min_x), box.height() / (max_y - min_y));
  const QPointF centre(box.center().x() - size * (min_x + max_x) / 2,
                       box.center().y() - size * (min_y + max_y) / 2);
  QPainterPath path;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const QPointF p = centre + unit[i] * size;
    if (i == 0) {
      path.moveTo(p);
    } else {
      path.lineTo(p);
    }
  }
  path.closeSubpath();
  return path;
}

QPainterPath PlayArrowPath(const QRectF& box, qreal radius) {
  const QPointF a = box.topLeft();
  const QPointF b(box.right(), box.center().y());
  const QPointF c = box.bottomLeft();
  // Each corner cut back by `radius` along both sides and joined with a quadratic curve.
  const auto toward = [radius](QPointF from, QPointF to) {
    // For a side of (8, 6), 10 long, a radius of 2 moves the point by (1.6, 1.2). The two ends
    // must differ, and `radius` must stay within half the shortest side or the cuts pass each
    // other.
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    return from + d * (radius / len);
  };
  QPainterPath path;
  path.moveTo(toward(a, b));
  path.lineTo(toward(b, a));
  path.quadTo(b, toward(b, c));
  path.lineTo(toward(c, b));
  path.quadTo(c, toward(c, a));
  path.lineTo(toward(a, c));
  path.quadTo(a, toward(a, b));
  path.closeSubpath();
  return path;
}

// The box's lower corners serve as control points, so the curves meet the sides and the bottom
// edge smoothly. `radius` must not exceed half the width or the full height.
QPainterPath HangingTabPath(const QRectF& box, qreal radius) {
  QPainterPath tab;
  tab.moveTo(box.topLeft());
  tab.lineTo(box.topRight());
  tab.lineTo(box.right(), box.bottom() - radius);
  tab.quadTo(box.bottomRight(), QPointF(box.right() - radius, box.bottom()));
  tab.lineTo(box.left() + radius, box.bottom());
  tab.quadTo(box.bottomLeft(), QPointF(box.left(), box.bottom() - radius));
  tab.closeSubpath();
  return tab;
}

}  // namespace ddz::art
