#include "platform/picture/timeline.h"

namespace ddz::platform {

void Timeline::Show(std::int64_t time_ms, std::shared_ptr<const Picture> picture) {
  frames_[time_ms] = std::move(picture);
}

void Timeline::Show(std::int64_t time_ms, Picture picture) {
  Show(time_ms, std::make_shared<const Picture>(std::move(picture)));
}

const Picture* Timeline::At(std::int64_t time_ms) const {
  auto it = frames_.upper_bound(time_ms);
  if (it == frames_.begin()) return nullptr;
  return std::prev(it)->second.get();
}

}  // namespace ddz::platform
