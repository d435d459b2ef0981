// Reads rectangles of a drawable's pixels (GetImage): what the screen shows (the root window) or
// a window's own picture (its pixmap under Composite), through shared memory where the server
// offers it and in the reply otherwise, as 32-bit BGRA pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/x11/shm_segment.h"
#include "platform/x11/x11_connection.h"

namespace ddz::platform::x11 {

class ScreenReader {
 public:
  // `shm_rows`: the full-width rows shared memory is set up for, over all the rectangles of one
  // ReadMany; what does not fit is read in further round trips, and a rectangle taller than
  // that through the reply. `use_shm` false never uses shared memory.
  ScreenReader(X11Connection& connection, bool use_shm, int shm_rows);

  bool uses_shm() const { return segment_ != nullptr; }
  // Rectangles asked of the server so far, and the round trips they took.
  int reads() const { return reads_; }
  int round_trips() const { return round_trips_; }

  // What is read: a drawable of the screen's depth and its size in pixels.
  struct Drawable {
    xcb_drawable_t id;
    int width, height;
  };
  // The screen: the root window.
  Drawable Screen() const;

  // The w x h rectangle at position (x, y) of the drawable, copied into `bgra`, whose rows lie
  // `stride` bytes apart. Parts outside the drawable read white. `ok` false when the server
  // gave nothing.
  struct Piece {
    int x, y, w, h;
    std::uint8_t* bgra;
    std::size_t stride;
    bool ok = false;
  };
  bool Read(int x, int y, int w, int h, std::uint8_t* bgra, std::size_t stride);
  // Reads every piece, asking for all of them before waiting for any answer; of the screen
  // unless `from` is given.
  void ReadMany(std::span<Piece> pieces);
  void ReadMany(const Drawable& from, std::span<Piece> pieces);

 private:
  struct OnScreen;
  // Asks for the pieces from `first` on that fit the segment together (or, without it, for
  // all), waits for the answers and converts them; the first piece not read.
  std::size_t ReadBatch(xcb_drawable_t from, std::span<OnScreen> pieces, std::size_t first);

  X11Connection& connection_;
  std::unique_ptr<ShmSegment> segment_;
  int reads_ = 0;
  int round_trips_ = 0;
};

}  // namespace ddz::platform::x11
