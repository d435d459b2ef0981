// The record window's layout: its size and caption, the statistics table's box and rows' measures,
// the list of the last deals, the line under it with the two page buttons, the close button, and
// where the cursor counts as over them. The one table of these numbers: the scene, the hover
// behaviour, the artwork and the tests all read it.
#pragma once

#include <array>

#include "layout/button_place.h"
#include "platform/geometry.h"

namespace ddz::layout::record_window {

inline constexpr const char* kCaption = "VexoRecord";
inline constexpr Size kSize{340, 276};
inline constexpr int kTitleHeight = 16;  // the title strip, y 0..15

// Every figure is a row of glyph pictures (digits, '-', ':', '/'), each this size.
inline constexpr Size kGlyph{6, 11};

// The buttons: to newer deals, to older ones, the close button; a press on the body (a drag)
// takes kBody.
enum Button : int { kNewer = 1, kOlder = 2, kClose = 3, kBody = 4 };
inline constexpr Point kCloseCell{300, 0};
inline constexpr int kFooterTop = 258;  // the line under the list
constexpr Point PageCell(Button b) {
  return {b == kNewer ? 292 : 314, kFooterTop};
}
constexpr HoverZone PageZone(Button b) {
  return {PageCell(b).x, PageCell(b).x + 17, kFooterTop, kFooterTop + 13};
}
inline constexpr std::array<ButtonPlace, 3> kButtons{{
    {kNewer, PageCell(kNewer), PageZone(kNewer)},
    {kOlder, PageCell(kOlder), PageZone(kOlder)},
    {kClose, kCloseCell, {300, 333, 0, 12}},
}};
inline constexpr HoverTable kHover{100, {0, 340, 0, 276}, kButtons, kBody};

// The statistics: a row of cells for each span of days, the column names above them (the skin
// writes those and the rows' names); the columns themselves, their cells and what they show are
// record_window/stat_columns.h's. A cell holds a number right-aligned in its glyph places; the
// won/lost cells hold "won/lost", each followed by the win rate of that role (胜率).
inline constexpr Rect kStatsBox{6, 20, 334, 78};
inline constexpr int kStatsHeadTop = 22;
inline constexpr int kStatsTop = 36;
inline constexpr int kStatsPitch = 13;
inline constexpr int kRowNameLeft = 11;
inline constexpr Size kRate{30, 11};

// The last deals, newest first, one row each: the start time, the role, the result, the three
// base cards and a warning mark when the deal had warnings.
inline constexpr Rect kListBox{6, 82, 334, 254};
inline constexpr int kListRows = 8;
inline constexpr int kRowTop = 85;
inline constexpr int kRowPitch = 21;
constexpr int RowTop(int row) {
  return kRowTop + kRowPitch * row;
}
// The band a row takes presses and shows its tooltip in.
constexpr Rect RowBand(int row) {
  return {10, RowTop(row) - 1, 330, RowTop(row) + 20};
}
// "MM-DD HH:MM": ten glyph places, the gap between the day and the time a glyph wide.
inline constexpr int kTimeGlyphs = 10;
inline constexpr int kTimeLeft = 12;
constexpr Point TimeGlyphCell(int row, int k) {
  return {kTimeLeft + kGlyph.width * k + (k >= 5 ? kGlyph.width : 0), RowTop(row) + 5};
}
constexpr Point RoleCell(int row) {
  return {86, RowTop(row) + 4};
}
constexpr Point ResultCell(int row) {
  return {118, RowTop(row) + 4};
}
inline constexpr int kBasePitch = 17;
constexpr Point BaseCell(int row, int k) {
  return {140 + kBasePitch * k, RowTop(row)};
}
constexpr Point RowWarningCell(int row) {
  return {198, RowTop(row) + 4};
}

// The words that no deal is kept yet, in the middle of the empty list.
inline constexpr Point kEmptyCell{(kListBox.left + kListBox.right) / 2 - 32,
                                  (kListBox.top + kListBox.bottom) / 2 - 7};

// The line under the list: the word while the journal is read, or "跳过 n 行" (lines of the
// journal passed over) with the count in glyphs.
inline constexpr Point kNoteCell{12, kFooterTop};
inline constexpr int kSkippedDigits = 6;
inline constexpr Point kSkippedDigitsLeft{40, kFooterTop + 1};

}  // namespace ddz::layout::record_window
