// One picture of the game window held still and read through the capture buffer, inside a
// capture bracket as a timer tick reads it: for tests of what the readers make of given pixels.
#pragma once

#include <utility>

#include "platform/picture/picture_backend.h"
#include "recognition/capture.h"

namespace ddz::testing {

class StillPicture {
 public:
  StillPicture();
  StillPicture(const StillPicture&) = delete;
  StillPicture& operator=(const StillPicture&) = delete;

  // From now on the game window shows `picture`.
  void Show(platform::Picture picture);

  // Runs `read(capture)` inside one capture bracket and returns what it returns.
  template <typename F>
  auto Read(F&& read) {
    platform::CaptureBracket bracket(backend_, window_);
    return std::forward<F>(read)(capture_);
  }

  platform::PictureBackend& backend() { return backend_; }

 private:
  platform::PictureBackend backend_;
  platform::WindowHandle window_;
  Capture capture_;
};

}  // namespace ddz::testing
