/*
 * Draws three small marks for the companion windows: a dark tile with two characters one above the
 * other, a one-line note on the card order, and a tick. Each places its parts from the box it is
 * given.
 */
#include "art/companion_marks.h"

#include <QPainterPath>
#include <QPen>

#include "art/fonts.h"
#include "art/palette.h"

namespace ddz::art {

namespace pal = palette;

void DrawPassMark(QPainter& painter, const Grid& grid, const QRectF& box) {
  const qreal pen = grid.Stroke(pal::kHairline);
  painter.save();
  painter.setPen(QPen(pal::kButtonEdge, pen));
  painter.setBrush(pal::kButtonPressed);
  painter.drawRoundedRect(grid.StrokeRect(box, pen), 2 - pen / 2, 2 - pen / 2);
  painter.restore();
  const QFont font = CjkFont(9, true);
  // The two characters take rows 1 to 10 and 10 to 19, which fills a box 20 high with a pixel to
  // spare at either end.
  DrawText(painter, QRectF(box.left(), box.top() + 1, box.width(), 9), Qt::AlignCenter,
           QStringLiteral("不"), font, pal::kStarYellow);
  DrawText(painter, QRectF(box.left(), box.top() + 10, box.width(), 9), Qt::AlignCenter,
           QStringLiteral("要"), font, pal::kStarYellow);
}

QString OrderNoteText(int index) {
  // Any index other than 1 gives the second wording.
  return index == 1 ? QStringLiteral("出牌顺序") : QStringLiteral("大小顺序");
}

void DrawOrderNote(QPainter& painter, const QRectF& box, int index) {
  DrawText(painter, box, Qt::AlignCenter, OrderNoteText(index), CjkFont(11), pal::kLabel);
}

void DrawCheckMark(QPainter& painter, const QRectF& box) {
  QPainterPath tick;
  // The points are fixed offsets and don't stretch with the box. With the 2 wide round pen the
  // tick spans x 2 to 12.5 and y 1.5 to 9.5, inside a 14 x 11 place such as player_layout::kMark.
  tick.moveTo(box.left() + 3, box.top() + 5.5);
  tick.lineTo(box.left() + 6, box.top() + 8.5);
  tick.lineTo(box.left() + 11.5, box.top() + 2.5);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(pal::kCount, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  painter.restore();
}

}  // namespace ddz::art
