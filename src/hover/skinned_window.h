// The pointer behaviour every skinned window of the counter shares: a move over the body starts
// the hover ticks, a press on a button's face holds the button, a press on the body or on a
// passive image drags the window, and the release of a held button tells the window which button
// it was and whether it was released inside the button. A window adds what its images are and
// what its buttons do.
#pragma once

#include <string>

#include "hover/face_names.h"
#include "hover/hover_buttons.h"
#include "scene/scene.h"
#include "scene/scene_window.h"
#include "scene/window_host.h"

namespace ddz::hover {

class SkinnedWindow;

// What a window that the program opens and closes asks of its owner.
class CloseRequests {
 public:
  virtual ~CloseRequests() = default;
  // The window's close button or the window manager's close: the window saves its place and goes.
  virtual void CloseWindow(SkinnedWindow& window) = 0;
};

class SkinnedWindow : public scene::SceneWindow {
 public:
  // `closer`, when given, is told of the window's close requests.
  SkinnedWindow(scene::Scene scene, const layout::HoverTable& table, std::string caption,
                CloseRequests* closer = nullptr);
  SkinnedWindow(const SkinnedWindow&) = delete;
  SkinnedWindow& operator=(const SkinnedWindow&) = delete;

  void AttachHost(scene::WindowHost& host);
  scene::WindowHost& host() { return *host_; }

  scene::Scene& scene() override { return scene_; }
  std::string Caption() const override { return caption_; }
  void OnMouseMove(scene::Point p) final;
  void OnPress(scene::Point p) final;
  void OnRelease(scene::Point p) final;
  void OnPointerLeave() final { hover_.OnPointerLeave(); }
  void OnCloseRequest() override {
    if (closer_) closer_->CloseWindow(*this);
  }

  HoverButtons& hover() { return hover_; }

  // The window loads (placed, shown or not) and goes, for a window the program opens and closes:
  // at least, no press stays held and the hover ticks stop.
  virtual void Load() { ResetPointer(); }
  virtual void Unload() { ResetPointer(); }

 protected:
  // A press on one of these images drags the window like one on its body.
  virtual bool IsPassive(scene::ImageId image) const = 0;
  // Button `button` was released, inside its face or not. Its pressed face has gone, and when the
  // release was outside, its hover face too (unless the window shows that one itself).
  virtual void OnButtonRelease(int button, bool inside) = 0;
  // A press on an image that is neither a button's face nor passive; a window with a control of
  // another kind takes it here, and its release in OnOtherRelease (true when it was its own).
  virtual void OnOtherPress(scene::ImageId /*image*/) {}
  virtual bool OnOtherRelease(scene::Point /*p*/) { return false; }
  void ResetPointer();
  // Button `code` is the close mark (kImgClose 0 when hovered, 1 when pressed).
  void BindCloseMark(int code);
  // Hides the hover and pressed faces of button `code`, as a window shows when it loads.
  void HideFaces(int code);

  scene::Scene scene_;
  HoverButtons hover_;

 private:
  std::string caption_;
  CloseRequests* closer_ = nullptr;
  scene::WindowHost* host_ = nullptr;
};

// True when `p` lies strictly inside the rectangle of `image`.
bool StrictlyInside(const scene::SceneImage& image, scene::Point p);

}  // namespace ddz::hover
