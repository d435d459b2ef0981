// A test fixture that hands out the oracle table, loaded once per run, and fails every test that
// uses it when the table's folder is missing.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "oracle_table.h"
#include "sim/play_type.h"

namespace ddzsim::testing {

using ddz::testing::LoadOracleTable;
using ddz::testing::NearAndRandomMultisets;
using ddz::testing::OracleTable;
using ddz::testing::OracleType;

// The oracle's name of a type: "solo", "pair_chain_4", "trio_solo_chain_2", ...
std::string OracleTypeName(const PlayType& type);

class OracleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  const OracleTable& oracle() const { return *table_; }

 private:
  const OracleTable* table_ = nullptr;
};

}  // namespace ddzsim::testing
