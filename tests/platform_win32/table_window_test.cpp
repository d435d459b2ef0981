// ddz-table.exe as another program sees it: a window captioned like the game client whose client
// area, read through the win32 backend, is one of the pictures the stand-in draws for its deal,
// pixel for pixel; closing the window ends the program cleanly with its truth written.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "child_process_windows.h"
#include "platform/win32/win32_backend.h"
#include "recognition/client_layout.h"
#include "sim/game.h"
#include "sim/renderer.h"
#include "sim/table_layout.h"
#include "sim/timeline.h"

namespace ddz::testing {
namespace {

using platform::Win32Backend;
using platform::WindowHandle;

std::string TempPath(const char* name) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + name;
}

// The largest difference of any colour byte between a captured client area and `image`.
int LargestDifference(const std::vector<std::uint8_t>& captured, const ddzsim::Image& image) {
  int largest = 0;
  for (std::size_t i = 0; i < captured.size(); ++i) {
    if (i % 4 == 3) continue;  // the reserved byte
    largest = std::max(largest, std::abs(int{captured[i]} - int{image.bgra[i]}));
  }
  return largest;
}

TEST(TableWindow, ShowsTheStandInsPicturesAndEndsCleanlyWhenClosed) {
  const std::string truth = TempPath("ddz-table-window-truth.json");
  std::remove(truth.c_str());
  // The deal of seed 5 held once its fourth turn is on the table, played fast to get there.
  constexpr int kSeed = 5;
  constexpr int kHeldTurns = 4;
  ChildProcess table({DDZ_TABLE_EXE, "--seed", std::to_string(kSeed), "--speed", "4",
                      "--hold-after-turns", std::to_string(kHeldTurns), "--truth", truth});
  ASSERT_TRUE(table.started());

  Win32Backend backend;
  WindowHandle window = platform::kNoWindow;
  for (int i = 0; i < 200 && window == platform::kNoWindow; ++i) {
    window = backend.FindTopLevelWindow(ddz::kClient153.caption);
    if (window == platform::kNoWindow) Sleep(50);
  }
  ASSERT_NE(window, platform::kNoWindow) << "no window captioned like the game client";

  // The picture the table holds: the first of the deal with the fourth turn wholly shown.
  ddzsim::Image held;
  for (const ddzsim::TimedScene& timed : ddzsim::DealTimeline(ddzsim::PlayGame(kSeed))) {
    if (timed.turns_shown >= kHeldTurns) {
      held = ddzsim::RenderTable(timed.scene);
      break;
    }
  }
  ASSERT_EQ(held.width, ddzsim::kClientWidth);
  // Read the whole client area until it shows the held table (the lobby comes first).
  std::vector<std::uint8_t> captured(held.bgra.size());
  int difference = 256;
  for (int attempt = 0; attempt < 100 && difference != 0; ++attempt) {
    Sleep(100);
    platform::CaptureBracket tick(backend, window);
    ASSERT_EQ(backend.CaptureArea(), (platform::Size{held.width, held.height}));
    backend.Capture(0, 0, held.width, held.height, captured.data());
    difference = LargestDifference(captured, held);
  }
  EXPECT_EQ(difference, 0) << "the client area never showed the held table";

  PostMessageW(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window)), WM_CLOSE, 0, 0);
  EXPECT_EQ(table.Wait(std::chrono::seconds(10)), std::optional<int>(0))
      << "ddz-table.exe did not end cleanly on its window's close";
  std::ifstream written(truth);
  std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.rfind("{\"deals\":[", 0), 0u) << text;
  std::remove(truth.c_str());
}

}  // namespace
}  // namespace ddz::testing
