// How long the consistency guard takes over one logged turn.
#include <benchmark/benchmark.h>

#include <vector>

#include "guard/deal_guard.h"

namespace {

using ddz::CardRank;

// One round after another as a deal logs them: plays of every size up to 20 cards, passes, a
// bomb and the rocket with its two passes; warnings and all.
const std::vector<std::vector<CardRank>> kTurns = {
    {3, 3},
    {5, 5},
    {},
    {9, 9},
    {},
    {},
    {4, 5, 6, 7, 8, 9, 10},
    {},
    {},
    {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 10, 11, 12, 13},  // 20 cards
    {15, 15, 15, 15},
    {16, 17},
    {},
    {},
    {6, 6, 6, 8},
    {14, 14, 14, 9},
    {7, 7, 8},  // no combination
    {},
};

void BM_GuardChecksOneTurn(benchmark::State& state) {
  ddz::guard::DealGuard guard;
  std::vector<ddz::guard::Warning> warnings;
  warnings.reserve(8);
  std::size_t n = 0;
  for (auto _ : state) {
    guard.Turn(static_cast<int>(n), static_cast<int>(n % 3), kTurns[n], 20, warnings);
    benchmark::DoNotOptimize(warnings.data());
    warnings.clear();
    if (++n == kTurns.size()) {
      n = 0;
      guard.Reset();
    }
  }
  state.counters["turns_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GuardChecksOneTurn)->Unit(benchmark::kNanosecond);

}  // namespace
