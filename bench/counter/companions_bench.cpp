// The history and replay windows' work for one turn of a deal, without a toolkit: the history's
// redraw of a full turn log of 101 entries, and one tick of the replay.
#include <benchmark/benchmark.h>

#include "history/history_window.h"
#include "replay/replay_window.h"

namespace ddz::bench {
namespace {

class NoActions : public hover::CloseRequests {
 public:
  void CloseWindow(hover::SkinnedWindow& /*window*/) override {}
};

void Append(DealModel& model, std::initializer_list<int> ranks) {
  TurnEntry& entry = model.TurnLog.at(static_cast<std::size_t>(model.LogCount++));
  if (ranks.size() == 0) {
    entry.cards[0] = PassMark;
    entry.count = 1;
    return;
  }
  for (const int rank : ranks) entry.cards.at(static_cast<std::size_t>(entry.count++)) = rank;
}

// A log with all 101 entries in use and the rows as full as a deal makes them: the landlord on
// the right plays twenty single cards (its row full, the twentieth play without a divider), the
// left-hand opponent seventeen, every other turn a pass.
DealModel FullLog() {
  DealModel model;
  model.LandlordSeat = 1;
  int plays_right = 0;
  int plays_left = 0;
  while (model.LogCount < kTurnLogEntries) {
    const int seat = model.SeatOfTurn(model.LogCount);
    if (seat == 1 && plays_right < 20) {
      Append(model, {3 + plays_right++ % 15});
    } else if (seat == 2 && plays_left < 17) {
      Append(model, {17 - plays_left++ % 15});
    } else {
      Append(model, {});
    }
  }
  return model;
}

// 101 turns of twenty cards each: every tick lays out and draws the most a box holds and empties
// as much.
DealModel TwentyCardTurns() {
  DealModel model;
  while (model.LogCount < kTurnLogEntries) {
    TurnEntry& entry = model.TurnLog.at(static_cast<std::size_t>(model.LogCount++));
    for (int k = 0; k < TurnEntry::kMaxCards; ++k) {
      entry.cards.at(static_cast<std::size_t>(k)) =
          static_cast<CardRank>(3 + (k + model.LogCount) % 15);
    }
    entry.count = TurnEntry::kMaxCards;
  }
  return model;
}

// The redraw after a logged play: every slot and divider assigned again, almost all to what it
// already shows. Arg 2 play order, 1 rank order.
void BM_ShowDetailOnAFullLog(benchmark::State& state) {
  NoActions actions;
  const DealModel model = FullLog();
  history::HistoryWindow window(actions);
  window.SetDeal(model);
  window.Load();
  window.SwitchTo(static_cast<history::RowOrder>(state.range(0)));
  window.scene().TakeDamage();
  for (auto _ : state) {
    window.ShowDetail();
    benchmark::ClobberMemory();
  }
  state.counters["repaint_rects"] = static_cast<double>(window.scene().TakeDamage().size());
}
BENCHMARK(BM_ShowDetailOnAFullLog)->Arg(2)->Arg(1);

// The same redraw into emptied rows, as after a window opened mid-deal: every picture changes,
// and the rectangles to repaint are taken as a host would.
void BM_ShowDetailOnAFullLogIntoEmptyRows(benchmark::State& state) {
  NoActions actions;
  const DealModel model = FullLog();
  history::HistoryWindow window(actions);
  window.SetDeal(model);
  window.Load();
  std::size_t rects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.InitDetail();
    window.scene().TakeDamage();
    state.ResumeTiming();
    window.ShowDetail();
    rects = window.scene().TakeDamage().size();
  }
  state.counters["repaint_rects"] = static_cast<double>(rects);
}
BENCHMARK(BM_ShowDetailOnAFullLogIntoEmptyRows);

// One tick of the replay timer showing a turn of twenty cards and emptying another, and the
// rectangles to repaint. Rewinding after the 101st turn is not timed.
void BM_ReplayTickOfTwentyCards(benchmark::State& state) {
  NoActions actions;
  const DealModel model = TwentyCardTurns();
  replay::ReplayWindow window(actions);
  window.SetDeal(model);
  window.Load();
  window.scene().TakeDamage();
  std::size_t rects = 0;
  for (auto _ : state) {
    if (window.ReplayPos() >= kTurnLogEntries) {
      state.PauseTiming();
      window.ReplayFromStart();
      window.scene().TakeDamage();
      state.ResumeTiming();
    }
    window.OnShowTick();
    rects = window.scene().TakeDamage().size();
  }
  state.counters["repaint_rects"] = static_cast<double>(rects);
}
BENCHMARK(BM_ReplayTickOfTwentyCards);

}  // namespace
}  // namespace ddz::bench
