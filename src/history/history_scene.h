// The history window's scene as it first shows, built from the window's layout table, the names
// of its images, and how its images are numbered. The lower row holds the right-hand opponent's
// cards (seat 1), the upper row the left-hand opponent's (seat 2).
#pragma once

#include "hover/face_names.h"
#include "layout/history_window_layout.h"
#include "scene/scene.h"

namespace ddz::history {

namespace history_layout = layout::history_window;
using history_layout::kSlotsPerRow;
inline constexpr int kDividersPerRow = 19;  // one before each play of a row but its first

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

// The names of its button faces, and of its other images.
using hover::kImgButton;
using hover::kImgClose;
inline constexpr const char* kImgEmit = "imgEmit";
inline constexpr const char* kImgDivide = "imgDivide";
inline constexpr const char* kImgNote = "imgNote";
inline constexpr const char* kImgDown = "imgDown";

// The scene as the window first shows: empty rows, no dividers, play order named, the "123" face
// (to rank order) up, the close button's faces hidden.
scene::Scene BuildHistoryScene();

}  // namespace ddz::history
