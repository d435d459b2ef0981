// The stand-in's window read back through the X11 backend: a whole client area captured in one
// tick is exactly one of the pictures the stand-in draws for its deal (within what a 16-bit
// screen can hold). Run under with_xvfb.sh; DDZ_SCREEN_DEPTH says the screen's depth.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "child_process.h"
#include "platform/x11/x11_backend.h"
#include "recognition/client_layout.h"
#include "sim/game.h"
#include "sim/renderer.h"
#include "sim/timeline.h"

namespace ddz::testing {
namespace {

using platform::WindowHandle;

// The largest difference of any colour byte between the captured area and `image`.
int LargestDifference(const std::vector<std::uint8_t>& captured, const ddzsim::Image& image) {
  int largest = 0;
  for (std::size_t i = 0; i < captured.size(); ++i) {
    if (i % 4 == 3) continue;  // the reserved byte
    largest = std::max(largest, std::abs(int{captured[i]} - int{image.bgra[i]}));
  }
  return largest;
}

TEST(TableWindowCapture, TheClientAreaReadsBackAsTheStandInDrewIt) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under with_xvfb.sh";
  const char* depth_text = std::getenv("DDZ_SCREEN_DEPTH");
  const int depth = depth_text != nullptr ? std::atoi(depth_text) : 24;
  // 5 bits of red and blue on a 16-bit screen: a byte may land up to 8 off.
  const int tolerance = depth == 16 ? 8 : 0;

  const std::filesystem::path out = std::filesystem::path(DDZ_TEST_TMP) /
                                    ("capture-table-depth" + std::to_string(depth) + ".out");
  ChildProcess table({DDZ_TABLE_BIN, "--seed", "3", "--deals", "1"}, out.string());
  ASSERT_TRUE(table.started());
  std::string error;
  auto backend = platform::X11Backend::Connect("", error);
  ASSERT_NE(backend, nullptr) << error;

  // Every picture of the deal, as the stand-in draws them.
  std::vector<ddzsim::Image> drawn;
  for (const ddzsim::TimedScene& timed : ddzsim::DealTimeline(ddzsim::PlayGame(3))) {
    drawn.push_back(ddzsim::RenderTable(timed.scene));
  }

  WindowHandle window = platform::kNoWindow;
  for (int i = 0; i < 100 && window == platform::kNoWindow; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    window = backend->FindTopLevelWindow(kClient153.caption);
  }
  ASSERT_NE(window, platform::kNoWindow);

  const int w = ddzsim::kClientWidth;
  const int h = ddzsim::kClientHeight;
  int matched = 0;
  int best_seen = 256;
  // Capture now and then while the deal goes on: a capture taken as the picture changes may mix
  // two pictures, so most captures, not every one, must match.
  constexpr int kCaptures = 12;
  for (int attempt = 0; attempt < kCaptures; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    std::vector<std::uint8_t> captured(static_cast<std::size_t>(w) * h * 4);
    {
      platform::CaptureBracket bracket(*backend, window);
      ASSERT_EQ(backend->CaptureArea(), (platform::Size{w, h}));
      std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 4);
      for (int y = 0; y < h; ++y) {
        backend->Capture(0, y, w, 1, captured.data() + static_cast<std::size_t>(y) * w * 4);
      }
    }
    int best = 256;
    for (const ddzsim::Image& image : drawn)
      best = std::min(best, LargestDifference(captured, image));
    best_seen = std::min(best_seen, best);
    if (best <= tolerance) ++matched;
  }
  EXPECT_GE(matched, kCaptures - 2) << "closest picture differed by " << best_seen;
}

}  // namespace
}  // namespace ddz::testing
