// Where a capture bracket's pixels come from on Windows: the client area of the game window, read
// through the window's own device context with BitBlt into a DIB section. The window's context
// gives the pixels the window itself draws, in its own coordinates, whatever the display's depth
// (GDI converts into the 32-bit section) and whatever scaling the system applies on screen.
#pragma once

#include <windows.h>

#include <optional>

#include "diagnostics/diagnostics.h"
#include "platform/bands/band_cache.h"
#include "win32/dib_surface.h"
#include "win32/gdi_handles.h"

namespace ddz::platform::win32 {

// The size of `window`'s client area (of the primary screen for a null window); empty when the
// window is gone, hidden or minimised, so that a bracket over it reads white. `window` is a
// top-level window: only its own style says whether it shows.
Size ShownClientArea(HWND window);

class ClientAreaSource : public BandSource {
 public:
  // Reads rows of `window`'s client area (the screen for a null window), `area` pixels large,
  // from now on. The window's device context is kept from one bracket to the next while the
  // window and the size of its area stay the same, since taking it is the dearest step of a tick
  // under Wine (the context follows the window when it moves); it is given back when either
  // changes or the area is empty.
  void Aim(HWND window, Size area);
  // Takes the window's device context at the first read it needs one.
  bool ReadBand(int top, int rows, std::uint8_t* bgra) override;

  // BitBlts made so far.
  int blits() const { return blits_; }
  // Device contexts taken so far.
  int contexts_taken() const { return contexts_taken_; }

 private:
  HWND window_ = nullptr;
  Size area_;
  std::optional<ddz::win32::WindowDc> dc_;
  ddz::win32::DibSurface surface_;
  int blits_ = 0;
  int contexts_taken_ = 0;
  // Said once while reads keep failing, again after one has worked.
  diagnostics::WarnOnce no_dc_;
  diagnostics::WarnOnce copy_failed_;
};

}  // namespace ddz::platform::win32
