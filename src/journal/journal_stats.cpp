/*
 * Counts deals into three tallies and writes them as text. StatisticsOf works out each deal's role
 * and its bombs and rockets once, then calls CountDeal for each span the deal falls in.
 * StatisticsText prints one line per span.
 */
#include "journal/journal_stats.h"

#include <span>

#include "guard/combination.h"
#include "journal/local_time.h"

namespace ddz::journal {
namespace {

std::string Line(const char* span, const Tally& t) {
  return std::string(span) + ": " + std::to_string(t.deals) + " deals; as landlord " +
         std::to_string(t.won_as_landlord) + " won, " + std::to_string(t.lost_as_landlord) +
         " lost; as farmer " + std::to_string(t.won_as_farmer) + " won, " +
         std::to_string(t.lost_as_farmer) + " lost; " + std::to_string(t.bombs) + " bombs, " +
         std::to_string(t.rockets) + " rockets seen\n";
}

}  // namespace

// Plays of all seats are counted, not just the own ones. Ranks in which Classify finds no
// combination add nothing.
BombsAndRockets BombsAndRocketsOf(const std::vector<ReportedTurn>& turns) {
  BombsAndRockets played;
  for (const ReportedTurn& turn : turns) {
    if (turn.pass) continue;
    const std::vector<CardRank> ranks(turn.ranks.begin(), turn.ranks.end());
    const std::optional<guard::Combination> c = guard::Classify(std::span<const CardRank>(ranks));
    if (!c) continue;
    if (c->kind == guard::PlayKind::kBomb) ++played.bombs;
    if (c->kind == guard::PlayKind::kRocket) ++played.rockets;
  }
  return played;
}

void CountDeal(Tally& t, std::optional<bool> own_landlord, std::optional<bool> won,
               BombsAndRockets played) {
  ++t.deals;
  // Without a known landlord or result the deal still adds to deals, bombs and rockets, so wins
  // and losses can sum to less than deals. With own_landlord false and won true, won_as_farmer
  // goes up by one.
  if (own_landlord && won) {
    (*own_landlord ? (*won ? t.won_as_landlord : t.lost_as_landlord)
                   : (*won ? t.won_as_farmer : t.lost_as_farmer))++;
  }
  t.bombs += played.bombs;
  t.rockets += played.rockets;
}

// The argument today must have the form DayOf gives, since the two are compared directly.
Statistics StatisticsOf(const std::vector<JournalDeal>& deals, const std::string& today) {
  Statistics s;
  const std::string month = MonthOf(today);
  for (const JournalDeal& deal : deals) {
    const std::optional<int> landlord = deal.report.landlord;
    // Seat 0 is the own seat; an unknown landlord leaves the role unknown rather than farmer.
    const std::optional<bool> own_landlord =
        landlord ? std::optional<bool>(*landlord == 0) : std::nullopt;
    const BombsAndRockets played = BombsAndRocketsOf(deal.report.turns);
    CountDeal(s.all_time, own_landlord, deal.won, played);
    // The spans overlap: a deal started today is counted here, in all_time and in today.
    if (MonthOf(deal.started) == month) CountDeal(s.this_month, own_landlord, deal.won, played);
    if (DayOf(deal.started) == today) CountDeal(s.today, own_landlord, deal.won, played);
  }
  return s;
}

std::string StatisticsText(const Statistics& stats) {
  return Line("today", stats.today) + Line("this month", stats.this_month) +
         Line("all time", stats.all_time);
}

}  // namespace ddz::journal
