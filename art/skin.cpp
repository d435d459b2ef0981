/*
 * Paints the still background of the main window from top to bottom, in window pixels. Most places
 * come from the layout table and sizes from the pictures' own table, joined by PlaceOf, so a sign
 * or empty slot is as large as the picture that belongs there. Within a section the order is back
 * to front, as later fills cover earlier ones. Gaps between sections keep the colour the device
 * already has.
 */
#include "art/skin.h"

#include <QPen>

#include "art/buttons.h"
#include "art/cards.h"
#include "art/fonts.h"
#include "art/icon.h"
#include "art/layout_qt.h"
#include "art/marks.h"
#include "art/palette.h"
#include "art/record_marks.h"
#include "art/strip_marks.h"
#include "layout/main_window_layout.h"

namespace ddz::art {
namespace {

namespace pal = palette;
namespace lay = layout::main_window;
using scene::Art;

constexpr int kWidth = lay::kSize.width;

void DrawTitleStrip(QPainter& painter, const Grid& grid) {
  painter.fillRect(QRectF(0, 0, kWidth, lay::kTitleHeight), pal::kTitleStrip);
  // The hairline takes the first row below the strip, so the strip keeps its full height.
  painter.fillRect(QRectF(0, lay::kTitleHeight, kWidth, grid.Stroke(1)), pal::kTitleEdge);
  DrawAppIcon(painter, QRectF(3, 2, 16, 16));
  DrawText(painter, QRectF(23, 0, 80, lay::kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("记牌器"), CjkFont(13), pal::kLabel);
  // The hover picture is named only for its size: the button is drawn in its normal look, in the
  // rectangle that picture would fill.
  DrawCloseButton(
      painter, grid,
      QRectF(PlaceOf(lay::ButtonCell(lay::kClose), {Art::kMainButtonHover, lay::kClose})),
      ButtonLook::kNormal);
  DrawRecordMark(painter, grid, QRectF(PlaceOf(lay::kRecordCell, {Art::kRecordMark, 0})),
                 ButtonLook::kNormal);
  DrawStripMark(painter, grid, QRectF(PlaceOf(lay::kStripCell, {Art::kStripMark, 0})),
                ButtonLook::kNormal);
}

// 左: [count] 张 | 右: [count] 张
void DrawCountLine(QPainter& painter, const Grid& grid) {
  const QFont font = CjkFont(13);
  const qreal top = lay::kCountTop;
  const qreal height = 15;
  // Places two words around the gap left for the count: for a count at x 31 the side's name ends
  // at 30 and 张 starts at 52. The number itself is not drawn.
  const auto label = [&](qreal count_left, const QString& side) {
    DrawText(painter, QRectF(count_left - 30, top, 29, height), Qt::AlignRight | Qt::AlignVCenter,
             side, font, pal::kLabel);
    DrawText(painter, QRectF(count_left + 21, top, 20, height), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("张"), font, pal::kLabel);
  };
  label(lay::SeatCountCell(2).x, QStringLiteral("左:"));
  label(lay::SeatCountCell(1).x, QStringLiteral("右:"));
  const qreal mid = grid.Snap(80);
  painter.fillRect(QRectF(mid, top + 1, grid.Stroke(1), height - 2), pal::kLabelDim);
}

void DrawCards(QPainter& painter, const Grid& grid) {
  for (int slot = 0; slot <= 3; ++slot) {
    DrawCardBack(painter, grid, QRectF(PlaceOf(lay::KnownCardCell(slot), {Art::kCardFace, 1})));
  }
  // The yellow line under the three base cards.
  const qreal left = lay::KnownCardCell(1).x;
  // QRect's right() is the last pixel inside, left + width - 1, so 1 is added to reach the card's
  // edge: a card at 120 and 36 wide gives 155, then 156.
  const qreal right = PlaceOf(lay::KnownCardCell(3), {Art::kCardFace, 1}).right() + 1;
  painter.save();
  painter.setBrush(pal::kBaseLine);
  painter.drawRoundedRect(grid.Snap(QRectF(left, lay::kPinkBarCell.y, right - left, 2)), 1, 1);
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
  const QRectF panel = grid.StrokeRect(QRectF(ToQRect(lay::kPanel)), pen);
  painter.save();
  painter.setPen(QPen(pal::kPanelEdge, pen));
  painter.setBrush(pal::kPanel);
  painter.drawRoundedRect(panel, pal::kPanelRadius - pen / 2, pal::kPanelRadius - pen / 2);
  painter.restore();

  // Every other row on a lighter band, from the jokers' row (rank 16) down to the threes.
  const qreal band_left = lay::kPanel.left + 4;
  const qreal band_right = lay::kPanel.right - 4;
  for (int rank = 16; rank >= 3; --rank) {
    // Even ranks get the band, from 16 down to 4, seven in all; the threes stay on the plain
    // panel.
    if (rank % 2 != 0) continue;
    const qreal top = lay::RankRowTop(rank) - 2;
    painter.save();
    painter.setBrush(pal::kPanelBand);
    painter.drawRoundedRect(grid.Snap(QRectF(band_left, top, band_right - band_left, 32)), 3, 3);
    painter.restore();
  }

  // The empty places of the faces and the lights: a struck card leaves its place showing.
  const auto face = [](int left, int top) {
    return QRectF(PlaceOf({left, top}, {Art::kRankFace, 3}));
  };
  for (int rank = 3; rank <= 15; ++rank) {
    for (int left : lay::kSuitLefts) {
      DrawSlot(painter, grid, face(left, lay::RankRowTop(rank)), pal::kSmallCardRadius);
    }
  }
  for (int left : lay::kJokerLefts) {
    DrawSlot(painter, grid, face(left, lay::kJokerTop), pal::kSmallCardRadius);
  }
  // Ranks stop at 16 because the two jokers share one light. Radius 7 is half of a 14 x 14 light,
  // which makes the slot round.
  for (int rank = 3; rank <= 16; ++rank) {
    DrawSlot(painter, grid, QRectF(PlaceOf(lay::LightCell(rank), {Art::kLight, 1})), 7);
  }
}

void DrawButtons(QPainter& painter, const Grid& grid) {
  // The close button is absent because the title strip has drawn it. One number picks the cell,
  // the picture's size and the button drawn.
  for (const int b : {lay::kRestart, lay::kHistory, lay::kReplay, lay::kInsight}) {
    DrawMainButton(painter, grid,
                   QRectF(PlaceOf(lay::ButtonCell(lay::Button(b)), {Art::kMainButtonHover, b})), b,
                   ButtonLook::kNormal);
  }
}

void DrawBottomStrip(QPainter& painter, const Grid& grid) {
  const qreal top = grid.Snap(lay::kStripTop);
  // The fill runs one pixel past the window's bottom, so a snapped top or a fractional scale
  // leaves no unpainted row there.
  painter.fillRect(QRectF(0, top, kWidth, lay::kSize.height - top + 1), pal::kBottomStrip);
  painter.fillRect(QRectF(0, top, kWidth, grid.Stroke(1)), pal::kBottomEdge);
  // The skin holds the yellow star, so a blink has to lay the red one over it.
  DrawStar(painter, QRectF(PlaceOf(lay::kStarCell, {Art::kStar, 0})), false);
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
