// The count strip as the program has it: docked along the game window as its place is sampled,
// undocked by a drag and docked again by its mark, its state kept in the preferences over a
// restart; and where a docked strip stands against the game window and the screen.
#include "strip/count_strip.h"

#include <gtest/gtest.h>

#include "button_points.h"
#include "clock/virtual_clock.h"
#include "fake_window_host.h"
#include "strip/dock_place.h"

namespace ddz::testing {
namespace {

using namespace strip;
namespace lay = layout::strip_window;

constexpr platform::Rect kScreen{0, 0, 1920, 1080};
// The stand-in's framed window at its first place.
constexpr platform::Rect kGame{175, 8, 175 + 1006, 8 + 629};

// Right and bottom lie just outside a rect, so two that only share an edge do not overlap.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

platform::Rect StripAt(platform::Point p) {
  return {p.x, p.y, p.x + lay::kSize.width, p.y + lay::kSize.height};
}

// The expected points fit a strip of 464 by 60 and a gap of 2, so a change to lay::kSize or
// lay::kDockGap moves them. For kGame the centre is (175 + 1181) / 2 = 678, less 232 gives x 446,
// and y is 637 + 2 = 639.
TEST(DockedPlace, AlongTheGameWindowWhereTheScreenHasRoomNeverOverIt) {
  // A bottom at 1069 leaves 11 pixels, too few for 2 + 60, so the strip goes to 440 - 2 - 60 =
  // 378. In the last case both sides have 20; the tie goes below, at 1062, off the screen rather
  // than over the game.
  const struct {
    const char* what;
    platform::Rect game;
    platform::Point place;
  } cases[] = {
      {"room below: under it, centred", kGame, {446, 639}},
      {"none below: over its top edge", {175, 440, 1181, 1069}, {446, 378}},
      {"past the screen's left: kept on it", {-600, 100, 406, 729}, {0, 731}},
      {"past the right: kept on it", {1500, 100, 2506, 729}, {1456, 731}},
      {"room on neither side: outside the one with more", {175, 20, 1181, 1060}, {446, 1062}},
  };
  const std::vector<platform::Rect> areas{kScreen};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const platform::Point place = DockedPlace(c.game, lay::kSize, lay::kDockGap, areas);
    EXPECT_EQ(place, c.place);
    EXPECT_FALSE(Overlap(StripAt(place), c.game));
  }
  // Two monitors: the strip stays on the game window's.
  const std::vector<platform::Rect> two{{0, 0, 1280, 1024}, {1280, 0, 3200, 1080}};
  // The centre is (1300 + 2306) / 2 = 1803, less 232 gives 1571, inside the second monitor, which
  // starts at 1280.
  EXPECT_EQ(DockedPlace({1300, 100, 2306, 729}, lay::kSize, 2, two), (platform::Point{1571, 731}));
  EXPECT_EQ(DockedPlace(kGame, lay::kSize, 2, {}), (platform::Point{446, 639})) << "no monitors";
}

// The history and replay windows at their classic first places lie on the line under the game
// window: the strip moves along the edge beside them, or to the other edge, and covers them only
// where neither has room.
TEST(DockedPlace, BesideTheCounterWindowsOnItsEdgeWhereTheyLeaveRoom) {
  const platform::Rect history{8, 650, 468, 733};
  const platform::Rect replay{476, 650, 936, 733};
  const platform::Rect main{8, 8, 169, 642};
  const std::vector<platform::Rect> first_start{main, kGame, history, replay};
  const platform::Rect lower{175, 300, 1181, 929};
  // Under lower the strip would take y 931 to 991 and meet this window, which starts at 940. Right
  // of it the strip would start at 1302, beyond the game window's right edge at 1181.
  const std::vector<platform::Rect> under_lower{lower, {200, 940, 1300, 1000}};
  // On the wide screen the strip starts at 936 + 2 = 938 and ends at 1402. A screen 1280 wide
  // cannot hold that, and there is no room left of the history window or above the game window,
  // both at 8, so it stays centred.
  const struct {
    const char* what;
    platform::Rect game;
    platform::Rect screen;
    std::vector<platform::Rect> others;
    platform::Point place;
  } cases[] = {
      {"a wide screen: right of the replay window", kGame, kScreen, first_start, {938, 639}},
      {"a narrow one: no spot beside them, where it was",
       kGame,
       {0, 0, 1280, 1024},
       first_start,
       {446, 639}},
      {"a window all along under it: over its top edge", lower, kScreen, under_lower, {446, 238}},
      {"nothing in the way: centred under it", kGame, kScreen, {main, kGame}, {446, 639}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<platform::Rect> areas{c.screen};
    EXPECT_EQ(DockedPlace(c.game, lay::kSize, lay::kDockGap, areas, c.others), c.place);
  }
}

class CountStripTest : public ::testing::Test, public hover::CloseRequests {
 protected:
  CountStripTest() { Start(); }
  // The program starts (again) over the same preferences.
  void Start() {
    // The new strip is built before the old one is destroyed, and the old one goes before host is
    // reset.
    strip_ = std::make_unique<CountStrip>(preferences, *this);
    host = FakeWindowHost{};
    // No test expects this place, so a strip that was never moved cannot pass for a placed one.
    host.position = {-1, -1};
    host.work_areas = {kScreen};
    fits = 0;
    // Counts its calls and hands the point back unchanged, so fits tells whether the strip asked
    // for its place to be corrected.
    strip_->AttachHost(host, [this](scene::Point p) {
      ++fits;
      return p;
    });
    strip_->LoadAtStart();
  }
  void CloseWindow(hover::SkinnedWindow& /*window*/) override { strip_->Toggle(); }
  CountStrip& strip() { return *strip_; }
  // The strip's dock mark pressed and released through the pointer.
  void PressDockMark() {
    const scene::Point on = OnButton(lay::kButtons, lay::kDock);
    host.cursor = {host.position.x + on.x, host.position.y + on.y};
    strip().window().OnPress(on);
    strip().window().OnRelease(on);
  }

  MemoryPreferences preferences;
  FakeWindowHost host;
  int fits = 0;

 private:
  // Declared last and so destroyed first, while the preferences and host it was given still exist.
  std::unique_ptr<CountStrip> strip_;
};

TEST_F(CountStripTest, ANewPlayersStripIsOpenAndDockedOnceTheGameWindowIsSampled) {
  EXPECT_TRUE(strip().Open());
  EXPECT_TRUE(strip().Docked());
  EXPECT_FALSE(host.shown) << "shown before the game window's place is known";
  strip().FollowGame(kGame);
  EXPECT_TRUE(host.shown);
  EXPECT_TRUE(host.layered);
  EXPECT_EQ(host.position, (scene::Point{446, 639}));
  EXPECT_EQ(fits, 0) << "a docked place is the game window's, not brought back on its own";
}

TEST_F(CountStripTest, DockedItFollowsTheGameWindowAsItMoves) {
  strip().FollowGame(kGame);
  // The second place has no room below, as 1069 + 62 is past 1080, so the strip must change to the
  // top edge and then come back under kGame.
  for (const platform::Rect game :
       {platform::Rect{300, 100, 1306, 729}, platform::Rect{300, 440, 1306, 1069}, kGame}) {
    strip().FollowGame(game);
    EXPECT_EQ(host.position, DockedPlace(game, lay::kSize, lay::kDockGap, host.work_areas));
    EXPECT_TRUE(strip().Docked());
  }
}

TEST_F(CountStripTest, ADragUndocksItAndItKeepsItsPlaceOverARestart) {
  strip().FollowGame(kGame);
  host.position = {900, 800};  // the window manager's move, after a press on the body
  // Nothing told the strip of the move: it has to notice here that the host is no longer where it
  // was docked.
  strip().FollowGame({300, 100, 1306, 729});
  EXPECT_FALSE(strip().Docked());
  EXPECT_EQ(host.position, (scene::Point{900, 800})) << "an undocked strip stays";
  EXPECT_TRUE(
      strip().window().scene().image(strip().window().scene().Get(kImgButton, lay::kDock)).shown)
      << "no dock mark";
  strip().UnloadAll();
  EXPECT_EQ(preferences.GetInt(kStripDockedKey), std::optional<int>(0));
  EXPECT_EQ(preferences.GetInt(kStripXKey), std::optional<int>(900));
  EXPECT_EQ(preferences.GetInt(kStripYKey), std::optional<int>(800));

  Start();
  EXPECT_FALSE(strip().Docked());
  EXPECT_TRUE(host.shown) << "an undocked strip needs no game window to show";
  EXPECT_EQ(host.position, (scene::Point{900, 800}));
  EXPECT_EQ(fits, 1) << "its own place is brought onto the monitors as it loads";
  strip().FollowGame(kGame);
  EXPECT_EQ(host.position, (scene::Point{900, 800}));
}

// No FollowGame comes between the move and the close, so UnloadAll itself has to notice the new
// place before the preferences are final.
TEST_F(CountStripTest, ADragSeenOnlyAsTheProgramClosesIsKeptToo) {
  strip().FollowGame(kGame);
  host.position = {20, 900};
  strip().UnloadAll();
  EXPECT_EQ(preferences.GetInt(kStripDockedKey), std::optional<int>(0));
  EXPECT_EQ(preferences.GetInt(kStripXKey), std::optional<int>(20));
}

TEST_F(CountStripTest, TheDockMarkDocksItAgainAtOnce) {
  strip().FollowGame(kGame);
  host.position = {900, 800};
  strip().FitToMonitors();  // also notices the drag
  ASSERT_FALSE(strip().Docked());
  PressDockMark();
  EXPECT_TRUE(strip().Docked());
  // No FollowGame comes after the press, so the strip must have kept the game window's last rect,
  // kGame.
  EXPECT_EQ(host.position, (scene::Point{446, 639}));
  EXPECT_EQ(preferences.GetInt(kStripDockedKey), std::optional<int>(1));
  strip().FollowGame({300, 100, 1306, 729});
  EXPECT_EQ(host.position, (scene::Point{571, 731})) << "docked, it follows again";
}

TEST_F(CountStripTest, ClosedItStaysClosedOverARestartAndPassesTheDealBy) {
  strip().FollowGame(kGame);
  strip().Toggle();
  EXPECT_FALSE(strip().Open());
  EXPECT_FALSE(host.shown);
  EXPECT_EQ(preferences.GetInt(kStripOpenKey), std::optional<int>(0));
  DealModel deal;
  deal.Phase = DealPhase::kHandRead;
  strip().window().SetDeal(deal);
  // A closed strip must leave its pictures alone: the image checked below still has its default
  // one.
  strip().ShowCounts();
  const scene::Scene& s = strip().window().scene();
  EXPECT_EQ(s.image(s.Get(kImgLeft, 3)).picture, scene::PictureId{}) << "drawn while closed";

  // No UnloadAll comes before this start, so the closed state has to be in the preferences from
  // Toggle on.
  Start();
  EXPECT_FALSE(strip().Open());
  strip().FollowGame(kGame);
  EXPECT_FALSE(host.shown);
  // The new strip's window has to be given the deal again. ShowCounts is not called after it, so
  // Toggle itself must draw.
  strip().window().SetDeal(deal);
  strip().Toggle();  // the main window's mark
  EXPECT_TRUE(host.shown);
  EXPECT_EQ(host.position, (scene::Point{446, 639}));
  const scene::Scene& now = strip().window().scene();
  EXPECT_EQ(now.image(now.Get(kImgLeft, 3)).picture, (scene::PictureId{scene::Art::kRankWhole, 4}))
      << "opened, it draws the deal so far";
}

}  // namespace
}  // namespace ddz::testing
