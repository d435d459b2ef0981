#include "shell/main_window.h"

#include <string_view>

namespace ddz {

using namespace board;

MainWindow::MainWindow(MainWindowActions& actions)
    : actions_(actions),
      scene_(BuildMainScene()),
      tips_(scene_),
      board_(scene_, tips_),
      hover_(scene_, MainWindowZones()) {
  for (const int b : kMainButtons) {
    hover_.Bind(b, scene_.Get(kImgMouseOn, b), scene_.Get(kImgMouseDown, b));
  }
}

void MainWindow::AttachHost(scene::WindowHost& host) {
  host_ = &host;
  hover_.AttachHost(host);
}

bool MainWindow::IsPassive(scene::ImageId image) const {
  const std::string_view name = scene_.image(image).name;
  return name == kImgRMCard || name == kImgLight || name == kImgBase;
}

void MainWindow::OnMouseMove(scene::Point p) {
  // A held button keeps the pointer: the move is its face's, not the body's.
  if (hover_.HoldingButton()) return;
  const auto hit = scene_.TopmostAt(p);
  if (hit && hover_.ButtonOfFace(*hit)) return;
  hover_.OnBodyMove();
}

void MainWindow::OnPress(scene::Point p) {
  const auto hit = scene_.TopmostAt(p);
  if (!hit || IsPassive(*hit)) {
    hover_.OnBodyPress();
    return;
  }
  if (const auto button = hover_.ButtonOfFace(*hit)) hover_.OnFacePress(*button);
  // The counts, the first-turn bars, the star and the tips take no press.
}

void MainWindow::OnRelease(scene::Point p) {
  if (!hover_.HoldingButton()) return;
  OnButtonRelease(hover_.PressedButton, p);
}

void MainWindow::OnButtonRelease(int button, scene::Point p) {
  hover_.EndPress();
  const scene::SceneImage& face = scene_.image(scene_.Get(kImgMouseOn, button));
  const int x = p.x - face.pos.x;
  const int y = p.y - face.pos.y;
  const bool inside = 0 < x && x < face.size.width && 0 < y && y < face.size.height;
  // The pressed face goes whatever the release: a quick release outside the button must not
  // leave it showing until the next press.
  scene_.SetShown(scene_.Get(kImgMouseDown, button), false);
  if (!inside) {
    scene_.SetShown(scene_.Get(kImgMouseOn, button), false);
    return;
  }
  switch (button) {
    case 1:
      actions_.RestartCounting();
      break;
    case 2:
      actions_.ShowHistory();
      break;
    case 3:
      actions_.ShowReplay();
      break;
    case 5:
      actions_.CloseProgram();
      break;
    default:
      break;
  }
}

}  // namespace ddz
