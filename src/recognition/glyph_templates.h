// Deciding a card's face from its 11 x 16 index glyph and its suit from the 11 x 5 pip block
// beneath it. No reference pictures: each template is four sample points that must read dark or
// light (the blue byte only, so red and black ink both read dark).
#pragma once

#include <array>
#include <optional>

#include "platform/geometry.h"
#include "recognition/capture.h"
#include "recognition/cards.h"

namespace ddz {

// Face value a template gives for a joker; the joker's colour decides which one.
inline constexpr int kJokerFace = 16;

enum class Ink : std::uint8_t { kAny, kDark, kLight };

// The ten sample points of the index glyph, a..j, as offsets from its top-left pixel.
inline constexpr std::array<platform::Point, 10> kGlyphPoints = {
    {{2, 8}, {4, 2}, {4, 7}, {4, 9}, {4, 10}, {4, 11}, {5, 1}, {5, 15}, {7, 8}, {9, 0}}};

struct FaceTemplate {
  int face;
  std::array<Ink, 10> ink;  // for points a..j
};

// The templates in the order they are tried; the first whose tests all hold decides.
extern const std::array<FaceTemplate, 14> kFaceTemplates;

// Face 3..15 of an index glyph, or kJokerFace. A glyph no template matches reads as 15.
int ReadFace(const Pixels& index_block);

// Big or small joker, from the red of one glyph pixel (kBigJokerInk).
CardCode ReadJoker(const Pixels& index_block);

// The pip-block pixel whose lightness names each suit, in the order they are tested.
inline constexpr std::array<std::pair<platform::Point, Suit>, 4> kSuitPoints = {
    {{{3, 0}, Suit::kSpades},
     {{4, 0}, Suit::kHearts},
     {{1, 3}, Suit::kClubs},
     {{0, 4}, Suit::kDiamonds}}};

// Suit of a pip block: the first of its test pixels that is light. Nothing when all are dark.
std::optional<Suit> ReadSuit(const Pixels& pip_block);

}  // namespace ddz
