#include "art/strip_marks.h"

#include <QPainterPath>
#include <QPen>

#include "art/fonts.h"
#include "art/palette.h"
#include "art/shapes.h"

namespace ddz::art {

namespace pal = palette;

namespace {

// The tab's colour for a look, as the close mark's and the record cup's.
QColor TabFill(ButtonLook look) {
  if (look == ButtonLook::kHover) return pal::kCloseHover;
  if (look == ButtonLook::kPressed) return pal::kButtonPressed;
  return pal::kClose;
}

// The tab, and the centre its sign is drawn about (a pressed tab's sign sits a pixel lower).
QPointF DrawTab(QPainter& painter, const Grid& grid, const QRectF& box, ButtonLook look) {
  const QRectF rect = grid.Snap(box);
  painter.setPen(Qt::NoPen);
  painter.setBrush(TabFill(look));
  painter.drawPath(HangingTabPath(rect, 4));
  QPointF c = rect.center() + QPointF(0, -0.5);
  if (look == ButtonLook::kPressed) c += QPointF(0, grid.Stroke(1));
  return c;
}

}  // namespace

void DrawRankLeft(QPainter& painter, const Grid& grid, const QRectF& box, int left, bool whole) {
  const QString text = QString::number(left);
  if (whole) {
    // The whole rank still out: the number on a gold pill, read first along the line.
    painter.save();
    painter.setPen(QPen(pal::kStarYellowEdge, grid.Stroke(1)));
    painter.setBrush(pal::kStarYellow);
    const QRectF pill = grid.Snap(box.adjusted(1, 0.5, -1, -0.5));
    painter.drawRoundedRect(pill, 4, 4);
    painter.restore();
    DrawText(painter, box, Qt::AlignCenter, text, FigureFont(12), pal::kCardBlack);
    return;
  }
  if (left == 0) {
    QColor dim = pal::kLabelDim;
    dim.setAlpha(110);
    DrawText(painter, box, Qt::AlignCenter, text, FigureFont(12, false), dim);
    return;
  }
  DrawText(painter, box.translated(0.7, 0.7), Qt::AlignCenter, text, FigureFont(12),
           pal::kCountShadow);
  DrawText(painter, box, Qt::AlignCenter, text, FigureFont(12), pal::kCount);
}

void DrawDockMark(QPainter& painter, const Grid& grid, const QRectF& box, ButtonLook look) {
  painter.save();
  const QPointF c = DrawTab(painter, grid, box, look);
  // An arrow down onto a bar: the strip goes back to the game window's edge.
  const QColor ink = look == ButtonLook::kNormal ? pal::kLabel : pal::kCardPaper;
  painter.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(c + QPointF(0, -4), c + QPointF(0, 1.2));
  painter.drawLine(c + QPointF(-2.6, -1.2), c + QPointF(0, 1.4));
  painter.drawLine(c + QPointF(2.6, -1.2), c + QPointF(0, 1.4));
  painter.drawLine(c + QPointF(-4.5, 3.6), c + QPointF(4.5, 3.6));
  painter.restore();
}

void DrawStripMark(QPainter& painter, const Grid& grid, const QRectF& box, ButtonLook look) {
  painter.save();
  const QPointF c = DrawTab(painter, grid, box, look);
  // Three small cards side by side, a gold dot under the middle one: a line of counts.
  painter.setPen(QPen(pal::kCardEdge, 0.6));
  painter.setBrush(pal::kCardPaper);
  for (const qreal dx : {-5.5, -1.5, 2.5}) {
    painter.drawRoundedRect(QRectF(c.x() + dx, c.y() - 4, 3.2, 5), 0.8, 0.8);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(pal::kStarYellow);
  painter.drawEllipse(QPointF(c.x() + 0.1, c.y() + 3.2), 1.3, 1.3);
  painter.restore();
}

}  // namespace ddz::art
