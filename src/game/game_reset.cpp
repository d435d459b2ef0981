#include "game/tracker.h"

namespace ddz {

void Tracker::WindowFound(const ClientLayout& layout) {
  capture_.SetLayout(layout);
  tmrStart.enabled = true;
}

void Tracker::WindowLost() {
  ResetGame(false, DealEnd::kWindowLost);
  // Nothing is read until a game window is found again: nothing to say about reading it.
  if (read_problem_ != platform::ReadProblem::kNone)
    ReadProblemChanged(platform::ReadProblem::kNone);
}

void Tracker::Restart() {
  tmrEmit.enabled = false;
  ResetGame(true, DealEnd::kRestart);
}

void Tracker::ResetGame(bool startAgain, DealEnd reason) {
  if (reason == DealEnd::kGameEndScreen) {
    std::vector<guard::Warning> warnings;
    guard::DealGuard::EndScreen(model_.CardsLeft, warnings);
    AddWarnings(warnings);
  }
  if (reset_observer_) reset_observer_(model_, reason);
  unseen_from_.reset();
  settle_.Restart();
  watch_.reset();
  // A deal afresh, but for the landlord's seat: the history and replay windows go on counting
  // the last deal's seats from it until the next deal's landlord is found.
  const int landlord = model_.LandlordSeat;
  model_ = DealModel{};
  model_.LandlordSeat = landlord;
  display_.ClearFirstTurn();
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
