// The counter's main window: the board of unseen cards, the tips banner and star, and its five
// buttons (restart counting, history, replay, insight, close) with their hover and pressed faces.
// It changes its scene and asks its owner to act; a host shows it.
#pragma once

#include "board/board_view.h"
#include "board/main_scene.h"
#include "board/tips_banner.h"
#include "hover/skinned_window.h"

namespace ddz::board {

// What the main window's buttons ask for.
class MainWindowActions {
 public:
  virtual ~MainWindowActions() = default;
  virtual void RestartCounting() = 0;
  virtual void ShowHistory() = 0;
  virtual void ShowReplay() = 0;
  // The insight window opens, or closes when it is open.
  virtual void ToggleInsight() = 0;
  // The record window opens, or closes when it is open.
  virtual void ToggleRecord() = 0;
  // The count strip opens, or closes when it is open.
  virtual void ToggleStrip() {}
  // The close button or the window manager's close: the program ends.
  virtual void CloseProgram() = 0;
};

class MainWindow : public hover::SkinnedWindow {
 public:
  explicit MainWindow(MainWindowActions& actions);

  void OnCloseRequest() override { actions_.CloseProgram(); }

  DealDisplay& board() { return board_; }
  void ShowWriteTroubles(const std::vector<diagnostics::WriteTrouble>& troubles) {
    board_.ShowWriteTroubles(troubles);
  }
  TipsBanner& tips() { return tips_; }

  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    clock.Add(hover_.tmrPOS, [this] { hover_.OnTick(); });
    tips_.AddTimersTo(clock);
  }

 private:
  // A press on a card, a light or a known card drags the window like one on its body. The
  // counts, the first-turn bars, the star and the tips take no press.
  bool IsPassive(scene::ImageId image) const override;
  void OnButtonRelease(int button, bool inside) override;

  MainWindowActions& actions_;
  TipsBanner tips_;
  BoardView board_;
};

}  // namespace ddz::board
