#include "art/companion_skins.h"

#include <QPen>

#include "art/buttons.h"
#include "art/companion_layout.h"
#include "art/fonts.h"
#include "art/icon.h"
#include "art/palette.h"

namespace ddz::art {
namespace {

namespace pal = palette;
namespace lay = companion_layout;

void DrawTitleStrip(QPainter& painter, const Grid& grid, const QString& title) {
  painter.fillRect(QRectF(0, 0, lay::kWidth, lay::kTitleHeight), pal::kTitleStrip);
  painter.fillRect(QRectF(0, lay::kTitleHeight, lay::kWidth, grid.Stroke(1)), pal::kTitleEdge);
  DrawAppIcon(painter, QRectF(3, 2, 12, 12));
  DrawText(painter, QRectF(19, 0, 120, lay::kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, title,
           CjkFont(12), pal::kLabel);
  DrawCloseButton(painter, grid, QRectF(lay::kClose), ButtonLook::kNormal);
}

// A box of played cards: the board's panel, with its rim.
void DrawBox(QPainter& painter, const Grid& grid, const QRect& box) {
  const qreal pen = grid.Stroke(1);
  painter.save();
  painter.setPen(QPen(pal::kPanelEdge, pen));
  painter.setBrush(pal::kPanel);
  painter.drawRoundedRect(grid.StrokeRect(QRectF(box), pen), pal::kPanelRadius - pen / 2,
                          pal::kPanelRadius - pen / 2);
  painter.restore();
}

// A box's name in the free space left of its first card.
void DrawBoxLabel(QPainter& painter, const QRect& box, int first_card_left, const QString& name) {
  const QRectF place(box.left() + 2, box.top(), first_card_left - box.left() - 4, box.height());
  DrawText(painter, place, Qt::AlignCenter, name, CjkFont(13), pal::kLabelDim);
}

}  // namespace

void DrawDetailSkin(QPainter& painter, const Grid& grid) {
  namespace det = detail_layout;
  DrawTitleStrip(painter, grid, QStringLiteral("出牌查看器"));
  DrawBox(painter, grid, det::kUpperBox);
  DrawBox(painter, grid, det::kLowerBox);
  DrawBoxLabel(painter, det::kUpperBox, det::kSlotLeft, QStringLiteral("左"));
  DrawBoxLabel(painter, det::kLowerBox, det::kSlotLeft, QStringLiteral("右"));
}

void DrawPlayerSkin(QPainter& painter, const Grid& grid) {
  namespace ply = player_layout;
  DrawTitleStrip(painter, grid, QStringLiteral("出牌播放器"));
  DrawBox(painter, grid, ply::kLeftBox);
  DrawBox(painter, grid, ply::kRightBox);
  DrawBox(painter, grid, ply::kOwnBox);
  DrawBoxLabel(painter, ply::kOwnBox, ply::kRowStart[0], QStringLiteral("我"));

  // The follow-playback box: an empty frame for the tick, and its words.
  const qreal pen = grid.Stroke(1);
  painter.save();
  painter.setPen(QPen(pal::kSlotEdge.lighter(130), pen));
  painter.setBrush(pal::kSlot);
  painter.drawRoundedRect(grid.StrokeRect(QRectF(ply::kMark), pen), 2, 2);
  painter.restore();
  DrawText(painter, QRectF(ply::kFollowWords), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("跟随播放"), CjkFont(10), pal::kLabel);
}

}  // namespace ddz::art
