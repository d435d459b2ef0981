/*
 * Paints the small signs and words of a deal's analysis, each into the box its caller passes.
 * Several words take two steps: one function turns a number into a string, which can be had
 * without a painter, and the drawing function beside it sets that string in the box. Nothing is
 * kept between calls, and words go straight over what the box already holds.
 */
#include "art/insight_marks.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

#include "art/cards.h"
#include "art/fonts.h"
#include "art/palette.h"
#include "guard/warning.h"

namespace ddz::art {

namespace pal = palette;

void DrawLandlordMark(QPainter& painter, const Grid& grid, const QRectF& box) {
  const qreal pen = grid.Stroke(1);
  painter.save();
  painter.setPen(QPen(pal::kStarYellowEdge, pen));
  painter.setBrush(pal::kStarYellow);
  painter.drawRoundedRect(grid.StrokeRect(box, pen), 3, 3);
  painter.restore();
  DrawText(painter, box, Qt::AlignCenter, QStringLiteral("地主"), CjkFont(10, true),
           pal::kStarRedEdge);
}

// Indexes 101 and 102 are codes, not percentages. Every other number is printed as it stands, so 0
// gives "0%", and a caller that wants "<1%" must pass the code itself.
QString PercentText(int index) {
  if (index == 101) return QStringLiteral("<1%");
  if (index == 102) return QStringLiteral(">99%");
  return QString::number(index) + QLatin1Char('%');
}

void DrawPercent(QPainter& painter, const QRectF& box, int index) {
  const QString text = PercentText(index);
  // Four characters ("100%", ">99%") take the smaller size to stay inside the picture.
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, text,
           FigureFont(text.size() > 3 ? 8 : 10), pal::kLabel);
}

// Draws the empty slot, then lays the fill over it. `percent` must be a true share from 0 to 100:
// the codes 101 and 102 of PercentText would run the fill past the inside.
void DrawChanceBar(QPainter& painter, const Grid& grid, const QRectF& box, int percent) {
  const qreal pen = grid.Stroke(1);
  const QRectF frame = grid.StrokeRect(box, pen);
  painter.save();
  painter.setPen(QPen(pal::kSlotEdge, pen));
  painter.setBrush(pal::kSlot);
  painter.drawRoundedRect(frame, 2, 2);
  if (percent > 0) {
    const QRectF inner = grid.Snap(box.adjusted(1, 1, -1, -1));
    QRectF fill = inner;
    // A small chance still shows one stroke: in an inside 40 wide, 1 percent comes to 0.4 and is
    // raised to the stroke's width. Zero never gets here, so it leaves the slot empty.
    fill.setWidth(std::max(grid.Stroke(1), inner.width() * percent / 100.0));
    // The gradient spans the whole inside, not the filled part, so a bar at 50 ends in gold and
    // full red needs a full bar.
    QLinearGradient colour(inner.topLeft(), inner.topRight());
    colour.setColorAt(0, pal::kCount);
    colour.setColorAt(0.5, pal::kStarYellow);
    colour.setColorAt(1, pal::kStarRed);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(grid.Snap(fill));
  }
  painter.restore();
}

void DrawNoRank(QPainter& painter, const Grid& grid, const QRectF& box) {
  const qreal pen = grid.Stroke(1);
  painter.save();
  painter.setPen(QPen(pal::kSlotEdge, pen));
  painter.setBrush(pal::kSlot);
  painter.drawRoundedRect(grid.StrokeRect(box, pen), pal::kSmallCardRadius, pal::kSmallCardRadius);
  painter.setPen(QPen(pal::kLabelDim, grid.Stroke(1.4)));
  // Half the line's thickness is added so that the dash's top edge, not its centre, falls on the
  // snapped position.
  const qreal y = grid.Snap(box.center().y()) + grid.Stroke(1.4) / 2;
  painter.drawLine(QPointF(box.left() + 4, y), QPointF(box.right() - 4, y));
  painter.restore();
}

void DrawRocketFace(QPainter& painter, const Grid& grid, const QRectF& box) {
  const qreal face = 15;
  DrawSmallRankFace(painter, grid, QRectF(box.left(), box.top(), face, box.height()), 16);
  // Drawn second to cover the first face where they overlap: in a box 22 wide it starts at 7 and
  // hides the first face's last 8.
  DrawSmallRankFace(painter, grid, QRectF(box.right() - face, box.top(), face, box.height()), 17);
}

void DrawNothing(QPainter& painter, const QRectF& box) {
  DrawText(painter, box, Qt::AlignCenter, QStringLiteral("无"), CjkFont(11), pal::kLabelDim);
}

QString SeatWordText(int index) {
  return QString::fromUtf8(guard::SeatWords(index));
}

void DrawSeatWord(QPainter& painter, const QRectF& box, int index) {
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, SeatWordText(index), CjkFont(11),
           pal::kLabel);
}

QString TurnNumberText(int turn) {
  return QStringLiteral("第 %1 手").arg(turn);
}

void DrawTurnNumber(QPainter& painter, const QRectF& box, int turn) {
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, TurnNumberText(turn), CjkFont(11),
           pal::kLabel);
}

QString CheckNameText(int index) {
  // The range is checked before the cast, with kUnseen taken as the last check: one added after it
  // would get an empty string until this bound moves.
  if (index < 0 || index > static_cast<int>(guard::Check::kUnseen)) return {};
  return QString::fromUtf8(guard::CheckWords(static_cast<guard::Check>(index)));
}

void DrawCheckName(QPainter& painter, const QRectF& box, int index) {
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, CheckNameText(index), CjkFont(11),
           pal::kWarning);
}

void DrawWarningMark(QPainter& painter, const QRectF& box) {
  painter.save();
  QPainterPath triangle;
  const QRectF r = box.adjusted(0.5, 0.8, -0.5, -0.5);
  triangle.moveTo(r.center().x(), r.top());
  triangle.lineTo(r.bottomRight());
  triangle.lineTo(r.bottomLeft());
  triangle.closeSubpath();
  painter.setPen(QPen(pal::kWarningEdge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(pal::kWarning);
  painter.drawPath(triangle);
  painter.setPen(QPen(pal::kCardBlack, 1.5, Qt::SolidLine, Qt::RoundCap));
  const qreal x = r.center().x();
  // These offsets are fixed, not scaled. In a 12 x 12 box at the origin the bar runs from y 4.6 to
  // 7.5 and the dot sits at 9.7; a much smaller box would leave the bar no room.
  painter.drawLine(QPointF(x, r.top() + 3.8), QPointF(x, r.bottom() - 4));
  painter.drawPoint(QPointF(x, r.bottom() - 1.8));
  painter.restore();
}

void DrawNoWarning(QPainter& painter, const QRectF& box) {
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("未见异常"), CjkFont(11),
           pal::kLabelDim);
}

void DrawMoreWarnings(QPainter& painter, const QRectF& box, int more) {
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("另有 %1 条").arg(more),
           CjkFont(11), pal::kLabelDim);
}

void DrawWarningLine(QPainter& painter, const QRectF& box, int index) {
  DrawWarningMark(painter, QRectF(box.left() + 1, box.top() + 0.5, 12, 12));
  // The mark ends 13 from the left and the words start at 17. Any index but 1 and 2 falls to the
  // doubtful read.
  DrawText(painter, box.adjusted(17, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
           index == 2   ? QStringLiteral("无法保存文件")
           : index == 1 ? QStringLiteral("读不到游戏窗口")
                        : QStringLiteral("本局读牌可疑"),
           CjkFont(12), pal::kWarning);
}

}  // namespace ddz::art
