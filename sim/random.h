// A small random generator of published algorithms (xoshiro256** seeded through splitmix64),
// so a seed gives the same deal with every compiler and standard library.
#pragma once

#include <cstdint>
#include <vector>

namespace ddzsim {

class Random {
 public:
  explicit Random(std::uint64_t seed);

  std::uint64_t Next();
  // Uniform in 0..bound-1 without modulo bias; bound must be positive.
  int Below(int bound);
  // True with probability numerator / denominator.
  bool Chance(int numerator, int denominator) { return Below(denominator) < numerator; }

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
      const int j = Below(i + 1);
      T held = items[i];
      items[i] = items[j];
      items[j] = held;
    }
  }

 private:
  std::uint64_t state_[4];
};

}  // namespace ddzsim
