// A folder of recorded pictures of the game client's client area, each named by the millisecond
// it appeared at ("000000.png", "001250.png"), put on a timeline that loads each when needed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/picture/timeline.h"

namespace ddz {

inline constexpr int kMinFrameWidth = 800;
inline constexpr int kMinFrameHeight = 600;

struct RecordedFrames {
  std::string error;  // one line; empty when the folder is usable
  std::size_t count = 0;
  std::int64_t last_ms = 0;
  // Set while the timeline loads a picture that turns out to be broken.
  std::shared_ptr<std::string> load_error = std::make_shared<std::string>();
};

// Checks every picture's name and header and puts them on `timeline`. Files that are not PNGs
// are ignored; a PNG whose name is not a time, one that cannot be read, or one smaller than
// 800 x 600 is an error, and so is a missing or empty folder.
RecordedFrames LoadRecordedFrames(const std::filesystem::path& dir, platform::Timeline& timeline);

}  // namespace ddz
