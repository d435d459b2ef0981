// Serving a tick's blocks from bands read on demand, and keeping them from one bracket to the next.
#include "platform/bands/band_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <vector>

namespace ddz::platform {
namespace {

// A source whose pixel (x, y) is (x, y, band count so far), and which can refuse to read.
class FakeSource : public BandSource {
 public:
  // Rows are written packed, width_ * 4 bytes each, so the width given here has to match the width
  // of the area the cache is started with.
  explicit FakeSource(int width) : width_(width) {}
  bool ReadBand(int top, int rows, std::uint8_t* bgra) override {
    // Noted before the refusal, so a failed read counts too: after one good and one failed read
    // the next one is number 3.
    reads.push_back({top, rows});
    if (fail) return false;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < width_; ++x) {
        std::uint8_t* p = bgra + (y * width_ + x) * 4;
        p[0] = static_cast<std::uint8_t>(x);
        p[1] = static_cast<std::uint8_t>(top + y);
        // The count includes the read in progress, so the first band read carries 1. A test tells
        // a kept band from one read again by this byte.
        p[2] = static_cast<std::uint8_t>(reads.size());
        p[3] = 0;
      }
    }
    return true;
  }
  // Notes one entry per call, while reads gains one per band, so the tests can tell bands fetched
  // together from bands fetched one by one.
  void ReadBands(std::span<BandRead> reads_at_once) override {
    std::vector<int> tops;
    for (const BandRead& read : reads_at_once) tops.push_back(read.top);
    batches.push_back(tops);
    BandSource::ReadBands(reads_at_once);
  }
  std::vector<std::array<int, 2>> reads;  // top, rows
  std::vector<std::vector<int>> batches;  // the tops asked for in each call
  bool fail = false;

 private:
  int width_;
};

// Looks at one pixel through Copy. Many tests drop the result and call it only to make the cache
// look at the band holding row y.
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
  // Fifty looks at row 20 all fall in the band of rows 16 to 31, so only the first one reaches the
  // source.
  for (int x = 0; x < 50; ++x) EXPECT_EQ(Pixel(cache, source, x, 20)[0], x);
  EXPECT_EQ(source.reads, (std::vector<std::array<int, 2>>{{16, 16}}));
  // A block across two bands reads the one still missing; the last band is cut to the area.
  std::vector<std::uint8_t> block(11 * 16 * 4);
  // Rows 20 to 35 span the held band 16 and the missing band 32, which has 40 - 32 = 8 rows left.
  cache.Copy(3, 20, 11, 16, block.data(), source);
  // Overwrites the first pixel of the block with row 39, the last of the area. Its green byte is
  // checked below, and the read list shows that no third read was needed.
  cache.Copy(3, 39, 1, 1, block.data(), source);
  EXPECT_EQ(source.reads, (std::vector<std::array<int, 2>>{{16, 16}, {32, 8}}));
  EXPECT_EQ(block[1], 39);
}

TEST(BandCacheTest, ANewBracketForgetsEveryBand) {
  FakeSource source(10);
  BandCache cache;
  cache.Start({10, 10}, 4);
  EXPECT_EQ(Pixel(cache, source, 1, 1)[2], 1);
  // The same size and band height as before: even an identical Start has to drop what is held, so
  // the pixel now carries read number 2.
  cache.Start({10, 10}, 4);
  EXPECT_EQ(Pixel(cache, source, 1, 1)[2], 2) << "a pixel kept from the last tick";
}

TEST(BandCacheTest, AResumedBracketKeepsTheBandsReadAndRetriesFailedOnes) {
  FakeSource source(10);
  BandCache cache;
  cache.Start({10, 40}, 16);
  EXPECT_EQ(Pixel(cache, source, 1, 1)[2], 1);
  source.fail = true;
  // The source would have given blue 1 here, its x, so 255 can only be the white that stands in
  // for a failed read.
  EXPECT_EQ(Pixel(cache, source, 1, 20)[0], 255) << "a failed read is white";
  cache.Close();
  EXPECT_EQ(cache.area(), (Size{}));
  EXPECT_EQ(Pixel(cache, source, 1, 1)[0], 255) << "a closed bracket reads white";
  EXPECT_EQ(source.reads.size(), 2U) << "and asks the source nothing";

  source.fail = false;
  // Resume brings back the area that Close hid, along with the bands read in it, where Start would
  // have dropped them.
  cache.Resume();
  EXPECT_EQ(cache.area(), (Size{10, 40}));
  EXPECT_EQ(Pixel(cache, source, 1, 1)[2], 1) << "kept from the first bracket";
  EXPECT_EQ(Pixel(cache, source, 1, 20)[2], 3) << "the failed band is read again";
  EXPECT_EQ(source.reads, (std::vector<std::array<int, 2>>{{0, 16}, {16, 16}, {16, 16}}));
}

