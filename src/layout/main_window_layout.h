// The main window's layout: its size and caption, where each of its images and buttons sits over
// the skin, and where the cursor counts as over the window and its buttons. The one table of these
// numbers: the scene, the hover behaviour, the artwork and the tests all read it.
#pragma once

#include <array>

#include "layout/button_place.h"
#include "platform/geometry.h"

namespace ddz::layout::main_window {

inline constexpr const char* kCaption = "VexoMain";
inline constexpr Size kSize{161, 634};
inline constexpr int kTitleHeight = 20;  // the title strip, y 0..19
inline constexpr int kStripTop = 612;    // the dark bottom strip, y 612..633

// The buttons by their press code; a press on the body (a drag) takes kBody. The four at the
// foot, the close button, and left of it on the title strip the record window's cup, as on the
// insight window's.
enum Button : int {
  kRestart = 1,
  kHistory = 2,
  kReplay = 3,
  kInsight = 4,
  kClose = 5,
  kBody = 6,
  kRecord = 7,
  kStrip = 8,
};
inline constexpr Point kRecordCell{90, 0};
// Left of the cup, the mark that shows and hides the count strip.
inline constexpr Point kStripCell{68, 0};
inline constexpr std::array<ButtonPlace, 7> kButtons{{
    {kRestart, {10, 579}, {10, 39, 579, 608}},
    {kHistory, {47, 579}, {47, 76, 579, 608}},
    {kReplay, {84, 579}, {84, 113, 579, 608}},
    {kInsight, {121, 579}, {121, 150, 579, 608}},
    {kClose, {114, 0}, {114, 157, 0, 15}},
    {kRecord, kRecordCell, {90, 109, 0, 12}},
    {kStrip, kStripCell, {68, 87, 0, 12}},
}};
// The hover timer runs while the cursor is up to 21 pixels below the window, too.
inline constexpr HoverTable kHover{50, {0, 161, 0, 655}, kButtons, kBody};
constexpr Point ButtonCell(Button b) {
  return FindButton(kButtons, b)->face;
}

// The opponents' card counts: seat 1 (right) and seat 2 (left).
inline constexpr int kCountTop = 30;
constexpr Point SeatCountCell(int seat) {
  return seat == 1 ? Point{117, kCountTop} : Point{31, kCountTop};
}

// Known-card slot 0 (face-up card) and 1..3 (base cards).
inline constexpr int kKnownCardTop = 55;
inline constexpr std::array<int, 4> kKnownCardLefts{5, 46, 83, 120};
constexpr Point KnownCardCell(int slot) {
  return {kKnownCardLefts[static_cast<std::size_t>(slot)], kKnownCardTop};
}
// The first-turn bars under the face-up card: the long one, and the short one at x 5, 17 or 29
// for seats 2, 0 and 1.
inline constexpr Point kPinkBarCell{5, 106};
constexpr Point FirstTurnBarCell(int seat) {
  return {((seat + 1) % 3) * 12 + kPinkBarCell.x, kPinkBarCell.y};
}

// The panel of unseen cards: rows of four suit columns by rank, the threes at the bottom
// (y 540), the twos at y 156, the jokers in a row of two above them; one light per row.
inline constexpr Rect kPanel{5, 118, 156, 574};
inline constexpr std::array<int, 4> kSuitLefts{19, 49, 79, 109};
inline constexpr std::array<int, 2> kJokerLefts{34, 94};  // small joker, big joker
inline constexpr int kJokerTop = 124;
constexpr int RankRowTop(int rank) {
  return rank >= 16 ? kJokerTop : 540 - 32 * (rank - 3);
}
// The rank light of rank 3..16 (16 both jokers), vertically centred on its row.
inline constexpr int kLightLeft = 135;
constexpr Point LightCell(int rank) {
  return {kLightLeft, 131 + 32 * (16 - rank)};
}

// The bottom strip: the star, and the tips banner, which rolls up from below the window's edge
// to rest in its band.
inline constexpr Point kStarCell{3, 619};
inline constexpr Rect kTipsBand{18, 618, 160, 631};
inline constexpr Size kTipsSizeAtLoad{131, 13};  // until its first tip gives it the tip's size
inline constexpr int kTipsRollStartTop = 639;

}  // namespace ddz::layout::main_window
