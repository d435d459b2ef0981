/*
 * Builds the scenes the history and replay windows should show by feeding a simulated deal to the
 * real window classes, without a display test around them. LogAfterTurns makes the model that
 * HistoryShowing and ReplayCaughtUp take, and TimeToHold tells how long the table needs to reach
 * the same turn.
 */
#include "expected_companions.h"

#include <gtest/gtest.h>

#include "replay/replay_window.h"
#include "sim/game.h"
#include "sim/timeline.h"
#include "sim/truth.h"

namespace ddz::testing {
namespace {

// The windows need someone to send close requests to; here they are ignored.
class NoActions : public hover::CloseRequests {
 public:
  void CloseWindow(hover::SkinnedWindow& /*window*/) override {}
};

}  // namespace

std::chrono::milliseconds TimeToHold(int seed, int turns) {
  constexpr std::int64_t kLeadInMs = 2000;  // the stand-in's idle lobby before its first deal
  const ddzsim::GameRecord game = ddzsim::PlayGame(static_cast<std::uint64_t>(seed));
  for (const ddzsim::TimedScene& scene : ddzsim::DealTimeline(game)) {
    // The first scene with enough turns counts: one at 9500 ms gives 11500 ms.
    if (scene.turns_shown >= turns) return std::chrono::milliseconds(kLeadInMs + scene.at_ms);
  }
  ADD_FAILURE() << "deal " << seed << " has fewer than " << turns << " turns";
  return {};
}

DealModel LogAfterTurns(int seed, int turns) {
  ddzsim::GameRecord game = ddzsim::PlayGame(static_cast<std::uint64_t>(seed));
  game.turns.resize(static_cast<std::size_t>(turns));
  const ddzsim::Truth truth = ddzsim::TruthOf(game);
  DealModel model;
  model.LandlordSeat = truth.landlord;
  for (const ddzsim::TruthTurn& turn : truth.turns) {
    // Checked before LogCount moves on, since the turn's index decides which seat is due.
    EXPECT_EQ(turn.seat, model.SeatOfTurn(model.LogCount)) << "turn " << model.LogCount;
    TurnEntry& entry = model.TurnLog.at(static_cast<std::size_t>(model.LogCount++));
    if (turn.pass) {
      // A pass fills one entry, so its count is 1, not 0.
      entry.cards[0] = PassMark;
      entry.count = 1;
      continue;
    }
    for (std::size_t k = 0; k < turn.ranks.size(); ++k) {
      entry.cards.at(k) = static_cast<CardRank>(turn.ranks[k]);
    }
    entry.count = static_cast<std::int16_t>(turn.ranks.size());
  }
  return model;
}

scene::Scene HistoryShowing(const DealModel& model, history::RowOrder order) {
  NoActions actions;
  history::HistoryWindow window(actions);
  window.SetDeal(model);
  window.Load();
  window.SwitchTo(order);
  return window.scene();
}

// Ticks are called by hand until the window stops its own timer, so no event loop is needed; only
// then do the steps back start from the last turn.
scene::Scene ReplayCaughtUp(const DealModel& model, int steps_back) {
  NoActions actions;
  replay::ReplayWindow window(actions);
  window.SetDeal(model);
  window.Load();
  while (window.tmrShow.enabled) window.OnShowTick();
  for (int i = 0; i < steps_back; ++i) window.StepBack();
  return window.scene();
}

}  // namespace ddz::testing
