/*
 * Builds the window's starting images from the layout constants: the two opponents' columns, the
 * warning rows, then the button faces. The order of the Add calls is the drawing order, so moving
 * one changes what covers what. Cells to be filled later start with an empty picture and borrow
 * the size of a picture of their kind. Landlord marks and button faces have their picture from the
 * start and are only shown or hidden.
 */
#include "insight_window/insight_scene.h"

#include <utility>

namespace ddz::insight_window {

using scene::Art;
using scene::PictureSize;
namespace lay = layout::insight_window;

scene::Scene BuildInsightScene() {
  scene::Scene s(lay::kSize, {Art::kInsightSkin, 0});
  // Back to front. The title's image lies under the close button's faces.
  const scene::ImageId title =
      s.Add(kImgTitle, 0, {0, 0}, {}, true, {lay::kRecordCell.x, lay::kTitleHeight});
  s.SetTooltip(title, kModelWords);
  for (const int seat : {2, 1}) {
    s.Add(kImgLandlord, seat, lay::LandlordMarkCell(seat), {Art::kLandlordMark, 0}, false);
    s.Add(kImgCount, seat, lay::CountCell(seat), {}, true, PictureSize({Art::kCount, 0}));
    for (int k = 0; k < lay::kKnownSlots; ++k) {
      // Seat 2, place 3 gives index 23, clear of seat 1's 10 to 13.
      s.Add(kImgKnown, ColumnIndex(seat, k), lay::KnownCell(seat, k), {}, true,
            PictureSize({Art::kSmallRankFace, 3}));
    }
    const scene::Rect band = lay::ChanceNameBand(seat);
    // The band gets no picture later either: it carries the tooltip that lists every chance, also
    // those that found no slot.
    s.Add(kImgChanceBand, seat, {band.left, band.top}, {}, true, {band.width(), band.height()});
    for (int k = 0; k < lay::kChanceSlots; ++k) {
      s.Add(kImgChanceFace, ColumnIndex(seat, k), lay::ChanceFaceCell(seat, k), {}, true,
            PictureSize({Art::kRocketFace, 0}));
      s.Add(kImgChance, ColumnIndex(seat, k), lay::ChancePercentCell(seat, k), {}, true,
            PictureSize({Art::kPercent, 0}));
    }
    s.Add(kImgAnyBar, seat, lay::AnyBombBarCell(seat), {}, true, PictureSize({Art::kChanceBar, 0}));
    s.Add(kImgAnyChance, seat, lay::AnyBombPercentCell(seat), {}, true,
          PictureSize({Art::kPercent, 0}));
    for (int kind = 0; kind < 3; ++kind) {
      s.Add(kImgTop, ColumnIndex(seat, kind), lay::TopFaceCell(seat, kind), {}, true,
            PictureSize({Art::kNoRank, 0}));
    }
  }
  for (int row = 0; row < lay::kWarningRows; ++row) {
    s.Add(kImgWarnMark, row, lay::WarningMarkCell(row), {}, true,
          PictureSize({Art::kWarningMark, 0}));
    s.Add(kImgWarnTurn, row, lay::WarningTurnCell(row), {}, true,
          PictureSize({Art::kTurnNumber, 1}));
    s.Add(kImgWarnSeat, row, lay::WarningSeatCell(row), {}, true, PictureSize({Art::kSeatWord, 0}));
    s.Add(kImgWarnCheck, row, lay::WarningCheckCell(row), {}, true,
          PictureSize({Art::kCheckName, 0}));
  }
  // Both faces carry the tooltip, since either may be the one showing under the pointer.
  for (const auto& [name, look] : {std::pair{kImgMouseOn, 0}, std::pair{kImgMouseDown, 1}}) {
    s.SetTooltip(s.Add(name, lay::kRecord, lay::kRecordCell, {Art::kRecordMark, look}, false),
                 kRecordWords);
  }
  s.Add(kImgClose, 0, lay::kCloseCell, {Art::kCloseMark, 0}, false);
  s.Add(kImgClose, 1, lay::kCloseCell, {Art::kCloseMark, 1}, false);
  return s;
}

}  // namespace ddz::insight_window
