// The cost of one tick of the play timer on a picture held in memory.
#include <benchmark/benchmark.h>

#include "game/tracker.h"
#include "offline/headless_windows.h"
#include "platform/picture/picture_backend.h"
#include "recognition/client_layout.h"
#include "table_picture.h"

namespace ddz {
namespace {

// A tracker in the play phase with the right-hand opponent (the longest scan line) to move.
struct PlayingTracker {
  explicit PlayingTracker(platform::Picture picture) : backend([] { return 0; }) {
    backend.ShowGameWindow(kClient153.caption, {0, 0, picture.width(), picture.height()});
    backend.timeline().Show(0, std::move(picture));
    tracker.SetGameWindow(backend.FindTopLevelWindow(kClient153.caption));
    Rearm();
  }
  // Puts the deal back to just before the play, so that every iteration reads the same thing.
  void Rearm() {
    DealModel& m = tracker.model();
    m.TurnSeat = 1;
    // More cards than a hand holds, so that twenty played do not end the deal and reset it.
    m.CardsLeft = {17, 30, 17};
    m.LogCount = 0;
    m.Unseen = DealModel::AllUnseen();
  }

  platform::PictureBackend backend;
  HeadlessDisplay display;
  HeadlessWindows windows;
  Tracker tracker{backend, display, windows};
};

void BM_EmitTickScanningAnEmptyLine(benchmark::State& state) {
  PlayingTracker t(testing::TablePicture().picture());
  for (auto _ : state) {
    t.tracker.OnEmitTick();
    benchmark::DoNotOptimize(t.tracker.model().LogCount);
  }
  if (t.tracker.model().LogCount != 0) state.SkipWithError("the empty line was read as a play");
}
BENCHMARK(BM_EmitTickScanningAnEmptyLine);

// A play counts once read the same on consecutive ticks: one iteration is every tick from the
// first read to the one that logs the play. Time is for all of them; items are ticks.
void BM_EmitTicksSettlingTwentyCards(benchmark::State& state) {
  std::vector<CardCode> twenty = {52, 51, 50, 48, 47, 46, 44, 43, 42, 40,
                                  39, 38, 36, 35, 34, 32, 31, 30, 28, 27};
  testing::TablePicture table;
  table.Play(1, twenty);
  PlayingTracker t(table.picture());
  const int reads = t.tracker.PlaySettleReads();
  for (auto _ : state) {
    t.Rearm();
    for (int i = 0; i < reads; ++i) t.tracker.OnEmitTick();
    if (t.tracker.model().LogCount != 1 || t.tracker.model().TurnLog[0].count != 20) {
      state.SkipWithError("the play was not read");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * reads);
  state.counters["ticks"] = reads;
}
BENCHMARK(BM_EmitTicksSettlingTwentyCards);

}  // namespace
}  // namespace ddz
