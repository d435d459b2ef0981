/*
 * Produces a repeatable stream of 64-bit numbers from one seed and maps it onto small ranges. All
 * draws advance the same four state words, so results depend on the order of calls.
 */
#include "sim/random.h"

namespace ddzsim {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
  // SplitMix64 advances the local `seed` on each call, so the four words come from successive
  // steps.
  for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

std::uint64_t Random::Next() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int Random::Below(int bound) {
  // Unsigned wrap-around makes the threshold 2^64 mod range. For a bound of 6 it is 4: dropping 0
  // to 3 leaves a multiple of 6 values, so each residue is equally likely.
  const auto range = static_cast<std::uint64_t>(bound);
  // Values below `threshold` would make the low residues more likely: draw again.
  const std::uint64_t threshold = (0 - range) % range;
  for (;;) {
    const std::uint64_t value = Next();
    if (value >= threshold) return static_cast<int>(value % range);
  }
}

}  // namespace ddzsim
