// The cost of one update of the opponents' figures: the snapshot of the deal model and the
// exact count over every split of the unseen cards.
#include <benchmark/benchmark.h>

#include "insight/infer.h"
#include "insight/snapshot.h"

namespace ddz {
namespace {

// A fresh deal once the own hand is read: the landlord at `landlord`, the first turn on the
// right, no play yet. The face-up card (2) is the right-hand opponent's, the base cards (3, 26,
// 54) the landlord's; the own hand has every third card from 1 to 49, so every rank is split.
DealModel FreshDeal(int landlord) {
  DealModel m;
  m.Phase = DealPhase::kHandRead;
  m.LandlordSeat = landlord;
  m.FirstTurnSeat = 1;
  m.CardsLeft = {17, 17, 17};
  m.CardsLeft[static_cast<std::size_t>(landlord)] = 20;
  m.KnownCards = {2, 3, 26, 54};
  for (int code = 1; code <= 49; code += 3) m.Unseen[static_cast<std::size_t>(code)] = false;
  if (landlord == 0) {
    for (std::size_t slot = 1; slot <= 3; ++slot) {
      m.Unseen[static_cast<std::size_t>(m.KnownCards[slot])] = false;
    }
  }
  return m;
}

// Arg 1: the right-hand opponent is landlord (20 and 17 cards, four of its known, 37 unseen);
// arg 0: the own seat is (17 and 17, the face-up card known, 34 unseen).
void BM_InsightUpdateOfAFreshDeal(benchmark::State& state) {
  const DealModel model = FreshDeal(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::optional<Insight> insight = Infer(SnapshotOf(model));
    benchmark::DoNotOptimize(insight);
  }
  if (!Infer(SnapshotOf(model))) state.SkipWithError("the deal gave no figures");
}
BENCHMARK(BM_InsightUpdateOfAFreshDeal)->Arg(1)->Arg(0);

}  // namespace
}  // namespace ddz
