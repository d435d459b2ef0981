#include "journal/journal_stats.h"

#include <span>

#include "guard/combination.h"
#include "journal/local_time.h"

namespace ddz::journal {
namespace {

void Count(const JournalDeal& deal, Tally& t) {
  ++t.deals;
  const DealReport& r = deal.report;
  if (r.landlord && deal.won) {
    const bool landlord = *r.landlord == 0;
    (landlord ? (*deal.won ? t.won_as_landlord : t.lost_as_landlord)
              : (*deal.won ? t.won_as_farmer : t.lost_as_farmer))++;
  }
  for (const ReportedTurn& turn : r.turns) {
    if (turn.pass) continue;
    const std::vector<CardRank> ranks(turn.ranks.begin(), turn.ranks.end());
    const std::optional<guard::Combination> c = guard::Classify(std::span<const CardRank>(ranks));
    if (!c) continue;
    if (c->kind == guard::PlayKind::kBomb) ++t.bombs;
    if (c->kind == guard::PlayKind::kRocket) ++t.rockets;
  }
}

std::string Line(const char* span, const Tally& t) {
  return std::string(span) + ": " + std::to_string(t.deals) + " deals; as landlord " +
         std::to_string(t.won_as_landlord) + " won, " + std::to_string(t.lost_as_landlord) +
         " lost; as farmer " + std::to_string(t.won_as_farmer) + " won, " +
         std::to_string(t.lost_as_farmer) + " lost; " + std::to_string(t.bombs) + " bombs, " +
         std::to_string(t.rockets) + " rockets seen\n";
}

}  // namespace

Statistics StatisticsOf(const std::vector<JournalDeal>& deals, const std::string& today) {
  Statistics s;
  const std::string month = MonthOf(today);
  for (const JournalDeal& deal : deals) {
    Count(deal, s.all_time);
    if (MonthOf(deal.started) == month) Count(deal, s.this_month);
    if (DayOf(deal.started) == today) Count(deal, s.today);
  }
  return s;
}

std::string StatisticsText(const Statistics& stats) {
  return Line("today", stats.today) + Line("this month", stats.this_month) +
         Line("all time", stats.all_time);
}

}  // namespace ddz::journal
