#include "recognition/glyph_templates.h"

#include <gtest/gtest.h>

#include "still_picture.h"
#include "table_picture.h"

namespace ddz {
namespace {

using platform::Bgr;
using platform::Picture;
using testing::GlyphInkOf;
using testing::PaintGlyph;
using testing::PaintPip;

// Paints one glyph (and pip) into a picture and captures it the way the card reader does.
class GlyphTest : public ::testing::Test {
 protected:
  Pixels CaptureGlyph(const std::string& ink, Bgr colour = testing::kBlackInk) {
    Picture p(100, 100, testing::kTableColour);
    PaintGlyph(p, {10, 10}, ink, colour);
    return CaptureBlock(std::move(p), 10, 10, 11, 16);
  }

  Pixels CapturePip(int slot) {
    Picture p(100, 100, testing::kTableColour);
    PaintPip(p, {10, 10}, slot, testing::kRedInk);
    return CaptureBlock(std::move(p), 11, 31, 11, 5);
  }

  Pixels CaptureBlock(Picture p, int x, int y, int w, int h) {
    screen_.Show(std::move(p));
    return screen_.Read([&](Capture& capture) {
      EXPECT_TRUE(capture.CapturePixels(x, y, w, h));
      return capture.pixels();
    });
  }

  testing::StillPicture screen_;
};

TEST_F(GlyphTest, EveryFaceGlyphReadsAsItsFace) {
  for (int face = 3; face <= 15; ++face) {
    EXPECT_EQ(ReadFace(CaptureGlyph(GlyphInkOf(face)), kClient153), face) << GlyphInkOf(face);
  }
  EXPECT_EQ(ReadFace(CaptureGlyph(GlyphInkOf(kJokerFace)), kClient153), kJokerFace);
}

TEST_F(GlyphTest, RedInkReadsDarkLikeBlackInk) {
  for (int face = 3; face <= 15; ++face) {
    EXPECT_EQ(ReadFace(CaptureGlyph(GlyphInkOf(face), testing::kRedInk), kClient153), face);
  }
}

TEST_F(GlyphTest, TheFirstTemplateThatHoldsDecides) {
  // All ten points light: the templates of Q (5th) and of 7 (10th) both hold.
  EXPECT_EQ(ReadFace(CaptureGlyph("LLLLLLLLLL"), kClient153), 12);
  // a, b and d light with f dark is a joker, whatever else the glyph shows.
  EXPECT_EQ(ReadFace(CaptureGlyph("LLDLDDDDDD"), kClient153), kJokerFace);
}

TEST_F(GlyphTest, AGlyphNoTemplateMatchesReadsAsTheTwo) {
  // a dark and b light rule out every light-a template; c light, d light, e light and i dark
  // rule out K, 10, 9, 8 and 4; b light rules out A and 6.
  EXPECT_EQ(ReadFace(CaptureGlyph("DLLLLLLLDL"), kClient153), 15);
}

TEST_F(GlyphTest, JokerColourTurnsOnRed200) {
  struct Case {
    std::uint8_t red;
    CardCode joker;
  };
  for (const Case& c : {Case{201, kBigJoker}, Case{200, kSmallJoker}, Case{20, kSmallJoker}}) {
    const Pixels& px = CaptureGlyph(GlyphInkOf(kJokerFace), Bgr{0, 0, c.red});
    EXPECT_EQ(ReadFace(px, kClient153), kJokerFace);
    EXPECT_EQ(ReadJoker(px, kClient153), c.joker) << int(c.red);
  }
}

TEST_F(GlyphTest, TheFirstLightPipPixelDecidesTheSuit) {
  EXPECT_EQ(ReadSuit(CapturePip(1), kClient153), Suit::kSpades);
  EXPECT_EQ(ReadSuit(CapturePip(2), kClient153), Suit::kHearts);
  EXPECT_EQ(ReadSuit(CapturePip(3), kClient153), Suit::kClubs);
  EXPECT_EQ(ReadSuit(CapturePip(4), kClient153), Suit::kDiamonds);
  EXPECT_EQ(ReadSuit(CapturePip(0), kClient153), std::nullopt);
  // Pixel (3, 0) light reads spades whatever the other three show.
  Picture p(100, 100, platform::kWhite);
  EXPECT_EQ(ReadSuit(CaptureBlock(std::move(p), 11, 31, 11, 5), kClient153), Suit::kSpades);
}

}  // namespace
}  // namespace ddz
