// Which window ddz-track --live follows as the game's: other windows may carry the game's caption
// (a small tool window, say), and the game may be closed and opened again at once. Run under
// with_xvfb.sh with a window manager; DDZ_LIVE_SEED gives the first deal's seed.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "live_run.h"
#include "sim/table_layout.h"
#include "x_test_display.h"

namespace ddz::platform {

// A window's place in a failure's message.
void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.width() << "x" << r.height() << " at " << r.left << "," << r.top;
}

}  // namespace ddz::platform

namespace ddz::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

constexpr platform::Size kGameClient{960, 600};
const char* const kSpeed = "1.5";

bool GameWindowShows(XTestDisplay& x) {
  return WaitUntil([&] { return !x.ClientsNamed(ddzsim::kWindowCaption, kGameClient).empty(); },
                   seconds(10));
}

// Windows of the caption but not of the game's size, one opened before the stand-in and one
// after its window shows, are passed over while the game plays and after it has closed: the
// deals are the truth's, no deal begins once the game is gone, and neither window is moved.
TEST(GameWindowChoice, WindowsOfTheCaptionButAnotherSizeArePassedOver) {
  XTestDisplay x;
  ASSERT_TRUE(x.ok()) << "run under with_xvfb.sh";
  ASSERT_TRUE(x.WaitForExpectedWindowManager());
  const std::string seed = Env("DDZ_LIVE_SEED", "23");
  const int deals = 2;
  const fs::path dir = FreshDir("same-caption-other-size");

  const xcb_window_t before =
      x.CreateWindow({30, 30, 330, 230}, ddzsim::kWindowCaption, platform::Bgr{40, 120, 40});
  const std::optional<platform::Rect> before_at = x.ClientRect(before);
  // One deal more than the stand-in plays: ddz-track follows on after the game has closed.
  const std::unique_ptr<ChildProcess> track = StartTracking(dir, deals + 1);
  ASSERT_TRUE(track->started());
  const std::unique_ptr<ChildProcess> table = StartTable(dir, seed, deals, kSpeed);
  ASSERT_TRUE(table->started());
  ASSERT_TRUE(GameWindowShows(x)) << "the stand-in's window did not show";
  const int right = x.screen_size().width - 320;
  const xcb_window_t after = x.CreateWindow({right, 30, right + 300, 230}, ddzsim::kWindowCaption,
                                            platform::Bgr{40, 120, 40});
  const std::optional<platform::Rect> after_at = x.ClientRect(after);

  EXPECT_EQ(table->Wait(seconds(10 + 40 * deals)), std::optional<int>(0))
      << "ddz-table did not end on its own";
  // A few of the once-a-second searches for the game window, with only the small ones left.
  std::this_thread::sleep_for(seconds(3));
  EXPECT_EQ(x.ClientRect(before), before_at) << "the window opened before the game was moved";
  EXPECT_EQ(x.ClientRect(after), after_at) << "the window opened after the game was moved";
  EXPECT_EQ(track->Wait(seconds(0)), std::nullopt) << "ddz-track ended before it was stopped";
  track->Signal(SIGINT);
  EXPECT_EQ(track->Wait(seconds(5)), std::optional<int>(0));
  ExpectAsTruthSays(ReadJson(dir / "tracked.json"), ReadJson(dir / "truth.json"), "seed " + seed);
}

// The game closed in the middle of a deal and opened again at once, before a search for a new
// window would pass unnoticed: the first deal ends as its window is lost, and the new window's
// deal is a deal of its own.
TEST(GameWindowChoice, AGameClosedAndOpenedAgainAtOnceGivesTwoDeals) {
  XTestDisplay x;
  ASSERT_TRUE(x.ok()) << "run under with_xvfb.sh";
  ASSERT_TRUE(x.WaitForExpectedWindowManager());
  const std::string seed = Env("DDZ_LIVE_SEED", "25");
  const int held_turns = 6;
  const fs::path dir = FreshDir("reopened-at-once");

  const std::unique_ptr<ChildProcess> track = StartTracking(dir, 2);
  ASSERT_TRUE(track->started());
  const std::unique_ptr<ChildProcess> first = StartTable(
      dir, seed, 1, kSpeed, "first.json", {"--hold-after-turns", std::to_string(held_turns)});
  ASSERT_TRUE(first->started());
  ASSERT_TRUE(GameWindowShows(x)) << "the stand-in's window did not show";
  // The deal then stands still after its first turns, long enough for every one to be read.
  std::this_thread::sleep_for(seconds(10));
  ASSERT_EQ(first->Wait(seconds(0)), std::nullopt) << "the first stand-in did not hold its deal";
  first->Signal(SIGTERM);
  ASSERT_EQ(first->Wait(seconds(5)), std::optional<int>(0));
  const std::unique_ptr<ChildProcess> second =
      StartTable(dir, std::to_string(std::stoi(seed) + 1), 1, kSpeed, "second.json");
  ASSERT_TRUE(second->started());

  EXPECT_TRUE(FinishTracking(*track, seconds(60))) << "ddz-track did not end after two deals";
  EXPECT_EQ(second->Wait(seconds(20)), std::optional<int>(0));
  const nlohmann::json followed = ReadJson(dir / "tracked.json");
  const nlohmann::json first_truth = ReadJson(dir / "first.json")["deals"][0];
  const nlohmann::json second_truth = ReadJson(dir / "second.json")["deals"][0];
  ASSERT_EQ(followed["deals"].size(), 2u) << followed.dump();

  const nlohmann::json& closed = followed["deals"][0];
  EXPECT_EQ(closed["end"], "window_lost") << closed.dump();
  for (const char* key : {"landlord", "face_up", "base"}) {
    EXPECT_EQ(closed[key], first_truth[key]) << key;
  }
  const nlohmann::json& truth_turns = first_truth["turns"];
  EXPECT_EQ(closed["turns"], nlohmann::json(std::vector<nlohmann::json>(
                                 truth_turns.begin(), truth_turns.begin() + held_turns)))
      << "the turns shown before the window closed";
  EXPECT_EQ(closed["warnings"], nlohmann::json::array());

  const nlohmann::json& reopened = followed["deals"][1];
  EXPECT_EQ(reopened["warnings"], nlohmann::json::array());
  EXPECT_EQ(WithoutTimesAndWarnings(reopened), second_truth);
}

}  // namespace
}  // namespace ddz::testing
