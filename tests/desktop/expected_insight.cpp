#include "expected_insight.h"

#include <gtest/gtest.h>

#include "expected_companions.h"
#include "insight_window/insight_window.h"
#include "sim/game.h"
#include "sim/truth.h"

namespace ddz::testing {
namespace {

class NoActions : public hover::CloseRequests {
 public:
  void CloseWindow(hover::SkinnedWindow& /*window*/) override {}
};

}  // namespace

DealModel KnownAfterTurns(int seed, int turns) {
  ddzsim::GameRecord game = ddzsim::PlayGame(static_cast<std::uint64_t>(seed));
  game.turns.resize(static_cast<std::size_t>(turns));
  // The stand-in's truth holds what the tally must have struck by now (the own hand with the
  // opponents' plays) and every seat's count; the deal record adds the seat that bid first,
  // whose first turn mark the counter reads.
  const ddzsim::Truth truth = ddzsim::TruthOf(game);
  DealModel m = LogAfterTurns(seed, turns);
  m.Phase = DealPhase::kHandRead;
  m.FirstTurnSeat = game.deal.first_bidder;
  m.TurnSeat = m.SeatOfTurn(m.LogCount);
  m.CardsLeft = truth.cards_left;
  m.KnownCards = {static_cast<CardCode>(truth.face_up), static_cast<CardCode>(truth.base[0]),
                  static_cast<CardCode>(truth.base[1]), static_cast<CardCode>(truth.base[2])};
  for (const ddzsim::Turn& turn : game.turns) {
    for (int card : turn.cards) {
      for (std::size_t slot = 0; slot < m.KnownCards.size(); ++slot) {
        if (m.KnownCards[slot] == card) m.KnownPlayed[slot] = true;
      }
    }
  }
  m.Unseen.fill(false);
  for (int card : truth.unseen) m.Unseen.at(static_cast<std::size_t>(card)) = true;
  return m;
}

scene::Scene InsightShowing(const DealModel& model) {
  NoActions actions;
  insight_window::InsightWindow window(actions);
  window.SetDeal(model);
  window.Load();
  return window.scene();
}

bool InsightFigureCell(const scene::SceneImage& image) {
  namespace iw = insight_window;
  return image.name != iw::kImgTitle && image.name != iw::kImgClose &&
         image.name != iw::kImgChanceBand;
}

}  // namespace ddz::testing
