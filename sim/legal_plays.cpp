#include "sim/legal_plays.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace ddzsim {
namespace {

struct ChainShape {
  PlayKind kind;
  int per_rank;
  int shortest;
  int longest;
};

constexpr ChainShape kChainShapes[] = {
    {PlayKind::kSingleChain, 1, 5, 12},
    {PlayKind::kPairChain, 2, 3, 10},
    {PlayKind::kTrioChain, 3, 2, 6},
};

// Main ranks high to low, `per_rank` copies each.
std::vector<Rank> MainGroup(Rank low, int length, int per_rank) {
  std::vector<Rank> ranks;
  for (Rank rank = low + length - 1; rank >= low; --rank) ranks.insert(ranks.end(), per_rank, rank);
  return ranks;
}

// The highest rank a main group of `length` ranks may start from: a chain stops at A, a lone
// trio or four may be 2s.
Rank HighestLow(int length) {
  return length == 1 ? kTwoRank : kAceRank - length + 1;
}

bool HoldsRun(const RankCounts& hand, Rank low, int length, int per_rank) {
  for (Rank rank = low; rank < low + length; ++rank) {
    if (hand[rank] < per_rank) return false;
  }
  return true;
}

using KickerVisitor = std::function<void(const std::vector<Rank>&)>;

// Calls `visit` with every way to take `how_many` kickers (singles, or pairs of distinct ranks)
// from `hand` outside the main ranks low..low+length-1, ranks listed highest first.
void ForEachKickerSet(const RankCounts& hand, Rank low, int length, int how_many, bool pairs,
                      const KickerVisitor& visit) {
  const int card_per_kicker = pairs ? 2 : 1;
  std::vector<Rank> chosen;
  std::function<void(Rank, int)> take_from = [&](Rank rank, int left) {
    if (left == 0) {
      visit(chosen);
      return;
    }
    if (rank < kLowestRank) return;
    int most = 0;
    const bool in_main = rank >= low && rank < low + length;
    if (!in_main) {
      // A single-kicker set never holds four of a rank; a pair-kicker set one pair per rank.
      most = pairs ? (rank <= kTwoRank && hand[rank] >= 2 ? 1 : 0) : std::min(hand[rank], 3);
    }
    for (int take = std::min(most, left); take >= 0; --take) {
      chosen.insert(chosen.end(), take * card_per_kicker, rank);
      take_from(rank - 1, left - take);
      chosen.resize(chosen.size() - take * card_per_kicker);
    }
  };
  take_from(kHighestRank, how_many);
}

class PlayCollector {
 public:
  explicit PlayCollector(const RankCounts& hand) : hand_(hand) {}

  void AddKind(PlayKind kind) {
    switch (kind) {
      case PlayKind::kSingle:
      case PlayKind::kPair:
      case PlayKind::kTrio:
      case PlayKind::kBomb:
        AddSameRank(kind);
        break;
      case PlayKind::kRocket:
        if (hand_[kSmallJokerRank] > 0 && hand_[kBigJokerRank] > 0) {
          Add({PlayKind::kRocket, 1, kSmallJokerRank}, {kBigJokerRank, kSmallJokerRank}, {});
        }
        break;
      case PlayKind::kSingleChain:
      case PlayKind::kPairChain:
      case PlayKind::kTrioChain:
        AddChains(kind);
        break;
      case PlayKind::kTrioWithSingle:
        AddWithKickers(kind, 3, 1, 1, 1, false);
        break;
      case PlayKind::kTrioWithPair:
        AddWithKickers(kind, 3, 1, 1, 1, true);
        break;
      case PlayKind::kFourWithTwoSingles:
        AddWithKickers(kind, 4, 1, 1, 2, false);
        break;
      case PlayKind::kFourWithTwoPairs:
        AddWithKickers(kind, 4, 1, 1, 2, true);
        break;
      case PlayKind::kAirplaneWithSingles:
        AddWithKickers(kind, 3, 2, 5, 0, false);
        break;
      case PlayKind::kAirplaneWithPairs:
        AddWithKickers(kind, 3, 2, 4, 0, true);
        break;
    }
  }

  std::vector<Play> Take() { return std::move(plays_); }

