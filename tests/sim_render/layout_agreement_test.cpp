// The stand-in's layout and the counter's, written down once on each side, name the same places:
// a fact changed on one side only shows up here by name, before any picture is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recognition/client_layout.h"
#include "sim/table_layout.h"

namespace ddzsim::testing {
namespace {

ddz::platform::Point AsCounterPoint(layout::Point p) {
  return {p.x, p.y};
}

TEST(LayoutAgreement, TheWindowCarriesTheCaptionTheCounterLooksFor) {
  EXPECT_EQ(std::string(kWindowCaption), std::string(ddz::kClient153.caption));
}

TEST(LayoutAgreement, FixedPointsAreTheSame) {
  struct Case {
    const char* name;
    layout::Point stand_in;
    ddz::platform::Point counter;
  };
  std::vector<Case> cases = {
      {"table pixel 1", layout::kTablePixel1, ddz::kClient153.new_table_pixels[0].at},
      {"table pixel 2", layout::kTablePixel2, ddz::kClient153.new_table_pixels[1].at},
      {"table pixel 3", layout::kTablePixel3, ddz::kClient153.new_table_pixels[2].at},
      {"base cards pixel", layout::kBaseCardsPixel, ddz::kClient153.base_cards_face_up_pixel.at},
      {"hand pixel", layout::kHandPixel, ddz::kClient153.hands_laid_out_pixel.at},
      {"end point P", layout::kEndPointP, ddz::kClient153.game_end_pixels[0].at},
      {"end point Q", layout::kEndPointQ, ddz::kClient153.game_end_pixels[1].at},
      {"face-up glyph", layout::kFaceUpGlyph, ddz::kClient153.face_up_glyph},
      {"base cards glyph", layout::kBaseCardsGlyph, ddz::kClient153.base_cards_glyph},
      {"landlord's hand glyph", layout::kLandlordHandGlyph, ddz::kClient153.landlord_hand_glyph},
      {"farmer's hand glyph", layout::kFarmerHandGlyph, ddz::kClient153.farmer_hand_glyph},
  };
  for (std::size_t seat = 0; seat < 3; ++seat) {
    cases.push_back(
        {"turn mark", layout::kTurnMarkPoint[seat], ddz::kClient153.turn_mark_points[seat]});
    cases.push_back(
        {"pass mark", layout::kPassMarkPoint[seat], ddz::kClient153.pass_mark_points[seat]});
    cases.push_back({"landlord base", layout::kLandlordBasePoint[seat],
                     ddz::kClient153.landlord_base_points[seat]});
    layout::Point hat = layout::kLandlordBasePoint[seat];
    hat.y -= layout::kLandlordHatAboveBase;
    cases.push_back({"landlord hat", hat, ddz::kClient153.landlord_hat_points[seat]});
  }
  for (const Case& c : cases) {
    EXPECT_EQ(AsCounterPoint(c.stand_in), c.counter) << c.name;
  }
}

TEST(LayoutAgreement, CardsAreDrawnWhereTheCardReaderLooks) {
  EXPECT_EQ(layout::kCardPitch, ddz::kClient153.card_pitch);
  EXPECT_EQ(layout::kBaseCardPitch, ddz::kClient153.base_card_pitch);
  EXPECT_EQ(layout::kGlyphWidth, ddz::kClient153.glyph_width);
  EXPECT_EQ(layout::kGlyphHeight, ddz::kClient153.glyph_height);
  EXPECT_EQ(layout::kGlyphRightOfBorder, ddz::kClient153.glyph_right_of_border);
  EXPECT_EQ(layout::kLowerBorderBelowGlyph, ddz::kClient153.glyph_above_lower_border);
  // The pip block the suit tests read lies inside the pip art, from its third row on.
  EXPECT_EQ(layout::kPipArtOffset.x, ddz::kClient153.pip_offset.x);
  EXPECT_EQ(layout::kPipArtOffset.y + 2, ddz::kClient153.pip_offset.y);
  EXPECT_LE(ddz::kClient153.pip_width, layout::kPipArtWidth);
  EXPECT_LE(2 + ddz::kClient153.pip_height, layout::kPipArtHeight);
}

// Each seat's play starts with a border inside the seat's scan range, and the scan line crosses
// the card between its top edge and its lower border.
TEST(LayoutAgreement, EachSeatsPlayLiesAcrossItsScanLine) {
  for (std::size_t seat = 0; seat < 3; ++seat) {
    const ddz::ScanLine& line = ddz::kClient153.seat_scan_lines[seat];
    const layout::Point glyph = layout::kPlayGlyph[seat];
    const int border_x = glyph.x - layout::kGlyphRightOfBorder;
    EXPECT_GE(border_x, line.first_x) << "seat " << seat;
    EXPECT_LE(border_x, line.last_x) << "seat " << seat;
    EXPECT_GT(line.y, glyph.y - layout::kCardTopAboveGlyph) << "seat " << seat;
    EXPECT_LT(line.y, glyph.y + layout::kLowerBorderBelowGlyph) << "seat " << seat;
  }
}

}  // namespace
}  // namespace ddzsim::testing
