// A play drawn with one card changed: which change breaks the rules, and which pictures show it.
#include "sim/misread.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sim/play_type.h"

namespace ddzsim {
namespace {

// The first card of `rank` (suit slot 1), or a joker.
Card C(Rank rank) {
  if (rank == kSmallJokerRank) return kSmallJoker;
  if (rank == kBigJokerRank) return kBigJoker;
  return MakeCard(rank, 1);
}

// Cards of `rank` in suit slots 1, 2, ...
std::vector<Card> Of(Rank rank, int count) {
  std::vector<Card> cards;
  for (int slot = 1; slot <= count; ++slot) cards.push_back(MakeCard(rank, slot));
  return cards;
}

std::vector<Card> Join(std::vector<Card> a, const std::vector<Card>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A deal's record holding only `plays` as turns of seats 0, 1, 2, 0, ... (empty: a pass).
GameRecord TurnsOf(const std::vector<std::vector<Card>>& plays) {
  GameRecord game;
  for (std::size_t i = 0; i < plays.size(); ++i) {
    game.turns.push_back(Turn{static_cast<int>(i % 3), plays[i]});
  }
  return game;
}

TEST(BrokenPlay, ChangesTheLastCardThatCanBreakThePlayToTheLowestRankThatDoes) {
  struct Case {
    const char* what;
    std::vector<std::vector<Card>> turns;
    std::size_t turn;
    std::optional<std::vector<Card>> drawn;
  };
  const Case cases[] = {
      {"a pair drawn as two ranks", {Of(8, 2)}, 0, std::vector<Card>{C(8), C(3)}},
      {"a pair of 3s takes a 4", {Of(3, 2)}, 0, std::vector<Card>{C(3), C(4)}},
      {"a single drawn below the single it follows", {{C(9)}, {C(13)}}, 1, std::vector<Card>{C(3)}},
      {"the play followed lies behind a pass", {{C(9)}, {}, {C(13)}}, 2, std::vector<Card>{C(3)}},
      // The kicker changed still makes a trio with a single (or a bomb): a card of the trio goes.
      {"a trio with a single loses a card of its trio",
       {Join(Of(7, 3), {C(4)}), Join(Of(8, 3), {C(5)})},
       1,
       std::vector<Card>{MakeCard(8, 1), MakeCard(8, 2), C(3), C(5)}},
      {"a bomb over a pair drawn as a trio with a single",
       {Of(9, 2), Of(8, 4)},
       1,
       std::vector<Card>{MakeCard(8, 1), MakeCard(8, 2), MakeCard(8, 3), C(3)}},
      {"a rocket drawn as a joker and a 3",
       {{kBigJoker, kSmallJoker}},
       0,
       std::vector<Card>{kBigJoker, C(3)}},
      {"a single that leads", {{C(13)}}, 0, std::nullopt},
      {"a single that leads after two passes", {{C(9)}, {}, {}, {C(5)}}, 3, std::nullopt},
      {"a bomb that leads stays a play with one card changed", {Of(8, 4)}, 0, std::nullopt},
      {"a pass", {{C(9)}, {}}, 1, std::nullopt},
      {"a turn past the deal's end", {{C(9)}}, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    const GameRecord game = TurnsOf(c.turns);
    EXPECT_EQ(BrokenPlay(game, c.turn), c.drawn) << c.what;
  }
}

TEST(BrokenPlay, EveryPlayOfSeededDealsThatCanBreakBreaksByOneCard) {
  int broken = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const GameRecord game = PlayGame(seed);
    for (std::size_t t = 0; t < game.turns.size(); ++t) {
      const std::optional<std::vector<Card>> drawn = BrokenPlay(game, t);
      if (!drawn) continue;
      ++broken;
      const std::vector<Card>& played = game.turns[t].cards;
      ASSERT_EQ(drawn->size(), played.size()) << "seed " << seed << " turn " << t;
      std::size_t changed = 0;
      for (std::size_t i = 0; i < played.size(); ++i) {
        if ((*drawn)[i] != played[i]) {
          ++changed;
          EXPECT_NE(RankOf((*drawn)[i]), RankOf(played[i]));
        }
      }
      EXPECT_EQ(changed, 1U) << "seed " << seed << " turn " << t;
      // No code twice in one row.
      std::vector<Card> sorted = *drawn;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
      // What was played is a combination: the drawn cards make none, or one that beats less.
      const std::optional<PlayType> type = Classify(CountRanksOfCards(*drawn));
      if (type) {
        const std::vector<Card>& before =
            !game.turns[t - 1].IsPass() ? game.turns[t - 1].cards : game.turns[t - 2].cards;
        EXPECT_FALSE(Beats(*type, *Classify(CountRanksOfCards(before))))
            << "seed " << seed << " turn " << t;
      }
    }
  }
  EXPECT_GT(broken, 100);
}

TEST(PaintPlay, ChangesEveryPictureOfThatPlayAndNoOther) {
  struct Case {
    const char* what;
    int draw_ms_per_card;
  };
  for (const Case& c : {Case{"each row at once", 0}, Case{"card by card", 20}}) {
    const GameRecord game = PlayGame(3);
    // The first play of at least three cards, with its middle card changed.
    std::size_t t = 0;
    while (game.turns[t].cards.size() < 3) ++t;
    std::vector<Card> drawn = game.turns[t].cards;
    drawn[1] = drawn[1] == kBigJoker ? kSmallJoker : kBigJoker;
    const std::size_t seat = static_cast<std::size_t>(game.turns[t].seat);

    TimelineTimes times;
    times.draw_ms_per_card = c.draw_ms_per_card;
    const std::vector<TimedScene> before = DealTimeline(game, times);
    std::vector<TimedScene> after = before;
    PaintPlay(after, game, t, drawn);

    ASSERT_EQ(after.size(), before.size()) << c.what;
    int whole = 0;
    int partial = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[i].at_ms, before[i].at_ms);
      EXPECT_EQ(after[i].turns_shown, before[i].turns_shown);
      for (std::size_t s = 0; s < 3; ++s) {
        const auto& was = before[i].scene.seat_shows[s];
        const auto& now = after[i].scene.seat_shows[s];
        if (s != seat || !was || *was == std::vector<Card>{} || now == was) {
          EXPECT_EQ(now, was) << c.what << ": scene " << i << " seat " << s;
          continue;
        }
        ASSERT_TRUE(now) << c.what;
        // A changed row: the play, or its first cards, drawn as `drawn`.
        EXPECT_EQ(*now, std::vector<Card>(drawn.begin(), drawn.begin() + now->size()))
            << c.what << ": scene " << i;
        (now->size() == drawn.size() ? whole : partial) += 1;
      }
      // Nothing but the rows changes.
      TableScene a = after[i].scene;
      TableScene b = before[i].scene;
      a.seat_shows = b.seat_shows = {};
      EXPECT_TRUE(a.own_hand == b.own_hand && a.hand_counts == b.hand_counts &&
                  a.end_screen == b.end_screen)
          << c.what;
    }
    // Shown until the seat's place is cleared: on the turn itself and the next.
    EXPECT_GE(whole, 2) << c.what;
    // Card by card, the rows of two or more cards hold the changed second card.
    EXPECT_EQ(partial, c.draw_ms_per_card > 0 ? static_cast<int>(drawn.size()) - 2 : 0) << c.what;
  }
}

}  // namespace
}  // namespace ddzsim
