// What a window's logic asks of the toolkit window that shows its scene: where the window and the
// cursor are, moving, showing and hiding the window, and the frame behaviour of a frameless
// skinned window (opaque layered look, a drag started from a press on its body).
#pragma once

#include <vector>

#include "scene/picture_id.h"

namespace ddz::scene {

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // The cursor in screen pixels (the same pixels as Position).
  virtual Point CursorPos() = 0;
  // The window's top-left corner on the screen.
  virtual Point Position() = 0;
  virtual void MoveTo(Point top_left) = 0;
  // The parts of the monitors present that windows may take (each monitor less its panels), the
  // primary first, in the units of Position; empty when the host cannot tell.
  virtual std::vector<Rect> WorkAreas() { return {}; }
  // A point of the screen in these units as the screen's own pixels, those the game window is
  // placed in (they differ on a scaled screen), and back.
  virtual Point ToScreenPixels(Point p) { return p; }
  virtual Point FromScreenPixels(Point p) { return p; }

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
  // Brings the window in front of other windows, un-minimised.
  virtual void Raise() = 0;

  // The window is drawn fully opaque, with no frame of the window manager's.
  virtual void MakeLayered() = 0;
  // The window follows the pointer while the button that pressed its body is held.
  virtual void StartDrag() = 0;
};

}  // namespace ddz::scene
