/*
 * Keeps frames sorted by start time and looks up the one showing, running a frame's maker only
 * when that frame is asked for.
 */
#include "platform/picture/timeline.h"

namespace ddz::platform {

void Timeline::Show(std::int64_t time_ms, std::shared_ptr<const Picture> picture) {
  frames_[time_ms] = Frame{std::move(picture), nullptr};
  // A replaced frame must not go on showing the picture its old maker produced.
  if (made_time_ == time_ms) made_.reset();
}

void Timeline::Show(std::int64_t time_ms, Picture picture) {
  Show(time_ms, std::make_shared<const Picture>(std::move(picture)));
}

void Timeline::ShowMade(std::int64_t time_ms, Maker maker) {
  frames_[time_ms] = Frame{nullptr, std::move(maker)};
  if (made_time_ == time_ms) made_.reset();
}

const Picture* Timeline::At(std::int64_t time_ms) const {
  // With frames at 0 and 100, time 99 finds 100 and steps back to 0.
  auto it = frames_.upper_bound(time_ms);
  if (it == frames_.begin()) return nullptr;
  --it;
  const Frame& frame = it->second;
  if (frame.picture || !frame.maker) return frame.picture.get();
  // A null result is not remembered, so a failed maker runs again at the next look.
  if (!made_ || made_time_ != it->first) {
    made_ = frame.maker();
    made_time_ = it->first;
  }
  return made_.get();
}

}  // namespace ddz::platform
