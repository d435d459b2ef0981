/*
 * Strings seeded deals into one run of timed scenes. Next gives the idle lead-in first, then walks
 * the current deal's timeline and, when that is used up, has StartNextDeal play and lay out
 * another. The size of truths_ doubles as the number of deals begun, which the deal limit, the
 * hold and the misdrawn turn rely on.
 */
#include "table_show.h"

#include <string>

#include "sim/game.h"
#include "sim/misread.h"

namespace ddztable {

TableShow::TableShow(std::uint64_t first_seed, std::optional<int> deals, int draw_ms_per_card)
    : next_seed_(first_seed), deals_(deals) {
  times_.draw_ms_per_card = draw_ms_per_card;
}

bool TableShow::StartNextDeal() {
  if (deals_ && deals_begun() >= *deals_) return false;
  const ddzsim::GameRecord game = ddzsim::PlayGame(next_seed_++);
  truths_.push_back(ddzsim::TruthOf(game));
  current_ = ddzsim::DealTimeline(game, times_);
  // truths_ has already grown by this deal, so a count of 1 means the first one. Its truth was
  // taken from the game before the changed play is painted.
  if (misread_cards_ && deals_begun() == 1) {
    ddzsim::PaintPlay(current_, game, misread_turn_, *misread_cards_);
  }
  position_ = 0;
  deal_start_ms_ = next_deal_ms_;
  // With a first timeline of 30000 ms, the first deal starts at 2000 and the second at 32000.
  next_deal_ms_ += ddzsim::TimelineLength(game, times_);
  return true;
}

namespace {

// Cards as the client's glyphs read: 3 to 10, J Q K A 2, and the jokers.
std::string CardsText(const std::vector<ddzsim::Card>& cards) {
  static const char* const kRanks[] = {"3", "4", "5", "6", "7", "8",           "9",        "10",
                                       "J", "Q", "K", "A", "2", "small joker", "big joker"};
  std::string text;
  for (const ddzsim::Card card : cards) {
    if (!text.empty()) text += ' ';
    text += kRanks[ddzsim::RankOf(card) - ddzsim::kLowestRank];
  }
  return text;
}

}  // namespace

std::string TableShow::MisreadFirstDeal(int turn) {
  const std::string name = "turn " + std::to_string(turn);
  // next_seed_ is read but not advanced, so StartNextDeal plays the same seed when the first deal
  // begins.
  const ddzsim::GameRecord game = ddzsim::PlayGame(next_seed_);
  if (turn < 1 || static_cast<std::size_t>(turn) > game.turns.size()) {
    return name + " is not in the first deal, which has " + std::to_string(game.turns.size()) +
           " turns: it is drawn as played";
  }
  const ddzsim::Turn& played = game.turns[static_cast<std::size_t>(turn - 1)];
  static const char* const kSeatNames[] = {"the own seat", "the right opponent",
                                           "the left opponent"};
  const std::string seat = kSeatNames[played.seat];
  if (played.IsPass()) return name + " is " + seat + "'s pass: it is drawn as played";
  std::optional<std::vector<ddzsim::Card>> cards =
      ddzsim::BrokenPlay(game, static_cast<std::size_t>(turn - 1));
  if (!cards) {
    return name + ", " + seat + "'s " + CardsText(played.cards) +
           ", breaks no rule with one card changed: it is drawn as played";
  }
  // Set only past all the early returns above, so a refused turn leaves StartNextDeal nothing to
  // paint over. Turn 3 is kept as index 2.
  misread_turn_ = static_cast<std::size_t>(turn - 1);
  misread_cards_ = std::move(cards);
  return name + ", " + seat + "'s " + CardsText(played.cards) + ", is drawn as " +
         CardsText(*misread_cards_);
}

std::optional<ShownScene> TableShow::Next() {
  if (!lead_in_given_) {
    lead_in_given_ = true;
    ddzsim::TableScene idle;
    idle.idle = true;
    return ShownScene{0, idle};
  }
  // The held deal stops once the scene that completed its last wanted turn has been shown.
  if (hold_after_turns_ && deals_begun() == 1 && position_ > 0 &&
      current_[position_ - 1].turns_shown >= *hold_after_turns_) {
    held_ = true;
  }
  if (held_) return std::nullopt;
  if (position_ >= current_.size() && !StartNextDeal()) return std::nullopt;
  ddzsim::TimedScene& timed = current_[position_++];
  // Only the scene is moved out: turns_shown stays behind in current_ for the hold check of the
  // next call.
  return ShownScene{deal_start_ms_ + timed.at_ms, std::move(timed.scene)};
}

}  // namespace ddztable
