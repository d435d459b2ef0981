// The history and replay windows of a real ddz-counter beside a real ddz-table: mid-deal they
// show the opponents' plays and the latest turns as the deal's truth says, the pointer switches
// the history's order and steps and pauses the replay, and a dragged window keeps its place when
// closed by its button, reopened from the main window and across a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "button_points.h"
#include "counter_on_desktop.h"
#include "expected_companions.h"
#include "history/history_scene.h"
#include "layout/main_window_layout.h"
#include "replay/replay_scene.h"
#include "screen_cells.h"

namespace ddz::testing {
namespace {

using namespace std::chrono_literals;
using history::RowOrder;

constexpr const char* kHistory = "VexoDetail";
constexpr const char* kReplay = "VexoPlayer";
using history::history_layout::kToRankOrder;
constexpr scene::Point kOnToggle = OnButton(history::history_layout::kButtons, kToRankOrder);

void ClickReplayButton(CounterOnDesktop& desk, int button) {
  const scene::Point cell =
      replay::replay_layout::ButtonCell(replay::replay_layout::Button(button));
  desk.ClickAt(kReplay, {cell.x + 10, cell.y + 10});
}

bool RowCell(const scene::SceneImage& image) {
  return image.name == history::kImgEmit || image.name == history::kImgDivide ||
         image.name == history::kImgButton || image.name == history::kImgNote;
}
bool BoxCell(const scene::SceneImage& image) {
  return image.name == replay::kImgEmit;
}
bool BoxOrPlaceCell(const scene::SceneImage& image) {
  return BoxCell(image) ||
         (image.name == replay::kImgButton && (image.index == replay::replay_layout::kPause ||
                                               image.index == replay::replay_layout::kPlay));
}

TEST(CompanionsOnDesktop, MidDealTheyShowThePlaysSoFarAndAnswerThePointer) {
  const int seed = 12;
  const int turns = 16;
  CounterOnDesktop desk;
  ASSERT_TRUE(desk.StartCounter());
  ASSERT_TRUE(WaitUntil([] { return Visible(kHistory) && Visible(kReplay); }, 5s));
  desk.StartTable(seed, turns);
  const DealModel log = LogAfterTurns(seed, turns);
  ASSERT_GE(log.LogCount, 4);
  // Until the table holds, the windows pass through earlier deals' states that a check could
  // take for the last one.
  std::this_thread::sleep_for(TimeToHold(seed, turns) + 1s);

  auto wrong =
      WaitForSteadyCells(desk, HistoryShowing(log, RowOrder::kPlay), RowCell, 40s, kHistory);
  EXPECT_TRUE(wrong.empty()) << "history, cells not as the truth says: " << Joined(wrong);
  // Follow playback replays every turn from the first and stops at the last.
  wrong = WaitForSteadyCells(desk, ReplayCaughtUp(log), BoxOrPlaceCell, 30s, kReplay);
  EXPECT_TRUE(wrong.empty()) << "replay, cells not as the truth says: " << Joined(wrong);

  desk.ClickAt(kHistory, kOnToggle);
  wrong = WaitForCells(desk, HistoryShowing(log, RowOrder::kRank), RowCell, 5s, kHistory);
  EXPECT_TRUE(wrong.empty()) << "not in rank order: " << Joined(wrong);
  desk.ClickAt(kHistory, kOnToggle);
  wrong = WaitForCells(desk, HistoryShowing(log, RowOrder::kPlay), RowCell, 5s, kHistory);
  EXPECT_TRUE(wrong.empty()) << "not back in play order: " << Joined(wrong);

  ClickReplayButton(desk, replay::replay_layout::kStepBack);
  wrong = WaitForCells(desk, ReplayCaughtUp(log, 1), BoxCell, 5s, kReplay);
  EXPECT_TRUE(wrong.empty()) << "not a step back: " << Joined(wrong);
  ClickReplayButton(desk, replay::replay_layout::kStepForward);
  wrong = WaitForCells(desk, ReplayCaughtUp(log), BoxCell, 5s, kReplay);
  EXPECT_TRUE(wrong.empty()) << "not a step forward: " << Joined(wrong);

  // Replayed from the start and paused on its way, the boxes stand still with play offered.
  ClickReplayButton(desk, replay::replay_layout::kReplayFromStart);
  std::this_thread::sleep_for(1200ms);
  ClickReplayButton(desk, replay::replay_layout::kPause);
  std::this_thread::sleep_for(300ms);
  const QImage paused = desk.GrabWindow(kReplay);
  ASSERT_FALSE(paused.isNull());
  EXPECT_FALSE(Mismatches(paused, ReplayCaughtUp(log), BoxCell).empty())
      << "paused where the replay had caught up";
  scene::Scene play_offered = ReplayCaughtUp(log);
  play_offered.SetShown(play_offered.Get(replay::kImgButton, replay::replay_layout::kPlay), false);
  play_offered.SetShown(play_offered.Get(replay::kImgMouseOn, replay::replay_layout::kPlay), true);
  const auto hovered_play = [](const scene::SceneImage& image) {
    return image.name == replay::kImgMouseOn && image.index == replay::replay_layout::kPlay;
  };
  EXPECT_TRUE(Mismatches(paused, play_offered, hovered_play).empty()) << "pause still offered";
  std::this_thread::sleep_for(1500ms);  // three ticks of a replay that would still be running
  const QImage later = desk.GrabWindow(kReplay);
  EXPECT_LT(MeanDifference(paused, later), 0.01) << "the replay went on";
}

TEST(CompanionsOnDesktop, ADraggedWindowKeepsItsPlaceWhenClosedReopenedAndRestarted) {
  CounterOnDesktop desk;
  ASSERT_TRUE(desk.StartCounter());
  ASSERT_TRUE(WaitUntil([] { return Visible(kHistory); }, 5s));
  const platform::Rect before = *desk.WindowRect(kHistory);
  desk.PointerTo(kHistory, {200, 8});  // the title strip
  desk.ButtonDown();
  for (int step = 0; step < 10; ++step) {
    RunCommand("xdotool mousemove_relative -- 20 10");
    std::this_thread::sleep_for(30ms);
  }
  desk.ButtonUp();
  platform::Rect after{};
  ASSERT_TRUE(WaitUntil(
      [&] {
        after = desk.WindowRect(kHistory).value_or(platform::Rect{});
        return after.left == before.left + 200 && after.top == before.top + 100;
      },
      5s))
      << "the window is at " << after.left << "," << after.top << ", was at " << before.left << ","
      << before.top;

  desk.ClickAt(kHistory,
               OnButton(history::history_layout::kButtons, history::history_layout::kClose));
  ASSERT_TRUE(WaitUntil([] { return !Visible(kHistory); }, 5s)) << "not closed";
  {
    SettingsFile settings(desk.settings_path());
    ExpectSameRecord(settings.Read(SettingsRecord::kHistoryWindow), TwipsOf(after));
  }
  desk.ClickAt("VexoMain", OnButton(layout::main_window::kButtons, layout::main_window::kHistory));
  ASSERT_TRUE(WaitUntil([] { return Visible(kHistory); }, 5s)) << "not shown again";
  platform::Rect reopened = *desk.WindowRect(kHistory);
  EXPECT_NEAR(reopened.left, after.left, PixelSlack());
  EXPECT_NEAR(reopened.top, after.top, PixelSlack());

  ASSERT_EQ(RunCommand("wmctrl -c VexoMain"), 0);
  EXPECT_EQ(desk.counter().Wait(10s), std::optional<int>(0));
  {
    SettingsFile settings(desk.settings_path());
    ExpectSameRecord(settings.Read(SettingsRecord::kHistoryWindow), TwipsOf(reopened));
  }
  ASSERT_TRUE(desk.StartCounter());
  ASSERT_TRUE(WaitUntil([] { return Visible(kHistory); }, 5s));
  const platform::Rect again = *desk.WindowRect(kHistory);
  EXPECT_NEAR(again.left, reopened.left, PixelSlack()) << "started again where it was left";
  EXPECT_NEAR(again.top, reopened.top, PixelSlack());
}

}  // namespace
}  // namespace ddz::testing
