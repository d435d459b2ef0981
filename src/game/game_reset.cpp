#include "game/tracker.h"

namespace ddz {

void Tracker::WindowFound() {
  tmrStart.enabled = true;
}

void Tracker::WindowLost() {
  ResetGame(false, ResetReason::kWindowLost);
  // Nothing is read until a game window is found again: nothing to say about reading it.
  if (read_problem_ != platform::ReadProblem::kNone)
    ReadProblemChanged(platform::ReadProblem::kNone);
}

void Tracker::Restart() {
  tmrEmit.enabled = false;
  ResetGame(true, ResetReason::kRestart);
}

void Tracker::ResetGame(bool startAgain, ResetReason reason) {
  if (reason == ResetReason::kGameEndScreen) {
    std::vector<guard::Warning> warnings;
    guard::DealGuard::EndScreen(model_.CardsLeft, warnings);
    AddWarnings(warnings);
  }
  if (reset_observer_) reset_observer_(model_, reason);
  unseen_from_.reset();
  settle_.Restart();
  watch_.reset();
  DealModel& m = model_;
  m.TableSeen = false;
  m.RocketHeld = false;
  m.GameOver = false;
  m.TurnSeat = 0;
  m.FirstTurnSeat = -1;
  display_.ClearFirstTurn();
  m.CardsLeft = {0, 0, 0};
  // Entries past LogCount are empty already.
  for (int n = 0; n <= m.LogCount && n < kTurnLogEntries; ++n) {
    m.TurnLog[static_cast<std::size_t>(n)].Clear();
  }
  m.LogCount = 0;
  m.Unseen = DealModel::AllUnseen();
  m.Lights.fill(Light::kOff);
  m.KnownCards.fill(kNoCard);
  m.KnownPlayed.fill(false);
  m.ReadCards.Clear();
  m.OwnHand.Clear();
  m.Warnings.clear();
  guard_.Reset();
  display_.ClearBoard();
  windows_.InitDetail();
  windows_.InitPlayer();
  windows_.InitInsight();
  tmrEmit.enabled = false;
  display_.StartTips();
  tmrStart.enabled = startAgain;
}

}  // namespace ddz
