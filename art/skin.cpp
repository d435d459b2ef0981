#include "art/skin.h"

#include <QPen>

#include "art/buttons.h"
#include "art/cards.h"
#include "art/fonts.h"
#include "art/icon.h"
#include "art/main_layout.h"
#include "art/marks.h"
#include "art/palette.h"

namespace ddz::art {
namespace {

namespace pal = palette;
namespace lay = main_layout;

void DrawTitleStrip(QPainter& painter, const Grid& grid) {
  painter.fillRect(QRectF(0, 0, lay::kWidth, lay::kTitleHeight), pal::kTitleStrip);
  painter.fillRect(QRectF(0, lay::kTitleHeight, lay::kWidth, grid.Stroke(1)), pal::kTitleEdge);
  DrawAppIcon(painter, QRectF(3, 2, 16, 16));
  DrawText(painter, QRectF(23, 0, 80, lay::kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("记牌器"), CjkFont(13), pal::kLabel);
  DrawCloseButton(painter, grid, QRectF(lay::kClose), ButtonLook::kNormal);
}

// 左: [count] 张 | 右: [count] 张
void DrawCountLine(QPainter& painter, const Grid& grid) {
  const QFont font = CjkFont(13);
  const qreal top = lay::kCountTop;
  const qreal height = 15;
  const auto label = [&](qreal count_left, const QString& side) {
    DrawText(painter, QRectF(count_left - 30, top, 29, height), Qt::AlignRight | Qt::AlignVCenter,
             side, font, pal::kLabel);
    DrawText(painter, QRectF(count_left + 21, top, 20, height), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("张"), font, pal::kLabel);
  };
  label(lay::kLeftCount.x(), QStringLiteral("左:"));
  label(lay::kRightCount.x(), QStringLiteral("右:"));
  const qreal mid = grid.Snap(80);
  painter.fillRect(QRectF(mid, top + 1, grid.Stroke(1), height - 2), pal::kLabelDim);
}

void DrawCards(QPainter& painter, const Grid& grid) {
  for (int left : lay::kCardLefts) {
    DrawCardBack(painter, grid, QRectF(left, lay::kCardTop, 36, 48));
  }
  // The yellow line under the three base cards.
  const qreal left = lay::kCardLefts[1];
  const qreal right = lay::kCardLefts[3] + 36;
  painter.save();
  painter.setBrush(pal::kBaseLine);
  painter.drawRoundedRect(grid.Snap(QRectF(left, lay::kBarTop, right - left, 2)), 1, 1);
  painter.restore();
}

void DrawSlot(QPainter& painter, const Grid& grid, const QRectF& box, qreal radius) {
  const qreal pen = grid.Stroke(1);
  painter.save();
  painter.setPen(QPen(pal::kSlotEdge, pen));
  painter.setBrush(pal::kSlot);
  painter.drawRoundedRect(grid.StrokeRect(box, pen), radius - pen / 2, radius - pen / 2);
  painter.restore();
}

void DrawBoard(QPainter& painter, const Grid& grid) {
  const qreal pen = grid.Stroke(1);
  const QRectF panel = grid.StrokeRect(QRectF(lay::kPanel), pen);
  painter.save();
  painter.setPen(QPen(pal::kPanelEdge, pen));
  painter.setBrush(pal::kPanel);
  painter.drawRoundedRect(panel, pal::kPanelRadius - pen / 2, pal::kPanelRadius - pen / 2);
  painter.restore();

  // Every other row on a lighter band, from the jokers' row (rank 16) down to the threes.
  const qreal band_left = lay::kPanel.left() + 4;
  const qreal band_right = lay::kPanel.right() + 1 - 4;
  for (int rank = 16; rank >= 3; --rank) {
    if (rank % 2 != 0) continue;
    const qreal top = lay::FaceTop(rank) - 2;
    painter.save();
    painter.setBrush(pal::kPanelBand);
    painter.drawRoundedRect(grid.Snap(QRectF(band_left, top, band_right - band_left, 32)), 3, 3);
    painter.restore();
  }

  // The empty places of the faces and the lights: a struck card leaves its place showing.
  for (int rank = 3; rank <= 15; ++rank) {
    for (int left : lay::kFaceLefts) {
      DrawSlot(painter, grid, QRectF(left, lay::FaceTop(rank), 21, 28), pal::kSmallCardRadius);
    }
  }
  for (int left : lay::kJokerLefts) {
    DrawSlot(painter, grid, QRectF(left, lay::kJokerTop, 21, 28), pal::kSmallCardRadius);
  }
  for (int rank = 3; rank <= 16; ++rank) {
    DrawSlot(painter, grid, QRectF(lay::kLightLeft, lay::LightTop(rank), 14, 14), 7);
  }
}

void DrawButtons(QPainter& painter, const Grid& grid) {
  for (int i = 0; i < 3; ++i) {
    DrawMainButton(painter, grid, QRectF(lay::kButtonLefts[i], lay::kButtonTop, 30, 30), i + 1,
                   ButtonLook::kNormal);
  }
}

void DrawBottomStrip(QPainter& painter, const Grid& grid) {
  const qreal top = grid.Snap(lay::kStripTop);
  painter.fillRect(QRectF(0, top, lay::kWidth, lay::kHeight - top + 1), pal::kBottomStrip);
  painter.fillRect(QRectF(0, top, lay::kWidth, grid.Stroke(1)), pal::kBottomEdge);
  DrawStar(painter, QRectF(lay::kStar, QSizeF(12, 12)), false);
}

}  // namespace

void DrawMainSkin(QPainter& painter, const Grid& grid) {
  DrawTitleStrip(painter, grid);
  DrawCountLine(painter, grid);
  DrawCards(painter, grid);
  DrawBoard(painter, grid);
  DrawButtons(painter, grid);
  DrawBottomStrip(painter, grid);
}

}  // namespace ddz::art
