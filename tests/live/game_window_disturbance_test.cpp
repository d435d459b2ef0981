// ddz-track --live beside the stand-in while the desktop does something to the game window in the
// middle of the first deal: another program's window kept above its middle, the window iconified,
// or moved half off the screen; then put back. The game window's own picture stays readable when
// covered or off the screen, so those deals must still be the truth's. An iconified window shows
// nothing, so plays are missed then: that deal must still end as the truth says (never read as
// an end screen or split in two) and must say that its reading is in doubt. Run under
// with_xvfb.sh with a window manager; DDZ_LIVE_SEED gives the first deal's seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

#include "live_run.h"
#include "sim/table_layout.h"
#include "x_test_display.h"

namespace ddz::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

enum class Disturbance { kCoveredInTheMiddle, kIconified, kHalfOffTheScreen };

struct DisturbanceCase {
  const char* name;
  Disturbance what;
  milliseconds length;
  bool plays_stay_readable;
};

constexpr platform::Size kGameClient{960, 600};
constexpr int kDeals = 2;
const char* const kSpeed = "1.5";

void PrintTo(const DisturbanceCase& c, std::ostream* out) {
  *out << c.name;
}

class GameWindowDisturbed : public ::testing::TestWithParam<DisturbanceCase> {};

// Does the disturbance to `game` and returns what puts it back.
std::function<void()> Disturb(XTestDisplay& x, xcb_window_t game, Disturbance what) {
  const platform::Rect client = *x.ClientRect(game);
  switch (what) {
    case Disturbance::kCoveredInTheMiddle: {
      const int left = client.left + client.width() / 2 - 200;
      const int top = client.top + client.height() / 2 - 150;
      const xcb_window_t cover =
          x.CreateWindow({left, top, left + 400, top + 300}, "cover", platform::Bgr{200, 200, 200});
      x.KeepAbove(cover);
      // The window manager restacks in its own time; the counter keeps the game above too.
      const auto cover_on_top = [&] {
        const std::vector<xcb_window_t> stacking = x.Stacking();
        const auto level = [&](xcb_window_t w) {
          return std::find(stacking.begin(), stacking.end(), x.TopLevelOf(w).value_or(w)) -
                 stacking.begin();
        };
        return level(cover) > level(game);
      };
      EXPECT_TRUE(WaitUntil(cover_on_top, seconds(2)))
          << "the window manager left the cover below the game";
      return [&x, cover] { x.Destroy(cover); };
    }
    case Disturbance::kIconified:
      x.Iconify(game);
      EXPECT_TRUE(WaitUntil([&] { return !x.IsViewable(game); }, seconds(2)))
          << "the window manager did not iconify the game window";
      return [&x, game] {
        x.Restore(game);
        EXPECT_TRUE(x.WaitViewable(game)) << "the game window did not come back";
      };
    case Disturbance::kHalfOffTheScreen: {
      // A move asks for the frame's place (the window's gravity is the default north-west).
      const auto frame = x.FrameExtents(game).value_or(std::array<int, 4>{});
      x.MoveClient(game, x.screen_size().width - client.width() / 2, client.top - frame[2]);
      EXPECT_TRUE(WaitUntil([&] { return x.ClientRect(game)->right > x.screen_size().width; }))
          << "the window manager kept the game window on the screen";
      return [&x, game, client, frame] {
        x.MoveClient(game, client.left - frame[0], client.top - frame[2]);
      };
    }
  }
  return [] {};
}

TEST_P(GameWindowDisturbed, DealsEndAsTheTruthSays) {
  const DisturbanceCase& c = GetParam();
  XTestDisplay x;
  ASSERT_TRUE(x.ok()) << "run under with_xvfb.sh";
  ASSERT_TRUE(x.WaitForExpectedWindowManager());
  const std::string seed = Env("DDZ_LIVE_SEED", "26");
  const fs::path dir = FreshDir(std::string("disturbed-") + c.name);

  const std::unique_ptr<ChildProcess> track = StartTracking(dir, kDeals);
  ASSERT_TRUE(track->started());
  const std::unique_ptr<ChildProcess> table = StartTable(dir, seed, kDeals, kSpeed);
  ASSERT_TRUE(table->started());
  std::vector<xcb_window_t> games;
  ASSERT_TRUE(WaitUntil(
      [&] { return !(games = x.ClientsNamed(ddzsim::kWindowCaption, kGameClient)).empty(); },
      seconds(10)))
      << "the stand-in's window did not show";

  // The hand dealt and the plays under way.
  std::this_thread::sleep_for(seconds(4));
  const auto deals_begun = [&] { return ReadJson(dir / "truth.json")["deals"].size(); };
  ASSERT_EQ(deals_begun(), 1u);
  const std::function<void()> put_back = Disturb(x, games.front(), c.what);
  std::this_thread::sleep_for(c.length);
  put_back();
  ASSERT_EQ(deals_begun(), 1u) << "the first deal was over before the game window was put back";

  EXPECT_TRUE(FinishTracking(*track, seconds(10 + 40 * kDeals))) << "ddz-track did not finish";
  EXPECT_EQ(table->Wait(seconds(20)), std::optional<int>(0)) << "ddz-table did not end on its own";
  const nlohmann::json followed = ReadJson(dir / "tracked.json");
  const nlohmann::json truth = ReadJson(dir / "truth.json");
  if (c.plays_stay_readable) {
    ExpectAsTruthSays(followed, truth, c.name);
    return;
  }
  ASSERT_EQ(followed["deals"].size(), truth["deals"].size()) << followed.dump();
  for (std::size_t i = 0; i < truth["deals"].size(); ++i) {
    const nlohmann::json& deal = followed["deals"][i];
    const nlohmann::json& want = truth["deals"][i];
    const bool unseen = std::any_of(deal["warnings"].begin(), deal["warnings"].end(),
                                    [](const nlohmann::json& w) { return w["check"] == "unseen"; });
    // A deal that missed plays may not see its last play empty a seat, whose count it got
    // wrong; it then ends on the end screen, which shows at every deal's end.
    if (!(unseen && want["end"] == "hand_empty" && deal["end"] == "game_end_screen")) {
      EXPECT_EQ(deal["end"], want["end"]) << "deal " << i + 1;
    }
    EXPECT_EQ(unseen, i == 0) << "deal " << i + 1 << ": marked for the turns it could not see";
    for (const char* key : {"landlord", "face_up", "base"}) {
      EXPECT_EQ(deal[key], want[key]) << "deal " << i + 1 << ": " << key;
    }
    if (WithoutTimesAndWarnings(deal) != want) {
      EXPECT_EQ(i, 0u) << "deal " << i + 1 << " was not disturbed, yet read otherwise";
      EXPECT_FALSE(deal["warnings"].empty())
          << "deal " << i + 1 << " missed plays and says nothing of it: " << deal.dump();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, GameWindowDisturbed,
    ::testing::Values(DisturbanceCase{"covered_in_the_middle", Disturbance::kCoveredInTheMiddle,
                                      seconds(4), true},
                      DisturbanceCase{"iconified", Disturbance::kIconified, seconds(4), false},
                      DisturbanceCase{"half_off_the_screen", Disturbance::kHalfOffTheScreen,
                                      seconds(6), true}),
    [](const ::testing::TestParamInfo<DisturbanceCase>& p) { return p.param.name; });

}  // namespace
}  // namespace ddz::testing
