// The cost of one play-timer tick on a live X display: the end-screen and pass probes and the
// 181 single-pixel probes of an empty scan line, read from a 1000 x 620 game window through the
// X11 backend, reading every tick afresh or serving an unchanged table from the last read
// (DAMAGE), against one GetImage round trip per probe. Run it through
// tests/platform_x11/with_xvfb.sh (see bench/x11/README.md).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/tracker.h"
#include "naive_x11_platform.h"
#include "offline/headless_windows.h"
#include "platform/x11/x11_backend.h"
#include "recognition/client_layout.h"
#include "table_picture.h"
#include "x_test_display.h"

namespace ddz {
namespace {

// One game window showing the table with nothing played, for the whole run.
struct Screen {
  Screen() {
    if (!x.ok()) return;
    const testing::TablePicture table(1000, 620);
    window = x.CreateWindow({0, 0, 1000, 620}, kClient153.caption);
    x.Paint(window, table.picture());
  }
  testing::XTestDisplay x;
  xcb_window_t window = XCB_NONE;
};

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

// A tracker in the play phase with the right-hand opponent (the longest scan line) to move.
struct PlayingTracker {
  explicit PlayingTracker(platform::Platform& platform, platform::WindowHandle window)
      : tracker(platform, display, windows) {
    tracker.SetGameWindow(window);
    DealModel& m = tracker.model();
    m.TurnSeat = 1;
    m.CardsLeft = {17, 17, 17};
    m.LogCount = 0;
    m.Unseen = DealModel::AllUnseen();
  }
  HeadlessDisplay display;
  HeadlessWindows windows;
  Tracker tracker;
};

bool ReadyOrSkip(benchmark::State& state) {
  if (TheScreen().window != XCB_NONE) return true;
  state.SkipWithError("no X display: run through tests/platform_x11/with_xvfb.sh");
  return false;
}

// Arguments: the height of the bands the backend reads; 1 to use shared memory; 1 to serve
// what has not changed from the last read (the table on screen stays as it is).
void BM_X11EmitTickScanningAnEmptyLine(benchmark::State& state) {
  if (!ReadyOrSkip(state)) return;
  platform::X11Options options;
  options.band_rows = static_cast<int>(state.range(0));
  options.use_shm = state.range(1) != 0;
  options.use_damage = state.range(2) != 0;
  std::string error;
  auto backend = platform::X11Backend::Connect("", error, options);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (options.use_damage && !backend->UsesDamage()) {
    state.SkipWithError("the X server offers no DAMAGE");
    return;
  }
  const platform::WindowHandle game = backend->FindTopLevelWindow(kClient153.caption);
  PlayingTracker t(*backend, game);
  const int reads_before = backend->ServerReads();
  const int queries_before = backend->PlaceQueries();
  for (auto _ : state) {
    t.tracker.OnEmitTick();
    benchmark::DoNotOptimize(t.tracker.model().LogCount);
  }
  if (t.tracker.model().LogCount != 0 || t.tracker.model().TurnSeat != 1) {
    state.SkipWithError("the empty line was read as a play or a pass");
  }
  const auto per_tick = [&](int count) {
    return benchmark::Counter(static_cast<double>(count) / static_cast<double>(state.iterations()));
  };
  state.counters["server_reads_per_tick"] = per_tick(backend->ServerReads() - reads_before);
  state.counters["place_queries_per_tick"] = per_tick(backend->PlaceQueries() - queries_before);
}
BENCHMARK(BM_X11EmitTickScanningAnEmptyLine)
    ->ArgNames({"band_rows", "shm", "damage"})
    ->Args({16, 1, 0})
    ->Args({1, 1, 0})
    ->Args({4, 1, 0})
    ->Args({64, 1, 0})
    ->Args({16, 0, 0})
    ->Args({16, 1, 1})
    ->Args({16, 0, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_NaiveGetImagePerProbeEmitTick(benchmark::State& state) {
  if (!ReadyOrSkip(state)) return;
  bench::NaiveX11Platform naive(TheScreen().x.get());
  PlayingTracker t(naive, TheScreen().window);
  for (auto _ : state) {
    t.tracker.OnEmitTick();
    benchmark::DoNotOptimize(t.tracker.model().LogCount);
  }
  if (t.tracker.model().LogCount != 0 || t.tracker.model().TurnSeat != 1) {
    state.SkipWithError("the empty line was read as a play or a pass");
  }
  state.counters["probes_per_tick"] = benchmark::Counter(static_cast<double>(naive.captures()) /
                                                         static_cast<double>(state.iterations()));
}
BENCHMARK(BM_NaiveGetImagePerProbeEmitTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ddz
