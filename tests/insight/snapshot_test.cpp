// The opponents' hands as the deal model gives them: known cards to the right seat, played known
// cards dropped, the rest of the unseen cards by rank; no figures where the model cannot hold.
#include "insight/snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "deal_script.h"
#include "insight/infer.h"
#include "sample_deals.h"

namespace ddz::testing {
namespace {

using Codes = std::vector<CardCode>;

// A model as it stands once the own hand is read, nothing struck: every unseen card is the
// opponents', so the counts are made to match.
DealModel ReadyModel(int landlord, int first_turn, std::array<CardCode, 4> known) {
  DealModel m;
  m.Phase = DealPhase::kHandRead;
  m.LandlordSeat = landlord;
  m.FirstTurnSeat = first_turn;
  m.KnownCards = known;
  m.CardsLeft = {0, 27, 27};
  return m;
}

TEST(SnapshotOf, GivesEachOpponentTheKnownCardsItHoldsAndNotYetPlayed) {
  struct Case {
    int landlord;
    int first_turn;
    std::array<CardCode, 4> known;
    std::array<bool, 4> played;
    Codes seat1, seat2;
  };
  const Case cases[] = {
      {0, 0, {30, 12, 16, 20}, {}, {}, {}},
      {1, 0, {30, 12, 16, 20}, {}, {12, 16, 20}, {}},
      {0, 2, {30, 12, 16, 20}, {}, {}, {30}},
      {2, 1, {30, 12, 16, 20}, {false, true, false, false}, {30}, {16, 20}},
      {2, 2, {30, 12, 16, 20}, {}, {}, {30, 12, 16, 20}},
      {1, 1, {30, 12, 16, 20}, {true, true, true, true}, {}, {}},
      {1, 1, {30, 12, 16, 0}, {true, false, false, false}, {12, 16}, {}},  // a short base row
  };
  for (const Case& c : cases) {
    DealModel m = ReadyModel(c.landlord, c.first_turn, c.known);
    m.KnownPlayed = c.played;
    const Snapshot s = SnapshotOf(m);
    SCOPED_TRACE("landlord " + std::to_string(c.landlord) + ", first turn " +
                 std::to_string(c.first_turn));
    ASSERT_TRUE(s.ready);
    EXPECT_EQ(s.opponents[0].known, c.seat1);
    EXPECT_EQ(s.opponents[1].known, c.seat2);
    EXPECT_EQ(s.opponents[0].cards, 27);
    // A known card leaves the pool of its rank; no other does.
    for (CardRank r = kLowestRank; r <= kBigJokerRank; ++r) {
      int known_of_rank = 0;
      for (const Codes* hand : {&c.seat1, &c.seat2}) {
        for (CardCode code : *hand) known_of_rank += CardRankOf(code) == r ? 1 : 0;
      }
      EXPECT_EQ(s.pool[static_cast<std::size_t>(r)], m.UnseenOfRank(r) - known_of_rank)
          << "rank " << r;
    }
  }
}

TEST(SnapshotOf, IsNotReadyBeforeTheOwnHandIsReadNorOnceTheDealIsOver) {
  const std::pair<std::string, std::function<void(DealModel&)>> cases[] = {
      {"no table", [](DealModel& m) { m.Phase = DealPhase::kNoTable; }},
      {"no turn mark of this deal", [](DealModel& m) { m.Phase = DealPhase::kTableSeen; }},
      {"no base cards of this deal", [](DealModel& m) { m.Phase = DealPhase::kTurnMarkSeen; }},
      {"no landlord", [](DealModel& m) { m.Phase = DealPhase::kBaseCardsRead; }},
      {"no own hand", [](DealModel& m) { m.Phase = DealPhase::kLandlordFound; }},
      {"the deal is over", [](DealModel& m) { m.GameOver = true; }},
  };
  for (const auto& [name, change] : cases) {
    DealModel m = ReadyModel(1, 1, {30, 12, 16, 20});
    ASSERT_TRUE(SnapshotOf(m).ready);
    change(m);
    EXPECT_FALSE(SnapshotOf(m).ready) << name;
    EXPECT_FALSE(Infer(SnapshotOf(m)).has_value()) << name;
  }
}

// The landlord on the right bid first: it holds the face-up three of spades and the base cards,
// and plays one of them, the king.
DealScript RightLandlordWithTheFaceUpCard() {
  DealScript d;
  d.face_up = MakeCardCode(3, Suit::kSpades);
  d.base = {MakeCardCode(3, Suit::kHearts), MakeCardCode(13, Suit::kDiamonds), kBigJoker};
  d.first_turn = 1;
  d.landlord = 1;
  for (CardCode c = 5; c <= 21; ++c) d.own_hand.push_back(c);  // fours to sevens, one eight
  d.turns = {{1, {MakeCardCode(13, Suit::kDiamonds)}}};
  return d;
}

TEST(SnapshotOf, FollowsATrackedDeal) {
  TrackerRig rig;
  const DealScript d = RightLandlordWithTheFaceUpCard();
  const std::vector<Picture> start = StartPictures(d);
  for (std::size_t i = 0; i + 1 < start.size(); ++i) rig.Show(start[i], kStartStateMs);
  EXPECT_FALSE(SnapshotOf(rig.model()).ready) << "the own hand is not read yet";
  rig.Show(start.back(), kStartStateMs);
  rig.Show(TurnPicture(d, 0), kTurnMs);
  ASSERT_EQ(rig.model().LogCount, 1);

  const Snapshot s = SnapshotOf(rig.model());
  ASSERT_TRUE(s.ready);
  EXPECT_EQ(s.opponents[0], (OpponentHand{19, {d.face_up, d.base[0], kBigJoker}}));
  EXPECT_EQ(s.opponents[1], (OpponentHand{17, {}}));
  // Left with no known holder: two threes, three eights, the nines to the queens, three kings,
  // the aces and twos, the small joker.
  std::array<int, kBigJokerRank + 1> pool{};
  pool[3] = 2;
  pool[8] = 3;
  for (int r = 9; r <= 12; ++r) pool[static_cast<std::size_t>(r)] = 4;
  pool[13] = 3;
  pool[14] = pool[15] = 4;
  pool[kSmallJokerRank] = 1;
  EXPECT_EQ(s.pool, pool);

  const std::optional<Insight> insight = Infer(s);
  ASSERT_TRUE(insight.has_value());
  // The rocket is the landlord's when it draws the small joker: 16 of the 33 pool cards are its.
  EXPECT_NEAR(insight->opponents[0].rocket, 16.0 / 33.0, 1e-12);
  EXPECT_EQ(insight->opponents[1].rocket, 0.0);

  rig.tracker.Restart();
  EXPECT_FALSE(SnapshotOf(rig.model()).ready);
}

TEST(SnapshotOf, AModelThatCannotHoldGivesNoFigures) {
  {
    // The script's face-up ten is in the own hand, which holds all four tens, while the turn
    // mark gives it to the left opponent.
    TrackerRig rig;
    PlayStart(rig, StartOnly(2, 1));
    const Snapshot s = SnapshotOf(rig.model());
    ASSERT_TRUE(s.ready);
    EXPECT_EQ(s.opponents[1].known, Codes{30});
    EXPECT_FALSE(Infer(s).has_value());
    // The same deal with the first turn at the own seat holds together.
    TrackerRig own;
    PlayStart(own, StartOnly(0, 1));
    EXPECT_TRUE(Infer(SnapshotOf(own.model())).has_value());
  }
  {
    // Counts that do not add up to the unseen cards.
    DealModel m = ReadyModel(1, 0, {30, 12, 16, 20});
    ASSERT_TRUE(Infer(SnapshotOf(m)).has_value());
    m.CardsLeft[2] = 26;
    EXPECT_FALSE(Infer(SnapshotOf(m)).has_value());
  }
}

}  // namespace
}  // namespace ddz::testing
