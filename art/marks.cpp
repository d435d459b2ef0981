/*
 * Paints the light, the count, the star and the tips as separate small pictures. Each function
 * fills the box it is given and takes its variant, a colour flag, a number or a tip index, from
 * the caller. Nothing is remembered between calls, so blinking or switching a light means drawing
 * the other variant.
 */
#include "art/marks.h"

#include <QPen>
#include <QRadialGradient>

#include "art/fonts.h"
#include "art/palette.h"
#include "art/shapes.h"

namespace ddz::art {

namespace pal = palette;

void DrawLight(QPainter& painter, const QRectF& box, bool red) {
  const QRectF ball = box.adjusted(0.5, 0.5, -0.5, -0.5);
  const QColor glint = red ? QColor(255, 196, 184) : QColor(255, 252, 214);
  const QColor body = red ? QColor(224, 56, 48) : QColor(244, 198, 40);
  const QColor rim = red ? QColor(136, 22, 20) : QColor(168, 116, 8);
  // The gradient's focal point lies up and left of the centre, which makes the disc look like a
  // lit ball. In a 14 x 14 box the ball is 13 wide, its centre at (7, 7) and its glint at about
  // (5.2, 4.4).
  QRadialGradient shade(ball.center(), ball.width() / 2,
                        ball.topLeft() + QPointF(ball.width() * 0.36, ball.height() * 0.3));
  shade.setColorAt(0, glint);
  shade.setColorAt(0.5, body);
  shade.setColorAt(1, rim);
  painter.save();
  painter.setPen(QPen(rim.darker(130), 0.8));
  painter.setBrush(shade);
  // Half of the 0.8 pen is taken off each side, so the rim stays inside the ball.
  painter.drawEllipse(ball.adjusted(0.4, 0.4, -0.4, -0.4));
  painter.restore();
}

void DrawCount(QPainter& painter, const QRectF& box, int count) {
  const QFont font = FigureFont(13);
  const QString text = QString::number(count);
  // The shadow goes first, shifted right and down by 0.7, so that the figures lie on top of it.
  DrawText(painter, box.translated(0.7, 0.7), Qt::AlignCenter, text, font, pal::kCountShadow);
  DrawText(painter, box, Qt::AlignCenter, text, font, pal::kCount);
}

void DrawStar(QPainter& painter, const QRectF& box, bool red) {
  painter.save();
  painter.setPen(QPen(red ? pal::kStarRedEdge : pal::kStarYellowEdge, 0.8, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(red ? pal::kStarRed : pal::kStarYellow);
  painter.drawPath(StarPath(box.adjusted(0.4, 0.4, -0.4, -0.4), 5, 0.46));
  painter.restore();
}

// Index 0 gives the first tip and any other value the second.
QString TipText(int index) {
  // A light stays lit while no card of its rank has shown up; the board's white faces are the
  // cards not seen yet (neither in the user's hand nor played).
  return index == 0 ? QStringLiteral("亮灯=这个点数还没人出过")
                    : QStringLiteral("格中白牌=还没露面的牌");
}

void DrawTip(QPainter& painter, const QRectF& box, int index) {
  DrawText(painter, box.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, TipText(index),
           CjkFont(11), pal::kTipText);
}

}  // namespace ddz::art
