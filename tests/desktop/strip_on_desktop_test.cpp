// The count strip of a real ddz-counter beside a real ddz-table: docked along the game window,
// mid-deal it shows each rank's cards still out and the opponents' counts as the deal's truth
// says, nothing of it clipped; it follows the game window moved; dragged, it stays where it was
// left, and a restart opens it there, undocked, from the preferences.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "counter_on_desktop.h"
#include "expected_board.h"
#include "expected_companions.h"
#include "expected_strip.h"
#include "layout/strip_window_layout.h"
#include "recognition/client_layout.h"
#include "screen_cells.h"

namespace ddz::testing {
namespace {

using namespace std::chrono_literals;
namespace lay = layout::strip_window;

constexpr const char* kStrip = "VexoStrip";

std::string At(const platform::Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// The strip lies whole along the game window's bottom edge, not over it: centred on it, or where
// `centred` is false beside the counter's windows on that line, sharing some of its width.
bool DockedUnder(const platform::Rect& strip, const platform::Rect& game, bool centred = true) {
  const double s = DesktopScale();
  const int slack = PixelSlack() + 1;
  const bool along =
      centred ? std::abs((strip.left + strip.right) - (game.left + game.right)) <= 2 * slack
              : strip.left < game.right && strip.right > game.left;
  return std::abs(strip.width() - std::lround(lay::kSize.width * s)) <= slack &&
         std::abs(strip.height() - std::lround(lay::kSize.height * s)) <= slack &&
         strip.top >= game.bottom &&
         strip.top <= game.bottom + std::lround(lay::kDockGap * s) + slack && along;
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(StripOnDesktop, DockedItShowsTheTruthsCountsFollowsTheGameWindowAndADragIsKept) {
  const int seed = 5;
  const int turns = 9;
  CounterOnDesktop desk;
  desk.OpenStrip();
  ASSERT_TRUE(desk.StartCounter());
  EXPECT_FALSE(Visible(kStrip)) << "shown before the game window is found";
  desk.StartTable(seed, turns);
  ASSERT_TRUE(WaitUntil([] { return Visible(kStrip); }, 10s)) << "not shown docked";
  const auto game_rect = [&] { return desk.WindowRect(kClient153.caption); };
  platform::Rect strip{};
  ASSERT_TRUE(WaitUntil(
      [&] {
        strip = desk.WindowRect(kStrip).value_or(platform::Rect{});
        const auto game = game_rect();
        return game && DockedUnder(strip, *game, /*centred=*/false);
      },
      5s))
      << "the strip at " << At(strip) << ", the game window at " << At(*game_rect());
  // At 100% the history and replay windows' first places under the game window leave room beside
  // them on this screen: the strip lies over neither.
  if (DesktopScale() == 1.0) {
    for (const char* caption : {"VexoDetail", "VexoPlayer"}) {
      const auto window = desk.WindowRect(caption);
      ASSERT_TRUE(window) << "no " << caption;
      EXPECT_FALSE(Overlap(strip, *window))
          << "the strip at " << At(strip) << " over " << caption << " at " << At(*window);
    }
  }

  // Until the table holds, the strip passes through earlier turns' counts. Every cell whole: a
  // clipped one would differ.
  std::this_thread::sleep_for(TimeToHold(seed, turns) + 1s);
  const auto wrong = WaitForSteadyCells(desk, StripShowing(ExpectedAfterTurns(seed, turns)),
                                        StripDealCell, 40s, kStrip);
  EXPECT_TRUE(wrong.empty()) << "cells not as the truth says: " << Joined(wrong);

  // The game window moved: the strip follows within the place sample's second or two.
  RunCommand("xdotool search --name '^" + std::string(kClient153.caption) +
             "$' windowmove 400 300");
  ASSERT_TRUE(WaitUntil(
      [&] {
        strip = desk.WindowRect(kStrip).value_or(platform::Rect{});
        const auto game = game_rect();
        return game && std::abs(game->left - 400) <= 2 && DockedUnder(strip, *game);
      },
      5s))
      << "the strip at " << At(strip) << ", the game window at " << At(*game_rect());

  // A drag by its title strip undocks it: it stays where it was left.
  ASSERT_TRUE(desk.PointerTo(kStrip, {150, 8}));
  desk.ButtonDown();
  for (int step = 0; step < 10; ++step) {
    RunCommand("xdotool mousemove_relative -- 20 25");
    std::this_thread::sleep_for(30ms);
  }
  desk.ButtonUp();
  const platform::Rect before = strip;
  ASSERT_TRUE(WaitUntil(
      [&] {
        strip = desk.WindowRect(kStrip).value_or(platform::Rect{});
        return strip.left >= before.left + 120 && strip.top >= before.top + 150;
      },
      5s))
      << "the strip is at " << At(strip) << ", was at " << At(before);
  std::this_thread::sleep_for(2500ms);  // two place samples
  const platform::Rect left_at = *desk.WindowRect(kStrip);
  EXPECT_NEAR(left_at.left, strip.left, PixelSlack()) << "docked again after the drag";
  EXPECT_NEAR(left_at.top, strip.top, PixelSlack());

  ASSERT_EQ(RunCommand("wmctrl -c VexoMain"), 0);
  EXPECT_EQ(desk.counter().Wait(10s), std::optional<int>(0));
  {
    const PreferencesFile preferences(desk.preferences_path());
    const double s = DesktopScale();
    EXPECT_EQ(preferences.GetInt("count_strip.docked"), std::optional<int>(0));
    EXPECT_EQ(preferences.GetInt("count_strip.open"), std::optional<int>(1));
    EXPECT_NEAR(preferences.GetInt("count_strip.x").value_or(-1), std::lround(left_at.left / s),
                PixelSlack());
    EXPECT_NEAR(preferences.GetInt("count_strip.y").value_or(-1), std::lround(left_at.top / s),
                PixelSlack());
  }
  ASSERT_TRUE(desk.StartCounter());
  ASSERT_TRUE(WaitUntil([] { return Visible(kStrip); }, 5s)) << "not opened again";
  std::this_thread::sleep_for(2500ms);  // the game window found and sampled
  const platform::Rect again = *desk.WindowRect(kStrip);
  EXPECT_NEAR(again.left, left_at.left, PixelSlack()) << "started again at " << At(again);
  EXPECT_NEAR(again.top, left_at.top, PixelSlack());
}

}  // namespace
}  // namespace ddz::testing
