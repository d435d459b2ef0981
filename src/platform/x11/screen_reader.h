// Reads rectangles of what the screen shows (GetImage on the root window), through shared
// memory where the server offers it and in the reply otherwise, as 32-bit BGRA pixels.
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

  // The w x h screen rectangle at root position (x, y), copied into `bgra`, whose rows lie
  // `stride` bytes apart. Parts off the screen read white. `ok` false when the server gave
  // nothing.
  struct Piece {
    int x, y, w, h;
    std::uint8_t* bgra;
    std::size_t stride;
    bool ok = false;
  };
  bool Read(int x, int y, int w, int h, std::uint8_t* bgra, std::size_t stride);
  // Reads every piece, asking for all of them before waiting for any answer.
  void ReadMany(std::span<Piece> pieces);

 private:
  struct OnScreen;
  // Asks for the pieces from `first` on that fit the segment together (or, without it, for
  // all), waits for the answers and converts them; the first piece not read.
  std::size_t ReadBatch(std::span<OnScreen> pieces, std::size_t first);

  X11Connection& connection_;
  std::unique_ptr<ShmSegment> segment_;
  int reads_ = 0;
  int round_trips_ = 0;
};

}  // namespace ddz::platform::x11
