// Which stored picture of the game window is on screen at a given time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/picture/picture.h"

namespace ddz::platform {

class Timeline {
 public:
  // From `time_ms` on (until the next picture's time) `picture` is on screen. A later Show at the
  // same time replaces the earlier one.
  void Show(std::int64_t time_ms, std::shared_ptr<const Picture> picture);
  void Show(std::int64_t time_ms, Picture picture);

  // The picture with the latest time at or before `time_ms`; null before the first.
  const Picture* At(std::int64_t time_ms) const;

  bool empty() const { return frames_.empty(); }
  std::size_t size() const { return frames_.size(); }
  std::int64_t LastTime() const { return frames_.empty() ? 0 : frames_.rbegin()->first; }

 private:
  std::map<std::int64_t, std::shared_ptr<const Picture>> frames_;
};

}  // namespace ddz::platform
