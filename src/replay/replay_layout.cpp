/*
 * Builds the replay window's first picture as a stack of images: card slots at the bottom, then
 * the buttons' normal, hover and pressed faces, then the tick. The order of adding is the drawing
 * order.
 */
#include "replay/replay_layout.h"

namespace ddz::replay {

using scene::Art;

scene::Scene BuildReplayScene() {
  scene::Scene s(kReplayWindowSize, {Art::kPlayerSkin, 0});
  // Back to front.
  // Until a turn spreads them, the slots lie as close as the fullest turn puts them, inside
  // their box.
  for (int seat = 0; seat < 3; ++seat) {
    for (int k = 1; k <= kSlotsPerBox; ++k) {
      // With 20 cards the step is 192 / 19 = 10 in whole pixels, so the last slot of seat 0 starts
      // at 44 + 19 * 10 = 234.
      s.Add(kImgEmit, SlotIndex(seat, k), SlotCellOf(seat, k, CardStep(kSlotsPerBox)), {}, true,
            {15, 20});
    }
  }
  // Close gets no normal face here: the loop ends at play, 7.
  for (int b = kReplayFromStart; b <= kPlayButton; ++b) {
    s.Add(kImgButton, b, ButtonCellOf(b), {Art::kTransport, b}, b != kPause);
  }
  for (int b = kReplayFromStart; b <= kCloseButton; ++b) {
    const scene::PictureId hover = b == kCloseButton ? scene::PictureId{Art::kCloseMark, 0}
                                                     : scene::PictureId{Art::kTransportHover, b};
    s.Add(kImgMouseOn, b, ButtonCellOf(b), hover, false);
  }
  for (int b = kReplayFromStart; b <= kCloseButton; ++b) {
    const scene::PictureId pressed = b == kCloseButton
                                         ? scene::PictureId{Art::kCloseMark, 1}
                                         : scene::PictureId{Art::kTransportPressed, b};
    s.Add(kImgMouseDown, b, ButtonCellOf(b), pressed, false);
  }
  s.Add(kImgMark, 0, kMarkCell, {Art::kCheckMark, 0}, true);
  return s;
}

}  // namespace ddz::replay
