#include "art/companion_skins.h"

#include <QPen>

#include "art/buttons.h"
#include "art/fonts.h"
#include "art/icon.h"
#include "art/layout_qt.h"
#include "art/palette.h"
#include "layout/history_window_layout.h"
#include "layout/replay_window_layout.h"

namespace ddz::art {
namespace {

namespace pal = palette;
namespace his = layout::history_window;
namespace rep = layout::replay_window;

// Both windows' title strips: as wide as the window, the close button at its place.
void DrawTitleStrip(QPainter& painter, const Grid& grid, const QString& title, int width,
                    int height, const QRect& close) {
  painter.fillRect(QRectF(0, 0, width, height), pal::kTitleStrip);
  painter.fillRect(QRectF(0, height, width, grid.Stroke(1)), pal::kTitleEdge);
  DrawAppIcon(painter, QRectF(3, 2, 12, 12));
  DrawText(painter, QRectF(19, 0, 120, height), Qt::AlignLeft | Qt::AlignVCenter, title,
           CjkFont(12), pal::kLabel);
  DrawCloseButton(painter, grid, QRectF(close), ButtonLook::kNormal);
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

void DrawHistorySkin(QPainter& painter, const Grid& grid) {
  DrawTitleStrip(painter, grid, QStringLiteral("出牌查看器"), his::kSize.width, his::kTitleHeight,
                 PlaceOf(his::kCloseCell, {scene::Art::kCloseMark, 0}));
  for (const int seat : {2, 1}) DrawBox(painter, grid, ToQRect(his::RowBox(seat)));
  DrawBoxLabel(painter, ToQRect(his::RowBox(2)), his::kFirstSlotLeft, QStringLiteral("左"));
  DrawBoxLabel(painter, ToQRect(his::RowBox(1)), his::kFirstSlotLeft, QStringLiteral("右"));
}

void DrawReplaySkin(QPainter& painter, const Grid& grid) {
  DrawTitleStrip(painter, grid, QStringLiteral("出牌播放器"), rep::kSize.width, rep::kTitleHeight,
                 PlaceOf(rep::ButtonCell(rep::kClose), {scene::Art::kCloseMark, 0}));
  for (const int seat : {2, 1, 0}) DrawBox(painter, grid, ToQRect(rep::kBoxes[seat]));
  DrawBoxLabel(painter, ToQRect(rep::kBoxes[0]), rep::kBoxStart[0].x, QStringLiteral("我"));

  // The follow-playback box: an empty frame for the tick, and its words.
  const qreal pen = grid.Stroke(1);
  painter.save();
  painter.setPen(QPen(pal::kSlotEdge.lighter(130), pen));
  painter.setBrush(pal::kSlot);
  painter.drawRoundedRect(grid.StrokeRect(QRectF(ToQRect(rep::kMarkBox)), pen), 2, 2);
  painter.restore();
  DrawText(painter, QRectF(ToQRect(rep::kFollowWords)), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("跟随播放"), CjkFont(10), pal::kLabel);
}

}  // namespace ddz::art
