// Where a capture bracket's pixels come from on Windows: the client area of the game window, read
// through the window's own device context with BitBlt into a DIB section. The window's context
// gives the pixels the window itself draws, in its own coordinates, whatever the display's depth
// (GDI converts into the 32-bit section) and whatever scaling the system applies on screen.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/capture/band_cache.h"
#include "platform/win32/dib_surface.h"

namespace ddz::platform::win32 {

// The size of `window`'s client area (of the primary screen for a null window); empty when the
// window is gone, hidden or minimised, so that a bracket over it reads white.
Size ShownClientArea(HWND window);

class ClientAreaSource : public BandSource {
 public:
  // Reads rows of `window`'s client area (the screen for a null window) from now on.
  void Aim(HWND window, int width);
  // Takes the window's device context at the first read after Aim, and holds it until Release.
  bool ReadBand(int top, int rows, std::uint8_t* bgra) override;
  // Gives the device context back to the window; the end of every capture bracket.
  void Release() { dc_.reset(); }

  // BitBlts made so far.
  int blits() const { return blits_; }

 private:
  HWND window_ = nullptr;
  int width_ = 0;
  std::optional<WindowDc> dc_;
  DibSurface surface_;
  int blits_ = 0;
};

}  // namespace ddz::platform::win32
