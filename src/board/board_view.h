// The main window's board as the deal tells it what to show: the unseen cards, the rank lights,
// the opponents' counts, the known cards with their names, the first-turn bars, and the line that
// says the deal has a warning. It draws only; the deal decides.
#pragma once

#include "board/tips_banner.h"
#include "diagnostics/write_troubles.h"
#include "game/deal_display.h"
#include "scene/scene.h"

namespace ddz::board {

class BoardView : public DealDisplay {
 public:
  BoardView(scene::Scene& scene, TipsBanner& tips);

  void ShowKnownCard(int slot, CardCode code) override;
  void GreyKnownCard(int slot, CardCode code) override;
  void ShowSeatCount(int seat, int count) override;
  void HideBoardCard(CardCode code) override;
  void SetLight(CardRank rank, Light light) override;
  void ClearBoard() override;
  void ShowFirstTurn(int seat) override;
  void ClearFirstTurn() override;
  void StopTips() override;
  void StartTips() override { tips_.Start(); }
  void ShowWarnings(const DealModel& deal) override;
  void ShowReadProblem(platform::ReadProblem problem) override;
  // The line over the tips while any file kept for the player cannot be written; its tooltip
  // says which and why.
  void ShowWriteTroubles(const std::vector<diagnostics::WriteTrouble>& troubles);

 private:
  void HideWarningLine();

  scene::Scene& scene_;
  TipsBanner& tips_;
};

}  // namespace ddz::board
