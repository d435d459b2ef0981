// The soak: many seeded deals through the counter, the count that came out exact, the guard's
// warnings over them (a clean deal must give none), and the speed,
// with the stand-in showing each row at once and painting it card by card at 10, 20 and 40 ms
// a card. Usage: ddz_soak [DEALS] [FIRST_SEED]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "deal_comparison.h"

namespace {

struct SoakResult {
  int exact = 0;
  int warnings = 0;  // the guard's, over the exact deals: each one a false alarm
};

// The deals of one setting.
SoakResult Soak(int deals, std::uint64_t first, int draw_ms) {
  // In batches, so that memory stays flat and progress shows.
  constexpr int kBatch = 500;
  int matched = 0;
  int warnings = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int done = 0; done < deals; done += kBatch) {
    const int n = std::min(kBatch, deals - done);
    const ddz::exactness::Outcome outcome =
        ddz::exactness::FollowSeeds(first + static_cast<std::uint64_t>(done), n, draw_ms);
    matched += outcome.matched;
    warnings += outcome.warnings;
    for (const std::string& m : outcome.mismatches) std::printf("%s", m.c_str());
    for (const std::string& w : outcome.false_alarms) std::printf("false alarm, %s", w.c_str());
    std::fprintf(stderr, "%d ms a card: %d/%d deals, %d exact\n", draw_ms, done + n, deals,
                 matched);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%d of %d deals exact with %d ms a card, %d warnings over them; %.1f deals per second\n",
      matched, deals, draw_ms, warnings, deals / seconds);
  return {matched, warnings};
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 10000;
  const std::uint64_t first = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  bool all_clean = true;
  for (const int draw_ms : {0, 10, 20, 40}) {
    const SoakResult result = Soak(deals, first, draw_ms);
    all_clean &= result.exact == deals && result.warnings == 0;
  }
  return all_clean ? 0 : 1;
}
