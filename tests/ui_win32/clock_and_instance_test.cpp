// The Windows clock fires the logic's timers with the virtual clock's rules, and a second claim of
// the counter's name finds the first and asks its main window to come to the front, un-minimised.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>

#include "ui/raster/pack_pictures.h"
#include "ui/win32/scene_host.h"
#include "ui/win32/single_instance.h"
#include "ui/win32/win32_clock.h"

namespace ddz::ui {
namespace {

bool PumpUntil(const std::function<bool()>& done, int deadline_ms = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadline_ms);
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

TEST(Win32ClockTest, FiresEnabledTimersAndHonoursSwitchesMadeInHandlers) {
  Win32Clock clock;
  Timer fast{20, true};
  Timer slow{30, false};
  int fast_ticks = 0;
  int slow_ticks = 0;
  // The fast timer switches itself off on its third tick and the slow one on.
  clock.Add(fast, [&] {
    if (++fast_ticks == 3) {
      fast.enabled = false;
      slow.enabled = true;
    }
  });
  clock.Add(slow, [&] { ++slow_ticks; });
  ASSERT_TRUE(PumpUntil([&] { return slow_ticks >= 3; }));
  EXPECT_EQ(fast_ticks, 3);
  // Switched off from outside a handler and synced: no more ticks, however long we wait.
  slow.enabled = false;
  clock.Sync();
  const int seen = slow_ticks;
  PumpUntil([] { return false; }, 200);
  EXPECT_EQ(slow_ticks, seen);
  EXPECT_EQ(fast_ticks, 3);
}

TEST(Win32ClockTest, ATimerSwitchedOffWithoutASyncDoesNotTick) {
  Win32Clock clock;
  Timer a{20, true};
  Timer b{20, true};
  int a_ticks = 0;
  int b_ticks = 0;
  // a's handler switches b off without syncing the clock; b must not tick after that.
  clock.Add(a, [&] {
    ++a_ticks;
    b.enabled = false;
  });
  clock.Add(b, [&] { ++b_ticks; });
  ASSERT_TRUE(PumpUntil([&] { return a_ticks >= 5; }));
  EXPECT_LE(b_ticks, 1);  // at most the tick due with a's first
}

class NoPictures : public raster::PictureSource {
 public:
  const raster::Bitmap* Picture(scene::PictureId, int) override { return nullptr; }
};

class CaptionedWindow : public scene::SceneWindow {
 public:
  scene::Scene& scene() override { return scene_; }
  std::string Caption() const override { return "VexoInstanceTest"; }
  void OnMouseMove(scene::Point) override {}
  void OnPress(scene::Point) override {}
  void OnRelease(scene::Point) override {}
  void OnCloseRequest() override {}

 private:
  scene::Scene scene_{{20, 20}, {}};
};

TEST(Win32SingleInstanceTest, ASecondClaimAsksTheFirstToComeToTheFront) {
  NoPictures pictures;
  CaptionedWindow window;
  Win32SceneHost host(window, pictures, nullptr, TaskBarEntry::kOwn);
  int raises = 0;
  // As the counter answers: its windows to the front.
  host.SetMessageHandler(Win32SingleInstance::RaiseMessage(), [&] {
    ++raises;
    host.Show();
    host.Raise();
  });
  host.Show();
  ShowWindow(host.handle(), SW_MINIMIZE);
  ASSERT_NE(IsIconic(host.handle()), FALSE);

  Win32SingleInstance first;
  ASSERT_TRUE(first.Claim("ddz-instance-test", "VexoInstanceTest"));
  Win32SingleInstance second;
  EXPECT_FALSE(second.Claim("ddz-instance-test", "VexoInstanceTest"));
  EXPECT_TRUE(PumpUntil([&] { return raises == 1; }));
  EXPECT_EQ(IsIconic(host.handle()), FALSE) << "the first's minimised window stayed minimised";
  // Another name is free.
  Win32SingleInstance other;
  EXPECT_TRUE(other.Claim("ddz-instance-test-other", "VexoInstanceTest"));
}

}  // namespace
}  // namespace ddz::ui