 private:
  void Add(PlayType type, std::vector<Rank> main, std::vector<Rank> kickers) {
    plays_.push_back(Play{type, std::move(main), std::move(kickers)});
  }

  void AddSameRank(PlayKind kind) {
    const int count = kind == PlayKind::kSingle ? 1
                      : kind == PlayKind::kPair ? 2
                      : kind == PlayKind::kTrio ? 3
                                                : 4;
    for (Rank rank = kLowestRank; rank <= kHighestRank; ++rank) {
      if (hand_[rank] >= count) Add({kind, 1, rank}, std::vector<Rank>(count, rank), {});
    }
  }

  void AddChains(PlayKind kind) {
    const ChainShape& shape = *std::find_if(std::begin(kChainShapes), std::end(kChainShapes),
                                            [&](const ChainShape& s) { return s.kind == kind; });
    for (int length = shape.shortest; length <= shape.longest; ++length) {
      for (Rank low = kLowestRank; low <= HighestLow(length); ++low) {
        if (!HoldsRun(hand_, low, length, shape.per_rank)) continue;
        Add({kind, length, low}, MainGroup(low, length, shape.per_rank), {});
      }
    }
  }

  // A run of `per_rank` copies of `length` ranks plus kickers: `kickers_per_length` kickers for
  // each rank of the run, or a fixed `fixed_kickers` when that is not zero. Kept only when the
  // rules classify the whole as `kind` (kickers never both jokers, no trio beside an airplane).
  void AddWithKickers(PlayKind kind, int per_rank, int shortest, int longest, int fixed_kickers,
                      bool pairs) {
    for (int length = shortest; length <= longest; ++length) {
      const int how_many = fixed_kickers != 0 ? fixed_kickers : length;
      if (length * per_rank + how_many * (pairs ? 2 : 1) > hand_.Total()) break;
      for (Rank low = kLowestRank; low <= HighestLow(length); ++low) {
        if (!HoldsRun(hand_, low, length, per_rank)) continue;
        const PlayType type{kind, length, low};
        ForEachKickerSet(hand_, low, length, how_many, pairs,
                         [&](const std::vector<Rank>& kickers) {
                           std::vector<Rank> main = MainGroup(low, length, per_rank);
                           RankCounts counts = CountRanks(main);
                           for (Rank rank : kickers) counts.Add(rank);
                           if (Classify(counts) == type) Add(type, std::move(main), kickers);
                         });
      }
    }
  }

  const RankCounts& hand_;
  std::vector<Play> plays_;
};

}  // namespace

RankCounts Play::Counts() const {
  RankCounts counts = CountRanks(main);
  for (Rank rank : kickers) counts.Add(rank);
  return counts;
}

std::vector<Play> LegalPlays(const RankCounts& hand) {
  PlayCollector collector(hand);
  for (int kind = 0; kind < kPlayKindCount; ++kind) collector.AddKind(static_cast<PlayKind>(kind));
  return collector.Take();
}

std::vector<Play> PlaysThatBeat(const RankCounts& hand, const PlayType& previous) {
  PlayCollector collector(hand);
  collector.AddKind(previous.kind);
  if (previous.kind != PlayKind::kBomb) collector.AddKind(PlayKind::kBomb);
  if (previous.kind != PlayKind::kRocket) collector.AddKind(PlayKind::kRocket);
  std::vector<Play> plays = collector.Take();
  std::erase_if(plays, [&](const Play& play) { return !Beats(play.type, previous); });
  return plays;
}

std::vector<Card> CardsOfPlay(const Play& play, std::span<const Card> hand) {
  std::vector<Card> available(hand.begin(), hand.end());
  SortForDisplay(available);
  std::vector<Card> cards;
  cards.reserve(play.main.size() + play.kickers.size());
  auto take = [&](Rank rank) {
    auto it = std::find_if(available.begin(), available.end(),
                           [&](Card card) { return RankOf(card) == rank; });
    if (it == available.end()) return;  // not in the hand: the caller's play was not legal
    cards.push_back(*it);
    available.erase(it);
  };
  for (Rank rank : play.main) take(rank);
  for (Rank rank : play.kickers) take(rank);
  return cards;
}

}  // namespace ddzsim
