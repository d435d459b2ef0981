// The signature: one digest of everything the counter makes of a fixed set of seeded stand-in
// deals, followed in memory. Each deal's report (every turn as read, the counts, the unseen
// cards, the guard's warnings, the opponents' figures after every turn) and its journal line go
// into the digest, so a change meant to keep behaviour shows it did by leaving the digest as it
// was. Usage: ddz_signature (prints "signature HEX over N deals, T turns").
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "deal_comparison.h"
#include "journal/journal_deal.h"
#include "offline/offline_run.h"
#include "offline/report_json.h"
#include "sim/table_layout.h"

namespace {

// FNV-1a, 64 bits: enough to tell a changed byte; nothing here needs a secret.
struct Digest {
  std::uint64_t value = 14695981039346656037ull;
  void Add(const std::string& text) {
    for (const unsigned char c : text) {
      value ^= c;
      value *= 1099511628211ull;
    }
  }
};

struct Setting {
  std::uint64_t first_seed;
  int deals;
  int draw_ms_per_card;  // 0: each row at once
};

// Rows at once, and painted card by card as a client does.
constexpr Setting kSettings[] = {{1, 80, 0}, {501, 20, 20}};

}  // namespace

int main() {
  Digest digest;
  int deals = 0;
  std::size_t turns = 0;
  for (const Setting& s : kSettings) {
    ddz::exactness::SeededDeals seeded =
        ddz::exactness::PlaySeeds(s.first_seed, s.deals, s.draw_ms_per_card);
    ddz::OfflineRun run;
    run.client = {ddzsim::kClientWidth, ddzsim::kClientHeight};
    run.end_ms = seeded.end_ms;
    run.insight = true;
    const std::vector<ddz::DealReport> reports =
        ddz::TrackTimeline(std::move(seeded.timeline), run);
    digest.Add(ddz::ReportsToJson(reports));
    for (const ddz::DealReport& report : reports) {
      // A fixed start, so the line depends on the deal alone.
      digest.Add(ddz::journal::JournalLine(
          ddz::journal::JournalDealOf(report, "2027-01-01T00:00:00+00:00")));
      turns += report.turns.size();
    }
    deals += static_cast<int>(reports.size());
  }
  std::printf("signature %016" PRIx64 " over %d deals, %zu turns\n", digest.value, deals, turns);
  return 0;
}
