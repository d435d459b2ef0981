// Reads rectangles of what the screen shows (GetImage on the root window), through shared
// memory where the server offers it and in the reply otherwise, as 32-bit BGRA pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/x11/shm_segment.h"
#include "platform/x11/x11_connection.h"

namespace ddz::platform::x11 {

class ScreenReader {
 public:
  // `shm_rows`: the tallest full-width read shared memory is set up for; taller reads go through
  // the reply. `use_shm` false never uses shared memory.
  ScreenReader(X11Connection& connection, bool use_shm, int shm_rows);

  bool uses_shm() const { return segment_ != nullptr; }
  // Server round trips made for pixels so far.
  int reads() const { return reads_; }

  // Copies the w x h screen rectangle at root position (x, y) into `bgra`, whose rows lie
  // `stride` bytes apart. Parts off the screen read white. False when the server gave nothing.
  bool Read(int x, int y, int w, int h, std::uint8_t* bgra, std::size_t stride);

 private:
  // Reads a rectangle that lies wholly on the screen into `bgra` at `stride`.
  bool ReadOnScreen(int x, int y, int w, int h, std::uint8_t* bgra, std::size_t stride);

  X11Connection& connection_;
  std::unique_ptr<ShmSegment> segment_;
  int reads_ = 0;
};

}  // namespace ddz::platform::x11
