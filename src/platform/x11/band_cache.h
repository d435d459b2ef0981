// The pixels of one capture bracket, fetched on demand in full-width horizontal bands and kept
// until the bracket ends, so that the many small probes of a timer tick cost few server reads.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace ddz::platform::x11 {

// Where a band's pixels come from.
class BandSource {
 public:
  virtual ~BandSource() = default;
  // Fills `rows` rows of the area starting at row `top` into `bgra` (area width * rows * 4 bytes,
  // rows from the top). False when nothing could be read; the band then reads white.
  virtual bool ReadBand(int top, int rows, std::uint8_t* bgra) = 0;
};

class BandCache {
 public:
  // Forgets every band and starts a bracket over an area of `area` pixels, read in bands of
  // `band_rows` rows.
  void Start(Size area, int band_rows);
  Size area() const { return area_; }

  // Copies the w x h block at (x, y) into `bgra`, reading from `source` the bands it needs that
  // this bracket has not read yet. Pixels outside the area read white.
  void Copy(int x, int y, int w, int h, std::uint8_t* bgra, BandSource& source);

 private:
  const std::uint8_t* Row(int y, BandSource& source);

  Size area_;
  int band_rows_ = 16;
  std::vector<std::uint8_t> pixels_;  // the whole area; only loaded bands hold pixels
  std::vector<bool> loaded_;          // one flag per band
};

}  // namespace ddz::platform::x11
