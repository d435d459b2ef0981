// What kind of play a set of cards makes, and which plays beat which.
#pragma once

#include <optional>
#include <string_view>

#include "sim/cards.h"

namespace ddzsim {

enum class PlayKind {
  kSingle,
  kPair,
  kTrio,
  kTrioWithSingle,
  kTrioWithPair,
  kSingleChain,          // 5 to 12 consecutive ranks, 3 to A
  kPairChain,            // 3 to 10 consecutive pairs
  kTrioChain,            // 2 to 6 consecutive trios
  kAirplaneWithSingles,  // 2 to 5 consecutive trios, one single kicker per trio
  kAirplaneWithPairs,    // 2 to 4 consecutive trios, one pair kicker per trio
  kFourWithTwoSingles,
  kFourWithTwoPairs,
  kBomb,
  kRocket,
};
inline constexpr int kPlayKindCount = 14;

std::string_view PlayKindName(PlayKind kind);

// A play's kind, how many ranks its main group spans (1 unless a chain or an airplane) and the
// lowest rank of its main group. Two plays compare only when kind and length agree.
struct PlayType {
  PlayKind kind = PlayKind::kSingle;
  int length = 1;
  Rank low = kLowestRank;

  bool operator==(const PlayType&) const = default;
};

// The play these cards make, or nothing when they make none. Kickers never share a rank with the
// main group, never hold four of a rank, never are both jokers; an airplane's single kickers never
// hold a trio next to its chain (that would be a longer chain instead).
std::optional<PlayType> Classify(const RankCounts& cards);

// Whether `play` may follow `previous`: same kind and length with a higher main rank, or a bomb
// over anything but a higher bomb or the rocket, or the rocket over anything.
bool Beats(const PlayType& play, const PlayType& previous);

}  // namespace ddzsim
