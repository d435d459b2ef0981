// The insight window's scene as it first shows, built from the window's layout table, and the
// names of its images. Images of an opponent's column take the seat in their index (seat * 10 +
// place), so that one name serves both columns.
#pragma once

#include "hover/face_names.h"
#include "layout/insight_window_layout.h"
#include "scene/scene.h"

namespace ddz::insight_window {

namespace insight_layout = layout::insight_window;
using hover::kImgClose;
using hover::kImgMouseDown;
using hover::kImgMouseOn;

constexpr int ColumnIndex(int seat, int place) {
  return seat * 10 + place;
}

inline constexpr const char* kImgTitle = "imgTitle";        // the title strip: the model's words
inline constexpr const char* kImgLandlord = "imgLandlord";  // index seat
inline constexpr const char* kImgCount = "imgCount";        // index seat
inline constexpr const char* kImgKnown = "imgKnown";        // index ColumnIndex(seat, 0..3)
inline constexpr const char* kImgChanceBand = "imgChanceBand";  // index seat: every chance
inline constexpr const char* kImgChanceFace = "imgChanceFace";  // index ColumnIndex(seat, 0..5)
inline constexpr const char* kImgChance = "imgChance";          // index ColumnIndex(seat, 0..5)
inline constexpr const char* kImgAnyBar = "imgAnyBar";          // index seat
inline constexpr const char* kImgAnyChance = "imgAnyChance";    // index seat
inline constexpr const char* kImgTop =
    "imgTop";  // index ColumnIndex(seat, 0 single, 1 pair, 2 triple)
inline constexpr const char* kImgWarnMark = "imgWarnMark";    // index row 0..3
inline constexpr const char* kImgWarnTurn = "imgWarnTurn";    // index row
inline constexpr const char* kImgWarnSeat = "imgWarnSeat";    // index row
inline constexpr const char* kImgWarnCheck = "imgWarnCheck";  // index row; also "n more"

// The record button's tooltip: the player's record.
inline constexpr const char* kRecordWords = "战绩";

// What the title strip's tooltip says of how the figures are made: a few short lines.
inline constexpr const char* kModelWords =
    "两家对手手里可能有什么牌。\n"
    "没见过的牌，当作随机分给两家，\n"
    "每家分到它还缺的张数；每种分法都算到。\n"
    "底牌和明牌算在拿着它的一家。\n"
    "指着数字可看确切的值。";

// The record button's faces are kImgMouseOn and kImgMouseDown, index insight_layout::kRecord.

// The scene as the window first shows: no figures, no warnings, the buttons' faces hidden.
scene::Scene BuildInsightScene();

}  // namespace ddz::insight_window
