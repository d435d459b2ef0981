/*
 * Fills the replay window's scene with its images from back to front and supplies the words of the
 * button tooltips. Images are keyed by a name and an index, and the window class looks them up by
 * the same pair, so a change to either must be made on both sides. Places come from the layout
 * table, pictures and their sizes from the artwork roles.
 */
#include "replay/replay_scene.h"

namespace ddz::replay {

using scene::Art;
using scene::PictureSize;
namespace lay = layout::replay_window;

const char* ButtonWords(int button) {
  switch (button) {
    case lay::kReplayFromStart:
      return "从头播放";
    case lay::kPause:
      return "暂停";
    case lay::kStepBack:
      return "后退一手";
    case lay::kStepForward:
      return "前进一手";
    case lay::kFaster:
      return "加快（最快每手 0.25 秒）";
    case lay::kSlower:
      return "放慢（最慢每手 1 秒）";
    case lay::kPlay:
      return "播放";
    case lay::kClose:
      return "关闭";
    default:
      return "";
  }
}

scene::Scene BuildReplayScene() {
  scene::Scene s(lay::kSize, {Art::kReplaySkin, 0});
  // Back to front.
  // Until a turn spreads them, the slots lie as close as the fullest turn puts them, inside
  // their box.
  for (int seat = 0; seat < 3; ++seat) {
    for (int k = 1; k <= kSlotsPerBox; ++k) {
      // The slot starts without a picture, so its size is given apart. Index 3 is the lowest rank
      // that has a size; index 0 would give {0, 0}. Seat 2, slot 20 becomes image 20 * 2 + 20 =
      // 60.
      s.Add(kImgEmit, SlotIndex(seat, k), lay::SlotCell(seat, k, lay::CardStep(seat, kSlotsPerBox)),
            {}, true, scene::PictureSize({Art::kSmallRankFace, 3}));
    }
  }
  // Close lies outside this loop: it gets no normal face, only the hover and pressed ones below.
  for (int b = lay::kReplayFromStart; b <= lay::kPlay; ++b) {
    s.SetTooltip(s.Add(kImgButton, b, lay::ButtonCell(lay::Button(b)), {Art::kTransport, b},
                       b != lay::kPause),
                 ButtonWords(b));
  }
  for (const layout::ButtonPlace& b : lay::kButtons) {
    const scene::PictureId hover = b.code == lay::kClose
                                       ? scene::PictureId{Art::kCloseMark, 0}
                                       : scene::PictureId{Art::kTransportHover, b.code};
    s.SetTooltip(s.Add(kImgMouseOn, b.code, b.face, hover, false), ButtonWords(b.code));
  }
  // Added after the hover faces, so that a pressed face lies in front of the hover face in its
  // place.
  for (const layout::ButtonPlace& b : lay::kButtons) {
    const scene::PictureId pressed = b.code == lay::kClose
                                         ? scene::PictureId{Art::kCloseMark, 1}
                                         : scene::PictureId{Art::kTransportPressed, b.code};
    s.SetTooltip(s.Add(kImgMouseDown, b.code, b.face, pressed, false), ButtonWords(b.code));
  }
  s.SetTooltip(s.Add(kImgMark, 0, lay::kMarkCell, {Art::kCheckMark, 0}, true),
               "勾选时播放正在打的这一局，有新的一手就从头播放");
  s.Add(kImgTurn, 0, lay::kTurnCell, {}, true, PictureSize({Art::kTurnNumber, 1}));
  s.Add(kImgTotal, 0, lay::kTotalCell, {}, true, PictureSize({Art::kTurnTotal, 0}));
  s.Add(kImgDeal, 0, lay::kDealCell, {Art::kDealWord, 0}, true);
  for (int k = 0; k < lay::kStartGlyphs; ++k) {
    s.Add(kImgStart, k, lay::StartGlyphCell(k), {}, true, PictureSize({Art::kGlyph, 0}));
  }
  s.Add(kImgSpeed, 0, lay::kSpeedCell, {}, true, PictureSize({Art::kSpeedWord, 2}));
  return s;
}

}  // namespace ddz::replay