TEST(BandCacheTest, AResumedBracketBringsTheForgottenBandsLookedAtBeforeInOneCall) {
  using Batches = std::vector<std::vector<int>>;
  FakeSource source(10);
  BandCache cache;
  cache.Start({10, 80}, 16);  // bands of rows 0, 16, 32, 48 and 64
  for (const int y : {0, 32, 48}) Pixel(cache, source, 0, y);
  EXPECT_EQ(source.batches, (Batches{{0}, {32}, {48}})) << "a fresh area brings nothing along";

  // Forget is called between Close and Resume, as if the rows had changed while no bracket was
  // open. Clearing the batches last leaves each check with the calls of its own bracket only.
  const auto next_bracket = [&](int forget_top, int forget_bottom) {
    cache.Close();
    cache.Forget(forget_top, forget_bottom);
    cache.Resume();
    source.batches.clear();
  };
  next_bracket(0, 80);
  // Row 32 is asked for first, so its band leads the batch. Bands 0 and 48 follow from the first
  // bracket's looks, and the loop below then finds them held.
  EXPECT_EQ(Pixel(cache, source, 0, 32)[1], 32);
  for (const int y : {0, 48}) EXPECT_EQ(Pixel(cache, source, 0, y)[1], y);
  Pixel(cache, source, 0, 16);
  EXPECT_EQ(source.batches, (Batches{{32, 0, 48}, {16}}))
      << "the band needed first, then those looked at before; one never looked at alone";

  next_bracket(20, 40);  // bands 1 and 2
  Pixel(cache, source, 0, 0);
  EXPECT_TRUE(source.batches.empty()) << "a held band asks nothing";
  // Row 40 lies in the band of rows 32 to 47. Band 16 was looked at in the bracket before and is
  // forgotten, so it comes along; 0 and 48 are still held and do not.
  Pixel(cache, source, 0, 40);
  EXPECT_EQ(source.batches, (Batches{{32, 16}})) << "only the forgotten bands come along";

  next_bracket(0, 80);
  Pixel(cache, source, 0, 0);
  // Bands 16 and 48 were last looked at two brackets back, not in the previous one, so the memory
  // of looks has to reach further than one bracket.
  EXPECT_EQ(source.batches, (Batches{{0, 16, 32, 48}}))
      << "every band a recent bracket looked at, in any of them; never band 4";
  cache.Start({10, 80}, 16);
  source.batches.clear();
  Pixel(cache, source, 0, 0);
  EXPECT_EQ(source.batches, (Batches{{0}})) << "a new area starts afresh";
}

// Being brought along must not count as a look. Band 64 is fetched with band 0 in bracket after
// bracket here, and would never drop out if each fetch renewed it.
TEST(BandCacheTest, ABandNoRecentBracketLookedAtIsNotBroughtAlong) {
  using Batches = std::vector<std::vector<int>>;
  FakeSource source(10);
  BandCache cache;
  cache.Start({10, 80}, 16);
  Pixel(cache, source, 0, 64);  // the band of rows 64 to 79, in the first bracket only
  Pixel(cache, source, 0, 0);
  // Brackets that look at band 0 alone, with everything drawn over in between.
  const auto brackets_looking_at_band_0 = [&](std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
      cache.Close();
      cache.Forget(0, 80);
      cache.Resume();
      source.batches.clear();
      Pixel(cache, source, 0, 0);
    }
  };
  // The last of these brackets is exactly kRecentBrackets after the one that looked at band 64,
  // the furthest distance at which it still comes along.
  brackets_looking_at_band_0(BandCache::kRecentBrackets);
  EXPECT_EQ(source.batches, (Batches{{0, 64}})) << "looked at kRecentBrackets brackets ago";
  brackets_looking_at_band_0(1);
  EXPECT_EQ(source.batches, (Batches{{0}})) << "looked at longer ago than that";
  // A real look in the current bracket starts the count again, so the next bracket fetches band 64
  // with band 0.
  Pixel(cache, source, 0, 64);
  brackets_looking_at_band_0(1);
  EXPECT_EQ(source.batches, (Batches{{0, 64}})) << "looked at again";
}

