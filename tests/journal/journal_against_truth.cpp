/*
 * Compares the fields both sides share, then derives the hand size, winner and result from the
 * truth's landlord and final counts.
 */
#include "journal_against_truth.h"

#include <gtest/gtest.h>

namespace ddz::testing {

void ExpectJournalDealAsTruth(const nlohmann::json& journal_deal, const nlohmann::json& truth,
                              const std::string& context) {
  SCOPED_TRACE(context);
  int shared = 0;
  for (const auto& [key, value] : truth.items()) {
    if (!journal_deal.contains(key)) continue;
    ++shared;
    EXPECT_EQ(journal_deal[key], value) << "field " << key;
  }
  // Keys missing from the journal are skipped above, so this count is what makes a lost field
  // fail.
  EXPECT_EQ(shared, 7) << "end, landlord, face_up, base, turns, cards_left, unseen";
  // The truth knows of no misread: a warning here is a false alarm.
  EXPECT_EQ(journal_deal["warnings"], nlohmann::json::array());
  const int landlord = truth["landlord"];
  EXPECT_EQ(journal_deal["hand"].size(), landlord == 0 ? 20U : 17U);
  int winner = -1;
  for (int seat = 0; seat < 3; ++seat) {
    if (truth["cards_left"][seat] == 0) winner = seat;
  }
  ASSERT_GE(winner, 0);
  EXPECT_EQ(journal_deal["winner"], winner);
  // Seat 0 is the own seat. Farmers win together: landlord 2 and winner 1 give false == false, so
  // won.
  const bool won = (landlord == 0) == (winner == landlord);
  EXPECT_EQ(journal_deal["result"], won ? "won" : "lost");
}

}  // namespace ddz::testing
