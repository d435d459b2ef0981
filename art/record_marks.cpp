/*
 * Turns small indexes into the characters, words and colours of a list of deals, and paints its
 * page arrows, hover band and cup button. A text function picks the string and the drawing
 * function beside it picks font and colour from the same index, so a new index concerns both.
 * Buttons are built from the back forward, tile or tab first and then the sign, which drops by one
 * stroke when pressed.
 */
#include "art/record_marks.h"

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include "art/fonts.h"
#include "art/palette.h"
#include "art/shapes.h"

namespace ddz::art {

namespace pal = palette;

QChar GlyphChar(int index) {
  if (index >= 0 && index <= 9) return QChar(u'0' + index);
  switch (index) {
    case 10:
      return QChar(u'-');
    case 11:
      return QChar(u':');
    case 12:
      return QChar(u'/');
    default:
      // A number outside 0 to 12 becomes a blank, so it takes up its box without showing a
      // character.
      return QChar(u' ');
  }
}

void DrawGlyph(QPainter& painter, const QRectF& box, int index) {
  // The separators are dimmer than the digits, so a column of figures reads as numbers first.
  const QColor colour = index <= 9 ? pal::kLabel : pal::kLabelDim;
  DrawText(painter, box, Qt::AlignCenter, QString(GlyphChar(index)), FigureFont(10, false), colour);
}

QString RoleWordText(int index) {
  switch (index) {
    case 1:
      return QStringLiteral("地主");
    case 2:
      return QStringLiteral("农民");
    default:
      return QStringLiteral("–");
  }
}

void DrawRoleWord(QPainter& painter, const QRectF& box, int index) {
  const QColor colour = index == 1 ? pal::kStarYellow : (index == 2 ? pal::kLabel : pal::kLabelDim);
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, RoleWordText(index), CjkFont(11),
           colour);
}

QString ResultWordText(int index) {
  switch (index) {
    case 1:
      return QStringLiteral("胜");
    case 2:
      return QStringLiteral("负");
    default:
      return QStringLiteral("–");
  }
}

void DrawResultWord(QPainter& painter, const QRectF& box, int index) {
  const QColor colour = index == 1 ? pal::kCount : (index == 2 ? pal::kWarning : pal::kLabelDim);
  DrawText(painter, box, Qt::AlignCenter, ResultWordText(index), CjkFont(11, index != 0), colour);
}

QString RecordNoteText(int index) {
  switch (index) {
    case 0:
      return QStringLiteral("读取中…");
    case 1:
      return QStringLiteral("跳过");
    case 2:
      return QStringLiteral("行");
    case 3:
      return QStringLiteral("还没有记录");
    default:
      return {};
  }
}

void DrawRecordNote(QPainter& painter, const QRectF& box, int index) {
  DrawText(painter, box, Qt::AlignLeft | Qt::AlignVCenter, RecordNoteText(index), CjkFont(11),
           pal::kLabelDim);
}

