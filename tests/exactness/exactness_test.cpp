// Hundreds of seeded deals of the table stand-in, drawn as the client draws them and followed by
// the counter's own timers and tracker, each coming out exactly as the deal itself says.
#include <gtest/gtest.h>

#include "deal_comparison.h"

namespace ddz::exactness {
namespace {

#if defined(DDZ_SANITIZED)
constexpr int kDeals = 40;  // the sanitizer build is slower; memory faults show on fewer deals
#elif defined(_WIN32)
// The Windows build's tests run under Wine, where each picture's worth of memory takes and gives
// back costs system calls (some 6 ms for a client area); the Linux build follows all 300.
constexpr int kDeals = 30;
#else
constexpr int kDeals = 300;
#endif

TEST(Exactness, EverySeededDealIsFollowedExactly) {
  const Outcome outcome = FollowSeeds(1, kDeals);
  EXPECT_EQ(outcome.matched, outcome.deals);
  for (const std::string& m : outcome.mismatches) ADD_FAILURE() << m;
  EXPECT_EQ(outcome.warnings, 0) << "false alarms of the guard on clean deals";
  for (const std::string& w : outcome.false_alarms) ADD_FAILURE() << w;
}

// A client paints the own hand and each play card by card; the partial rows it shows on the way
// must never be counted.
TEST(Exactness, DealsPaintedCardByCardAreFollowedExactly) {
  for (const int draw_ms : {10, 20, 40}) {
    const Outcome outcome = FollowSeeds(1000, kDeals / 3, draw_ms);
    EXPECT_EQ(outcome.matched, outcome.deals) << draw_ms << " ms per card";
    for (const std::string& m : outcome.mismatches) ADD_FAILURE() << draw_ms << " ms: " << m;
  }
}

// A client on a busy machine stalls part way through painting a row, showing its first card for
// longer than a read takes to settle: the own hand waits for the rest, and a play that grows from
// what was counted is logged again whole.
TEST(Exactness, DealsWhoseClientStallsAfterEachRowsFirstCardAreFollowedExactly) {
  for (const int stall_ms : {150, 900}) {
    const Outcome outcome = FollowSeeds(2000, kDeals / 3, 15, stall_ms);
    EXPECT_EQ(outcome.matched, outcome.deals) << stall_ms << " ms stalls";
    for (const std::string& m : outcome.mismatches) ADD_FAILURE() << stall_ms << " ms: " << m;
    EXPECT_EQ(outcome.warnings, 0) << "warnings of first cards left standing by the whole play";
    for (const std::string& w : outcome.false_alarms) ADD_FAILURE() << w;
  }
}

TEST(Exactness, DifferencesNameTheFieldThatDiffers) {
  ddzsim::Truth truth;
  truth.end = "hand_empty";
  truth.landlord = 2;
  truth.face_up = 5;
  truth.base = {1, 2, 3};
  truth.turns = {{2, false, {3, 3}}, {0, true, {}}};
  truth.cards_left = {17, 17, 18};
  truth.unseen = {4, 5};
  DealReport report;
  report.end = DealEnd::kHandEmpty;
  report.landlord = 2;
  report.face_up = 5;
  report.base = {1, 2, 3};
  report.turns = {{2, false, {3, 3}}, {0, true, {}}};
  report.cards_left = {17, 17, 18};
  report.unseen = {4, 5};
  EXPECT_EQ(Differences(report, truth), "");
  report.turns[0].ranks = {3, 4};
  report.unseen = {4};
  const std::string diff = Differences(report, truth);
  EXPECT_NE(diff.find("turn 0"), std::string::npos) << diff;
  EXPECT_NE(diff.find("unseen"), std::string::npos) << diff;
  EXPECT_EQ(diff.find("landlord"), std::string::npos) << diff;
}

}  // namespace
}  // namespace ddz::exactness
