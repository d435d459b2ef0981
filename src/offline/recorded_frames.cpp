/*
 * Loads a folder of timed pictures in two stages: first it checks names, duplicates and sizes,
 * then it registers a loader for each picture. The timeline is touched only after all the checks
 * pass, so a result with an error leaves it unchanged. Pixels are decoded later, when a loader
 * runs, and a failure then is reported through the shared load_error.
 */
#include "offline/recorded_frames.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <system_error>

#include "platform/png/png_file.h"
#include "platform/utf8_path.h"

namespace ddz {
namespace {

bool IsPngName(const std::filesystem::path& p) {
  std::string ext = platform::Utf8Name(p.extension());
  // Taking the character as unsigned keeps tolower defined for bytes above 127, which UTF-8 names
  // may contain.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".png";
}

// The time a file's name stands for: digits only, within range.
bool TimeOfName(const std::string& stem, std::int64_t& ms) {
  // The digit test also turns away a minus sign, which from_chars would accept.
  if (stem.empty() ||
      !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), ms);
  // Times far past a day's worth of milliseconds per deal still fit; the clock adds 2 s to them.
  return ec == std::errc() && end == stem.data() + stem.size() && ms <= (std::int64_t{1} << 50);
}

}  // namespace

RecordedFrames LoadRecordedFrames(const std::filesystem::path& dir, platform::Timeline& timeline) {
  RecordedFrames result;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    result.error = platform::Utf8Name(dir) + ": no such folder";
    return result;
  }
  // Keyed by the parsed time, not the name, so 5.png and 005.png clash as duplicates. The map's
  // order also puts the latest time last, for last_ms below.
  std::map<std::int64_t, std::filesystem::path> frames;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec) || !IsPngName(entry.path())) continue;
    std::int64_t ms = 0;
    if (!TimeOfName(platform::Utf8Name(entry.path().stem()), ms)) {
      result.error = platform::Utf8Name(entry.path()) + ": the name is not a time in milliseconds";
      return result;
    }
    if (!frames.emplace(ms, entry.path()).second) {
      result.error =
          platform::Utf8Name(entry.path()) + ": a second picture for " + std::to_string(ms) + " ms";
      return result;
    }
  }
  if (ec) {
    result.error = platform::Utf8Name(dir) + ": cannot be read (" + ec.message() + ")";
    return result;
  }
  if (frames.empty()) {
    result.error = platform::Utf8Name(dir) + ": no pictures named <milliseconds>.png";
    return result;
  }
  for (const auto& [ms, path] : frames) {
    std::string why;
    const auto size = platform::PngSize(path, &why);
    if (!size) {
      result.error = why;
      return result;
    }
    if (size->width < kMinFrameWidth || size->height < kMinFrameHeight) {
      result.error = platform::Utf8Name(path) + ": " + std::to_string(size->width) + " x " +
                     std::to_string(size->height) + " is smaller than 800 x 600";
      return result;
    }
  }
  for (const auto& [ms, path] : frames) {
    // The loader outlives this function, so it owns a copy of the path and shares the error string
    // with the returned result.
    timeline.ShowMade(ms, [path = path, load_error = result.load_error]() {
      std::string why;
      auto picture = platform::LoadPng(path, &why);
      if (!picture) {
        // Only the first failure is kept; later ones do not overwrite it.
        if (load_error->empty()) *load_error = why;
        return std::shared_ptr<const platform::Picture>();
      }
      return std::make_shared<const platform::Picture>(std::move(*picture));
    });
  }
  result.count = frames.size();
  result.last_ms = frames.rbegin()->first;
  return result;
}

}  // namespace ddz
