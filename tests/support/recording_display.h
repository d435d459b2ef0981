// Fakes of the counter's windows that write down every call the deal makes to them, in order.
#pragma once

#include <string>
#include <vector>

#include "game/deal_display.h"

namespace ddz::testing {

class RecordingDisplay : public DealDisplay {
 public:
  std::vector<std::string> calls;

  void ShowKnownCard(int slot, CardCode code) override;
  void GreyKnownCard(int slot, CardCode code) override;
  void ShowSeatCount(int seat, int count) override;
  void HideBoardCard(CardCode code) override;
  void SetLight(CardRank rank, Light light) override;
  void ClearBoard() override { calls.push_back("ClearBoard"); }
  void ShowFirstTurn(int seat) override;
  void ClearFirstTurn() override { calls.push_back("ClearFirstTurn"); }
  void StopTips() override { calls.push_back("StopTips"); }
  void StartTips() override { calls.push_back("StartTips"); }
  void ShowWarnings(const DealModel& deal) override {
    calls.push_back("ShowWarnings(" + std::to_string(deal.Warnings.size()) + ")");
  }
  void ShowReadProblem(platform::ReadProblem problem) override {
    calls.push_back("ShowReadProblem(" + std::to_string(static_cast<int>(problem)) + ")");
  }

  // The calls whose text starts with `prefix`.
  std::vector<std::string> Matching(const std::string& prefix) const;
};

// The history and replay windows: every call the deal makes of them.
class RecordingWindows : public DealWindows {
 public:
  std::vector<std::string> calls;

  void ShowDetail() override { calls.push_back("ShowDetail"); }
  void Play() override { calls.push_back("Play"); }
  void ShowTurnAgain(int turn) override {
    calls.push_back("ShowTurnAgain " + std::to_string(turn));
  }
  void InitDetail() override { calls.push_back("InitDetail"); }
  void InitPlayer() override { calls.push_back("InitPlayer"); }
  void ShowInsight() override { calls.push_back("ShowInsight"); }
  void InitInsight() override { calls.push_back("InitInsight"); }
};

}  // namespace ddz::testing
