/*
 * Assembles the replay window's opening scene from the layout table: empty card slots first, then
 * the normal, hover and pressed button faces, and the follow tick on top. Faces are indexed by
 * button code, so the window can fetch and switch them by that code later.
 */
#include "replay/replay_scene.h"

namespace ddz::replay {

using scene::Art;
namespace lay = layout::replay_window;

scene::Scene BuildReplayScene() {
  scene::Scene s(lay::kSize, {Art::kReplaySkin, 0});
  // Back to front.
  // Until a turn spreads them, the slots lie as close as the fullest turn puts them, inside
  // their box.
  for (int seat = 0; seat < 3; ++seat) {
    for (int k = 1; k <= kSlotsPerBox; ++k) {
      // An empty picture measures {0, 0}, so the slot is given the size of a small card, 15 x 20.
      s.Add(kImgEmit, SlotIndex(seat, k), lay::SlotCell(seat, k, lay::CardStep(kSlotsPerBox)), {},
            true, scene::PictureSize({Art::kSmallRankFace, 3}));
    }
  }
  for (int b = lay::kReplayFromStart; b <= lay::kPlay; ++b) {
    s.Add(kImgButton, b, lay::ButtonCell(lay::Button(b)), {Art::kTransport, b}, b != lay::kPause);
  }
  // Close takes its pictures from kCloseMark because the transport art ends at index 7.
  for (const layout::ButtonPlace& b : lay::kButtons) {
    const scene::PictureId hover = b.code == lay::kClose
                                       ? scene::PictureId{Art::kCloseMark, 0}
                                       : scene::PictureId{Art::kTransportHover, b.code};
    s.Add(kImgMouseOn, b.code, b.face, hover, false);
  }
  for (const layout::ButtonPlace& b : lay::kButtons) {
    const scene::PictureId pressed = b.code == lay::kClose
                                         ? scene::PictureId{Art::kCloseMark, 1}
                                         : scene::PictureId{Art::kTransportPressed, b.code};
    s.Add(kImgMouseDown, b.code, b.face, pressed, false);
  }
  s.Add(kImgMark, 0, lay::kMarkCell, {Art::kCheckMark, 0}, true);
  return s;
}

}  // namespace ddz::replay
