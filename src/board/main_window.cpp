/*
 * Connects the main window's buttons to its owner. The constructor gives the hover logic both
 * faces of each button, and a release inside a button becomes one call on the actions object,
 * which does the work.
 */
#include "board/main_window.h"

#include <string_view>
#include <utility>

namespace ddz::board {

// The base is built first, so scene_ exists when tips_ and board_ take it; board_ also takes
// tips_, so tips_ must stay declared before it.
MainWindow::MainWindow(MainWindowActions& actions)
    : SkinnedWindow(BuildMainScene(), main_layout::kHover, main_layout::kCaption),
      actions_(actions),
      tips_(scene_),
      board_(scene_, tips_) {
  for (const layout::ButtonPlace& b : main_layout::kButtons) {
    hover_.Bind(b.code, {.hover = scene_.Get(kImgMouseOn, b.code),
                         .pressed = scene_.Get(kImgMouseDown, b.code)});
  }
}

bool MainWindow::IsPassive(scene::ImageId image) const {
  const std::string_view name = scene_.image(image).name;
  return name == kImgRMCard || name == kImgLight || name == kImgBase;
}

void MainWindow::OnButtonRelease(int button, bool inside) {
  using Action = void (MainWindowActions::*)();
  static constexpr std::pair<int, Action> kActions[] = {
      {main_layout::kRestart, &MainWindowActions::RestartCounting},
      {main_layout::kHistory, &MainWindowActions::ShowHistory},
      {main_layout::kReplay, &MainWindowActions::ShowReplay},
      {main_layout::kInsight, &MainWindowActions::ToggleInsight},
      {main_layout::kRecord, &MainWindowActions::ToggleRecord},
      {main_layout::kStrip, &MainWindowActions::ToggleStrip},
      {main_layout::kClose, &MainWindowActions::CloseProgram},
  };
  if (!inside) return;
  // A code with no row here is ignored, so a new button needs a row as well as its place in the
  // layout.
  for (const auto& [code, action] : kActions) {
    if (code == button) (actions_.*action)();
  }
}

}  // namespace ddz::board
