/*
 * Paints the main window's buttons with QPainter in three looks: normal, hovered and pressed. A
 * main button is a tile with an icon laid over it, while the close button is a hanging tab with a
 * cross and uses no tile. Tile edges and pressed shifts go through the Grid, whereas the icons use
 * plain fractional coordinates within their box. Each routine saves and restores the painter, so
 * pens, brushes and clips do not leak into the next.
 */
#include "art/buttons.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <array>
#include <utility>

#include "art/palette.h"
#include "art/shapes.h"

namespace ddz::art {

namespace pal = palette;

void DrawButtonTile(QPainter& painter, const Grid& grid, const QRectF& box, ButtonLook look,
                    qreal corner) {
  const qreal pen = grid.Stroke(pal::kHairline);
  const QRectF rect = grid.StrokeRect(box, pen);
  // The outline extends half a pen beyond its path, so the path's radius is smaller by that much:
  // a corner of 4 with a pen of 1 needs 3.5 to look like 4 outside.
  const qreal radius = corner - pen / 2;
  painter.save();
  switch (look) {
    case ButtonLook::kNormal:
    case ButtonLook::kHover: {
      const bool hover = look == ButtonLook::kHover;
      QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
      fill.setColorAt(0, hover ? pal::kButtonHoverTop : pal::kButtonTop);
      fill.setColorAt(1, hover ? pal::kButtonHover : pal::kButton);
      painter.setPen(QPen(hover ? pal::kButtonHoverEdge : pal::kButtonEdge, pen));
      painter.setBrush(fill);
      painter.drawRoundedRect(rect, radius, radius);
      break;
    }
    case ButtonLook::kPressed: {
      painter.setPen(QPen(pal::kButtonPressedEdge, pen));
      painter.setBrush(pal::kButtonPressed);
      painter.drawRoundedRect(rect, radius, radius);
      // The inset: a shadow along the inner top edge.
      QPainterPath clip;
      clip.addRoundedRect(rect, radius, radius);
      // The shadow is the same outline moved down by 1 with a pen of 2. At the top it covers the
      // first 2 units inside the edge; at the bottom it falls outside, where this clip cuts it
      // off.
      painter.setClipPath(clip);
      QColor shadow(0, 0, 0, 60);
      painter.setPen(QPen(shadow, grid.Stroke(2)));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(rect.translated(0, grid.Stroke(1)), radius, radius);
      break;
    }
  }
  painter.restore();
}

namespace {

// The first-aid badge: a golden rosette with a red cross on a white disc.
void DrawBadge(QPainter& painter, const QRectF& icon) {
  painter.save();
  painter.setPen(QPen(pal::kStarYellowEdge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(pal::kStarYellow);
  // Drawn in by half the pen's width, so the outline of 1 stays within the icon's box.
  painter.drawPath(StarPath(icon.adjusted(0.5, 0.5, -0.5, -0.5), 8, 0.74));
  const QPointF c = icon.center();
  painter.setPen(Qt::NoPen);
  painter.setBrush(pal::kCardPaper);
  painter.drawEllipse(c, 5.2, 5.2);
  painter.setBrush(pal::kCardRed);
  // Two bars, 2.2 thick and 6.8 long, cross at the centre. They reach 3.4 from it, well inside the
  // disc's radius of 5.2.
  painter.drawRect(QRectF(c.x() - 1.1, c.y() - 3.4, 2.2, 6.8));
  painter.drawRect(QRectF(c.x() - 3.4, c.y() - 1.1, 6.8, 2.2));
  painter.restore();
}

// The magnifier: a light lens on a golden handle.
void DrawMagnifier(QPainter& painter, const QRectF& icon) {
  painter.save();
  const QPointF lens(icon.left() + 7.5, icon.top() + 7.5);
  const qreal r = 5.6;
  // The point on the lens's rim at 45 degrees down and to the right, 0.707 being the cosine. The
  // handle is drawn from there before the lens, whose rim then covers the joint.
  const QPointF rim = lens + QPointF(r * 0.707, r * 0.707);
  painter.setPen(QPen(pal::kBaseLine, 3.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(rim + QPointF(0.8, 0.8), QPointF(icon.right() - 1.6, icon.bottom() - 1.6));
  // The gradient's centre lies up and to the left of the lens's, which reads as light falling on
  // the glass.
  QRadialGradient glass(lens - QPointF(1.8, 1.8), r * 1.4);
  glass.setColorAt(0, QColor(236, 246, 255, 235));
  glass.setColorAt(1, QColor(160, 200, 236, 200));
  painter.setPen(QPen(pal::kCardPaper, 2.1));
  painter.setBrush(glass);
  painter.drawEllipse(lens, r, r);
  painter.restore();
}

// The play arrow, in the green of the counts.
void DrawPlayArrow(QPainter& painter, const QRectF& icon) {
  painter.save();
  painter.setPen(QPen(QColor(48, 132, 64), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(pal::kCount);
  // Its weight sits left of its box's middle: nudge it right to look centred.
  painter.drawPath(PlayArrowPath(icon.adjusted(3.5, 1.5, -0.5, -1.5), 2));
  painter.restore();
}

// The insight: three rising bars, green, gold and red, on a light base line.
void DrawChanceBars(QPainter& painter, const QRectF& icon) {
  painter.save();
  const qreal base = icon.bottom() - 2;
  const qreal width = 3.6;
  const std::array<std::pair<qreal, QColor>, 3> bars{
      {{0.38, pal::kCount}, {0.66, pal::kStarYellow}, {0.94, pal::kStarRed}}};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const qreal left = icon.left() + 2 + static_cast<qreal>(i) * 5.4;
    // Heights are shares of the icon's height less 3, which keeps the tallest bar below the top:
    // an icon 20 high gives 6.46, 11.22 and 15.98.
    const qreal height = (icon.height() - 3) * bars[i].first;
    painter.setPen(QPen(pal::kCountShadow, 0.8));
    painter.setBrush(bars[i].second);
    painter.drawRoundedRect(QRectF(left, base - height, width, height), 1, 1);
  }
  painter.setPen(QPen(pal::kCardPaper, 1.4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(icon.left() + 0.8, base + 0.8), QPointF(icon.right() - 0.8, base + 0.8));
  painter.restore();
}

}  // namespace

void DrawMainButton(QPainter& painter, const Grid& grid, const QRectF& box, int which,
                    ButtonLook look) {
  DrawButtonTile(painter, grid, box, look);
  // The icon keeps 6 clear on each side, so a box of 32 leaves 20 for it.
  QRectF icon = box.adjusted(6, 6, -6, -6);
  // A pressed icon moves down and right while the tile stays in place.
  if (look == ButtonLook::kPressed) icon.translate(grid.Stroke(1), grid.Stroke(1));
  switch (which) {
    case 1:
      DrawBadge(painter, icon);
      break;
    case 2:
      DrawMagnifier(painter, icon);
      break;
    case 3:
      DrawPlayArrow(painter, icon);
      break;
    case 4:
      DrawChanceBars(painter, icon);
      break;
    // A number outside 1 to 4 leaves a bare tile.
    default:
      break;
  }
}

void DrawCloseButton(QPainter& painter, const Grid& grid, const QRectF& box, ButtonLook look) {
  const QRectF rect = grid.Snap(box);
  const QPainterPath tab = HangingTabPath(rect, 4);
  // The normal look's colours, which the hovered and pressed cases replace.
  QColor fill = pal::kClose;
  QColor cross = pal::kLabelDim;
  if (look == ButtonLook::kHover) {
    fill = pal::kCloseHover;
    cross = Qt::white;
  } else if (look == ButtonLook::kPressed) {
    fill = pal::kClosePressed;
    cross = Qt::white;
  }
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(tab);
  QPointF c = rect.center();
  // Only the cross moves when pressed, and only downwards; the tab stays where it hangs.
  if (look == ButtonLook::kPressed) c += QPointF(0, grid.Stroke(1));
  const qreal arm = 3.5;
  painter.setPen(QPen(cross, 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
  painter.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
  painter.restore();
}

}  // namespace ddz::art
