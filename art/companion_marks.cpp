/*
 * Draws the small marks and words inside a box given by the caller. For the notes and title words,
 * a text function picks or formats the string and its drawing partner paints exactly that string,
 * so the wording can be had without a painter. The two drawn shapes, the tag and the tick, put the
 * painter's pen and brush back afterwards.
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
  // StrokeRect insets the path by half the pen, so the radius shrinks as much: with a pen of 1 the
  // path's radius is 1.5 and the outer edge's is 2.
  painter.drawRoundedRect(grid.StrokeRect(box, pen), 2 - pen / 2, 2 - pen / 2);
  painter.restore();
  const QFont font = CjkFont(9, true);
  // The two characters get 9 pixels each, at 1..10 and 10..19 of the tag's 20.
  DrawText(painter, QRectF(box.left(), box.top() + 1, box.width(), 9), Qt::AlignCenter,
           QStringLiteral("不"), font, pal::kStarYellow);
  DrawText(painter, QRectF(box.left(), box.top() + 10, box.width(), 9), Qt::AlignCenter,
           QStringLiteral("要"), font, pal::kStarYellow);
}

QString OrderNoteText(int index) {
  // Any index other than 1 gives the second note.
  return index == 1 ? QStringLiteral("出牌顺序") : QStringLiteral("大小顺序");
}

void DrawOrderNote(QPainter& painter, const QRectF& box, int index) {
  DrawText(painter, box, Qt::AlignCenter, OrderNoteText(index), CjkFont(11), pal::kLabel);
}

void DrawCheckMark(QPainter& painter, const QRectF& box) {
  // The points are fixed for a 14 x 11 box. The pen adds 1 pixel all round, so the tick covers x
  // 2..12.5 and y 1.5..9.5 and stays inside.
  QPainterPath tick;
  tick.moveTo(box.left() + 3, box.top() + 5.5);
  tick.lineTo(box.left() + 6, box.top() + 8.5);
  tick.lineTo(box.left() + 11.5, box.top() + 2.5);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(pal::kCount, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  painter.restore();
}

QString TurnTotalText(int total) {
  return QStringLiteral("共 %1 手").arg(total);
}

void DrawTurnTotal(QPainter& painter, const QRectF& box, int total) {
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, TurnTotalText(total), CjkFont(11),
           pal::kLabelDim);
}

QString DealWordText(int index) {
  return index == 1 ? QStringLiteral("往局") : QStringLiteral("实况");
}

void DrawDealWord(QPainter& painter, const QRectF& box, int index) {
  // The live deal stands out in the count's green; a past one in the title's own colour.
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, DealWordText(index), CjkFont(11, true),
           index == 1 ? pal::kStarYellow : pal::kCount);
}

QString SpeedWordText(int index) {
  // Index 3 reads 0.75 and index 4 reads 1, as arg() drops trailing zeros.
  return QStringLiteral("每手 %1 秒").arg(index * 0.25);
}

void DrawSpeedWord(QPainter& painter, const QRectF& box, int index) {
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, SpeedWordText(index), CjkFont(11),
           pal::kLabelDim);
}

}  // namespace ddz::art
