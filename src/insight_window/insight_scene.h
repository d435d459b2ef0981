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
inline constexpr const char* kImgWarnCheck = "imgWarnCheck";  // index row; also "n more"

// The record button's tooltip: the player's record.
inline constexpr const char* kRecordWords = "战绩";

// What the title strip's tooltip says of how the figures are made.
inline constexpr const char* kModelWords =
    "按已知信息推算两家对手的手牌：不知在谁手里的未见牌，按两家各自还缺的张数，"
    "平均随机地分给两家，逐一计算每种分法（不是抽样）。已知的底牌、明牌算在持有者手里。\n"
    "The unseen cards whose holder is not known are taken as dealt uniformly at random "
    "between the two opponents, as many to each as its count lacks; every split is counted "
    "exactly. Known base cards and the face-up card count in their holder's hand.";

// The record button's faces are kImgMouseOn and kImgMouseDown, index insight_layout::kRecord.

// The scene as the window first shows: no figures, no warnings, the buttons' faces hidden.
scene::Scene BuildInsightScene();

}  // namespace ddz::insight_window
