#include "sample_journal_deals.h"

namespace ddz::testing {

DealReport SampleReport(std::optional<int> landlord,
                        const std::vector<std::pair<int, std::vector<int>>>& turns,
                        std::array<int, 3> left, DealEnd end) {
  DealReport r;
  r.end = end;
  r.landlord = landlord;
  r.first_turn = landlord ? std::optional<int>((*landlord + 1) % 3) : std::nullopt;
  r.face_up = 30;
  r.base = {12, 16, 20};
  if (landlord) {
    for (int c = 21; c < 21 + (*landlord == 0 ? 20 : 17); ++c) r.hand.push_back(c);
  }
  for (const auto& [seat, ranks] : turns) {
    ReportedTurn t;
    t.seat = seat;
    t.pass = ranks.empty();
    t.ranks = ranks;
    r.turns.push_back(t);
  }
  r.cards_left = left;
  for (int c = 1; c <= 20; ++c) r.unseen.push_back(c);
  return r;
}

std::vector<journal::JournalDeal> SampleDeals() {
  using journal::JournalDealOf;
  std::vector<journal::JournalDeal> deals;
  // Own seat landlord, plays out with a bomb on the way.
  deals.push_back(
      JournalDealOf(SampleReport(0, {{0, {5, 5, 5, 5}}, {1, {}}, {2, {}}, {0, {9}}}, {0, 17, 17}),
                    "2026-12-13T20:15:03+01:00"));
  // Own seat farmer, the landlord (right) plays out with a rocket.
  deals.push_back(
      JournalDealOf(SampleReport(1, {{1, {17, 16}}, {2, {}}, {0, {}}, {1, {3}}}, {17, 0, 17}),
                    "2026-12-01T09:00:00-03:30"));
  // Dropped while the base cards were read: no landlord, no hand, no winner.
  deals.push_back(JournalDealOf(SampleReport(std::nullopt, {}, {0, 0, 0}, DealEnd::kReadError),
                                "2026-11-30T23:59:59+00:00"));
  // A misread play warned about, then the window went away.
  DealReport warned =
      SampleReport(2, {{2, {3, 4, 4, 6, 7}}, {0, {}}}, {17, 17, 15}, DealEnd::kWindowLost);
  warned.warnings.push_back({0, guard::Check::kCombination, "3 4 4 6 7 is no combination"});
  warned.warnings.push_back({guard::Warning::kWholeDeal, guard::Check::kEnd, "整局 \"end\"\\"});
  deals.push_back(JournalDealOf(warned, "2025-12-13T08:00:00+08:00"));
  return deals;
}

}  // namespace ddz::testing
