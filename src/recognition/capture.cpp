/*
 * Checks a block's size and coordinates before the platform copies it into the one shared buffer,
 * so a refused block leaves the previous pixels intact.
 */
#include "recognition/capture.h"

namespace ddz {

bool Capture::CapturePixels(int x, int y, int w, int h) {
  if (w < 1 || h < 1 || w > Pixels::kMaxWidth || h > Pixels::kMaxHeight) return false;
  if (!FitsCoordinates(x, y, w, h)) return false;
  platform_.Capture(x, y, w, h, pixels_.bytes_.data());
  pixels_.width_ = w;
  pixels_.height_ = h;
  return true;
}

// Replaces the block held before, even for one pixel; a refused coordinate reads as white.
platform::Bgr Capture::Probe(int x, int y) {
  if (!CapturePixels(x, y, 1, 1)) return platform::kWhite;
  return pixels_.At(0, 0);
}

}  // namespace ddz
