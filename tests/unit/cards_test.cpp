/*
 * Checks the arithmetic that ties card codes to ranks and suits, and the Chinese names built from
 * them. Codes go up four to a rank, from 1 for the first 3 to 52 for the last 2, with the two
 * jokers at 53 and 54.
 */
#include "recognition/cards.h"

#include <gtest/gtest.h>

#include "recognition/card_names.h"

namespace ddz {
namespace {

// In groups of four, 53 and 54 would both fall to rank 16, so 54 needs a case of its own to give
// 17.
TEST(Cards, RankOfCodeTreatsTheBigJokerApart) {
  struct Case {
    CardCode code;
    CardRank rank;
  };
  for (const Case& c :
       {Case{1, 3}, Case{4, 3}, Case{5, 4}, Case{52, 15}, Case{53, 16}, Case{54, 17}}) {
    EXPECT_EQ(CardRankOf(c.code), c.rank) << "code " << c.code;
  }
}

TEST(Cards, MakeCardCodeAndSuitRoundTripOverTheWholeDeck) {
  EXPECT_EQ(MakeCardCode(3, 1), 1);
  // Seven ranks above 3 make 28 codes, and slot 4 makes 32.
  EXPECT_EQ(MakeCardCode(10, 4), 32);
  EXPECT_EQ(MakeCardCode(15, 2), 50);
  EXPECT_EQ(CardSuitOf(48), 0);
  EXPECT_EQ(CardSuitOf(45), 1);
  for (int face = 3; face <= 15; ++face) {
    for (int slot = 1; slot <= 4; ++slot) {
      const CardCode code = MakeCardCode(face, slot);
      EXPECT_EQ(CardRankOf(code), face);
      // Slot 4 comes back as suit 0, because a diamond's code is a multiple of four.
      EXPECT_EQ(CardSuitOf(code), slot % 4);
    }
  }
}

TEST(Cards, HighestCodeOfARankIsTheDiamond) {
  EXPECT_EQ(HighestCodeOf(3), 4);
  EXPECT_EQ(LowestCodeOf(3), 1);
  EXPECT_EQ(HighestCodeOf(15), 52);
  EXPECT_EQ(LowestCodeOf(15), 49);
}

TEST(CardNames, SuitWordThenFaceWithoutSeparator) {
  struct Case {
    CardCode code;
    const char* name;
  };
  for (const Case& c : {Case{1, "黑桃3"}, Case{32, "方片10"}, Case{33, "黑桃J"}, Case{46, "红桃A"},
                        Case{51, "梅花2"}, Case{52, "方片2"}, Case{40, "方片Q"}, Case{43, "梅花K"},
                        Case{53, "小王"}, Case{54, "大王"}}) {
    EXPECT_EQ(CardName(c.code), c.name) << "code " << c.code;
  }
}

TEST(CardNames, RanksBySymbolAndJokersByName) {
  struct Case {
    CardRank rank;
    const char* name;
  };
  // Ranks run from 3 to 17; 2 and 18 lie just outside and give an empty name.
  for (const Case& c : {Case{3, "3"}, Case{10, "10"}, Case{11, "J"}, Case{12, "Q"}, Case{13, "K"},
                        Case{14, "A"}, Case{15, "2"}, Case{16, "小王"}, Case{17, "大王"},
                        Case{2, ""}, Case{18, ""}, Case{0, ""}}) {
    EXPECT_EQ(RankName(c.rank), c.name) << "rank " << c.rank;
  }
}

TEST(CardNames, NoCardHasNoName) {
  EXPECT_EQ(CardName(0), "");
  EXPECT_EQ(CardName(55), "");
  EXPECT_EQ(CardName(PassMark), "");
}

}  // namespace
}  // namespace ddz
