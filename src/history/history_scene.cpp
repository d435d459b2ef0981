/*
 * Builds the starting scene from the layout table. HistoryWindow later looks its images up by name
 * and index, so the numbers given here must match the ones it asks for.
 */
#include "history/history_scene.h"

namespace ddz::history {

using scene::Art;
namespace lay = layout::history_window;

scene::Scene BuildHistoryScene() {
  scene::Scene s(lay::kSize, {Art::kHistorySkin, 0});
  // Back to front.
  for (const int seat : {1, 2}) {
    for (int n = 1; n <= kSlotsPerRow; ++n) {
      // An empty slot has no picture to take a size from, so it gets that of a small rank face.
      s.Add(kImgEmit, SlotIndex(seat, n), lay::SlotCell(seat, n), {}, true,
            scene::PictureSize({Art::kSmallRankFace, 3}));
    }
  }
  for (const int seat : {1, 2}) {
    for (int d = 1; d <= kDividersPerRow; ++d) {
      // Seat 1 takes indices 1 to 19 and seat 2 takes 20 to 38.
      s.Add(kImgDivide, seat == 1 ? d : d + kDividersPerRow,
            {lay::kHiddenDividerLeft, lay::DividerTop(seat)}, {Art::kDivider, 0}, false);
    }
  }
  s.Add(kImgNote, 1, lay::kNoteCell, {Art::kOrderNote, 1}, true);
  s.Add(kImgNote, 2, lay::kNoteCell, {Art::kOrderNote, 2}, false);
  s.Add(kImgButton, 1, lay::kToggleCell, {Art::kToggleFace, 1}, true);
  s.Add(kImgButton, 2, lay::kToggleCell, {Art::kToggleFace, 2}, false);
  s.Add(kImgDown, 1, lay::kToggleCell, {Art::kTogglePressed, 1}, false);
  s.Add(kImgDown, 2, lay::kToggleCell, {Art::kTogglePressed, 2}, false);
  s.Add(kImgClose, 0, lay::kCloseCell, {Art::kCloseMark, 0}, false);
  s.Add(kImgClose, 1, lay::kCloseCell, {Art::kCloseMark, 1}, false);
  return s;
}

}  // namespace ddz::history
