/*
 * Paints the fixed backgrounds of the history, replay, insight, record and strip windows, over
 * which the changing pictures are laid. Each skin starts with the shared title strip, then draws
 * its boxes with DrawBox and its words with DrawText. Words inside a box must come after it, or
 * the box's fill would be painted over them. Places come from the layout namespaces, so a skin and
 * the pictures laid over it move together when a layout changes. The canvas is expected to carry
 * the window's ground colour already.
 */
#include "art/companion_skins.h"

#include <QPen>

#include "art/buttons.h"
#include "art/fonts.h"
#include "art/icon.h"
#include "art/layout_qt.h"
#include "art/palette.h"
#include "art/record_marks.h"
#include "layout/history_window_layout.h"
#include "layout/insight_window_layout.h"
#include "layout/record_window_layout.h"
#include "layout/replay_window_layout.h"
#include "layout/strip_window_layout.h"
#include "record_window/stat_columns.h"

namespace ddz::art {
namespace {

namespace pal = palette;
namespace his = layout::history_window;
namespace rep = layout::replay_window;
namespace ins = layout::insight_window;
namespace rec = layout::record_window;
namespace str = layout::strip_window;

// Both windows' title strips: as wide as the window, the close button at its place.
void DrawTitleStrip(QPainter& painter, const Grid& grid, const QString& title, int width,
                    int height, const QRect& close) {
  painter.fillRect(QRectF(0, 0, width, height), pal::kTitleStrip);
  // The edge line lies just below the strip, from y = height, and is at least one device pixel
  // thick at any scale.
  painter.fillRect(QRectF(0, height, width, grid.Stroke(1)), pal::kTitleEdge);
  DrawAppIcon(painter, QRectF(3, 2, 12, 12));
  // The icon ends at x 15, so the title starts 4 pixels after it and has 120 pixels of room.
  DrawText(painter, QRectF(19, 0, 120, height), Qt::AlignLeft | Qt::AlignVCenter, title,
           CjkFont(12), pal::kLabel);
  // Always the normal look; the highlighted and pressed looks are separate pictures laid over this
  // place.
  DrawCloseButton(painter, grid, QRectF(close), ButtonLook::kNormal);
}

// A box of played cards: the board's panel, with its rim.
void DrawBox(QPainter& painter, const Grid& grid, const QRect& box) {
  const qreal pen = grid.Stroke(1);
  painter.save();
  painter.setPen(QPen(pal::kPanelEdge, pen));
  painter.setBrush(pal::kPanel);
  // The path runs half a pen inside the box, so its corner radius is half a pen smaller; the rim's
  // outer edge then has exactly kPanelRadius.
  painter.drawRoundedRect(grid.StrokeRect(QRectF(box), pen), pal::kPanelRadius - pen / 2,
                          pal::kPanelRadius - pen / 2);
  painter.restore();
}

// A box's name in the free space left of its first card.
void DrawBoxLabel(QPainter& painter, const QRect& box, int first_card_left, const QString& name) {
  // Leaves 2 pixels free on both sides: with a box starting at 6 and a first card at 40, the name
  // is centred between 8 and 38.
  const QRectF place(box.left() + 2, box.top(), first_card_left - box.left() - 4, box.height());
  DrawText(painter, place, Qt::AlignCenter, name, CjkFont(13), pal::kLabelDim);
}

}  // namespace

void DrawHistorySkin(QPainter& painter, const Grid& grid) {
  // PlaceOf gets the close picture's id along with its cell, so the button painted here and the
  // picture later laid over it are placed by the same rule.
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
  // Indexed by seat number, like kBoxes and kBoxStart, so the order of the names must follow the
  // seats.
  const QString names[] = {QStringLiteral("我"), QStringLiteral("右"), QStringLiteral("左")};
  for (const int seat : {0, 1, 2}) {
    DrawBoxLabel(painter, ToQRect(rep::kBoxes[seat]), rep::kBoxStart[seat].x, names[seat]);
  }

  // The follow-playback box: an empty frame for the tick, and its words.
  const qreal pen = grid.Stroke(1);
  // Only the empty frame belongs to the skin. The tick is a picture with a transparent ground, so
  // this frame shows round it.
  painter.save();
  painter.setPen(QPen(pal::kSlotEdge.lighter(130), pen));
  painter.setBrush(pal::kSlot);
  painter.drawRoundedRect(grid.StrokeRect(QRectF(ToQRect(rep::kMarkBox)), pen), 2, 2);
  painter.restore();
  DrawText(painter, QRectF(ToQRect(rep::kFollowWords)), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("跟随播放"), CjkFont(10), pal::kLabel);
}

void DrawInsightSkin(QPainter& painter, const Grid& grid) {
  DrawTitleStrip(painter, grid, QStringLiteral("手牌推测"), ins::kSize.width, ins::kTitleHeight,
                 PlaceOf(ins::kCloseCell, {scene::Art::kCloseMark, 0}));
  DrawRecordMark(painter, grid, QRectF(PlaceOf(ins::kRecordCell, {scene::Art::kRecordMark, 0})),
                 ButtonLook::kNormal);
  const QFont words = CjkFont(11);
  for (const int seat : {2, 1}) {
    const QRect box = ToQRect(ins::ColumnBox(seat));
    DrawBox(painter, grid, box);
    const int left = box.left() + 4;
    // The names start 4 pixels inside the box, so taking 6 off the width ends them 2 pixels before
    // the name column does.
    const int name_width = ins::kRowNameWidth - 6;
    DrawText(painter, QRectF(left, ins::kHeadTop, 16, 15), Qt::AlignLeft | Qt::AlignVCenter,
             seat == 2 ? QStringLiteral("左") : QStringLiteral("右"), CjkFont(13), pal::kLabel);
    const QRect count = PlaceOf(ins::CountCell(seat), {scene::Art::kCount, 0});
    // QRect::right() is the last pixel inside, one less than left + width. A count 20 wide at 10
    // has right() 29 and ends at 30, so the word starts at 32, after a gap of 2.
    DrawText(painter, QRectF(count.right() + 3, count.top(), 14, count.height()),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("张"), words, pal::kLabel);
    // Captures by reference this seat's left edge and width, so the four row names differ only in
    // top, height and text. The heights differ because the names are centred vertically beside
    // rows of different height.
    const auto name = [&](int top, int height, const QString& text) {
      DrawText(painter, QRectF(left, top, name_width, height), Qt::AlignLeft | Qt::AlignVCenter,
               text, words, pal::kLabelDim);
    };
    name(ins::kKnownTop, 20, QStringLiteral("已知"));
    name(ins::kChanceTop, 20, QStringLiteral("炸弹"));
    name(ins::kAnyBombTop, 14, QStringLiteral("有炸"));
    name(ins::kTopTop, 20, QStringLiteral("最大"));
    const QString kinds[] = {QStringLiteral("单"), QStringLiteral("对"), QStringLiteral("三")};
    // The kind numbers the words from left to right in the cells and must match the order of kinds
    // above.
    for (int kind = 0; kind < 3; ++kind) {
      const platform::Point at = ins::TopWordCell(seat, kind);
      DrawText(painter, QRectF(at.x, at.y, 13, 20), Qt::AlignLeft | Qt::AlignVCenter, kinds[kind],
               words, pal::kLabel);
    }
  }
  DrawBox(painter, grid, ToQRect(ins::kWarningBox));
  // The words' place ends at kWarningMarkLeft + kWarningBox.left - 6, so a change to the box's
  // left edge also shifts where they stop before the marks.
  DrawText(painter,
           QRectF(ins::kWarningBox.left + 4, ins::kWarningTop, ins::kWarningMarkLeft - 10, 12),
           Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("读牌检查"), words, pal::kLabelDim);
}

void DrawRecordSkin(QPainter& painter, const Grid& grid) {
  DrawTitleStrip(painter, grid, QStringLiteral("战绩"), rec::kSize.width, rec::kTitleHeight,
                 PlaceOf(rec::kCloseCell, {scene::Art::kCloseMark, 0}));
  const QFont words = CjkFont(11);
  DrawBox(painter, grid, ToQRect(rec::kStatsBox));
  for (const record_window::StatColumn& column : record_window::kStatColumns) {
    // Over the cell's right part, where its figures stand.
    DrawText(painter, QRectF(column.right - 70, rec::kStatsHeadTop, 70, 12),
             Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(column.heading), words,
             pal::kLabelDim);
  }
  // A second pass adds the rate heading for the columns that count wins and losses; the others
  // have no rate and are skipped. It is right-aligned at rate_right in a place as wide as the rate
  // picture, so the heading and the figures end on the same edge.
  for (const record_window::StatColumn& column : record_window::kStatColumns) {
    if (!column.won_lost()) continue;
    DrawText(painter,
             QRectF(column.rate_right - rec::kRate.width, rec::kStatsHeadTop, rec::kRate.width, 12),
             Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(record_window::kRateHeading),
             words, pal::kLabelDim);
  }
  for (int row = 0; row < record_window::kStatRowCount; ++row) {
    // Row n starts at kStatsTop + kStatsPitch * n, and the name's place begins 1 pixel above that.
    DrawText(painter,
             QRectF(rec::kRowNameLeft, rec::kStatsTop + rec::kStatsPitch * row - 1, 30, 13),
             Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8(record_window::kStatRows[static_cast<std::size_t>(row)].name), words,
             pal::kLabel);
  }
  // The list's box is left empty, as its rows change with the records shown.
  DrawBox(painter, grid, ToQRect(rec::kListBox));
}

void DrawStripSkin(QPainter& painter, const Grid& grid) {
  DrawTitleStrip(painter, grid, QStringLiteral("记牌条"), str::kSize.width, str::kTitleHeight,
                 PlaceOf(str::kCloseCell, {scene::Art::kCloseMark, 0}));
  const QFont words = CjkFont(12);
  // The ends stand on the window's blue, as the counts' pictures do.
  for (const int seat : {2, 1}) {
    const platform::Point name = str::SeatNameCell(seat);
    DrawText(painter, QRectF(name.x, name.y, 14, 15), Qt::AlignCenter,
             seat == 2 ? QStringLiteral("左") : QStringLiteral("右"), CjkFont(13), pal::kLabel);
    const QRect count = PlaceOf(str::CountCell(seat), {scene::Art::kCount, 0});
    // Here right() + 2 leaves a gap of 1 pixel after the count, as right() is the last pixel
    // inside it.
    DrawText(painter, QRectF(count.right() + 2, count.top(), 14, count.height()),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("张"), words, pal::kLabel);
  }
  // Must be drawn before the bands, as its fill would cover them.
  DrawBox(painter, grid, ToQRect(str::kColumnsBox));
  // Every other column a shade lighter, so that a number reads with the face above it.
  for (int column = 1; column < str::kColumns; column += 2) {
    const QRect band = ToQRect(str::ColumnBox(column));
    // The band stops 1 pixel short at top and bottom to keep off the panel's rim. Snapping puts
    // its edges on whole device pixels; otherwise antialiasing would blur them at scales such as
    // 1.25.
    painter.fillRect(grid.Snap(QRectF(band).adjusted(0, 1, 0, -1)), pal::kPanelBand);
  }
}

}  // namespace ddz::art
