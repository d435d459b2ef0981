// The counter's main window: the board of unseen cards, the tips banner and star, and its four
// buttons (restart counting, history, replay, close) with their hover and pressed faces. It
// changes its scene and asks its owner to act; a host shows it.
#pragma once

#include "board/board_view.h"
#include "board/main_layout.h"
#include "board/tips_banner.h"
#include "scene/scene_window.h"
#include "scene/window_host.h"
#include "shell/hover_buttons.h"

namespace ddz {

// What the main window's buttons ask for.
class MainWindowActions {
 public:
  virtual ~MainWindowActions() = default;
  virtual void RestartCounting() = 0;
  virtual void ShowHistory() = 0;
  virtual void ShowReplay() = 0;
  // The close button or the window manager's close: the program ends.
  virtual void CloseProgram() = 0;
};

class MainWindow : public scene::SceneWindow {
 public:
  explicit MainWindow(MainWindowActions& actions);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  void AttachHost(scene::WindowHost& host);
  scene::WindowHost& host() { return *host_; }

  scene::Scene& scene() override { return scene_; }
  std::string Caption() const override { return board::kMainCaption; }
  void OnMouseMove(scene::Point p) override;
  void OnPress(scene::Point p) override;
  void OnRelease(scene::Point p) override;
  void OnCloseRequest() override { actions_.CloseProgram(); }

  DealDisplay& board() { return board_; }
  board::TipsBanner& tips() { return tips_; }
  HoverButtons& hover() { return hover_; }

  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    clock.Add(hover_.tmrPOS, [this] { hover_.OnTick(); });
    tips_.AddTimersTo(clock);
  }

 private:
  // A press on a card, a light or a known card drags the window like one on its body.
  bool IsPassive(scene::ImageId image) const;
  void OnButtonRelease(int button, scene::Point p);

  MainWindowActions& actions_;
  scene::Scene scene_;
  board::TipsBanner tips_;
  board::BoardView board_;
  HoverButtons hover_;
  scene::WindowHost* host_ = nullptr;
};

}  // namespace ddz
