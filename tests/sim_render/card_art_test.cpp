// Every card the stand-in client can draw, read back by the counter's own glyph templates, suit
// tests and row reader.
#include "sim/card_art.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "client_probe.h"
#include "recognition/client_layout.h"
#include "recognition/glyph_templates.h"
#include "sim/renderer.h"

namespace ddzsim::testing {
namespace {

// One face-up card alone on the table, where the game start reads it.
Image ImageWithFaceUp(Card card) {
  TableScene scene;
  scene.new_deal_table = true;
  scene.face_up = card;
  return RenderTable(scene);
}

// The first template whose tests all hold, as the counter walks them; nothing when the glyph
// would only read through the fallback.
std::optional<int> FirstHoldingTemplate(const ddz::Pixels& glyph) {
  for (const ddz::FaceTemplate& t : ddz::kClient153.face_templates) {
    bool holds = true;
    for (std::size_t p = 0; p < ddz::kClient153.glyph_points.size(); ++p) {
      if (t.ink[p] == ddz::Ink::kAny) continue;
      const bool dark = ddz::kClient153.IsDark(glyph.Blue(ddz::kClient153.glyph_points[p].x,
                                                          ddz::kClient153.glyph_points[p].y)) == 1;
      if (dark != (t.ink[p] == ddz::Ink::kDark)) holds = false;
    }
    if (holds) return t.face;
  }
  return std::nullopt;
}

TEST(CardArtTest, ArtIsWellFormed) {
  auto check = [](const auto& art, std::size_t width) {
    for (std::string_view row : art) {
      EXPECT_EQ(row.size(), width) << row;
      EXPECT_EQ(row.find_first_not_of("#."), std::string_view::npos) << row;
    }
  };
  for (Rank face = kLowestRank; face <= kJokerGlyphFace; ++face) check(FaceGlyph(face), 11);
  for (int slot = 1; slot <= 4; ++slot) check(SuitPip(slot), 11);
}

// The "2" is also what an unreadable glyph falls back to, so each face must be decided by its
// own template, not reach the end of the list.
TEST(CardArtTest, EachGlyphIsDecidedByItsOwnTemplate) {
  for (Card card :
       {MakeCard(3, 1), MakeCard(4, 1), MakeCard(5, 1), MakeCard(6, 1), MakeCard(7, 1),
        MakeCard(8, 1), MakeCard(9, 1), MakeCard(10, 1), MakeCard(11, 1), MakeCard(12, 1),
        MakeCard(13, 1), MakeCard(14, 1), MakeCard(15, 1), kSmallJoker, kBigJoker}) {
    ClientProbe probe(ImageWithFaceUp(card));
    ASSERT_TRUE(probe.capture().CapturePixels(
        ddz::kClient153.face_up_glyph.x, ddz::kClient153.face_up_glyph.y,
        ddz::kClient153.glyph_width, ddz::kClient153.glyph_height));
    const int face = card >= kSmallJoker ? ddz::kJokerFace : RankOf(card);
    EXPECT_EQ(FirstHoldingTemplate(probe.capture().pixels()), face) << "card " << card;
  }
}

// Diamonds are also the fallback of an undecided pip, so each pip must light its own test pixel.
TEST(CardArtTest, EachPipLightsItsOwnSuitTest) {
  for (int slot = 1; slot <= 4; ++slot) {
    ClientProbe probe(ImageWithFaceUp(MakeCard(9, slot)));
    ASSERT_TRUE(probe.capture().CapturePixels(
        ddz::kClient153.face_up_glyph.x + ddz::kClient153.pip_offset.x,
        ddz::kClient153.face_up_glyph.y + ddz::kClient153.pip_offset.y, ddz::kClient153.glyph_width,
        ddz::kClient153.pip_height));
    EXPECT_EQ(ddz::ReadSuit(probe.capture().pixels(), ddz::kClient153),
              static_cast<ddz::Suit>(slot))
        << "slot " << slot;
  }
}

TEST(CardArtTest, EverySingleCardReadsBack) {
  for (Card card = 1; card <= kDeckSize; ++card) {
    ClientProbe probe(ImageWithFaceUp(card));
    EXPECT_EQ(probe.ReadRow(ddz::kClient153.face_up_glyph, ddz::kClient153.card_pitch),
              std::vector<int>{card})
        << "card " << card;
  }
}

// Overlapped at the row pitch, each card keeps its glyph and pip clear of the next card, and the
// next card's border continues the row.
TEST(CardArtTest, WholeDeckReadsBackInOverlappedRows) {
  const std::vector<Card> deck = FullDeck();
  for (std::size_t first = 0; first < deck.size(); first += 18) {
    TableScene scene;
    scene.own_hand.assign(deck.begin() + static_cast<std::ptrdiff_t>(first),
                          deck.begin() + static_cast<std::ptrdiff_t>(first + 18));
    ClientProbe probe(RenderTable(scene));
    EXPECT_EQ(probe.ReadRow(ddz::kClient153.farmer_hand_glyph, ddz::kClient153.card_pitch),
              scene.own_hand);
  }
}

}  // namespace
}  // namespace ddzsim::testing
