// How fast the table stand-in draws, and how fast the counter follows its deals from memory.
#include <benchmark/benchmark.h>

#include "deal_comparison.h"
#include "sim/game.h"
#include "sim/renderer.h"
#include "sim/timeline.h"

namespace {

// A picture from the middle of a deal: the own hand and a seat's play on the table.
void BM_RenderTablePicture(benchmark::State& state) {
  const ddzsim::GameRecord game = ddzsim::PlayGame(11);
  const std::vector<ddzsim::TimedScene> timeline = ddzsim::DealTimeline(game);
  const ddzsim::TableScene& scene = timeline[timeline.size() / 2].scene;
  ddzsim::Image image;
  for (auto _ : state) {
    ddzsim::RenderTable(scene, image);
    benchmark::DoNotOptimize(image.bgra.data());
  }
  state.counters["pictures_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderTablePicture)->Unit(benchmark::kMicrosecond);

// Whole deals drawn on demand and followed by the counter's timers on the virtual clock.
void BM_TrackDealsFromMemory(benchmark::State& state) {
  constexpr int kDeals = 20;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    const ddz::exactness::Outcome outcome = ddz::exactness::FollowSeeds(seed, kDeals);
    if (outcome.matched != kDeals) state.SkipWithError("a deal was not followed exactly");
    seed += kDeals;
  }
  state.counters["deals_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kDeals), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrackDealsFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace
