// The record window's scene as it first shows, built from the window's layout table, and the
// names of its images. A row's images take the row in their index (row * 10 + place), a
// statistics cell's glyphs StatIndex(row, column, place).
#pragma once

#include "hover/face_names.h"
#include "layout/record_window_layout.h"
#include "record_window/stat_columns.h"
#include "scene/scene.h"

namespace ddz::record_window {

namespace record_layout = layout::record_window;
using hover::kImgButton;
using hover::kImgClose;
using hover::kImgMouseDown;
using hover::kImgMouseOn;

constexpr int RowIndex(int row, int place) {
  return row * 10 + place;
}
constexpr int StatIndex(int row, int column, int place) {
  return (row * kStatColumnCount + column) * kStatPlaces + place;
}
// The win rate of a won/lost column's cell: row * 2 + role (0 landlord, 1 farmer).
constexpr int RateIndex(int row, int column) {
  return row * kRateColumns + RateOrdinal(column);
}

inline constexpr const char* kImgStat = "imgStat";           // index StatIndex(row, column, k)
inline constexpr const char* kImgRowHover = "imgRowHover";   // index row: the band under it
inline constexpr const char* kImgTime = "imgTime";           // index RowIndex(row, 0..9)
inline constexpr const char* kImgRole = "imgRole";           // index row
inline constexpr const char* kImgResult = "imgResult";       // index row
inline constexpr const char* kImgBase = "imgBase";           // index RowIndex(row, 0..2)
inline constexpr const char* kImgRowWarning = "imgRowWarn";  // index row
inline constexpr const char* kImgRow = "imgRow";             // index row: takes its presses
inline constexpr const char* kImgRate = "imgRate";           // index RateIndex(row, column)
inline constexpr const char* kImgEmpty = "imgEmpty";         // no deal kept yet, in the list
inline constexpr const char* kImgNote = "imgNote";           // the line under the list
inline constexpr const char* kImgSkipped = "imgSkipped";     // index 0..5: the count's digits
inline constexpr const char* kImgNoteEnd = "imgNoteEnd";     // the word after the count

// The scene as the window first shows: no figures, no rows, every hover and pressed face hidden,
// both page buttons greyed.
scene::Scene BuildRecordScene();

}  // namespace ddz::record_window
