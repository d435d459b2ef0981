/*
 * Reads a card's face, a joker's colour and a suit from a few pixels of blocks already captured.
 * ReadFace walks the template table from the top, so row order is part of its meaning: a glyph
 * that is light at a, b, d and i but dark at f fits both the joker and the 12 row, and reads as a
 * joker. A kJokerFace result needs ReadJoker on the same block to become a card; ReadSuit works on
 * the separate pip block.
 */
#include "recognition/glyph_templates.h"

#include "recognition/client_layout.h"

namespace ddz {
namespace {

constexpr Ink _ = Ink::kAny;
constexpr Ink D = Ink::kDark;
constexpr Ink L = Ink::kLight;

}  // namespace

// clang-format off
const std::array<FaceTemplate, 14> kFaceTemplates = {{
    //          a  b  c  d  e  f  g  h  i  j
    {kJokerFace, {L, L, _, L, _, D, _, _, _, _}},
    {15,         {L, L, _, D, _, _, _, D, _, _}},
    {14,         {D, D, L, L, _, _, _, _, _, _}},
    {13,         {D, L, D, _, _, _, L, _, _, _}},
    {12,         {L, L, _, L, _, _, _, _, L, _}},
    {11,         {L, L, _, _, _, L, _, _, _, D}},
    {10,         {D, L, L, _, _, _, _, _, L, _}},
    {9,          {D, L, L, D, _, _, _, _, _, _}},
    {8,          {D, L, D, _, _, _, D, _, _, _}},
    {7,          {L, L, L, _, _, _, _, L, _, _}},
    {6,          {D, D, D, L, _, _, _, _, _, _}},
    {5,          {L, _, L, _, _, _, _, _, D, L}},
    {4,          {D, L, L, _, D, _, _, _, _, _}},
    {3,          {L, L, D, L, _, _, _, _, _, _}},
}};
// clang-format on

int ReadFace(const Pixels& index_block) {
  for (const FaceTemplate& t : kFaceTemplates) {
    bool holds = true;
    for (std::size_t p = 0; p < kGlyphPoints.size() && holds; ++p) {
      if (t.ink[p] == Ink::kAny) continue;
      const int dark = IsDark(index_block.Blue(kGlyphPoints[p].x, kGlyphPoints[p].y));
      // A template wanting kLight at a dark point gives false == true, so holds turns false and
      // the loop ends.
      holds = (t.ink[p] == Ink::kDark) == (dark == 1);
    }
    if (holds) return t.face;
  }
  // A caller sees the same 15 whether the 15 row held or no row did.
  return 15;
}

CardCode ReadJoker(const Pixels& index_block) {
  const platform::Point at = kBigJokerInk.at;
  // Any colour outside the bounds means the small joker, so the answer has meaning just for a
  // glyph that is a joker.
  return kBigJokerInk.colour.Holds(index_block.At(at.x, at.y)) ? kBigJoker : kSmallJoker;
}

std::optional<Suit> ReadSuit(const Pixels& pip_block) {
  for (const auto& [point, suit] : kSuitPoints) {
    if (IsDark(pip_block.Blue(point.x, point.y)) == 0) return suit;
  }
  return std::nullopt;
}

}  // namespace ddz
