/*
 * Turns a line of space-separated card words into card codes, in the order written, looking up
 * face and suit by position in a string.
 */
#include "card_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace ddz::testing {

namespace {

int FaceOf(char c) {
  // Position 0 is face 3, so A gives 14 and 2 gives 15, above the ace.
  const std::string_view faces = "3456789TJQKA2";
  const auto at = faces.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at) + 3;
}

int SuitOf(char c) {
  const std::string_view suits = "shcd";
  const auto at = suits.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

}  // namespace

std::vector<CardCode> Cards(std::string_view text) {
  std::vector<CardCode> codes;
  std::istringstream words{std::string(text)};
  std::string w;
  while (words >> w) {
    if (w == "SJ") {
      codes.push_back(kSmallJoker);
    } else if (w == "BJ") {
      codes.push_back(kBigJoker);
    } else if (w.size() == 2 && FaceOf(w[0]) > 0 && SuitOf(w[1]) > 0) {
      codes.push_back(MakeCardCode(FaceOf(w[0]), SuitOf(w[1])));
    } else {
      // The failure is not fatal: the bad word is skipped and the remaining cards are still
      // returned.
      ADD_FAILURE() << "not a card: " << w;
    }
  }
  return codes;
}

}  // namespace ddz::testing
