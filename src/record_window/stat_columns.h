// The record window's statistics as one table: each column's heading in the skin, its glyph
// cells, the figures of a tally it shows and the words of its tooltip; each row's name and the
// tally it shows. The scene, the window, the skin and the tests all read it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "journal/journal_stats.h"
#include "layout/record_window_layout.h"

namespace ddz::record_window {

struct StatColumn {
  const char* heading;                  // over the cell's right part, in the skin
  const char* tip;                      // what the figure is, in the tooltip after the row's name
  int right;                            // the cell's right edge
  int glyphs;                           // its glyph places
  int digits;                           // the digits each number of the cell may take
  int journal::Tally::*value;           // the number, or for a won/lost cell the deals won
  int journal::Tally::*lost = nullptr;  // the deals lost: the cell shows "won/lost"
  int rate_right = 0;  // a won/lost cell's win rate (胜率): the right edge of its picture
  constexpr bool won_lost() const { return lost != nullptr; }
};

using journal::Tally;
inline constexpr std::array<StatColumn, 5> kStatColumns{{
    {"局数", "局数", 74, 5, 5, &Tally::deals},
    {"地主 胜/负", "当地主", 134, 9, 4, &Tally::won_as_landlord, &Tally::lost_as_landlord, 166},
    {"农民 胜/负", "当农民", 230, 9, 4, &Tally::won_as_farmer, &Tally::lost_as_farmer, 262},
    {"炸弹", "打出的炸弹", 294, 4, 4, &Tally::bombs},
    {"王炸", "打出的王炸", 326, 4, 4, &Tally::rockets},
}};
inline constexpr const char* kRateHeading = "胜率";

struct StatRow {
  const char* name;
  Tally journal::Statistics::*tally;
};
inline constexpr std::array<StatRow, 3> kStatRows{{
    {"今日", &journal::Statistics::today},
    {"本月", &journal::Statistics::this_month},
    {"全部", &journal::Statistics::all_time},
}};

inline constexpr int kStatColumnCount = static_cast<int>(kStatColumns.size());
inline constexpr int kStatRowCount = static_cast<int>(kStatRows.size());

constexpr const StatColumn& ColumnAt(int column) {
  return kStatColumns[static_cast<std::size_t>(column)];
}
constexpr int ColumnLeft(int column) {
  return ColumnAt(column).right - layout::record_window::kGlyph.width * ColumnAt(column).glyphs;
}
// Glyph place `k` (0 the leftmost) of a cell.
constexpr platform::Point StatGlyphCell(int row, int column, int k) {
  namespace lay = layout::record_window;
  return {ColumnLeft(column) + lay::kGlyph.width * k, lay::kStatsTop + lay::kStatsPitch * row};
}
// The win rate right of a won/lost cell.
constexpr platform::Point RateCell(int row, int column) {
  namespace lay = layout::record_window;
  return {ColumnAt(column).rate_right - lay::kRate.width, lay::kStatsTop + lay::kStatsPitch * row};
}

// The glyph places of the widest cell: each cell's images take that many indices, so that no
// cell's can meet the next one's.
constexpr int WidestCell() {
  int widest = 0;
  for (const StatColumn& c : kStatColumns) widest = std::max(widest, c.glyphs);
  return widest;
}
inline constexpr int kStatPlaces = WidestCell();
// Among the won/lost columns, the place of `column`: 0 landlord, 1 farmer.
constexpr int RateOrdinal(int column) {
  int before = 0;
  for (int c = 0; c < column; ++c) before += ColumnAt(c).won_lost() ? 1 : 0;
  return before;
}
// The won/lost columns, each with its win rate.
inline constexpr int kRateColumns = RateOrdinal(kStatColumnCount);

}  // namespace ddz::record_window
