// The history window's layout: its size and caption, where every image sits, and the scene built
// from it as the window first shows. The lower row holds the right-hand opponent's cards (seat 1),
// the upper row the left-hand opponent's (seat 2).
#pragma once

#include "scene/scene.h"

namespace ddz::history {

inline constexpr scene::Size kHistoryWindowSize{460, 83};
inline constexpr const char* kHistoryCaption = "VexoDetail";

inline constexpr int kSlotsPerRow = 20;     // enough for a landlord's 20 cards
inline constexpr int kDividersPerRow = 19;  // one before each play of a row but its first
inline constexpr int kSlotPitch = 18;
inline constexpr int kFirstSlotLeft = 40;
inline constexpr int kHiddenDividerLeft = 10;  // where the dividers wait, hidden

// The row of opponent seat 1 or 2: its top, and the top of its dividers.
constexpr int RowTop(int seat) {
  return seat == 1 ? 54 : 23;
}
constexpr int DividerTop(int seat) {
  return RowTop(seat) - 2;
}
// Card slot `n` of a seat's row (1..20), as the image index imgEmit counts it: 1..20 the lower
// row, 21..40 the upper.
constexpr int SlotIndex(int seat, int n) {
  return (seat - 1) * kSlotsPerRow + n;
}
// Divider `d` (2..20) of a seat's row, the one before its d-th play, as imgDivide counts it:
// 2..19 the lower row, 21..38 the upper. A row's 20th play has none.
constexpr int DividerIndex(int seat, int d) {
  return seat == 1 ? d : d + kDividersPerRow;
}
// A divider sits 2 pixels left of the slot that its play's first card takes.
constexpr int DividerLeft(int cards_before) {
  return kFirstSlotLeft - 2 + kSlotPitch * cards_before;
}
inline scene::Point SlotCellOf(int seat, int n) {
  return {kFirstSlotLeft + kSlotPitch * (n - 1), RowTop(seat)};
}

// The order toggle (a face for each order it switches to), its note, and the close button.
inline constexpr scene::Point kToggleCell{407, 18};
inline constexpr scene::Size kToggleSize{47, 47};
inline constexpr scene::Point kNoteCell{407, 65};
inline constexpr scene::Point kCloseCell{420, 0};

// Names of the history window's images.
inline constexpr const char* kImgEmit = "imgEmit";
inline constexpr const char* kImgDivide = "imgDivide";
inline constexpr const char* kImgNote = "imgNote";
inline constexpr const char* kImgButton = "imgButton";
inline constexpr const char* kImgDown = "imgDown";
inline constexpr const char* kImgClose = "imgClose";

// The scene as the window first shows: empty rows, no dividers, play order named, the "123" face
// (to rank order) up, the close button's faces hidden.
scene::Scene BuildHistoryScene();

}  // namespace ddz::history
