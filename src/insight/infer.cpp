#include "insight/infer.h"

#include <algorithm>
#include <cstdint>

namespace ddz {

namespace {

using Count = std::uint64_t;  // splits of at most 54 cards: C(54, 27) < 2^51

constexpr int kDeck = 54;

constexpr std::array<std::array<Count, kDeck + 1>, kDeck + 1> BinomialTable() {
  std::array<std::array<Count, kDeck + 1>, kDeck + 1> c{};
  for (int n = 0; n <= kDeck; ++n) {
    c[static_cast<std::size_t>(n)][0] = 1;
    for (int k = 1; k <= n; ++k) {
      c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
          c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
          c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
    }
  }
  return c;
}
constexpr auto kBinomial = BinomialTable();

// C(n, k), 0 outside 0 <= k <= n.
Count Choose(int n, int k) {
  if (n < 0 || k < 0 || k > n || n > kDeck) return 0;
  return kBinomial[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// The cards of one kind a bomb is made of: a plain rank's four, or the two jokers of the rocket.
struct Group {
  int size = 0;   // cards of the group in the deck
  int pool = 0;   // unseen with no known holder
  int known = 0;  // known to be in the hand looked at
};

constexpr int kJokerGroup = kHighestPlainRank + 1;
using Groups = std::array<Group, kJokerGroup + 1>;  // indexed by rank 3..15, then the jokers

int RankSize(CardRank r) {
  return r <= kHighestPlainRank ? 4 : 1;
}

using RankCounts = std::array<int, kBigJokerRank + 1>;

RankCounts KnownRanks(const OpponentHand& hand) {
  RankCounts counts{};
  for (CardCode code : hand.known) ++counts[static_cast<std::size_t>(CardRankOf(code))];
  return counts;
}

bool Consistent(const Snapshot& s) {
  if (!s.ready) return false;
  std::array<bool, kDeck + 1> seen{};
  RankCounts held = s.pool;
  int lacking = 0;
  for (const OpponentHand& hand : s.opponents) {
    if (hand.cards < static_cast<int>(hand.known.size())) return false;
    lacking += hand.cards - static_cast<int>(hand.known.size());
    for (CardCode code : hand.known) {
      if (!IsCardCode(code) || seen[static_cast<std::size_t>(code)]) return false;
      seen[static_cast<std::size_t>(code)] = true;
      ++held[static_cast<std::size_t>(CardRankOf(code))];
    }
  }
  int pool = 0;
  for (CardRank r = kLowestRank; r <= kBigJokerRank; ++r) {
    const int n = s.pool[static_cast<std::size_t>(r)];
    if (n < 0 || held[static_cast<std::size_t>(r)] > RankSize(r)) return false;
    pool += n;
  }
  return pool == lacking;
}

Groups GroupsOf(const RankCounts& pool, const RankCounts& known) {
  Groups g{};
  for (CardRank r = kLowestRank; r <= kHighestPlainRank; ++r) {
    const auto i = static_cast<std::size_t>(r);
    g[i] = {4, pool[i], known[i]};
  }
  // Two jokers of one card each: taking x of them can be done C(pool, x) ways, as for a rank.
  g[kJokerGroup] = {2, pool[kSmallJokerRank] + pool[kBigJokerRank],
                    known[kSmallJokerRank] + known[kBigJokerRank]};
  return g;
}

// Splits in which a hand lacking `take` of the `total` pool cards completes group g.
Count CompletingSplits(const Group& g, int total, int take) {
  const int need = g.size - g.known;
  if (need > g.pool) return 0;
  return Choose(g.pool, need) * Choose(total - g.pool, take - need);
}

// Splits in which the hand completes no group: ranks taken one by one, counting the ways to take
// j pool cards so far without a bomb or the rocket.
Count SplitsWithoutBomb(const Groups& groups, int take) {
  std::array<Count, kDeck + 1> ways{};
  std::array<Count, kDeck + 1> next{};
  ways[0] = 1;
  for (CardRank r = kLowestRank; r <= kJokerGroup; ++r) {
    const Group& g = groups[static_cast<std::size_t>(r)];
    next.fill(0);
    for (int j = 0; j <= take; ++j) {
      const Count w = ways[static_cast<std::size_t>(j)];
      if (w == 0) continue;
      for (int x = 0; x <= g.pool && j + x <= take; ++x) {
        if (g.known + x == g.size) continue;
        next[static_cast<std::size_t>(j + x)] += w * Choose(g.pool, x);
      }
    }
    ways = next;
  }
  return ways[static_cast<std::size_t>(take)];
}

// The highest rank from `highest` down of which the hand can hold `at_least` cards.
std::optional<CardRank> TopHolding(const RankCounts& pool, const RankCounts& known, int take,
                                   CardRank highest, int at_least) {
  for (CardRank r = highest; r >= kLowestRank; --r) {
    const auto i = static_cast<std::size_t>(r);
    if (known[i] + std::min(pool[i], take) >= at_least) return r;
  }
  return std::nullopt;
}

OpponentInsight FiguresOf(const Snapshot& s, int index, int total) {
  const OpponentHand& hand = s.opponents[static_cast<std::size_t>(index)];
  const int take = hand.cards - static_cast<int>(hand.known.size());
  const RankCounts known = KnownRanks(hand);
  const Groups groups = GroupsOf(s.pool, known);
  // At most 2^53, so every count below is exact as a double and each ratio correctly rounded.
  const Count all = Choose(total, take);
  const auto splits = static_cast<double>(all);

  OpponentInsight out;
  out.seat = OpponentSeat(index);
  out.known = hand.known;
  for (CardRank r = kLowestRank; r <= kHighestPlainRank; ++r) {
    out.bomb[static_cast<std::size_t>(r)] =
        static_cast<double>(CompletingSplits(groups[static_cast<std::size_t>(r)], total, take)) /
        splits;
  }
  out.rocket = static_cast<double>(CompletingSplits(groups[kJokerGroup], total, take)) / splits;
  out.any_bomb = static_cast<double>(all - SplitsWithoutBomb(groups, take)) / splits;
  out.top_single = TopHolding(s.pool, known, take, kBigJokerRank, 1);
  out.top_pair = TopHolding(s.pool, known, take, kHighestPlainRank, 2);
  out.top_triple = TopHolding(s.pool, known, take, kHighestPlainRank, 3);
  return out;
}

}  // namespace

std::optional<Insight> Infer(const Snapshot& snapshot) {
  if (!Consistent(snapshot)) return std::nullopt;
  int total = 0;
  for (CardRank r = kLowestRank; r <= kBigJokerRank; ++r) {
    total += snapshot.pool[static_cast<std::size_t>(r)];
  }
  Insight insight;
  for (int i = 0; i < kOpponents; ++i) {
    insight.opponents[static_cast<std::size_t>(i)] = FiguresOf(snapshot, i, total);
  }
  return insight;
}

}  // namespace ddz
