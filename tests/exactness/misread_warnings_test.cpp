// Seeded deals of the table stand-in with one misread painted into their pictures: a card of a
// play changed, a card added, the last play never shown. The guard must name the turn and the
// check the misread breaks, and a deal the counter drops must carry its warning into the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "offline/offline_run.h"
#include "sim/game.h"
#include "sim/misread.h"
#include "sim/renderer.h"
#include "sim/timeline.h"

namespace ddz::exactness {
namespace {

using ddzsim::Card;
using ddzsim::GameRecord;
using ddzsim::TimedScene;

constexpr std::int64_t kStartMs = 1500;  // after the counter's search has found the window

// Follows one deal whose scenes `paint` has changed; the deals the counter reported.
std::vector<DealReport> Follow(const GameRecord& game,
                               const std::function<void(std::vector<TimedScene>&)>& paint) {
  std::vector<TimedScene> scenes = ddzsim::DealTimeline(game);
  paint(scenes);
  platform::Timeline timeline;
  for (TimedScene& timed : scenes) {
    timeline.ShowMade(kStartMs + timed.at_ms, [scene = std::move(timed.scene)] {
      ddzsim::Image image;
      ddzsim::RenderTable(scene, image);
      return std::make_shared<const platform::Picture>(image.width, image.height,
                                                       std::move(image.bgra));
    });
  }
  OfflineRun run;
  run.client = {ddzsim::kClientWidth, ddzsim::kClientHeight};
  run.end_ms = kStartMs + ddzsim::TimelineLength(game);
  return TrackTimeline(std::move(timeline), run);
}

int CountOf(const std::vector<Card>& cards, int rank) {
  return static_cast<int>(
      std::count_if(cards.begin(), cards.end(), [&](Card c) { return ddzsim::RankOf(c) == rank; }));
}

// A card of `rank` not in `cards`, so that the row shows it once more.
Card OtherCardOf(int rank, const std::vector<Card>& cards) {
  for (int slot = 1; slot <= 4; ++slot) {
    const Card c = ddzsim::MakeCard(rank, slot);
    if (std::find(cards.begin(), cards.end(), c) == cards.end()) return c;
  }
  return ddzsim::MakeCard(rank, 1);
}

// A misread that one deal of the first seeds allows: the changed turn and the check it breaks.
struct Misread {
  std::size_t turn = 0;
  guard::Check check = guard::Check::kCombination;
  bool drops = false;  // the counter drops the deal on it
  std::function<void(std::vector<TimedScene>&)> paint;
};

// An opponent's pair painted with one card of another rank, as ddz-table --misread draws it.
std::optional<Misread> PairBroken(const GameRecord& game) {
  for (std::size_t t = 0; t + 1 < game.turns.size(); ++t) {
    const ddzsim::Turn& turn = game.turns[t];
    if (turn.seat == 0 || turn.cards.size() != 2 || ddzsim::RankOf(turn.cards[0]) >= 15) continue;
    if (ddzsim::RankOf(turn.cards[0]) != ddzsim::RankOf(turn.cards[1])) continue;
    const std::vector<Card> cards = *ddzsim::BrokenPlay(game, t);
    return Misread{t, guard::Check::kCombination, false,
                   [&game, t, cards](auto& scenes) { ddzsim::PaintPlay(scenes, game, t, cards); }};
  }
  return std::nullopt;
}

// An opponent's single that follows a higher single in its round painted as a 3, as ddz-table
// --misread draws it.
std::optional<Misread> SingleTooLow(const GameRecord& game) {
  for (std::size_t t = 1; t + 1 < game.turns.size(); ++t) {
    const ddzsim::Turn& turn = game.turns[t];
    const ddzsim::Turn& before = game.turns[t - 1];
    if (turn.seat == 0 || turn.cards.size() != 1 || before.cards.size() != 1) continue;
    if (ddzsim::RankOf(before.cards[0]) <= 3) continue;
    const std::vector<Card> cards = *ddzsim::BrokenPlay(game, t);
    return Misread{t, guard::Check::kBeats, false,
                   [&game, t, cards](auto& scenes) { ddzsim::PaintPlay(scenes, game, t, cards); }};
  }
  return std::nullopt;
}

// An opponent's single painted as a card of a rank whose four cards have all been seen (in the
// own hand or played by an opponent): a card struck a fifth time.
std::optional<Misread> FifthCard(const GameRecord& game) {
  std::vector<Card> seen = game.deal.hands[0];
  if (game.landlord == 0) seen.insert(seen.end(), game.deal.base.begin(), game.deal.base.end());
  for (std::size_t t = 0; t + 1 < game.turns.size(); ++t) {
    const ddzsim::Turn& turn = game.turns[t];
    if (turn.seat != 0 && turn.cards.size() == 1) {
      for (int rank = 3; rank <= 15; ++rank) {
        if (CountOf(seen, rank) != 4 || CountOf(turn.cards, rank) > 0) continue;
        const std::vector<Card> cards = {OtherCardOf(rank, {})};
        return Misread{t, guard::Check::kCount, false, [&game, t, cards](auto& scenes) {
                         ddzsim::PaintPlay(scenes, game, t, cards);
                       }};
      }
    }
    if (turn.seat != 0) seen.insert(seen.end(), turn.cards.begin(), turn.cards.end());
  }
  return std::nullopt;
}

// An opponent's last play painted with one card more than it holds: the counter drops the deal.
std::optional<Misread> OneCardTooMany(const GameRecord& game) {
  const std::size_t t = game.turns.size() - 1;
  const ddzsim::Turn& last = game.turns[t];
  if (last.seat == 0) return std::nullopt;
  std::vector<Card> cards = last.cards;
  cards.push_back(OtherCardOf(ddzsim::RankOf(cards.back()) == 3 ? 4 : 3, cards));
  return Misread{t, guard::Check::kCount, true,
                 [&game, t, cards](auto& scenes) { ddzsim::PaintPlay(scenes, game, t, cards); }};
}

// The play that empties a hand never shown: the end screen comes with every seat holding cards.
std::optional<Misread> LastPlayUnseen(const GameRecord& game) {
  const std::size_t t = game.turns.size() - 1;
  return Misread{t, guard::Check::kEnd, false, [&game, t](auto& scenes) {
                   for (TimedScene& timed : scenes) {
                     if (timed.turns_shown > static_cast<int>(t)) {
                       timed.scene.seat_shows[static_cast<std::size_t>(game.turns[t].seat)].reset();
                     }
                   }
                 }};
}

TEST(MisreadWarnings, EachCheckNamesTheMisreadTurn) {
  struct Case {
    const char* what;
    std::function<std::optional<Misread>(const GameRecord&)> find;
  };
  const Case cases[] = {
      {"a pair painted with another rank", PairBroken},
      {"a single painted below the single it follows", SingleTooLow},
      {"a card struck a fifth time", FifthCard},
      {"an opponent's last play with a card too many", OneCardTooMany},
      {"the last play never shown", LastPlayUnseen},
  };
  for (const Case& c : cases) {
    // The first of the seeds whose deal allows the misread.
    std::optional<GameRecord> game;
    std::optional<Misread> misread;
    for (std::uint64_t seed = 1; seed <= 60 && !misread; ++seed) {
      game = ddzsim::PlayGame(seed);
      misread = c.find(*game);
    }
    ASSERT_TRUE(misread) << c.what << ": no deal of the first seeds allows it";
    // The finder's paint refers to the game by reference: keep it where it is.
    const std::vector<DealReport> clean = Follow(*game, [](auto&) {});
    ASSERT_EQ(clean.size(), 1U) << c.what;
    EXPECT_TRUE(clean[0].warnings.empty()) << c.what << ": " << clean[0].warnings[0].detail;

    const std::vector<DealReport> reports = Follow(*game, misread->paint);
    ASSERT_EQ(reports.size(), 1U) << c.what;
    const DealReport& r = reports[0];
    const int turn = misread->check == guard::Check::kEnd ? guard::Warning::kWholeDeal
                                                          : static_cast<int>(misread->turn);
    const auto named = std::find_if(r.warnings.begin(), r.warnings.end(), [&](const auto& w) {
      return w.turn == turn && w.check == misread->check;
    });
    ASSERT_NE(named, r.warnings.end())
        << c.what << ": no " << guard::CheckName(misread->check) << " warning at turn " << turn
        << " among " << r.warnings.size();
    // Every warning before the misread's turn would be a false alarm.
    for (const guard::Warning& w : r.warnings) {
      EXPECT_TRUE(w.turn == guard::Warning::kWholeDeal || w.turn >= static_cast<int>(misread->turn))
          << c.what << ": " << w.detail;
    }
    if (misread->drops) {
      EXPECT_EQ(r.end, DealEnd::kReadError) << c.what;
      EXPECT_EQ(r.turns.size(), misread->turn) << c.what << ": the dropped play is not logged";
      EXPECT_TRUE(named->detail.ends_with("; the deal is dropped")) << named->detail;
    } else if (misread->check != guard::Check::kEnd) {
      ASSERT_LT(misread->turn, r.turns.size()) << c.what;
      EXPECT_EQ(r.turns[misread->turn].seat, game->turns[misread->turn].seat) << c.what;
    } else {
      EXPECT_EQ(r.end, DealEnd::kGameEndScreen) << c.what;
    }
  }
}

}  // namespace
}  // namespace ddz::exactness
