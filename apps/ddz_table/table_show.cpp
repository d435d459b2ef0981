#include "table_show.h"

#include "sim/game.h"

namespace ddztable {

TableShow::TableShow(std::uint64_t first_seed, std::optional<int> deals)
    : next_seed_(first_seed), deals_(deals) {}

bool TableShow::StartNextDeal() {
  if (deals_ && deals_begun() >= *deals_) return false;
  const ddzsim::GameRecord game = ddzsim::PlayGame(next_seed_++);
  truths_.push_back(ddzsim::TruthOf(game));
  current_ = ddzsim::DealTimeline(game);
  position_ = 0;
  deal_start_ms_ = next_deal_ms_;
  next_deal_ms_ += ddzsim::TimelineLength(game);
  return true;
}

std::optional<ShownScene> TableShow::Next() {
  if (!lead_in_given_) {
    lead_in_given_ = true;
    ddzsim::TableScene idle;
    idle.idle = true;
    return ShownScene{0, idle};
  }
  // Scenes of a deal: the lobby, five start states, then one per turn.
  constexpr std::size_t kScenesBeforeTurns = 6;
  if (hold_after_turns_ && deals_begun() == 1 &&
      position_ >= kScenesBeforeTurns + static_cast<std::size_t>(*hold_after_turns_)) {
    held_ = true;
  }
  if (held_) return std::nullopt;
  if (position_ >= current_.size() && !StartNextDeal()) return std::nullopt;
  ddzsim::TimedScene& timed = current_[position_++];
  return ShownScene{deal_start_ms_ + timed.at_ms, std::move(timed.scene)};
}

}  // namespace ddztable
