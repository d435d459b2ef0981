/*
 * Spells ranks and cards as text; a card's name is its suit word followed by its rank's name, and
 * jokers have no suit word.
 */
#include "recognition/card_names.h"

#include <array>

namespace ddz {

std::string RankName(CardRank rank) {
  static constexpr std::array<const char*, 7> kAboveTen = {"J", "Q", "K", "A", "2", "小王", "大王"};
  if (rank < kLowestRank || rank > kBigJokerRank) return {};
  if (rank <= 10) return std::to_string(rank);
  // Rank 11 is entry 0 and rank 17, the big joker, entry 6.
  return kAboveTen[static_cast<std::size_t>(rank - 11)];
}

std::string CardName(CardCode code) {
  if (!IsCardCode(code)) return {};
  const CardRank rank = CardRankOf(code);
  if (rank >= kSmallJokerRank) return RankName(rank);
  // Indexed by code mod 4.
  static constexpr std::array<const char*, 4> kSuitWords = {"方片", "黑桃", "红桃", "梅花"};
  // Code 52 has rank 15 and remainder 0, giving "方片2".
  return kSuitWords[static_cast<std::size_t>(CardSuitOf(code))] + RankName(rank);
}

}  // namespace ddz
