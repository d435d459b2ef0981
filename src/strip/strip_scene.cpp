/*
 * Builds the strip's scene once, adding images from back to front, each under a name and index by
 * which StripWindow later finds it to change its picture, tooltip or visibility. The images for
 * numbers start with an empty picture and take their size from a sample picture of their kind. The
 * marks for landlord, dock and close start hidden.
 */
#include "strip/strip_scene.h"

#include <utility>

namespace ddz::strip {

using scene::Art;
using scene::PictureSize;
namespace lay = layout::strip_window;

scene::Scene BuildStripScene() {
  scene::Scene s(lay::kSize, {Art::kStripSkin, 0});
  // Back to front. The title's image lies under the buttons' faces.
  s.SetTooltip(s.Add(kImgTitle, 0, {0, 0}, {}, true, {lay::kDockCell.x, lay::kTitleHeight}),
               kStripWords);
  // The index is the rank, not the column, so lookups must go through RankOfColumn too.
  for (int column = 0; column < lay::kColumns; ++column) {
    const int rank = lay::RankOfColumn(column);
    s.Add(kImgFace, rank, lay::FaceCell(column), {Art::kSmallRankFace, rank}, true);
    s.Add(kImgLeft, rank, lay::LeftCell(column), {}, true, PictureSize({Art::kRankLeft, 0}));
  }
  for (const int seat : {2, 1}) {
    s.Add(kImgLandlord, seat, lay::LandlordCell(seat), {Art::kLandlordMark, 0}, false);
    s.Add(kImgCount, seat, lay::CountCell(seat), {}, true, PictureSize({Art::kCount, 0}));
  }
  // The three faces share one cell; the pressed face, added last, lies on top.
  s.SetTooltip(s.Add(kImgButton, lay::kDock, lay::kDockCell, {Art::kDockMark, 0}, false),
               kDockWords);
  s.SetTooltip(s.Add(kImgMouseOn, lay::kDock, lay::kDockCell, {Art::kDockMark, 1}, false),
               kDockWords);
  s.SetTooltip(s.Add(kImgMouseDown, lay::kDock, lay::kDockCell, {Art::kDockMark, 2}, false),
               kDockWords);
  s.Add(kImgClose, 0, lay::kCloseCell, {Art::kCloseMark, 0}, false);
  s.Add(kImgClose, 1, lay::kCloseCell, {Art::kCloseMark, 1}, false);
  return s;
}

}  // namespace ddz::strip
