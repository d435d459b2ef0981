/*
 * Loads the oracle table on first use and shares it among the tests, and turns a PlayType into the
 * name the table uses for it. A failed load is remembered with its error text, so each test that
 * needs the table fails with the cause.
 */
#include "oracle_fixture.h"

namespace ddzsim::testing {
namespace {

struct LoadedOracle {
  OracleTable table;
  std::string error;
  bool ok = false;
};

const LoadedOracle& Loaded() {
  static const LoadedOracle loaded = [] {
    LoadedOracle result;
    result.ok = LoadOracleTable(DDZ_ORACLE_DIR, result.table, result.error);
    return result;
  }();
  return loaded;
}

}  // namespace

// Only chains carry their length, counted in ranks and not cards: 334455 is "pair_chain_3".
std::string OracleTypeName(const PlayType& type) {
  const std::string length = std::to_string(type.length);
  switch (type.kind) {
    case PlayKind::kSingle:
      return "solo";
    case PlayKind::kPair:
      return "pair";
    case PlayKind::kTrio:
      return "trio";
    case PlayKind::kTrioWithSingle:
      return "trio_solo";
    case PlayKind::kTrioWithPair:
      return "trio_pair";
    case PlayKind::kSingleChain:
      return "solo_chain_" + length;
    case PlayKind::kPairChain:
      return "pair_chain_" + length;
    case PlayKind::kTrioChain:
      return "trio_chain_" + length;
    case PlayKind::kAirplaneWithSingles:
      return "trio_solo_chain_" + length;
    case PlayKind::kAirplaneWithPairs:
      return "trio_pair_chain_" + length;
    case PlayKind::kFourWithTwoSingles:
      return "four_two_solo";
    case PlayKind::kFourWithTwoPairs:
      return "four_two_pair";
    case PlayKind::kBomb:
      return "bomb";
    case PlayKind::kRocket:
      return "rocket";
  }
  return "?";
}

void OracleTest::SetUp() {
  const LoadedOracle& loaded = Loaded();
  // A fatal failure in SetUp() makes the framework skip the test body, so no test runs without its
  // table.
  ASSERT_TRUE(loaded.ok) << "the oracle table of legal plays could not be loaded from "
                         << DDZ_ORACLE_DIR << ": " << loaded.error
                         << " (tests/data/rlcard-doudizhu in the repository)";
  // The table lives in a function-level static, so the pointer stays valid from test to test.
  table_ = &loaded.table;
}

}  // namespace ddzsim::testing
