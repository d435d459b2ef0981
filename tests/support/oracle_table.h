// Loads the independent table of legal plays (every play as rank letters, and each play's type
// with a strength that orders plays of one type).
#pragma once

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

}  // namespace ddz::testing
