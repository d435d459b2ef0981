#include "art/icon.h"

#include <QLinearGradient>
#include <QPen>

#include "art/palette.h"
#include "art/shapes.h"

namespace ddz::art {
namespace {

namespace pal = palette;

// One card of the fan, upright at the origin's bottom middle, then turned by `angle` degrees.
void DrawFanCard(QPainter& painter, qreal angle, Suit suit, bool red) {
  painter.save();
  painter.rotate(angle);
  const QRectF card(-6.5, -19, 13, 18);
  painter.setPen(QPen(QColor(96, 104, 118), 0.8));
  painter.setBrush(pal::kCardPaper);
  painter.drawRoundedRect(card, 1.8, 1.8);
  painter.setPen(Qt::NoPen);
  painter.setBrush(red ? pal::kCardRed : pal::kCardBlack);
  painter.drawPath(SuitPath(suit, QRectF(-4, -16.5, 8, 9)));
  painter.restore();
}

}  // namespace

void DrawAppIcon(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.translate(box.topLeft());
  painter.scale(box.width() / 32, box.height() / 32);
  // The tile.
  QLinearGradient tile(0, 0, 0, 32);
  tile.setColorAt(0, QColor(92, 150, 210));
  tile.setColorAt(1, QColor(40, 84, 134));
  painter.setPen(QPen(QColor(26, 56, 92), 1));
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 7, 7);
  // The fan, turning about a point below the cards. Under 24 device pixels a fan of two with no
  // star: more would blur into one patch.
  const bool small = painter.deviceTransform().m11() * 32 < 24;
  painter.translate(16, 29.5);
  if (small) {
    painter.scale(1.2, 1.2);
    DrawFanCard(painter, -16, Suit::kSpades, false);
    DrawFanCard(painter, 14, Suit::kHearts, true);
  } else {
    DrawFanCard(painter, -24, Suit::kSpades, false);
    DrawFanCard(painter, 24, Suit::kDiamonds, true);
    DrawFanCard(painter, 0, Suit::kHearts, true);
    // A yellow star over the fan: the counter's mark.
    painter.setPen(QPen(pal::kStarYellowEdge, 0.7));
    painter.setBrush(pal::kStarYellow);
    painter.drawPath(StarPath(QRectF(-4.5, -9.5, 9, 9), 5, 0.46));
  }
  painter.restore();
}

}  // namespace ddz::art
