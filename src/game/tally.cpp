#include "game/tally.h"

namespace ddz {

void Tally::ToRanks() {
  for (int i = 0; i < m_.ReadCards.count; ++i) m_.ReadCards[i] = CardRankOf(m_.ReadCards[i]);
}

void Tally::StrikeRank(CardRank rank) {
  if (rank == kSmallJokerRank || rank == kBigJokerRank) {
    const CardCode joker = rank == kSmallJokerRank ? kSmallJoker : kBigJoker;
    m_.Unseen[joker] = false;
    display_.HideBoardCard(joker);
    return;
  }
  if (rank < kLowestRank || rank > 15) return;
  for (int code = HighestCodeOf(rank); code >= LowestCodeOf(rank); --code) {
    if (m_.Unseen[static_cast<std::size_t>(code)]) {
      m_.Unseen[static_cast<std::size_t>(code)] = false;
      display_.HideBoardCard(static_cast<CardCode>(code));
      return;
    }
  }
}

void Tally::ApplyHand() {
  for (int i = 0; i < m_.ReadCards.count; ++i) StrikeRank(m_.ReadCards[i]);
}

bool Tally::ApplyPlay() {
  const auto seat = static_cast<std::size_t>(m_.TurnSeat);
  int& left = m_.CardsLeft[seat];
  left -= m_.ReadCards.count;
  if (left == 0) {
    // The last play of the deal: logged, not struck; the deal ends in this tick.
    m_.GameOver = true;
    return true;
  }
  if (seat == 0) return true;  // the own cards were struck when the hand was read
  for (int i = 0; i < m_.ReadCards.count; ++i) StrikeRank(m_.ReadCards[i]);
  if (left < 0) return false;  // no count can show this: the play was misread
  display_.ShowSeatCount(m_.TurnSeat, left);
  return true;
}

void Tally::MarkKnownPlayed() {
  for (int i = 0; i < m_.ReadCards.count; ++i) {
    for (int slot = 0; slot < 4; ++slot) {
      if (m_.ReadCards[i] == m_.KnownCards[static_cast<std::size_t>(slot)]) {
        m_.KnownPlayed[static_cast<std::size_t>(slot)] = true;
        display_.GreyKnownCard(slot, m_.ReadCards[i]);
      }
    }
  }
}

bool Tally::AppendTurn() {
  if (m_.LogCount >= kTurnLogEntries || m_.ReadCards.count > TurnEntry::kMaxCards) return false;
  TurnEntry& entry = m_.TurnLog[static_cast<std::size_t>(m_.LogCount)];
  for (int p = 0; p < m_.ReadCards.count; ++p) {
    entry.cards[static_cast<std::size_t>(p)] = m_.ReadCards[p];
  }
  entry.count = static_cast<std::int16_t>(m_.ReadCards.count);
  ++m_.LogCount;
  return true;
}

bool Tally::AppendPass() {
  if (m_.LogCount >= kTurnLogEntries) return false;
  TurnEntry& entry = m_.TurnLog[static_cast<std::size_t>(m_.LogCount)];
  entry.Clear();
  entry.cards[0] = PassMark;
  entry.count = 1;
  ++m_.LogCount;
  return true;
}

bool Tally::IsRocket() const {
  // Only the first two cards are looked at: the big joker shows first in a rocket.
  return m_.ReadCards.count >= 2 && m_.ReadCards[0] == kBigJoker && m_.ReadCards[1] == kSmallJoker;
}

bool Tally::ApplyAndLog() {
  MarkKnownPlayed();
  PruneLights(PruneMode::kPlay);
  ToRanks();
  return ApplyPlay() && AppendTurn();
}

bool Tally::LogPlay() {
  bool ok = true;
  if (!IsRocket()) {
    ok = ApplyAndLog();
    m_.RocketHeld = false;
  } else if (!m_.RocketHeld) {
    // Nothing beats a rocket: the other two seats pass and the turn comes back to its seat.
    m_.RocketHeld = true;
    ok = ApplyAndLog() && AppendPass() && AppendPass();
  }
  // A rocket still held on the table is the one already logged.
  m_.ReadCards.Clear();
  return ok;
}

void Tally::OwnHandStep() {
  ToRanks();
  ApplyHand();
  m_.ReadCards.Clear();
}

void Tally::LightOff(CardRank rank) {
  Light& light = m_.Lights[static_cast<std::size_t>(rank)];
  if (light == Light::kOff) return;
  light = Light::kOff;
  display_.SetLight(rank, Light::kOff);
}

void Tally::ArmLights() {
  const Light colour = m_.LandlordSeat == 0 ? Light::kRed : Light::kYellow;
  for (CardRank r = kFirstLight; r <= kLastLight; ++r) {
    m_.Lights[static_cast<std::size_t>(r)] = colour;
    display_.SetLight(r, colour);
  }
  PruneLights(m_.LandlordSeat == 0 ? PruneMode::kOwnLandlord : PruneMode::kOpponentLandlord);
}

void Tally::PruneLights(PruneMode mode) {
  switch (mode) {
    case PruneMode::kOwnLandlord:
      // A rank is seen as soon as its highest code is, since strikes go from the top down.
      if (!m_.Unseen[kSmallJoker] || !m_.Unseen[kBigJoker]) LightOff(kLastLight);
      for (CardRank r = kLowestRank; r <= 15; ++r) {
        if (!m_.Unseen[static_cast<std::size_t>(HighestCodeOf(r))]) LightOff(r);
      }
      break;
    case PruneMode::kOpponentLandlord:
      for (CardCode known : m_.KnownCards) {
        if (IsCardCode(known)) LightOff(LightOf(known));
      }
      break;
    case PruneMode::kPlay:
      for (int i = 0; i < m_.ReadCards.count; ++i) {
        if (IsCardCode(m_.ReadCards[i])) LightOff(LightOf(m_.ReadCards[i]));
      }
      break;
  }
}

}  // namespace ddz
