/*
 * Keeps a picture area in horizontal bands of pixels, four bytes each, and reads a band from the
 * source only when a row in it is asked for. Start empties the cache for an area, Resume opens it
 * again with the held bands kept, and Copy goes through Row, which calls Fill for a missing band.
 * A band that failed to read is white and is not tried again until Start, Resume or Forget marks
 * it missing.
 */
#include "platform/bands/band_cache.h"

#include <algorithm>
#include <cstring>

namespace ddz::platform {
namespace {

std::size_t Bytes(int width, int rows) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(rows) * 4;
}

}  // namespace

void BandCache::Start(Size area, int band_rows) {
  open_ = true;
  area_ = area.width > 0 && area.height > 0 ? area : Size{};
  band_rows_ = std::max(band_rows, 1);
  // Rounds up so a short last band counts: 100 rows in bands of 32 make 4 bands, the last with 4
  // rows.
  const int bands = (area_.height + band_rows_ - 1) / band_rows_;
  bands_.assign(static_cast<std::size_t>(bands), Band::kMissing);
  // Brackets count from 1, which leaves 0 in looked_at_ to mean never looked at.
  bracket_ = 1;
  looked_at_.assign(bands_.size(), 0);
  bring_looked_at_ = false;
  // Keeps its memory from tick to tick: the area rarely changes size, and growing zero-fills.
  const std::size_t needed = Bytes(area_.width, area_.height);
  if (pixels_.size() < needed) pixels_.resize(needed);
}

void BandCache::Resume() {
  open_ = true;
  std::replace(bands_.begin(), bands_.end(), Band::kWhiteForNow, Band::kMissing);
  ++bracket_;
  bring_looked_at_ = true;
}

void BandCache::Close() {
  open_ = false;
}

bool BandCache::Forget(int top, int bottom) {
  top = std::max(top, 0);
  bottom = std::min(bottom, area_.height);
  if (top >= bottom) return false;
  const auto first = bands_.begin() + top / band_rows_;
  // A band touched in part is dropped whole. With 32-row bands, rows 30 to 39 drop bands 0 and 1.
  const auto last = bands_.begin() + (bottom - 1) / band_rows_ + 1;
  const bool held = std::find(first, last, Band::kHeld) != last;
  std::fill(first, last, Band::kMissing);
  return held;
}

int BandCache::held_bands() const {
  return static_cast<int>(std::count(bands_.begin(), bands_.end(), Band::kHeld));
}

int BandCache::failed_bands() const {
  return static_cast<int>(std::count(bands_.begin(), bands_.end(), Band::kWhiteForNow));
}

const std::uint8_t* BandCache::Row(int y, BandSource& source) {
  const int band = y / band_rows_;
  // Noted even when the band is already held, since Fill picks the bands to bring along by these
  // marks.
  looked_at_[static_cast<std::size_t>(band)] = bracket_;
  if (bands_[static_cast<std::size_t>(band)] == Band::kMissing) Fill(band, source);
  return &pixels_[Bytes(area_.width, y)];
}

void BandCache::Fill(int band, BandSource& source) {
  std::vector<int> wanted{band};
  // Only the first fill after a Resume also brings the missing bands looked at in recent brackets,
  // so they share one ReadBands call. Clearing the flag makes later fills read just their own
  // band.
  if (bring_looked_at_) {
    bring_looked_at_ = false;
    for (std::size_t b = 0; b < looked_at_.size() && b < bands_.size(); ++b) {
      const bool recent = looked_at_[b] != 0 && bracket_ - looked_at_[b] <= kRecentBrackets;
      if (recent && bands_[b] == Band::kMissing && static_cast<int>(b) != band) {
        wanted.push_back(static_cast<int>(b));
      }
    }
  }
  std::vector<BandRead> reads;
  for (const int b : wanted) {
    const int top = b * band_rows_;
    reads.push_back(
        {top, std::min(band_rows_, area_.height - top), &pixels_[Bytes(area_.width, top)]});
  }
  source.ReadBands(reads);
  // reads[i] belongs to wanted[i]; the two lists are built in step and must stay in the same
  // order.
  for (std::size_t i = 0; i < reads.size(); ++i) {
    Band& state = bands_[static_cast<std::size_t>(wanted[i])];
    if (reads[i].ok) {
      state = Band::kHeld;
    } else {
      // Overwrites whatever an earlier or partial read left in the band's memory.
      std::memset(reads[i].bgra, 255, Bytes(area_.width, reads[i].rows));
      state = Band::kWhiteForNow;
    }
  }
}

void BandCache::Copy(int x, int y, int w, int h, std::uint8_t* bgra, BandSource& source) {
  if (w <= 0 || h <= 0) return;
  const Size area = this->area();
  const std::size_t row_bytes = Bytes(w, 1);
  // The columns of the block that lie inside the area, as [in_left, in_right).
  const long long in_left = std::clamp<long long>(x, 0, area.width);
  // Summed as long long so that x + w cannot overflow an int. For x -2 and w 5 in an area 10 wide
  // the range is [0, 3): two white pixels, then three copied.
  const long long in_right = std::clamp<long long>(static_cast<long long>(x) + w, 0, area.width);
  for (int row = 0; row < h; ++row) {
    std::uint8_t* out = bgra + static_cast<std::size_t>(row) * row_bytes;
    const long long py = static_cast<long long>(y) + row;
    // Rows with no column inside must stop here: for x 20 in an area 10 wide, in_left - x would be
    // negative below.
    if (py < 0 || py >= area.height || in_left >= in_right) {
      std::memset(out, 255, row_bytes);
      continue;
    }
    const std::uint8_t* line = Row(static_cast<int>(py), source);
    const std::size_t before = static_cast<std::size_t>(in_left - x) * 4;
    const std::size_t inside = static_cast<std::size_t>(in_right - in_left) * 4;
    std::memset(out, 255, before);
    std::memcpy(out + before, line + static_cast<std::size_t>(in_left) * 4, inside);
    std::memset(out + before + inside, 255, row_bytes - before - inside);
  }
}

}  // namespace ddz::platform
