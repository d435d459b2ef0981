// Every play a hand can make, and every play of it that beats a given one.
#pragma once

#include <span>
#include <vector>

#include "sim/cards.h"
#include "sim/play_type.h"

namespace ddzsim {

// A play as ranks: the main group and the kickers, each highest rank first (a rocket's main group
// is the big joker then the small one).
struct Play {
  PlayType type;
  std::vector<Rank> main;
  std::vector<Rank> kickers;

  int CardCount() const { return static_cast<int>(main.size() + kickers.size()); }
  RankCounts Counts() const;
};

// All plays these cards can make, each multiset of ranks once.
std::vector<Play> LegalPlays(const RankCounts& hand);

// The plays of `hand` that may follow `previous`.
std::vector<Play> PlaysThatBeat(const RankCounts& hand, const PlayType& previous);

// The cards of `play` taken out of `hand` (the higher codes of a rank first), in the order the
// client shows a play: the main group, then the kickers, each from the highest rank down.
std::vector<Card> CardsOfPlay(const Play& play, std::span<const Card> hand);

}  // namespace ddzsim
