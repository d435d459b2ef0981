// A window's logic as a host sees it: a scene to paint, a caption for the window's title, and the
// pointer and close events to hand in. Coordinates are window pixels from the top-left corner.
#pragma once

#include <string>

#include "scene/scene.h"

namespace ddz::scene {

class SceneWindow {
 public:
  virtual ~SceneWindow() = default;

  virtual Scene& scene() = 0;
  // The window's title ("VexoMain"); no title bar shows it.
  virtual std::string Caption() const = 0;

  // Pointer events, from any mouse button.
  virtual void OnMouseMove(Point p) = 0;
  virtual void OnPress(Point p) = 0;
  virtual void OnRelease(Point p) = 0;
  // The pointer left the window's rectangle (moved off it, or the window moved or was covered).
  virtual void OnPointerLeave() {}
  // The window manager, or the program's end, asks the window to close: it behaves like the
  // window's own close button.
  virtual void OnCloseRequest() = 0;
};

}  // namespace ddz::scene
