// The replay window's scene as it first shows, built from the window's layout table, the names
// of its images, and how its images are numbered.
#pragma once

#include "hover/face_names.h"
#include "layout/replay_window_layout.h"
#include "scene/scene.h"

namespace ddz::replay {

namespace replay_layout = layout::replay_window;
using replay_layout::kSlotsPerBox;

// Slot `k` (1..20) of a seat's box, as the image index imgEmit counts it.
constexpr int SlotIndex(int seat, int k) {
  return kSlotsPerBox * seat + k;
}

// The names of its button faces, and of its other images.
using hover::kImgButton;
using hover::kImgMouseDown;
using hover::kImgMouseOn;
inline constexpr const char* kImgEmit = "imgEmit";
inline constexpr const char* kImgMark = "imgMark";
// The title strip's words: the turn shown, of how many, which deal, its start, the speed.
inline constexpr const char* kImgTurn = "imgTurn";
inline constexpr const char* kImgTotal = "imgTotal";
inline constexpr const char* kImgDeal = "imgDeal";
inline constexpr const char* kImgStart = "imgStart";  // index 0..9, the glyphs of "MM-DD HH:MM"
inline constexpr const char* kImgSpeed = "imgSpeed";

// What the buttons' tooltips say, by press code.
const char* ButtonWords(int button);

// The scene as the window first shows: empty boxes, play (not pause) in the shared place, every
// hover and pressed face hidden, the follow-playback box ticked, every button with its tooltip.
scene::Scene BuildReplayScene();

}  // namespace ddz::replay
