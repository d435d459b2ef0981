// Loads the independent table of legal plays (every play as rank letters, and each play's type
// with a strength that orders plays of one type).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ddz::testing {

struct OracleType {
  std::string name;  // e.g. "solo", "trio_solo_chain_3", "bomb"
  int strength = 0;
};

struct OracleTable {
  std::vector<std::string> action_space;                 // without the closing "pass"
  std::map<std::string, std::vector<OracleType>> types;  // play -> its types
};

// Reads action_space.txt and card_type.json from `folder`. On failure returns false and says why
// in `error`.
bool LoadOracleTable(const std::string& folder, OracleTable& table, std::string& error);

// Rank-letter strings ("3456789TJQKA2BR") close to the table's plays (one card dropped, added or
// changed) and 50,000 random handfuls of the deck, drawn from `seed`: most are no play. Unsorted,
// and some hold more of a rank than the deck has; a test keeps those its classifier should reject.
std::vector<std::string> NearAndRandomMultisets(const OracleTable& table, std::uint64_t seed);

}  // namespace ddz::testing
