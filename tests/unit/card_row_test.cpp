/*
 * Paints card rows into table pictures, reads them back through ReadCardRow on a still screen and
 * compares the codes with those painted. The fixture keeps the card list and the last card between
 * reads, so a second read in one test starts from used values. Further cases fix where a row ends,
 * how many cards fit and which results report failure.
 */
#include "recognition/card_row.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "recognition/client_layout.h"
#include "still_picture.h"
#include "table_picture.h"

namespace ddz {
namespace {

using platform::Bgr;
using testing::TablePicture;

class CardRowTest : public ::testing::Test {
 protected:
  RowResult Read(const TablePicture& table, int x, int y, int pitch) {
    // Shown again on each call, so a dot or card added to the table since the last read is seen.
    screen_.Show(table.picture());
    return screen_.Read(
        [&](Capture& capture) { return ReadCardRow(capture, x, y, pitch, read_, last_); });
  }

  std::vector<CardCode> ReadCodes() const {
    return {read_.cards.begin(), read_.cards.begin() + read_.count};
  }

  testing::StillPicture screen_;
  CardList read_;
  CardCode last_ = kNoCard;
};

TEST_F(CardRowTest, ReadsEveryCardOfARowLeftToRight) {
  const std::vector<CardCode> codes = {54, 53, 52, 45, 40, 33, 32, 29, 26, 21, 18, 15, 10, 7, 1};
  TablePicture table(1300, 600);
  table.Row({300, 200}, codes, kClient153.card_pitch);
  ASSERT_EQ(Read(table, 300, 200, kClient153.card_pitch), RowResult::kRead);
  EXPECT_EQ(ReadCodes(), codes);
  EXPECT_EQ(last_, 1);
}

TEST_F(CardRowTest, EveryCardOfTheDeckReadsBack) {
  std::vector<CardCode> deck(54);
  std::iota(deck.begin(), deck.end(), CardCode{1});
  for (CardCode code : deck) {
    // A new table for each code, so the row holds one card and must end right after it.
    TablePicture table;
    table.Card({100, 100}, code);
    ASSERT_EQ(Read(table, 100, 100, kClient153.card_pitch), RowResult::kRead);
    EXPECT_EQ(ReadCodes(), std::vector<CardCode>{code});
  }
}

TEST_F(CardRowTest, ProbeRedByteNineContinuesTheRowAndTenEndsIt) {
  struct Case {
    std::uint8_t red;
    int cards;
  };
  // The probe sits 4 pixels left of the next glyph: 300 + 22 - 4 = 318. Blue and green are 255 in
  // both cases, so the red byte alone decides.
  for (const Case& c : {Case{9, 2}, Case{10, 1}}) {
    TablePicture table;
    const std::vector<CardCode> two = {20, 5};
    table.Row({300, 200}, two, kClient153.card_pitch);
    // With the glyph at x 300 the probe reads (318, 200); the next glyph starts at 322.
    table.Dot({318, 200}, Bgr{255, 255, c.red});
    ASSERT_EQ(Read(table, 300, 200, kClient153.card_pitch), RowResult::kRead);
    EXPECT_EQ(read_.count, c.cards) << int(c.red);
    EXPECT_EQ(read_[0], 20);
  }
}

TEST_F(CardRowTest, BaseCardsStandEightySixApart) {
  const std::vector<CardCode> base = {3, 54, 46};
  TablePicture table;
  table.BaseCards(base);
  ASSERT_EQ(Read(table, kClient153.base_cards_glyph.x, kClient153.base_cards_glyph.y,
                 kClient153.base_card_pitch),
            RowResult::kRead);
  EXPECT_EQ(ReadCodes(), base);
  // A dark pixel where the third card's probe looks (x 541) makes the row go on at x 545.
  table.Dot({541, 177}, platform::kBlack);
  // The third glyph stands at 459; one pitch of 86 further is 545, again 4 pixels past the probe.
  table.Card({545, 177}, 9);
  ASSERT_EQ(Read(table, kClient153.base_cards_glyph.x, kClient153.base_cards_glyph.y,
                 kClient153.base_card_pitch),
            RowResult::kRead);
  EXPECT_EQ(ReadCodes(), (std::vector<CardCode>{3, 54, 46, 9}));
}

TEST_F(CardRowTest, AnUndecidedSuitGivesACardOfTheFaceRead) {
  TablePicture table;
  table.Card({100, 100}, 26);  // the 9 of hearts
  testing::PaintPip(table.picture(), {100, 100}, 0, testing::kRedInk);
  ASSERT_EQ(Read(table, 100, 100, kClient153.card_pitch), RowResult::kRead);
  // The repainted pip turns the suit into diamonds, yet the face stays 9 and the read still
  // succeeds.
  EXPECT_EQ(ReadCodes(), std::vector<CardCode>{MakeCardCode(9, Suit::kDiamonds)});
}

TEST_F(CardRowTest, FiftyCardsFitAndTheFiftyFirstFails) {
  // The fifty-first glyph starts at 14 + 50 * 22 = 1114, inside the picture's 1300 pixels, so the
  // limit met is the list's.
  for (int n : {50, 51}) {
    TablePicture table(1300, 600);
    table.Row({14, 100}, std::vector<CardCode>(static_cast<std::size_t>(n), 17),
              kClient153.card_pitch);
    EXPECT_EQ(Read(table, 14, 100, kClient153.card_pitch),
              n == 50 ? RowResult::kRead : RowResult::kTooManyCards);
  }
}

TEST_F(CardRowTest, EveryReadStartsFromAnEmptyList) {
  TablePicture table;
  const std::vector<CardCode> three = {54, 53, 20};
  table.Row({100, 100}, three, kClient153.card_pitch);
  ASSERT_EQ(Read(table, 100, 100, kClient153.card_pitch), RowResult::kRead);
  TablePicture single;
  single.Card({100, 100}, 54);
  ASSERT_EQ(Read(single, 100, 100, kClient153.card_pitch), RowResult::kRead);
  EXPECT_EQ(ReadCodes(), std::vector<CardCode>{54});
  EXPECT_EQ(read_[1], 0) << "nothing of the earlier read stays behind the list's end";
}

TEST_F(CardRowTest, RowsRunningOutOfTheCoordinateRangeFail) {
  TablePicture table;
  // So close to 32767, the highest coordinate a capture takes, the row has no room to the right.
  EXPECT_EQ(Read(table, 32760, 0, kClient153.card_pitch), RowResult::kCoordinateOverflow);
  // The glyph fits, the pip block under it does not.
  EXPECT_EQ(Read(table, 0, 32750, kClient153.card_pitch), RowResult::kCoordinateOverflow);
}

}  // namespace
}  // namespace ddz
