// The soak: many seeded deals through the counter, the count that came out exact, and the speed.
// Usage: ddz_soak [DEALS] [FIRST_SEED]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "deal_comparison.h"

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 10000;
  const std::uint64_t first = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  // In batches, so that memory stays flat and progress shows.
  constexpr int kBatch = 500;
  int matched = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int done = 0; done < deals; done += kBatch) {
    const int n = std::min(kBatch, deals - done);
    const ddz::exactness::Outcome outcome =
        ddz::exactness::FollowSeeds(first + static_cast<std::uint64_t>(done), n);
    matched += outcome.matched;
    for (const std::string& m : outcome.mismatches) std::printf("%s", m.c_str());
    std::fprintf(stderr, "%d/%d deals, %d exact\n", done + n, deals, matched);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d of %d deals exact; %.1f deals per second\n", matched, deals, deals / seconds);
  return matched == deals ? 0 : 1;
}