// The rows run from top up to but not including bottom: 15 to 16 touches band 0 alone, while 15 to
// 17 adds row 16 and so band 1. Empty ranges and rows outside the area drop nothing.
TEST(BandCacheTest, ForgetDropsExactlyTheBandsHoldingTheRows) {
  struct Case {
    int top, bottom;
    std::vector<int> kept;  // bands still held, of 0 (rows 0-15), 1 (16-31), 2 (32-39)
  };
  const Case cases[] = {
      {0, 1, {1, 2}},      {15, 16, {1, 2}},    {15, 17, {2}},      {16, 32, {0, 2}},
      {31, 33, {0}},       {39, 40, {0, 1}},    {39, 1000, {0, 1}}, {-50, 0, {0, 1, 2}},
      {40, 60, {0, 1, 2}}, {20, 20, {0, 1, 2}}, {-5, 100, {}},
  };
  for (const Case& c : cases) {
    FakeSource source(10);
    BandCache cache;
    cache.Start({10, 40}, 16);
    // Read in this order, band n carries read number n + 1, which the check on kept bands below
    // relies on.
    for (const int y : {0, 16, 32}) Pixel(cache, source, 0, y);
    cache.Close();
    EXPECT_EQ(cache.Forget(c.top, c.bottom), c.kept.size() < 3) << c.top << "-" << c.bottom;
    cache.Resume();
    EXPECT_EQ(cache.held_bands(), static_cast<int>(c.kept.size())) << c.top << "-" << c.bottom;
    for (const int band : c.kept) {
      EXPECT_EQ(Pixel(cache, source, 0, band * 16)[2], band + 1)
          << "band " << band << " after forgetting " << c.top << "-" << c.bottom;
    }
    EXPECT_EQ(source.reads.size(), 3U) << "held bands are served without a read";
    // Reading every band now reads the forgotten ones and no other.
    for (const int y : {0, 16, 32}) Pixel(cache, source, 0, y);
    EXPECT_EQ(source.reads.size(), 3U + (3U - c.kept.size())) << c.top << "-" << c.bottom;
  }
}

// Rows of which no band is held hold nothing looked at: forgetting them drops nothing, and the
// caller learns that nothing it looked at can have changed.
TEST(BandCacheTest, ForgetSaysWhetherAHeldBandWasDropped) {
  FakeSource source(10);
  BandCache cache;
  cache.Start({10, 40}, 16);
  Pixel(cache, source, 0, 20);  // band 1 only
  cache.Close();
  EXPECT_FALSE(cache.Forget(0, 16)) << "band 0 was never read";
  EXPECT_FALSE(cache.Forget(32, 40)) << "band 2 was never read";
  // Rows 10 to 16: only the last of them lies in band 1, and that is enough to drop the whole
  // band.
  EXPECT_TRUE(cache.Forget(10, 17)) << "crosses band 1";
  EXPECT_FALSE(cache.Forget(16, 32)) << "band 1 was dropped already";
  cache.Resume();
  EXPECT_EQ(cache.held_bands(), 0);
}

TEST(BandCacheTest, OutsideTheAreaAndFailedReadsAreWhite) {
  FakeSource source(10);
  BandCache cache;
  cache.Start({10, 10}, 4);
  std::vector<std::uint8_t> block(4 * 3 * 4);
  // Covers x from -2 to 1 and y from 8 to 10. Only columns 2 and 3 of the first two rows lie in
  // the 10 by 10 area; the rest must come out white.
  cache.Copy(-2, 8, 4, 3, block.data(), source);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t* p = &block[static_cast<std::size_t>((j * 4 + i) * 4)];
      const bool inside = i >= 2 && j < 2;
      EXPECT_EQ(p[0], inside ? i - 2 : 255) << i << "," << j;
      EXPECT_EQ(p[1], inside ? 8 + j : 255) << i << "," << j;
    }
  }
  source.fail = true;
  EXPECT_EQ(Pixel(cache, source, 5, 0), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
  // An empty area has no band to read, so the count stays at two: the band of rows 8 and 9, and
  // the refused one at row 0.
  cache.Start({}, 4);
  EXPECT_EQ(Pixel(cache, source, 0, 0), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
  EXPECT_EQ(source.reads.size(), 2U) << "an empty area reads nothing";
}

}  // namespace
}  // namespace ddz::platform
