// The history window's layout: its size and caption, its two rows of played cards (the left-hand
// opponent's above the right-hand one's), the order toggle and its note, the close button, and
// where the cursor counts as over them. The one table of these numbers: the scene, the hover
// behaviour, the artwork and the tests all read it.
#pragma once

#include <array>

#include "layout/button_place.h"
#include "platform/geometry.h"

namespace ddz::layout::history_window {

inline constexpr const char* kCaption = "VexoDetail";
inline constexpr Size kSize{460, 83};
inline constexpr int kTitleHeight = 16;  // the title strip, y 0..15

// The buttons by their press code: the toggle has one code per face it shows (the face that
// switches to rank order, 1, or back to play order, 2); a press on the body (a drag) takes kBody.
enum Button : int { kToRankOrder = 1, kToPlayOrder = 2, kBody = 3, kClose = 4 };
inline constexpr Point kToggleCell{407, 18};
inline constexpr Point kCloseCell{420, 0};
inline constexpr std::array<ButtonPlace, 3> kButtons{{
    {kToRankOrder, kToggleCell, {411, 454, 20, 63}},
    {kToPlayOrder, kToggleCell, {411, 454, 20, 63}},
    {kClose, kCloseCell, {420, 453, 0, 12}},
}};
inline constexpr HoverTable kHover{100, {0, 460, 0, 83}, kButtons, kBody};
// The note under the toggle naming the order shown.
inline constexpr Point kNoteCell{407, 65};

// The rows: slot n (1..20) of a row at x 40 + 18 (n - 1); a divider 2 pixels left of the slot its
// play's first card takes and 2 pixels higher. Seat 1 (right-hand) is the lower row, seat 2 the
// upper.
inline constexpr int kSlotsPerRow = 20;  // enough for a landlord's 20 cards
inline constexpr int kFirstSlotLeft = 40;
inline constexpr int kSlotPitch = 18;
constexpr int RowTop(int seat) {
  return seat == 1 ? 54 : 23;
}
constexpr int DividerTop(int seat) {
  return RowTop(seat) - 2;
}
constexpr int DividerLeft(int cards_before) {
  return kFirstSlotLeft - 2 + kSlotPitch * cards_before;
}
constexpr Point SlotCell(int seat, int n) {
  return {kFirstSlotLeft + kSlotPitch * (n - 1), RowTop(seat)};
}
// Where the dividers wait, hidden.
inline constexpr int kHiddenDividerLeft = 10;
// The boxes the skin draws round the rows.
constexpr Rect RowBox(int seat) {
  return {6, RowTop(seat) - 4, 402, RowTop(seat) + 25};
}

}  // namespace ddz::layout::history_window
