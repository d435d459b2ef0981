#include "hover/skinned_window.h"

namespace ddz::hover {

// The edges are outside: an image at x 10 of width 20 takes x 11 to 29.
bool StrictlyInside(const scene::SceneImage& image, scene::Point p) {
  const int x = p.x - image.pos.x;
  const int y = p.y - image.pos.y;
  return 0 < x && x < image.size.width && 0 < y && y < image.size.height;
}

// hover_ keeps references to scene_ and to the table, so scene_ must stay declared before it and
// the table must outlive the window.
SkinnedWindow::SkinnedWindow(scene::Scene scene, const layout::HoverTable& table,
                             std::string caption, CloseRequests* closer)
    : scene_(std::move(scene)),
      hover_(scene_, table),
      caption_(std::move(caption)),
      closer_(closer) {}

void SkinnedWindow::AttachHost(scene::WindowHost& host) {
  host_ = &host;
  hover_.AttachHost(host);
}

void SkinnedWindow::ResetPointer() {
  hover_.Reset();
}

void SkinnedWindow::BindCloseMark(int code) {
  hover_.Bind(code, {.hover = scene_.Get(kImgClose, 0), .pressed = scene_.Get(kImgClose, 1)});
}

void SkinnedWindow::HideFaces(int code) {
  const ButtonFaces* faces = hover_.FacesOf(code);
  if (faces == nullptr) return;
  if (faces->hover) scene_.SetShown(*faces->hover, false);
  scene_.SetShown(faces->pressed, false);
}

void SkinnedWindow::OnMouseMove(scene::Point p) {
  // A held button keeps the pointer: the move is its face's, not the body's.
  if (hover_.HoldingButton()) return;
  const auto hit = scene_.TopmostAt(p);
  if (hit && hover_.ButtonOfFace(*hit)) return;
  hover_.OnBodyMove();
}

void SkinnedWindow::OnPress(scene::Point p) {
  const auto hit = scene_.TopmostAt(p);
  if (!hit || IsPassive(*hit)) {
    hover_.OnBodyPress();
    return;
  }
  if (const auto button = hover_.ButtonOfFace(*hit)) {
    hover_.OnFacePress(*button);
    return;
  }
  OnOtherPress(*hit);
}

void SkinnedWindow::OnRelease(scene::Point p) {
  if (OnOtherRelease(p)) return;
  if (hover_.PressedButton == hover_.BodyCode()) {
    // A release the host passes on ends no drag it carried out: a tap on the body.
    hover_.EndPress();
    return;
  }
  if (!hover_.HoldingButton()) return;
  const int button = hover_.PressedButton;
  hover_.EndPress();
  const ButtonFaces* faces = hover_.FacesOf(button);
  if (!faces) return;
  const bool inside = StrictlyInside(scene_.image(faces->pressed), p);
  // The pressed face goes whatever the release: a quick release outside the button must not
  // leave it showing until the next press.
  scene_.SetShown(faces->pressed, false);
  if (faces->normal) scene_.SetShown(*faces->normal, true);
  if (!inside && faces->hover && !faces->window_shows_hover) scene_.SetShown(*faces->hover, false);
  OnButtonRelease(button, inside);
}

}  // namespace ddz::hover
