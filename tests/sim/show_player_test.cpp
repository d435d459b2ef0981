// The stand-in's show played in real time, as both its windows play it: the waits between steps
// add up to the show's length at its speed, each deal is announced once, and a held show stops
// with its table standing instead of ending.
#include "show_player.h"

#include <gtest/gtest.h>

#include "sim/table_layout.h"

namespace ddztable {
namespace {

TEST(ScaledMs, TheLeadInKeepsItsLengthAndTheRestFollowsTheSpeed) {
  struct Case {
    std::int64_t ms;
    double speed;
    std::int64_t real_ms;
  };
  for (const Case& c :
       {Case{1000, 2, 1000}, Case{kLeadInMs, 2, kLeadInMs},
        Case{kLeadInMs + 2000, 2, kLeadInMs + 1000}, Case{kLeadInMs + 1000, 1.5, kLeadInMs + 667},
        Case{kLeadInMs + 300, 0.5, kLeadInMs + 600}}) {
    EXPECT_EQ(ScaledMs(c.ms, c.speed), c.real_ms) << c.ms << " at " << c.speed;
  }
}

TEST(ShowPlayer, PlaysEveryDealForTheShowsLengthAtItsSpeedAndThenEnds) {
  for (double speed : {1.0, 2.0}) {
    TableShow show(/*first_seed=*/5, /*deals=*/2);
    int announced = 0;
    ShowPlayer player(show, speed, [&announced] { ++announced; });
    ddzsim::Image image;
    std::int64_t waited = 0;
    int steps = 0;
    while (const std::optional<int> wait = player.Step(image)) {
      EXPECT_GE(*wait, 1);
      waited += *wait;
      ++steps;
      ASSERT_LT(steps, 100000);
    }
    EXPECT_TRUE(player.over()) << speed;
    EXPECT_EQ(announced, 2) << speed;
    EXPECT_EQ(waited, ScaledMs(show.end_ms(), speed)) << speed;
    EXPECT_EQ(image.width, ddzsim::kClientWidth);
    EXPECT_EQ(player.Step(image), std::nullopt);
  }
}

TEST(ShowPlayer, AHeldShowStopsWithItsTableStanding) {
  TableShow show(/*first_seed=*/5, /*deals=*/std::nullopt);
  show.HoldAfterTurns(3);
  ShowPlayer player(show, 1.0, nullptr);
  ddzsim::Image image;
  int steps = 0;
  while (player.Step(image)) ASSERT_LT(++steps, 1000);
  EXPECT_FALSE(player.over());
  EXPECT_TRUE(show.held());
  EXPECT_EQ(show.deals_begun(), 1);
  const std::vector<std::uint8_t> standing = image.bgra;
  EXPECT_EQ(player.Step(image), std::nullopt);
  EXPECT_FALSE(player.over());
  EXPECT_EQ(image.bgra, standing);
}

}  // namespace
}  // namespace ddztable
