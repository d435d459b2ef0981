// What a journal tells over a span of days: deals followed, won and lost by role, bombs and
// rockets played.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "journal/journal_deal.h"

namespace ddz::journal {

struct Tally {
  int deals = 0;
  int won_as_landlord = 0;
  int lost_as_landlord = 0;
  int won_as_farmer = 0;
  int lost_as_farmer = 0;
  int bombs = 0;    // four of a rank played in a turn, by any seat
  int rockets = 0;  // both jokers played in a turn
  friend bool operator==(const Tally&, const Tally&) = default;
};

struct Statistics {
  Tally today;
  Tally this_month;
  Tally all_time;
};

// The bombs (four of a rank, nothing added) and rockets (both jokers) among a deal's turns.
struct BombsAndRockets {
  int bombs = 0;
  int rockets = 0;
};
BombsAndRockets BombsAndRocketsOf(const std::vector<ReportedTurn>& turns);

// Counts one deal into `t`: its result by the own seat's role when both are known, and the
// bombs and rockets played in it.
void CountDeal(Tally& t, std::optional<bool> own_landlord, std::optional<bool> won,
               BombsAndRockets played);

// `today` is the local day "YYYY-MM-DD"; a deal counts for the day and month it started in, as
// its own "started" gives them.
Statistics StatisticsOf(const std::vector<JournalDeal>& deals, const std::string& today);

// The statistics as the lines ddz-track prints.
std::string StatisticsText(const Statistics& stats);

}  // namespace ddz::journal
