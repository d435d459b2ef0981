// Serving a tick's blocks from bands read on demand.
#include "platform/x11/band_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace ddz::platform::x11 {
namespace {

// A source whose pixel (x, y) is (x, y, band count so far), and which can refuse to read.
class FakeSource : public BandSource {
 public:
  // The count in p[2] tells which read a pixel came from, the first being 1. A refused read is
  // logged too, so tests can count attempts as well as successes.
  explicit FakeSource(int width) : width_(width) {}
  bool ReadBand(int top, int rows, std::uint8_t* bgra) override {
    reads.push_back({top, rows});
    if (fail) return false;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < width_; ++x) {
        std::uint8_t* p = bgra + (y * width_ + x) * 4;
        p[0] = static_cast<std::uint8_t>(x);
        p[1] = static_cast<std::uint8_t>(top + y);
        p[2] = static_cast<std::uint8_t>(reads.size());
        p[3] = 0;
      }
    }
    return true;
  }
  std::vector<std::array<int, 2>> reads;  // top, rows
  bool fail = false;

 private:
  int width_;
};

std::array<std::uint8_t, 4> Pixel(BandCache& cache, FakeSource& source, int x, int y) {
  std::array<std::uint8_t, 4> p{};
  cache.Copy(x, y, 1, 1, p.data(), source);
  return p;
}

TEST(BandCacheTest, ABandIsReadOnceWhenFirstNeeded) {
  FakeSource source(50);
  BandCache cache;
  cache.Start({50, 40}, 16);
  EXPECT_TRUE(source.reads.empty());
  // With bands of 16 rows, row 20 lies in the band 16..31. Fifty separate copies from it must cost
  // one read.
  for (int x = 0; x < 50; ++x) EXPECT_EQ(Pixel(cache, source, x, 20)[0], x);
  EXPECT_EQ(source.reads, (std::vector<std::array<int, 2>>{{16, 16}}));
  // A block across two bands reads the one still missing; the last band is cut to the area.
  std::vector<std::uint8_t> block(11 * 16 * 4);
  // Rows 20..35 need the bands at 16 and 32, and the first is already held. The second has 8 rows
  // because the area ends at 40. Row 39, its last, is then served without a third read.
  cache.Copy(3, 20, 11, 16, block.data(), source);
  cache.Copy(3, 39, 1, 1, block.data(), source);
  EXPECT_EQ(source.reads, (std::vector<std::array<int, 2>>{{16, 16}, {32, 8}}));
  EXPECT_EQ(block[1], 39);
}

TEST(BandCacheTest, ANewBracketForgetsEveryBand) {
  FakeSource source(10);
  BandCache cache;
  cache.Start({10, 10}, 4);
  EXPECT_EQ(Pixel(cache, source, 1, 1)[2], 1);
  // The same size and band height again: the cache must still drop its pixels, since the screen
  // may have changed between ticks.
  cache.Start({10, 10}, 4);
  EXPECT_EQ(Pixel(cache, source, 1, 1)[2], 2) << "a pixel kept from the last tick";
}

TEST(BandCacheTest, OutsideTheAreaAndFailedReadsAreWhite) {
  FakeSource source(10);
  BandCache cache;
  cache.Start({10, 10}, 4);
  std::vector<std::uint8_t> block(4 * 3 * 4);
  // The block covers x -2..1 and y 8..10 of a 10 x 10 area, so just its right two columns in its
  // first two rows have a source. This costs the first of the two reads counted at the end.
  cache.Copy(-2, 8, 4, 3, block.data(), source);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t* p = &block[static_cast<std::size_t>((j * 4 + i) * 4)];
      const bool inside = i >= 2 && j < 2;
      EXPECT_EQ(p[0], inside ? i - 2 : 255) << i << "," << j;
      EXPECT_EQ(p[1], inside ? 8 + j : 255) << i << "," << j;
    }
  }
  // Row 0 is in a band not read yet, so the cache has to ask the source and meet the refusal.
  source.fail = true;
  EXPECT_EQ(Pixel(cache, source, 5, 0), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
  cache.Start({}, 4);
  EXPECT_EQ(Pixel(cache, source, 0, 0), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
  EXPECT_EQ(source.reads.size(), 2U) << "an empty area reads nothing";
}

}  // namespace
}  // namespace ddz::platform::x11
