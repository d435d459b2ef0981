/*
 * Pairs each scene with the wait that follows it: the player holds one scene fetched ahead, paints
 * it, then fetches the one after it to learn how long the painted one stays. With no next scene,
 * the show's end time gives the last wait.
 */
#include "show_player.h"

#include <algorithm>
#include <cmath>

#include "sim/renderer.h"

namespace ddztable {

std::int64_t ScaledMs(std::int64_t ms, double speed) {
  if (ms <= kLeadInMs) return ms;
  // At speed 2, show time 6000 falls at 2000 + 4000 / 2 = 4000 ms.
  return kLeadInMs +
         static_cast<std::int64_t>(std::llround(static_cast<double>(ms - kLeadInMs) / speed));
}

ShowPlayer::ShowPlayer(TableShow& show, double speed, std::function<void()> on_deal_begun)
    : show_(show), speed_(speed), on_deal_begun_(std::move(on_deal_begun)), next_(show_.Next()) {}

std::optional<int> ShowPlayer::Step(ddzsim::Image& image) {
  if (!next_) {
    over_ = !show_.held();
    return std::nullopt;
  }
  ddzsim::RenderTable(next_->scene, image);
  const std::int64_t now = next_->at_ms;
  next_ = show_.Next();
  if (!next_ && show_.held()) return std::nullopt;  // the table stays as it is
  if (show_.deals_begun() != deals_seen_) {
    deals_seen_ = show_.deals_begun();
    if (on_deal_begun_) on_deal_begun_();
  }
  const std::int64_t until = next_ ? next_->at_ms : show_.end_ms();
  // At high speeds the rounded difference can be 0; the floor of 1 keeps it a real wait.
  return static_cast<int>(
      std::max<std::int64_t>(1, ScaledMs(until, speed_) - ScaledMs(now, speed_)));
}

}  // namespace ddztable
