#include "table_show.h"

#include "sim/game.h"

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
  position_ = 0;
  deal_start_ms_ = next_deal_ms_;
  next_deal_ms_ += ddzsim::TimelineLength(game, times_);
  return true;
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
  return ShownScene{deal_start_ms_ + timed.at_ms, std::move(timed.scene)};
}

}  // namespace ddztable
