/*
 * Turns a count of cards per rank into at most one play type, and decides from two such types
 * whether one may follow the other. Classify tries the shapes in a fixed order, from the rocket
 * and cards of one rank through plain chains to the groups with kickers, and the first match wins.
 * The matchers with kickers find a main group by its exact count, then judge the cards around it.
 * Beats needs no cards, only the types Classify gave, so kickers carry no weight there. Nothing
 * here keeps state between calls.
 */
#include "sim/play_type.h"

namespace ddzsim {
namespace {

// No hand holds more than 20 cards, so no longer play exists.
constexpr int kMostCardsInPlay = 20;

// The cards a chain needs in each of its ranks, and the least and greatest number of ranks it may
// span, both ends included.
struct ChainLimits {
  int per_rank;
  int shortest;
  int longest;
};

// The longest spans follow from the ranks 3 to A and the 20-card limit: 12 single ranks, 20 / 2 =
// 10 pairs, and 20 / 3 = 6 whole trios.
constexpr ChainLimits kSingleChainLimits{1, 5, 12};
constexpr ChainLimits kPairChainLimits{2, 3, 10};
constexpr ChainLimits kTrioChainLimits{3, 2, 6};

// The one rank that holds exactly `count` cards, or 0 when none or several do.
Rank OnlyRankWithCount(const RankCounts& cards, int count) {
  // 0 stands for "none yet", which works because no rank searched here is 0. A second match ends
  // the search, so two pairs asked for a count of 2 give 0.
  Rank found = 0;
  for (Rank rank = kLowestRank; rank <= kHighestRank; ++rank) {
    if (cards[rank] != count) continue;
    if (found != 0) return 0;
    found = rank;
  }
  return found;
}

// Every rank held has the same count `per_rank` and they run without a gap below 2.
std::optional<PlayType> MatchPlainChain(const RankCounts& cards, PlayKind kind,
                                        ChainLimits limits) {
  // The total fixes the length, so no separate search for stray cards is needed: 8 cards at 2 per
  // rank must fill exactly 4 ranks, and a card outside the run leaves one of those ranks short.
  if (cards.Total() % limits.per_rank != 0) return std::nullopt;
  const int length = cards.Total() / limits.per_rank;
  if (length < limits.shortest || length > limits.longest) return std::nullopt;
  // The length test has already turned away an empty count, so this search stops at a held rank.
  Rank low = kLowestRank;
  while (low <= kHighestRank && cards[low] == 0) ++low;
  // A chain may end at the ace but not pass it: five singles from 10 end at A and fit, five from J
  // do not.
  if (low + length - 1 > kAceRank) return std::nullopt;
  for (Rank rank = low; rank < low + length; ++rank) {
    if (cards[rank] != limits.per_rank) return std::nullopt;
  }
  return PlayType{kind, length, low};
}

// The cards left after taking `per_rank` of each rank low..low+length-1 out, or nothing when the
// run is not there. Kickers may not share a rank with the main group.
std::optional<RankCounts> KickersBeside(const RankCounts& cards, Rank low, int length,
                                        int per_rank) {
  RankCounts kickers = cards;
  for (Rank rank = low; rank < low + length; ++rank) {
    // The count must match exactly. Taking 3 from a rank that holds 4 would leave the fourth card
    // as a kicker of the main group's own rank.
    if (cards[rank] != per_rank) return std::nullopt;
    kickers.Remove(rank, per_rank);
  }
  return kickers;
}

bool HoldsBothJokers(const RankCounts& cards) {
  return cards[kSmallJokerRank] > 0 && cards[kBigJokerRank] > 0;
}

// Single kickers: any ranks apart from the main group, but no bomb and not both jokers.
bool AreSingleKickers(const RankCounts& kickers) {
  // The number of kickers is not checked here, because the callers' totals already fix it.
  // Repeated ranks are allowed up to three cards, so a pair can serve as two single kickers.
  if (HoldsBothJokers(kickers)) return false;
  for (Rank rank = kLowestRank; rank <= kTwoRank; ++rank) {
    if (kickers[rank] >= 4) return false;
  }
  return true;
}

// Pair kickers: `how_many` pairs of different plain ranks.
bool ArePairKickers(const RankCounts& kickers, int how_many) {
  int pairs = 0;
  for (Rank rank = kLowestRank; rank <= kHighestRank; ++rank) {
    if (kickers[rank] == 0) continue;
    // Asking for exactly 2 keeps four of a rank from passing as two pairs.
    if (kickers[rank] != 2 || rank > kTwoRank) return false;
    ++pairs;
  }
  return pairs == how_many;
}

// With 6 cards two are left beside the four, with 8 cards four are. So 4444 55 counts as four with
// two singles, while 4444 5555 fails, since neither four can be read as pairs.
std::optional<PlayType> MatchFourWithTwo(const RankCounts& cards) {
  const int total = cards.Total();
  if (total != 6 && total != 8) return std::nullopt;
  for (Rank four = kLowestRank; four <= kTwoRank; ++four) {
    std::optional<RankCounts> kickers = KickersBeside(cards, four, 1, 4);
    if (!kickers) continue;
    if (total == 6 && AreSingleKickers(*kickers)) {
      return PlayType{PlayKind::kFourWithTwoSingles, 1, four};
    }
    if (total == 8 && ArePairKickers(*kickers, 2)) {
      return PlayType{PlayKind::kFourWithTwoPairs, 1, four};
    }
  }
  return std::nullopt;
}

std::optional<PlayType> MatchTrioWithKicker(const RankCounts& cards) {
  const int total = cards.Total();
  if (total != 4 && total != 5) return std::nullopt;
  // Four or five cards have no room for two trios, so 0 here means that there is no trio.
  const Rank trio = OnlyRankWithCount(cards, 3);
  if (trio == 0) return std::nullopt;
  if (total == 4) return PlayType{PlayKind::kTrioWithSingle, 1, trio};
  // The two cards beside the trio must share a rank: 333 44 passes, 333 4 5 does not.
  if (OnlyRankWithCount(cards, 2) != 0) {
    return PlayType{PlayKind::kTrioWithPair, 1, trio};
  }
  return std::nullopt;
}

// A trio of kickers right beside the chain would make a longer chain; the table does not count
// such a play as an airplane at all.
bool ExtendsChain(const RankCounts& kickers, Rank low, int length) {
  // The bounds keep both lookups within 3 to A, so a trio of 2s beside a chain ending at A does
  // not extend it. For 333 444 555 666 777 8, the start at 3 is refused because of the 777 above,
  // and the start at 4 because of the 333 below.
  const Rank below = low - 1;
  const Rank above = low + length;
  return (below >= kLowestRank && kickers[below] >= 3) ||
         (above <= kAceRank && kickers[above] >= 3);
}

std::optional<PlayType> MatchAirplane(const RankCounts& cards) {
  const int total = cards.Total();
  // Each trio brings 4 cards with a single kicker and 5 with a pair. Only a total of 20 divides by
  // both, and then five trios with singles are tried before four with pairs.
  for (const bool pairs : {false, true}) {
    const int per_trio = pairs ? 5 : 4;
    if (total % per_trio != 0) continue;
    const int length = total / per_trio;
    if (length < kTrioChainLimits.shortest) continue;
    for (Rank low = kLowestRank; low + length - 1 <= kAceRank; ++low) {
      std::optional<RankCounts> kickers = KickersBeside(cards, low, length, 3);
      if (!kickers) continue;
      if (pairs && ArePairKickers(*kickers, length)) {
        return PlayType{PlayKind::kAirplaneWithPairs, length, low};
      }
      // Only single kickers need the neighbour test, as ArePairKickers already refuses any trio.
      if (!pairs && AreSingleKickers(*kickers) && !ExtendsChain(*kickers, low, length)) {
        return PlayType{PlayKind::kAirplaneWithSingles, length, low};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view PlayKindName(PlayKind kind) {
  switch (kind) {
    case PlayKind::kSingle:
      return "single";
    case PlayKind::kPair:
      return "pair";
    case PlayKind::kTrio:
      return "trio";
    case PlayKind::kTrioWithSingle:
      return "trio with single";
    case PlayKind::kTrioWithPair:
      return "trio with pair";
    case PlayKind::kSingleChain:
      return "chain of singles";
    case PlayKind::kPairChain:
      return "chain of pairs";
    case PlayKind::kTrioChain:
      return "chain of trios";
    case PlayKind::kAirplaneWithSingles:
      return "airplane with singles";
    case PlayKind::kAirplaneWithPairs:
      return "airplane with pairs";
    case PlayKind::kFourWithTwoSingles:
      return "four with two singles";
    case PlayKind::kFourWithTwoPairs:
      return "four with two pairs";
    case PlayKind::kBomb:
      return "bomb";
    case PlayKind::kRocket:
      return "rocket";
  }
  return "?";
}

std::optional<PlayType> Classify(const RankCounts& cards) {
  const int total = cards.Total();
  if (total == 0 || total > kMostCardsInPlay) return std::nullopt;
  // Each joker is a rank of its own, so the same-rank test below would not see these two cards as
  // a pair.
  if (total == 2 && HoldsBothJokers(cards)) return PlayType{PlayKind::kRocket, 1, kSmallJokerRank};
  if (total <= 4) {
    // A rank that holds all the cards makes the play, and the total picks its kind: 4 cards give
    // index 3, a bomb.
    const Rank only = OnlyRankWithCount(cards, total);
    if (only != 0) {
      constexpr PlayKind kByCount[] = {PlayKind::kSingle, PlayKind::kPair, PlayKind::kTrio,
                                       PlayKind::kBomb};
      return PlayType{kByCount[total - 1], 1, only};
    }
  }
  if (auto chain = MatchPlainChain(cards, PlayKind::kSingleChain, kSingleChainLimits)) return chain;
  if (auto chain = MatchPlainChain(cards, PlayKind::kPairChain, kPairChainLimits)) return chain;
  // 333 444 555 666 is 12 cards, which would also divide into three trios and three kickers. Here
  // it becomes a chain of 4 trios.
  if (auto chain = MatchPlainChain(cards, PlayKind::kTrioChain, kTrioChainLimits)) return chain;
  if (auto trio = MatchTrioWithKicker(cards)) return trio;
  if (auto four = MatchFourWithTwo(cards)) return four;
  return MatchAirplane(cards);
}

bool Beats(const PlayType& play, const PlayType& previous) {
  // This comes before the test of `play`, so nothing follows a rocket, not even another one.
  if (previous.kind == PlayKind::kRocket) return false;
  if (play.kind == PlayKind::kRocket) return true;
  if (play.kind == PlayKind::kBomb) {
    return previous.kind != PlayKind::kBomb || play.low > previous.low;
  }
  // A chain 3 to 7 gives way to 4 to 8, but not to 4 to 9, whose length differs.
  return play.kind == previous.kind && play.length == previous.length && play.low > previous.low;
}

}  // namespace ddzsim
