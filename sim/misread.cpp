#include "sim/misread.h"

#include <algorithm>

#include "sim/play_type.h"

namespace ddzsim {
namespace {

// The play turn `turn` must beat: the latest play before it in its round, or nothing when it
// leads (two passes in a row give the lead back).
const std::vector<Card>* PlayToBeat(const GameRecord& game, std::size_t turn) {
  for (std::size_t back = 1; back <= 2 && back <= turn; ++back) {
    const Turn& before = game.turns[turn - back];
    if (!before.IsPass()) return &before.cards;
  }
  return nullptr;
}

// A card of `rank` not among `cards`, or 0 when the play holds every card of it.
Card UnusedCardOf(Rank rank, const std::vector<Card>& cards) {
  const auto unused = [&](Card c) {
    return std::find(cards.begin(), cards.end(), c) == cards.end();
  };
  if (rank == kSmallJokerRank) return unused(kSmallJoker) ? kSmallJoker : 0;
  if (rank == kBigJokerRank) return unused(kBigJoker) ? kBigJoker : 0;
  for (int slot = 1; slot <= 4; ++slot) {
    if (unused(MakeCard(rank, slot))) return MakeCard(rank, slot);
  }
  return 0;
}

bool BreaksRules(const std::vector<Card>& cards, const std::vector<Card>* to_beat) {
  const std::optional<PlayType> type = Classify(CountRanksOfCards(cards));
  if (!type) return true;
  if (to_beat == nullptr) return false;
  const std::optional<PlayType> previous = Classify(CountRanksOfCards(*to_beat));
  return previous && !Beats(*type, *previous);
}

}  // namespace

std::optional<std::vector<Card>> BrokenPlay(const GameRecord& game, std::size_t turn) {
  if (turn >= game.turns.size() || game.turns[turn].IsPass()) return std::nullopt;
  const std::vector<Card>& played = game.turns[turn].cards;
  const std::vector<Card>* to_beat = PlayToBeat(game, turn);
  for (std::size_t i = played.size(); i-- > 0;) {
    for (Rank rank = kLowestRank; rank <= kHighestRank; ++rank) {
      if (rank == RankOf(played[i])) continue;
      const Card card = UnusedCardOf(rank, played);
      if (card == 0) continue;
      std::vector<Card> changed = played;
      changed[i] = card;
      if (BreaksRules(changed, to_beat)) return changed;
    }
  }
  return std::nullopt;
}

void PaintPlay(std::vector<TimedScene>& scenes, const GameRecord& game, std::size_t turn,
               const std::vector<Card>& cards) {
  const Turn& played = game.turns[turn];
  const int shown_turns = static_cast<int>(turn);
  for (TimedScene& timed : scenes) {
    std::optional<std::vector<Card>>& shown =
        timed.scene.seat_shows[static_cast<std::size_t>(played.seat)];
    if (!shown || shown->empty() || timed.turns_shown < shown_turns) continue;
    if (*shown == played.cards && timed.turns_shown > shown_turns) {
      shown = cards;
    } else if (timed.turns_shown == shown_turns && shown->size() < played.cards.size() &&
               std::equal(shown->begin(), shown->end(), played.cards.begin())) {
      // The play being painted card by card.
      shown->assign(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(shown->size()));
    }
  }
}

}  // namespace ddzsim
