// Stand-ins for the counter's windows where none are shown (offline tracking, benchmarks): they
// draw nothing, and the history and replay windows stay closed.
#pragma once

#include "game/deal_display.h"

namespace ddz {

class HeadlessDisplay : public DealDisplay {
 public:
  void ShowKnownCard(int, CardCode) override {}
  void GreyKnownCard(int, CardCode) override {}
  void ShowSeatCount(int, int) override {}
  void HideBoardCard(CardCode) override {}
  void SetLight(CardRank, Light) override {}
  void ClearBoard() override {}
  void ShowFirstTurn(int) override {}
  void ClearFirstTurn() override {}
  void StopTips() override {}
  void StartTips() override {}
  void ShowWarnings(const DealModel&) override {}
  void ShowReadProblem(platform::ReadProblem) override {}
};

class HeadlessWindows : public DealWindows {
 public:
  void ShowDetail() override {}
  void Play() override {}
  void ShowTurnAgain(int) override {}
  void InitDetail() override {}
  void InitPlayer() override {}
  void ShowInsight() override {}
  void InitInsight() override {}
};

}  // namespace ddz
