/*
 * Replays a seeded deal in the simulator, cuts it after the given turns and derives what the board
 * should show. SceneShowing then applies that result to a fresh main scene through BoardView, the
 * board's own drawing code, so only the facts are worked out separately. Card codes run from 1 to
 * 54 and lights from 3 to 16.
 */
#include "expected_board.h"

#include "board/board_view.h"
#include "board/main_scene.h"
#include "sim/game.h"
#include "sim/truth.h"

namespace ddz::testing {

ExpectedBoard ExpectedAfterTurns(int seed, int turns) {
  ddzsim::GameRecord game = ddzsim::PlayGame(static_cast<std::uint64_t>(seed));
  ExpectedBoard e;
  e.landlord = game.landlord;
  e.first_turn_seat = game.deal.first_bidder;
  e.known = {game.deal.face_up, game.deal.base[0], game.deal.base[1], game.deal.base[2]};

  // Ranks above 16 share the last light: 17 becomes 16.
  const auto light_of = [](int card) { return std::min(ddzsim::RankOf(card), 16); };
  for (int r = 3; r <= 16; ++r) e.lit_ranks.insert(r);
  if (game.landlord == 0) {
    // A light stays on for a rank the own hand (with the base cards) holds none of.
    std::vector<int> hand = game.deal.hands[0];
    hand.insert(hand.end(), game.deal.base.begin(), game.deal.base.end());
    for (int card : hand) e.lit_ranks.erase(light_of(card));
  } else {
    // When another seat is landlord, the four known cards put lights out instead of the own hand.
    for (int card : e.known) e.lit_ranks.erase(light_of(card));
  }
  // The cut must come before both the loop and TruthOf, which read the shortened record. Asking
  // for more turns than were played would append empty ones.
  game.turns.resize(static_cast<std::size_t>(turns));
  for (const ddzsim::Turn& turn : game.turns) {
    for (int card : turn.cards) {
      e.lit_ranks.erase(light_of(card));
      for (std::size_t slot = 0; slot < 4; ++slot) {
        if (e.known[slot] == card) e.known_played[slot] = true;
      }
    }
  }
  const ddzsim::Truth truth = ddzsim::TruthOf(game);
  e.unseen = {truth.unseen.begin(), truth.unseen.end()};
  e.cards_left = truth.cards_left;
  return e;
}

scene::Scene ClearedScene() {
  return board::BuildMainScene();
}

scene::Scene SceneShowing(const ExpectedBoard& e) {
  scene::Scene s = board::BuildMainScene();
  board::TipsBanner tips(s);
  board::BoardView view(s, tips);
  view.StopTips();
  // The fresh scene is taken to show the full deck, so seen cards are hidden rather than unseen
  // ones shown.
  for (CardCode c = 1; c <= 54; ++c) {
    if (!e.unseen.contains(c)) view.HideBoardCard(c);
  }
  for (int r = 3; r <= 16; ++r) {
    const Light on = e.landlord == 0 ? Light::kRed : Light::kYellow;
    view.SetLight(static_cast<CardRank>(r), e.lit_ranks.contains(r) ? on : Light::kOff);
  }
  // Seat 0 is the own hand and gets no count.
  for (int seat : {1, 2}) view.ShowSeatCount(seat, e.cards_left[static_cast<std::size_t>(seat)]);
  for (int slot = 0; slot < 4; ++slot) {
    const auto code = static_cast<CardCode>(e.known[static_cast<std::size_t>(slot)]);
    view.ShowKnownCard(slot, code);
    if (e.known_played[static_cast<std::size_t>(slot)]) view.GreyKnownCard(slot, code);
  }
  view.ShowFirstTurn(e.first_turn_seat);
  return s;
}

}  // namespace ddz::testing
