#include "board_play.h"

#include <algorithm>
#include <array>
#include <set>

namespace ddz::bench {
namespace {

constexpr int kRightSeat = 1;

// An airplane of five triples, threes to sevens, with five single wings: ten ranks, ten lights.
constexpr std::array<CardCode, BoardPlay::kCards> kPlay = {
    MakeCardCode(7, 1),  MakeCardCode(7, 2),  MakeCardCode(7, 3),  MakeCardCode(6, 1),
    MakeCardCode(6, 2),  MakeCardCode(6, 3),  MakeCardCode(5, 1),  MakeCardCode(5, 2),
    MakeCardCode(5, 3),  MakeCardCode(4, 1),  MakeCardCode(4, 2),  MakeCardCode(4, 3),
    MakeCardCode(3, 1),  MakeCardCode(3, 2),  MakeCardCode(3, 3),  MakeCardCode(15, 2),
    MakeCardCode(14, 4), MakeCardCode(13, 1), MakeCardCode(11, 3), MakeCardCode(9, 4)};

// The face-up card and two of the base cards are in the play; the third base card is not.
constexpr std::array<CardCode, 4> kKnownCards = {MakeCardCode(15, 2), MakeCardCode(5, 1),
                                                 MakeCardCode(13, 1), kBigJoker};

}  // namespace

BoardPlay::BoardPlay(board::MainWindow& window) : window_(window) {}

void BoardPlay::Rearm() {
  DealModel& m = model_;
  m.LandlordSeat = kRightSeat;
  m.TurnSeat = kRightSeat;
  // More cards than a hand holds, so that twenty played leave a count to show and no deal ends.
  m.CardsLeft = {17, 40, 17};
  m.KnownCards = kKnownCards;
  m.Unseen = DealModel::AllUnseen();
  m.LogCount = 0;
  m.RocketHeld = false;
  m.GameOver = false;
  m.ReadCards.Clear();
  for (const CardCode code : kPlay) m.ReadCards[m.ReadCards.count++] = code;

  DealDisplay& board = window_.board();
  board.ClearBoard();
  for (CardRank r = kFirstLight; r <= kLastLight; ++r) {
    m.Lights[static_cast<std::size_t>(r)] = Light::kYellow;
    board.SetLight(r, Light::kYellow);
  }
  for (int slot = 0; slot < 4; ++slot) board.ShowKnownCard(slot, kKnownCards[slot]);
  // A count other than the one the play leaves, so that the count's picture changes.
  board.ShowSeatCount(kRightSeat, 0);
}

bool BoardPlay::Apply() {
  if (!tally_.LogPlay()) return false;
  return model_.LogCount == 1 && model_.TurnLog[0].count == kCards &&
         model_.CardsLeft[kRightSeat] == 20;
}

int BoardPlay::LightsPutOut() {
  std::set<CardRank> ranks;
  for (const CardCode code : kPlay) ranks.insert(LightOf(code));
  return static_cast<int>(ranks.size());
}

int BoardPlay::KnownCardsGreyed() {
  return static_cast<int>(std::count_if(kKnownCards.begin(), kKnownCards.end(), [](CardCode k) {
    return std::find(kPlay.begin(), kPlay.end(), k) != kPlay.end();
  }));
}

}  // namespace ddz::bench
