// The deal timeline's order of scenes, hold times and seat clearing, over many seeded deals.
#include "sim/timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "seeded_deals.h"

namespace ddzsim::testing {
namespace {

constexpr int kStartStates = 5;  // table, turn mark, base face up, landlord mark, hands
constexpr std::size_t kFirstTurnScene = 1 + kStartStates;
constexpr std::uint64_t kManySeeds = 300;

// What the counter needs at normal speed: its start timer walks one phase per 50 ms tick, its
// play timer must see every play and pass, and the last play must stay before the end screen.
constexpr std::int64_t kMinStartStateMs = 300;
constexpr std::int64_t kMinTurnMs = 200;
constexpr std::int64_t kMinLastTurnMs = 500;

std::int64_t HoldOf(const std::vector<TimedScene>& timeline, std::size_t i, std::int64_t end) {
  return (i + 1 < timeline.size() ? timeline[i + 1].at_ms : end) - timeline[i].at_ms;
}

TEST(TimelineTest, SeededDealsStillShowWhatTheyWerePickedFor) {
  for (const SeededDeal& deal : SeededDeals()) {
    EXPECT_TRUE(deal.has(PlayGame(deal.seed))) << "seed " << deal.seed << ": " << deal.why;
  }
}

TEST(TimelineTest, StartStepsComeInOrder) {
  for (std::uint64_t seed : {1, 22, 3}) {
    SCOPED_TRACE(seed);
    const GameRecord game = PlayGame(seed);
    const std::vector<TimedScene> timeline = DealTimeline(game);
    ASSERT_GT(timeline.size(), kFirstTurnScene + game.turns.size() + 1);
    EXPECT_TRUE(timeline[0].scene.idle);
    EXPECT_EQ(timeline[0].at_ms, 0);

    const TableScene& table = timeline[1].scene;
    EXPECT_FALSE(table.idle);
    EXPECT_EQ(table.face_up, game.deal.face_up);
    EXPECT_EQ(table.base_shown, BaseCardsShown::kFaceDown);
    EXPECT_EQ(table.base, game.deal.base);
    EXPECT_EQ(table.turn_mark_seat, -1);
    EXPECT_EQ(table.landlord_seat, -1);
    EXPECT_TRUE(table.own_hand.empty());

    EXPECT_EQ(timeline[2].scene.turn_mark_seat, game.deal.first_bidder);
    EXPECT_EQ(timeline[2].scene.base_shown, BaseCardsShown::kFaceDown);
    EXPECT_EQ(timeline[3].scene.base_shown, BaseCardsShown::kFaceUp);
    EXPECT_EQ(timeline[3].scene.landlord_seat, -1);
    EXPECT_EQ(timeline[4].scene.landlord_seat, game.landlord);
    EXPECT_TRUE(timeline[4].scene.own_hand.empty());

    const TableScene& hands = timeline[5].scene;
    std::vector<Card> expected_hand = game.deal.hands[0];
    if (game.landlord == 0) {
      expected_hand.insert(expected_hand.end(), game.deal.base.begin(), game.deal.base.end());
      SortForDisplay(expected_hand);
    }
    EXPECT_EQ(hands.own_hand, expected_hand);
    EXPECT_EQ(hands.own_hand.size(), game.landlord == 0 ? 20u : 17u);
    EXPECT_EQ(hands.own_hand_from_landlord_origin, game.landlord == 0);
    for (int seat = 0; seat < kSeats; ++seat) {
      EXPECT_FALSE(hands.seat_shows[static_cast<std::size_t>(seat)].has_value());
    }

    EXPECT_TRUE(timeline[timeline.size() - 2].scene.end_screen);
    EXPECT_TRUE(timeline.back().scene.idle);
  }
}

TEST(TimelineTest, EveryStateStaysLongEnoughAtNormalSpeed) {
  for (std::uint64_t seed = 1; seed <= kManySeeds; ++seed) {
    const GameRecord game = PlayGame(seed);
    const std::vector<TimedScene> timeline = DealTimeline(game);
    const std::int64_t length = TimelineLength(game);
    ASSERT_EQ(timeline.size(), kFirstTurnScene + game.turns.size() + 2) << "seed " << seed;
    EXPECT_GT(length, timeline.back().at_ms) << "seed " << seed;
    for (std::size_t i = 1; i < kFirstTurnScene; ++i) {
      EXPECT_GE(HoldOf(timeline, i, length), kMinStartStateMs) << "seed " << seed << " step " << i;
    }
    const std::size_t last_turn = kFirstTurnScene + game.turns.size() - 1;
    for (std::size_t i = kFirstTurnScene; i < last_turn; ++i) {
      EXPECT_GE(HoldOf(timeline, i, length), kMinTurnMs) << "seed " << seed << " scene " << i;
    }
    EXPECT_GE(HoldOf(timeline, last_turn, length), kMinLastTurnMs) << "seed " << seed;
    EXPECT_TRUE(timeline[last_turn + 1].scene.end_screen) << "seed " << seed;
    EXPECT_GT(HoldOf(timeline, last_turn + 1, length), 0) << "seed " << seed;
    EXPECT_GT(HoldOf(timeline, timeline.size() - 1, length), 0) << "seed " << seed;
  }
}

// The counter watches only the seat to move and takes whatever it finds there as that seat's
// move, so each move's picture must also clear the next seat's place.
TEST(TimelineTest, EachTurnShowsItsMoveAndClearsTheNextSeat) {
  for (std::uint64_t seed = 1; seed <= kManySeeds; ++seed) {
    const GameRecord game = PlayGame(seed);
    const std::vector<TimedScene> timeline = DealTimeline(game);
    std::array<int, kSeats> held = {kDealtPerSeat, kDealtPerSeat, kDealtPerSeat};
    held[static_cast<std::size_t>(game.landlord)] += kBaseCardCount;
    for (std::size_t k = 0; k < game.turns.size(); ++k) {
      const Turn& turn = game.turns[k];
      const TableScene& before = timeline[kFirstTurnScene + k - 1].scene;
      const TableScene& scene = timeline[kFirstTurnScene + k].scene;
      const auto seat = static_cast<std::size_t>(turn.seat);
      const auto next = static_cast<std::size_t>(NextSeat(turn.seat));
      const auto third = static_cast<std::size_t>(NextSeat(NextSeat(turn.seat)));
      ASSERT_TRUE(scene.seat_shows[seat].has_value()) << "seed " << seed << " turn " << k;
      EXPECT_EQ(*scene.seat_shows[seat], turn.cards) << "seed " << seed << " turn " << k;
      EXPECT_FALSE(scene.seat_shows[next].has_value()) << "seed " << seed << " turn " << k;
      EXPECT_EQ(scene.seat_shows[third], before.seat_shows[third])
          << "seed " << seed << " turn " << k;

      held[seat] -= static_cast<int>(turn.cards.size());
      EXPECT_EQ(scene.hand_counts, held) << "seed " << seed << " turn " << k;
      EXPECT_EQ(static_cast<int>(scene.own_hand.size()), held[0]) << "seed " << seed;
      EXPECT_EQ(scene.turn_mark_seat, -1);
      EXPECT_EQ(scene.landlord_seat, game.landlord);
    }
  }
}

TEST(TimelineTest, TableIsNewOnlyBeforePlay) {
  for (std::uint64_t seed = 1; seed <= kManySeeds; ++seed) {
    const std::vector<TimedScene> timeline = DealTimeline(PlayGame(seed));
    for (std::size_t i = 0; i < timeline.size(); ++i) {
      const bool start_state = i >= 1 && i < kFirstTurnScene;
      EXPECT_EQ(timeline[i].scene.new_deal_table, start_state) << "seed " << seed << " scene " << i;
      if (!start_state) {
        EXPECT_EQ(timeline[i].scene.face_up, 0) << "seed " << seed;
      }
    }
  }
}

// Nothing beats a rocket: the other two seats pass, the second pass takes the rocket off the
// table, and the rocket's seat leads again onto an empty place.
TEST(TimelineTest, RocketGivesWayAfterTwoPasses) {
  for (std::uint64_t seed : {8, 22, 90}) {
    SCOPED_TRACE(seed);
    const GameRecord game = PlayGame(seed);
    const int k = FirstRocketTurn(game);
    ASSERT_GE(k, 0);
    ASSERT_LT(static_cast<std::size_t>(k) + 3, game.turns.size());
    const auto at = [&](int turn) { return static_cast<std::size_t>(turn); };
    const int rocket_seat = game.turns[at(k)].seat;
    EXPECT_TRUE(game.turns[at(k + 1)].IsPass());
    EXPECT_TRUE(game.turns[at(k + 2)].IsPass());
    EXPECT_EQ(game.turns[at(k + 3)].seat, rocket_seat);

    const std::vector<TimedScene> timeline = DealTimeline(game);
    const TableScene& second_pass = timeline[kFirstTurnScene + at(k + 2)].scene;
    EXPECT_FALSE(second_pass.seat_shows[at(rocket_seat)].has_value());
    EXPECT_EQ(second_pass.seat_shows[at(NextSeat(rocket_seat))], std::vector<Card>{});
    EXPECT_EQ(second_pass.seat_shows[at(NextSeat(NextSeat(rocket_seat)))], std::vector<Card>{});
  }
}

TEST(TimelineTest, TimesFollowTheGivenHolds) {
  const GameRecord game = PlayGame(1);
  const TimelineTimes times{100, 50, 70, 150, 80};
  const std::vector<TimedScene> timeline = DealTimeline(game, times);
  const std::int64_t turns = static_cast<std::int64_t>(game.turns.size());
  EXPECT_EQ(timeline[1].at_ms, 80);
  EXPECT_EQ(timeline[kFirstTurnScene].at_ms, 80 + kStartStates * 100);
  EXPECT_EQ(timeline.back().at_ms, 80 + kStartStates * 100 + (turns - 1) * 50 + 70 + 150);
  EXPECT_EQ(TimelineLength(game, times), timeline.back().at_ms + 80);
}

// Painted card by card, a deal shows every row growing from the left, each step held for the
// drawing time, and then exactly the scenes and holds of the instant timeline.
TEST(TimelineTest, RowsPaintedCardByCardGrowFromTheLeftAndEndAsTheInstantScenes) {
  for (std::uint64_t seed : {1, 7, 22}) {
    SCOPED_TRACE(seed);
    const GameRecord game = PlayGame(seed);
    const std::vector<TimedScene> instant = DealTimeline(game);
    TimelineTimes drawn_times;
    drawn_times.draw_ms_per_card = 15;
    const std::vector<TimedScene> drawn = DealTimeline(game, drawn_times);

    // Take away the partial scenes: what is left is the instant timeline, scene for scene.
    std::vector<TimedScene> whole;
    std::int64_t drawing = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const std::int64_t hold = HoldOf(drawn, i, drawn.back().at_ms + drawn_times.idle_ms);
      const bool partial = hold == drawn_times.draw_ms_per_card;
      if (partial) {
        const TableScene& next = drawn[i + 1].scene;
        const TableScene& now = drawn[i].scene;
        // One card more in the next scene, in the same row, the rest unchanged.
        const bool hand_grows =
            now.own_hand.size() + 1 == next.own_hand.size() &&
            std::equal(now.own_hand.begin(), now.own_hand.end(), next.own_hand.begin());
        bool play_grows = false;
        for (std::size_t seat = 0; seat < 3; ++seat) {
          const auto& a = now.seat_shows[seat];
          const auto& b = next.seat_shows[seat];
          if (a && b && !a->empty() && a->size() + 1 == b->size() &&
              std::equal(a->begin(), a->end(), b->begin())) {
            play_grows = true;
          }
        }
        EXPECT_TRUE(hand_grows != play_grows) << "scene " << i;
        // A play being painted is not yet a turn shown; the scene that completes it is.
        std::size_t done = i + 1;
        while (HoldOf(drawn, done, drawn.back().at_ms) == drawn_times.draw_ms_per_card) ++done;
        EXPECT_EQ(drawn[i].turns_shown, drawn[done].turns_shown - (play_grows ? 1 : 0));
        drawing += hold;
        continue;
      }
      TimedScene shifted = drawn[i];
      shifted.at_ms -= drawing;
      whole.push_back(shifted);
    }
    ASSERT_EQ(whole.size(), instant.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
      EXPECT_EQ(whole[i].at_ms, instant[i].at_ms) << "scene " << i;
      EXPECT_EQ(whole[i].scene.own_hand, instant[i].scene.own_hand) << "scene " << i;
      EXPECT_EQ(whole[i].scene.seat_shows, instant[i].scene.seat_shows) << "scene " << i;
      EXPECT_EQ(whole[i].turns_shown, instant[i].turns_shown) << "scene " << i;
    }
    EXPECT_EQ(instant.back().turns_shown, static_cast<int>(game.turns.size()));
  }
}

}  // namespace
}  // namespace ddzsim::testing