void DrawPageButton(QPainter& painter, const Grid& grid, const QRectF& box, int which,
                    ButtonLook look, bool greyed) {
  QColor arrow = look == ButtonLook::kNormal ? pal::kLabel : Qt::white;
  if (greyed) {
    const qreal pen = grid.Stroke(pal::kHairline);
    painter.save();
    painter.setPen(QPen(pal::kSlotEdge, pen));
    painter.setBrush(pal::kSlot);
    // Half the pen comes off the radius because the stroke's outer edge lies that much further
    // out: with a pen of 1 the path has 2.5 and the visible corner 3.
    painter.drawRoundedRect(grid.StrokeRect(box, pen), 3 - pen / 2, 3 - pen / 2);
    painter.restore();
    arrow = pal::kSlotEdge;
  } else {
    DrawButtonTile(painter, grid, box, look, 3);
  }
  QPointF c = box.center();
  if (look == ButtonLook::kPressed) c += QPointF(0, grid.Stroke(1));
  const qreal half = 4;
  // The sign of `rise` turns the triangle over, as y grows downwards: for 1 the flat side lies at
  // +2.2 and the tip at -2.2, pointing up. Any other number points down.
  const qreal rise = which == 1 ? -2.2 : 2.2;
  QPolygonF triangle;
  triangle << QPointF(c.x() - half, c.y() - rise) << QPointF(c.x() + half, c.y() - rise)
           << QPointF(c.x(), c.y() + rise);
  painter.save();
  // A pen in the fill's own colour with round joins softens the corners and widens the triangle by
  // half a pixel on each side.
  painter.setPen(QPen(arrow, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(arrow);
  painter.drawPolygon(triangle);
  painter.restore();
}

void DrawRowHover(QPainter& painter, const Grid& grid, const QRectF& box) {
  painter.save();
  painter.setPen(Qt::NoPen);
  // A copy, since the shared palette colour must stay opaque. Alpha 110 of 255 lets about 57
  // percent of what lies beneath show through, so words painted before the band would be tinted.
  QColor band = pal::kButtonHover;
  band.setAlpha(110);
  painter.setBrush(band);
  painter.drawRoundedRect(grid.Snap(box), 3, 3);
  painter.restore();
}

void DrawRecordMark(QPainter& painter, const Grid& grid, const QRectF& box, ButtonLook look) {
  const QRectF rect = grid.Snap(box);
  // A tab hanging from the top edge, as the close mark beside it.
  const QPainterPath tab = HangingTabPath(rect, 4);
  QColor fill = pal::kClose;
  if (look == ButtonLook::kHover) fill = pal::kCloseHover;
  if (look == ButtonLook::kPressed) fill = pal::kButtonPressed;
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(tab);
  // The cup: a bowl on a stem and a foot, with two handles.
  QPointF c = rect.center() + QPointF(0, -0.5);
  // Bowl and handles are all placed from `c`, so moving this one point shifts the whole cup.
  if (look == ButtonLook::kPressed) c += QPointF(0, grid.Stroke(1));
  QPainterPath cup;
  // One closed outline, clockwise from the left end of the rim. The points are offsets from `c`,
  // mirrored about the middle, so a change on one side needs its twin on the other.
  cup.moveTo(c + QPointF(-3.5, -4));
  cup.lineTo(c + QPointF(3.5, -4));
  cup.quadTo(c + QPointF(3.5, 1), c + QPointF(0.8, 1.2));
  cup.lineTo(c + QPointF(0.8, 2.6));
  cup.lineTo(c + QPointF(2.6, 3.6));
  cup.lineTo(c + QPointF(-2.6, 3.6));
  cup.lineTo(c + QPointF(-0.8, 2.6));
  cup.lineTo(c + QPointF(-0.8, 1.2));
  cup.quadTo(c + QPointF(-3.5, 1), c + QPointF(-3.5, -4));
  cup.closeSubpath();
  painter.setPen(QPen(pal::kStarYellowEdge, 0.7));
  painter.setBrush(look == ButtonLook::kNormal ? pal::kStarYellow : pal::kStarYellow.lighter(115));
  painter.drawPath(cup);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(pal::kStarYellow, 1.1, Qt::SolidLine, Qt::RoundCap));
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 180 degrees
  // from 90 give the left half circle, and from 270 the right half.
  painter.drawArc(QRectF(c.x() - 6.2, c.y() - 3.6, 3.6, 3.6), 90 * 16, 180 * 16);
  painter.drawArc(QRectF(c.x() + 2.6, c.y() - 3.6, 3.6, 3.6), 270 * 16, 180 * 16);
  painter.restore();
}

QString WinRateText(int index) {
  // Here 101 means there is no rate, while PercentText uses it for "<1%", so the two sets of
  // indexes cannot be swapped.
  return index == 101 ? QStringLiteral("-") : QString::number(index) + QLatin1Char('%');
}

void DrawWinRate(QPainter& painter, const QRectF& box, int index) {
  DrawText(painter, box, Qt::AlignRight | Qt::AlignVCenter, WinRateText(index),
           FigureFont(10, false), index == 101 ? pal::kLabelDim : pal::kStarYellow);
}

}  // namespace ddz::art
