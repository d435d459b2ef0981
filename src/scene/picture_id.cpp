/*
 * Maps a picture's role and index to its size in window pixels. The switch picks the role, and
 * where a role has several pictures a test of the index gives either the size or {0, 0}. IsValid
 * rests on that result, so the index limits here also decide which pictures count as existing.
 * Roles with a single picture ignore the index.
 */
#include "scene/picture_id.h"

namespace ddz::scene {
namespace {

// Both ends count: with limits 3 and 17, indexes 3 and 17 pass while 2 and 18 fail.
bool InRange(int index, int first, int last) {
  return index >= first && index <= last;
}

}  // namespace

Size PictureSize(PictureId id) {
  const int i = id.index;
  // There is no default case, so a compiler can warn when a new role is left out.
  switch (id.art) {
    case Art::kNone:
      return {};
    case Art::kMainSkin:
      return {161, 634};
    case Art::kRankFace:
      return InRange(i, 3, 17) ? Size{21, 28} : Size{};
    case Art::kCardFace:
    case Art::kCardFaceGrey:
      return InRange(i, 1, 54) ? Size{36, 48} : Size{};
    case Art::kLight:
      return InRange(i, 1, 2) ? Size{14, 14} : Size{};
    case Art::kCount:
      return InRange(i, 0, 20) ? Size{20, 15} : Size{};
    case Art::kMainButtonHover:
    case Art::kMainButtonPressed:
      // Indexes 1 to 4 share one size and 5 has its own; 0 and 6 give an empty size.
      if (InRange(i, 1, 4)) return {30, 30};
      return i == 5 ? Size{44, 16} : Size{};
    case Art::kStar:
      return {12, 12};
    case Art::kTip:
      return InRange(i, 0, 1) ? Size{142, 13} : Size{};
    case Art::kPinkLong:
      return {36, 2};
    case Art::kPinkShort:
      return {12, 2};
    case Art::kAppIcon:
      return {32, 32};
    case Art::kHistorySkin:
    case Art::kReplaySkin:
      return {460, 83};
    case Art::kSmallRankFace:
      return InRange(i, 3, 17) ? Size{15, 20} : Size{};
    case Art::kPassMark:
      // The same size as a small rank face, so a pass fits a card slot of the replay window.
      return {15, 20};
    case Art::kDivider:
      return {1, 24};
    case Art::kOrderNote:
      return InRange(i, 1, 2) ? Size{45, 12} : Size{};
    case Art::kToggleFace:
    case Art::kTogglePressed:
      return InRange(i, 1, 2) ? Size{47, 47} : Size{};
    case Art::kCloseMark:
      return InRange(i, 0, 1) ? Size{34, 13} : Size{};
    case Art::kTransport:
    case Art::kTransportHover:
    case Art::kTransportPressed:
      return InRange(i, 1, 7) ? Size{20, 20} : Size{};
    case Art::kCheckMark:
      return {14, 11};
    case Art::kInsightSkin:
      return {320, 238};
    case Art::kLandlordMark:
      return {26, 13};
    case Art::kPercent:
      // 102 is the highest index accepted in this switch; going beyond it means raising
      // kLastPictureIndex as well.
      return InRange(i, 0, 102) ? Size{24, 12} : Size{};
    case Art::kChanceBar:
      return InRange(i, 0, 100) ? Size{78, 8} : Size{};
    case Art::kNoRank:
      return {15, 20};
    case Art::kTurnNumber:
      // Starts at 1, while kTurnTotal also has a picture for 0: before the first turn is shown,
      // the replay window leaves this image empty.
      return InRange(i, 1, 101) ? Size{48, 12} : Size{};
    case Art::kCheckName:
      return InRange(i, 0, 4) ? Size{64, 12} : Size{};
    case Art::kWarningMark:
      return {12, 12};
    case Art::kNoWarning:
      return {64, 12};
    case Art::kMoreWarnings:
      return InRange(i, 1, 99) ? Size{64, 12} : Size{};
    case Art::kWarningLine:
      return InRange(i, 0, 2) ? Size{142, 13} : Size{};
    case Art::kRecordSkin:
      return {340, 276};
    case Art::kRecordMark:
      return InRange(i, 0, 1) ? Size{20, 13} : Size{};
    case Art::kGlyph:
      // The -1 that GlyphIndex returns for an unknown character falls outside this range.
      return InRange(i, 0, 12) ? Size{6, 11} : Size{};
    case Art::kRoleWord:
      return InRange(i, 0, 2) ? Size{26, 13} : Size{};
    case Art::kResultWord:
      return InRange(i, 0, 2) ? Size{14, 13} : Size{};
    case Art::kRecordNote: {
      constexpr Size kNotes[] = {{48, 13}, {24, 13}, {12, 13}, {64, 13}};
      // The range test guards the table lookup. A new note needs both a table entry and a higher
      // limit.
      return InRange(i, 0, 3) ? kNotes[i] : Size{};
    }
    case Art::kPageFace:
    case Art::kPageFaceGrey:
    case Art::kPageFaceHover:
    case Art::kPageFacePressed:
      return InRange(i, 1, 2) ? Size{18, 14} : Size{};
    case Art::kRecordRowHover:
      return {320, 21};
    case Art::kRocketFace:
      return {28, 20};
    case Art::kNothing:
      return {15, 20};
    case Art::kSeatWord:
      return InRange(i, 0, 2) ? Size{26, 12} : Size{};
    case Art::kTurnTotal:
      return InRange(i, 0, 101) ? Size{48, 12} : Size{};
    case Art::kDealWord:
      return InRange(i, 0, 1) ? Size{26, 12} : Size{};
    case Art::kSpeedWord:
      // The replay window's 250, 500 and 1000 ms use indexes 1, 2 and 4; 3 is accepted too.
      return InRange(i, 1, 4) ? Size{66, 12} : Size{};
    case Art::kWinRate:
      return InRange(i, 0, 101) ? Size{30, 11} : Size{};
    case Art::kStripSkin:
      return {464, 60};
    case Art::kRankLeft:
      return InRange(i, 0, 4) ? Size{16, 14} : Size{};
    case Art::kRankWhole:
      // Two single values, not a range: 2 and 3 give an empty size.
      return i == 1 || i == 4 ? Size{16, 14} : Size{};
    case Art::kDockMark:
      return InRange(i, 0, 2) ? Size{20, 13} : Size{};
    case Art::kStripMark:
      return InRange(i, 0, 1) ? Size{20, 13} : Size{};
  }
  // Reached by a value that matches no case, such as an arbitrary number cast to Art.
  return {};
}

}  // namespace ddz::scene
