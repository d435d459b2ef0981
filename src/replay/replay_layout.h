// The replay window's layout: its size and caption, the three seat boxes, the transport buttons,
// the follow-playback box, and the scene built from them as the window first shows.
#pragma once

#include "scene/scene.h"

namespace ddz::replay {

inline constexpr scene::Size kReplayWindowSize{460, 83};
inline constexpr const char* kReplayCaption = "VexoPlayer";

inline constexpr int kSlotsPerBox = 20;  // a landlord's 20 cards in one turn
// The box of each seat: 0 the own seat (bottom), 1 the right-hand opponent (top right), 2 the
// left-hand opponent (top left). Its first slot stays put; the others are spread per turn.
inline constexpr int kRowStart[] = {44, 240, 13};
inline constexpr int kRowTop[] = {54, 23, 23};
// Slot `k` (1..20) of a seat's box, as the image index imgEmit counts it.
constexpr int SlotIndex(int seat, int k) {
  return kSlotsPerBox * seat + k;
}
// How far apart a turn of `cards` cards is spread: the last card's left edge is never more than
// 192 pixels right of the first's.
constexpr int CardStep(int cards) {
  return cards < 14 ? 16 : 192 / (cards - 1);
}
inline scene::Point SlotCellOf(int seat, int k, int step) {
  return {kRowStart[seat] + (k - 1) * step, kRowTop[seat]};
}

// The buttons, by their number: 1 replay from the start, 2 pause, 3 step back, 4 step forward,
// 5 faster, 6 slower, 7 play (in the place it shares with pause), 8 close.
inline constexpr int kReplayFromStart = 1;
inline constexpr int kPause = 2;
inline constexpr int kStepBack = 3;
inline constexpr int kStepForward = 4;
inline constexpr int kFaster = 5;
inline constexpr int kSlower = 6;
inline constexpr int kPlayButton = 7;
inline constexpr int kCloseButton = 8;
inline constexpr scene::Size kTransportSize{20, 20};
inline scene::Point ButtonCellOf(int button) {
  if (button == kCloseButton) return {420, 0};
  if (button == kPlayButton) button = kPause;
  return {263 + 23 * (button - 1), 54};
}
inline constexpr scene::Point kMarkCell{402, 61};

// Names of the replay window's images.
inline constexpr const char* kImgEmit = "imgEmit";
inline constexpr const char* kImgButton = "imgButton";
inline constexpr const char* kImgMouseOn = "imgMouseOn";
inline constexpr const char* kImgMouseDown = "imgMouseDown";
inline constexpr const char* kImgMark = "imgMark";

// The scene as the window first shows: empty boxes, play (not pause) in the shared place, every
// hover and pressed face hidden, the follow-playback box ticked.
scene::Scene BuildReplayScene();

}  // namespace ddz::replay
