// The pixels of the area under capture, fetched on demand in full-width horizontal bands, so that
// the many small probes of a timer tick cost few reads of the screen. Bands may be kept from one
// capture bracket to the next while their rows show what they showed when read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace ddz::platform {

// One band to fill: `rows` rows of the area from row `top` into `bgra` (area width * rows * 4
// bytes, rows from the top); `ok` false when nothing could be read.
struct BandRead {
  int top;
  int rows;
  std::uint8_t* bgra;
  bool ok = false;
};

// Where a band's pixels come from.
class BandSource {
 public:
  virtual ~BandSource() = default;
  // Fills one band; false when nothing could be read, and the band then reads white.
  virtual bool ReadBand(int top, int rows, std::uint8_t* bgra) = 0;
  // Fills several bands; a source that can ask for them all at once (one wait instead of one a
  // band) does so.
  virtual void ReadBands(std::span<BandRead> reads) {
    for (BandRead& read : reads) read.ok = ReadBand(read.top, read.rows, read.bgra);
  }
};

class BandCache {
 public:
  // Forgets every band and opens a bracket over an area of `area` pixels, read in bands of
  // `band_rows` rows.
  void Start(Size area, int band_rows);
  // Opens a bracket over the same area as the last one, keeping its bands; a band whose read
  // failed is read again. The first band this bracket must read brings with it, in one call to
  // the source, every forgotten band that one of the last kRecentBrackets brackets over this
  // area looked at: the ticks of a tracker look at the same few places again and again, and one
  // wait for all of them costs less than one wait a band, while places it has stopped looking
  // at (a deal's start once play is under way) are not read again for nothing.
  void Resume();
  static constexpr std::uint32_t kRecentBrackets = 32;
  // Ends the bracket: blocks read white and the area is empty until the next Start or Resume.
  void Close();
  // Forgets the bands holding any of rows [top, bottom) of the area. True when one of them was
  // held: only then may a look at the same places as before see anything else.
  bool Forget(int top, int bottom);

  // The area of the open bracket; empty while none is open.
  Size area() const { return open_ ? area_ : Size{}; }
  // Bands read whole and held now.
  int held_bands() const;
  // Bands whose read failed in this bracket, white until it ends.
  int failed_bands() const;

  // Copies the w x h block at (x, y) into `bgra`, reading from `source` the bands it needs that
  // are not held. Pixels outside the area read white.
  void Copy(int x, int y, int w, int h, std::uint8_t* bgra, BandSource& source);

 private:
  enum class Band : std::uint8_t {
    kMissing,
    kHeld,         // read from the source
    kWhiteForNow,  // the read failed: white until the bracket ends
  };

  const std::uint8_t* Row(int y, BandSource& source);
  // Reads band `band` and, when a resumed bracket reads its first band, the forgotten bands
  // looked at before.
  void Fill(int band, BandSource& source);

  bool open_ = false;
  Size area_;
  int band_rows_ = 16;
  std::vector<std::uint8_t> pixels_;  // the whole area; only held bands hold pixels
  std::vector<Band> bands_;
  std::uint32_t bracket_ = 0;  // brackets opened over the area since Start, this one included
  std::vector<std::uint32_t> looked_at_;  // a band's last bracket that looked at it; 0: none
  bool bring_looked_at_ = false;          // a resumed bracket that has not read a band yet
};

}  // namespace ddz::platform
