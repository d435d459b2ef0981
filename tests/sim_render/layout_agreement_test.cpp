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
  EXPECT_EQ(std::string(kWindowCaption), std::string(ddz::kGameCaption));
}

TEST(LayoutAgreement, FixedPointsAreTheSame) {
  struct Case {
    const char* name;
    layout::Point stand_in;
    ddz::platform::Point counter;
  };
  std::vector<Case> cases = {
      {"table pixel 1", layout::kTablePixel1, ddz::kNewTablePixels[0].at},
      {"table pixel 2", layout::kTablePixel2, ddz::kNewTablePixels[1].at},
      {"table pixel 3", layout::kTablePixel3, ddz::kNewTablePixels[2].at},
      {"base cards pixel", layout::kBaseCardsPixel, ddz::kBaseCardsFaceUpPixel.at},
      {"hand pixel", layout::kHandPixel, ddz::kHandsLaidOutPixel.at},
      {"end point P", layout::kEndPointP, ddz::kGameEndPixels[0].at},
      {"end point Q", layout::kEndPointQ, ddz::kGameEndPixels[1].at},
      {"face-up glyph", layout::kFaceUpGlyph, ddz::kFaceUpGlyph},
      {"base cards glyph", layout::kBaseCardsGlyph, ddz::kBaseCardsGlyph},
      {"landlord's hand glyph", layout::kLandlordHandGlyph, ddz::kLandlordHandGlyph},
      {"farmer's hand glyph", layout::kFarmerHandGlyph, ddz::kFarmerHandGlyph},
  };
  for (std::size_t seat = 0; seat < 3; ++seat) {
    cases.push_back({"turn mark", layout::kTurnMarkPoint[seat], ddz::kTurnMarkPoints[seat]});
    cases.push_back({"pass mark", layout::kPassMarkPoint[seat], ddz::kPassMarkPoints[seat]});
    cases.push_back(
        {"landlord base", layout::kLandlordBasePoint[seat], ddz::kLandlordBasePoints[seat]});
    layout::Point hat = layout::kLandlordBasePoint[seat];
    hat.y -= layout::kLandlordHatAboveBase;
    cases.push_back({"landlord hat", hat, ddz::kLandlordHatPoints[seat]});
  }
  for (const Case& c : cases) {
    EXPECT_EQ(AsCounterPoint(c.stand_in), c.counter) << c.name;
  }
}

TEST(LayoutAgreement, CardsAreDrawnWhereTheCardReaderLooks) {
  EXPECT_EQ(layout::kCardPitch, ddz::kCardPitch);
  EXPECT_EQ(layout::kBaseCardPitch, ddz::kBaseCardPitch);
  EXPECT_EQ(layout::kGlyphWidth, ddz::kGlyphWidth);
  EXPECT_EQ(layout::kGlyphHeight, ddz::kGlyphHeight);
  EXPECT_EQ(layout::kGlyphRightOfBorder, ddz::kGlyphRightOfBorder);
  EXPECT_EQ(layout::kLowerBorderBelowGlyph, ddz::kGlyphAboveLowerBorder);
  // The pip block the suit tests read lies inside the pip art, from its third row on.
  EXPECT_EQ(layout::kPipArtOffset.x, ddz::kPipOffset.x);
  EXPECT_EQ(layout::kPipArtOffset.y + 2, ddz::kPipOffset.y);
  EXPECT_LE(ddz::kPipWidth, layout::kPipArtWidth);
  EXPECT_LE(2 + ddz::kPipHeight, layout::kPipArtHeight);
}

// Each seat's play starts with a border inside the seat's scan range, and the scan line crosses
// the card between its top edge and its lower border.
TEST(LayoutAgreement, EachSeatsPlayLiesAcrossItsScanLine) {
  for (std::size_t seat = 0; seat < 3; ++seat) {
    const ddz::ScanLine& line = ddz::kSeatScanLines[seat];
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
