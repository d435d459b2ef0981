/*
 * Classifies a card by testing a few pixels against the layout's tables; for faces and suits the
 * first entry that fits wins, so table order matters.
 */
#include "recognition/glyph_templates.h"

namespace ddz {

int ReadFace(const Pixels& index_block, const ClientLayout& layout) {
  for (const FaceTemplate& t : layout.face_templates) {
    bool holds = true;
    for (std::size_t p = 0; p < layout.glyph_points.size() && holds; ++p) {
      // A kAny point is passed over before its pixel is read, so it cannot reject the template.
      if (t.ink[p] == Ink::kAny) continue;
      const platform::Point at = layout.glyph_points[p];
      const int dark = layout.IsDark(index_block.Blue(at.x, at.y));
      // Here only 1 counts as dark, while ReadSuit takes only 0 as light.
      holds = (t.ink[p] == Ink::kDark) == (dark == 1);
    }
    if (holds) return t.face;
  }
  return 15;
}

CardCode ReadJoker(const Pixels& index_block, const ClientLayout& layout) {
  const platform::Point at = layout.big_joker_ink.at;
  return layout.big_joker_ink.colour.Holds(index_block.At(at.x, at.y)) ? kBigJoker : kSmallJoker;
}

std::optional<Suit> ReadSuit(const Pixels& pip_block, const ClientLayout& layout) {
  for (const auto& [point, suit] : layout.suit_points) {
    if (layout.IsDark(pip_block.Blue(point.x, point.y)) == 0) return suit;
  }
  return std::nullopt;
}

}  // namespace ddz
