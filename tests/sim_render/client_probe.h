// A rendered client area put behind the counter's own capture path: the picture backend shows
// it as the game window, and a Capture reads it the way the detectors and the card reader do.
#pragma once

#include <optional>

#include "platform/picture/picture.h"
#include "platform/picture/picture_backend.h"
#include "recognition/capture.h"
#include "recognition/card_row.h"
#include "sim/image.h"

namespace ddzsim::testing {

ddz::platform::Picture ToPicture(const Image& image);

class ClientProbe {
 public:
  explicit ClientProbe(const Image& image);
  // Puts another picture in the window, as the client repaints.
  void Show(const Image& image);
  ~ClientProbe();
  ClientProbe(const ClientProbe&) = delete;
  ClientProbe& operator=(const ClientProbe&) = delete;

  ddz::Capture& capture() { return capture_; }
  ddz::platform::Bgr Probe(ddz::platform::Point p) { return capture_.Probe(p.x, p.y); }

  // The cards of the row whose first glyph is at `glyph`, or nothing when the read fails.
  std::optional<std::vector<int>> ReadRow(ddz::platform::Point glyph, int pitch);

 private:
  ddz::platform::PictureBackend backend_;
  ddz::Capture capture_;
};

}  // namespace ddzsim::testing
