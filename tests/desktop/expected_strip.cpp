/*
 * Takes the strip's own freshly built scene and overwrites just the pictures the deal decides, so
 * the rest stays as built.
 */
#include "expected_strip.h"

#include "recognition/cards.h"
#include "strip/strip_scene.h"

namespace ddz::testing {

scene::Scene StripShowing(const ExpectedBoard& board) {
  using scene::Art;
  scene::Scene s = strip::BuildStripScene();
  for (int rank = 3; rank <= 17; ++rank) {
    int left = 0;
    for (const int code : board.unseen) left += CardRankOf(static_cast<CardCode>(code)) == rank;
    // Ranks 16 and 17 have one card each, so one unseen is whole there, while one unseen of rank 3
    // gives kRankLeft with 1.
    const int whole = rank >= 16 ? 1 : 4;
    s.SetPicture(s.Get(strip::kImgLeft, rank),
                 {left == whole ? Art::kRankWhole : Art::kRankLeft, left});
  }
  for (const int seat : {1, 2}) {
    s.SetPicture(s.Get(strip::kImgCount, seat),
                 {Art::kCount, board.cards_left[static_cast<std::size_t>(seat)]});
    s.SetShown(s.Get(strip::kImgLandlord, seat), board.landlord == seat);
  }
  return s;
}

bool StripDealCell(const scene::SceneImage& image) {
  // StripShowing never sets the faces, so they are expected as first built.
  return image.name == strip::kImgLeft || image.name == strip::kImgFace ||
         image.name == strip::kImgCount || image.name == strip::kImgLandlord;
}

}  // namespace ddz::testing
