#include "recognition/card_names.h"

#include <array>

namespace ddz {

std::string CardName(CardCode code) {
  if (code == kBigJoker) return "大王";
  if (code == kSmallJoker) return "小王";
  if (!IsCardCode(code)) return {};
  // Indexed by code mod 4.
  static constexpr std::array<const char*, 4> kSuitWords = {"方片", "黑桃", "红桃", "梅花"};
  static constexpr std::array<const char*, 5> kCourtFaces = {"J", "Q", "K", "A", "2"};
  const int face = CardRankOf(code);
  std::string name = kSuitWords[static_cast<std::size_t>(CardSuitOf(code))];
  name += face <= 10 ? std::to_string(face) : kCourtFaces[static_cast<std::size_t>(face - 11)];
  return name;
}

}  // namespace ddz
