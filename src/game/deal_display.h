// What the deal tells the counter's windows. The main window's board draws the known cards, the
// seat counts, the unseen cards and the lights; the history and replay windows follow the log.
// The game logic only calls these; it never reads anything back from them.
#pragma once

#include <vector>

#include "game/deal_model.h"
#include "platform/platform.h"
#include "recognition/cards.h"

namespace ddz {

class DealDisplay {
 public:
  virtual ~DealDisplay() = default;

  // Known-card slot 0 (face-up card) or 1..3 (base cards) shows the card's face and name.
  virtual void ShowKnownCard(int slot, CardCode code) = 0;
  // The known card in `slot` has been played: its face turns grey, its name stays.
  virtual void GreyKnownCard(int slot, CardCode code) = 0;
  // Opponent seat 1 or 2 shows its card count (0..20).
  virtual void ShowSeatCount(int seat, int count) = 0;
  // The board card of `code` has been seen.
  virtual void HideBoardCard(CardCode code) = 0;
  virtual void SetLight(CardRank rank, Light light) = 0;
  // All 54 board cards shown; lights, seat counts and known-card slots empty.
  virtual void ClearBoard() = 0;
  // The short bar marks the seat that had the first turn mark; cleared, the long bar is back.
  virtual void ShowFirstTurn(int seat) = 0;
  virtual void ClearFirstTurn() = 0;
  // The tips banner and its star run only while no deal is followed. A new deal's start also
  // takes away the last deal's warning line.
  virtual void StopTips() = 0;
  virtual void StartTips() = 0;
  // The deal has failed a check: the main window says so, with every warning so far, until the
  // next deal starts. No warnings left (a play read again in full) take the line away. The deal's
  // turn log tells each warning's seat and cards.
  virtual void ShowWarnings(const DealModel& deal) = 0;
  // The game window is found but cannot be read, and why; kNone once it can be again. Shown over
  // everything at the main window's foot meanwhile.
  virtual void ShowReadProblem(platform::ReadProblem problem) = 0;
};

class DealWindows {
 public:
  virtual ~DealWindows() = default;

  // A play was logged: the history window, while it is open, redraws its rows.
  virtual void ShowDetail() = 0;
  // A play or a pass was logged: the replay window, while it is open and follows the game,
  // steps on to the latest turn.
  virtual void Play() = 0;
  // The latest turn, `turn`, was logged again with more cards (a play read while its client had
  // painted only part of it): the replay window, when it has shown that turn, shows it again.
  virtual void ShowTurnAgain(int turn) = 0;
  // Both windows clear themselves for a new deal; a closed one is loaded again, hidden.
  virtual void InitDetail() = 0;
  virtual void InitPlayer() = 0;
  // What can be inferred of the opponents' hands may have changed (the own hand was read, turns
  // were logged, a check failed): the insight window, while it is open, shows it again.
  virtual void ShowInsight() = 0;
  // The insight window, while it is open, empties itself for a new deal.
  virtual void InitInsight() = 0;
};

}  // namespace ddz
