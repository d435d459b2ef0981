// Which stored picture of the game window is on screen at a given time. Pictures are held in
// memory or made on demand (loaded from a file, rendered); the one made last is kept.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/picture/picture.h"

namespace ddz::platform {

class Timeline {
 public:
  // Makes the picture when it is first needed; null when it cannot be made.
  using Maker = std::function<std::shared_ptr<const Picture>()>;

  // From `time_ms` on (until the next picture's time) the picture is on screen. A later Show at
  // the same time replaces the earlier one.
  void Show(std::int64_t time_ms, std::shared_ptr<const Picture> picture);
  void Show(std::int64_t time_ms, Picture picture);
  void ShowMade(std::int64_t time_ms, Maker maker);

  // The picture with the latest time at or before `time_ms`; null before the first, and where
  // the picture could not be made.
  const Picture* At(std::int64_t time_ms) const;

  bool empty() const { return frames_.empty(); }
  std::size_t size() const { return frames_.size(); }

 private:
  struct Frame {
    std::shared_ptr<const Picture> picture;
    Maker maker;
  };
  std::map<std::int64_t, Frame> frames_;
  // The picture made last, and the time of its frame.
  mutable std::int64_t made_time_ = 0;
  mutable std::shared_ptr<const Picture> made_;
};

}  // namespace ddz::platform
