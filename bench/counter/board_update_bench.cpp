// The main window's side of a play of twenty cards, without a toolkit: from the tracker's call to
// the tally to the rectangles a host would be asked to repaint.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "board_play.h"

namespace ddz::bench {
namespace {

// Plays timed together between two pauses of the timer, so that the pause, dearer than reading
// a clock, weighs little against the plays.
constexpr int kBoards = 32;

struct Board {
  Board() { window.scene().TakeDamage(); }  // the first call answers the whole window

  NoMainWindowActions actions;
  board::MainWindow window{actions};
  BoardPlay play{window};
};

void BM_BoardPlayOfTwentyCards(benchmark::State& state) {
  std::array<std::unique_ptr<Board>, kBoards> boards;
  for (auto& b : boards) b = std::make_unique<Board>();
  std::array<std::vector<scene::Rect>, kBoards> damage;
  bool applied = true;
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& b : boards) {
      b->play.Rearm();
      b->window.scene().TakeDamage();
    }
    state.ResumeTiming();
    for (int i = 0; i < kBoards; ++i) {
      applied = boards[i]->play.Apply() && applied;
      damage[i] = boards[i]->window.scene().TakeDamage();
    }
    benchmark::DoNotOptimize(damage.data());
  }
  if (!applied) state.SkipWithError("the tally did not take the play");
  state.counters["play_cpu"] = benchmark::Counter(
      kBoards, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["repaint_rects"] = static_cast<double>(damage[0].size());
  state.counters["lights_out"] = BoardPlay::LightsPutOut();
  state.counters["known_greyed"] = BoardPlay::KnownCardsGreyed();
}
// Putting 32 boards back takes several times as long as playing on them: a shorter timed run
// keeps the whole run short and still times thousands of plays.
BENCHMARK(BM_BoardPlayOfTwentyCards)->MinTime(0.1);

}  // namespace
}  // namespace ddz::bench
