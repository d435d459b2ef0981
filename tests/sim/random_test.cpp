// The generator must be exactly xoshiro256** seeded through splitmix64, so that a seed deals the
// same cards everywhere; and its bounded draws must stay in range without a visible bias.
#include "sim/random.h"

#include <gtest/gtest.h>

#include <array>

namespace ddzsim {
namespace {

struct KnownOutputs {
  std::uint64_t seed;
  std::array<std::uint64_t, 3> first;
};

class RandomKnownOutputsTest : public ::testing::TestWithParam<KnownOutputs> {};

// Reference values worked out apart from this code, from the published algorithms.
TEST_P(RandomKnownOutputsTest, FirstOutputsMatchTheReference) {
  Random random(GetParam().seed);
  for (std::uint64_t expected : GetParam().first) EXPECT_EQ(random.Next(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, RandomKnownOutputsTest,
    ::testing::Values(
        KnownOutputs{0, {0x99ec5f36cb75f2b4ULL, 0xbf6e1f784956452aULL, 0x1a5f849d4933e6e0ULL}},
        KnownOutputs{20240611,
                     {0x38a5a8bd217cdba8ULL, 0x46e131b551146970ULL, 0xfefc73ed31d5155cULL}}));

TEST(RandomTest, BelowStaysInRangeAndSpreadsEvenly) {
  Random random(99);
  constexpr int kBound = 6;
  constexpr int kDraws = 60000;
  std::array<int, kBound> seen{};
  for (int i = 0; i < kDraws; ++i) {
    const int value = random.Below(kBound);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, kBound);
    ++seen[value];
  }
  for (int count : seen) EXPECT_NEAR(count, kDraws / kBound, kDraws / kBound / 20);
}

TEST(RandomTest, ShuffleIsAPermutationThatDependsOnTheSeed) {
  std::vector<int> a(54), b(54);
  for (int i = 0; i < 54; ++i) a[i] = b[i] = i;
  Random(1).Shuffle(a);
  Random(2).Shuffle(b);
  EXPECT_NE(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 54; ++i) EXPECT_EQ(sorted[i], i);
}

}  // namespace
}  // namespace ddzsim
