// A play of twenty cards by the landlord on the right, applied to the main window's board the way
// the tracker applies a play it has read (Tally::LogPlay), and the deal and board put back to
// just before it so that every benchmark iteration applies the same play.
#pragma once

#include "board/main_window.h"
#include "game/deal_model.h"
#include "game/tally.h"

namespace ddz::bench {

// Buttons of the main window that nothing presses in a benchmark.
class NoMainWindowActions : public board::MainWindowActions {
 public:
  void RestartCounting() override {}
  void ShowHistory() override {}
  void ShowReplay() override {}
  void ToggleInsight() override {}
  void ToggleRecord() override {}
  void CloseProgram() override {}
};

class BoardPlay {
 public:
  explicit BoardPlay(board::MainWindow& window);

  // The deal as it stands before the play (every card unseen, every light lit, the four known
  // cards shown) and the board showing it. Leaves the damage of putting the board back in the
  // scene for the caller to take.
  void Rearm();
  // The play as the tracker logs it: known cards greyed, lights put out, cards struck, the
  // seat's count shown. False when the tally did not take it as a play of twenty.
  bool Apply();

  // What one play changes on the board, for the benchmarks to report.
  static constexpr int kCards = 20;
  static int LightsPutOut();
  static int KnownCardsGreyed();

 private:
  board::MainWindow& window_;
  DealModel model_;
  Tally tally_{model_, window_.board()};
};

}  // namespace ddz::bench
