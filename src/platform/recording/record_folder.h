// The folder a recording writes the game window's pictures into: made when missing, refused when
// it already holds pictures (two recordings mixed would replay as neither), and the pictures'
// names, the milliseconds since the recording started as the offline tracker reads them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ddz::platform {

// Makes `folder` when missing. A one-line reason when it cannot be made or written into, or
// already holds PNG pictures; empty when it is ready.
std::string PrepareRecordFolder(const std::filesystem::path& folder);

// "000000.png", "001250.png": at least six digits, so that a listing sorts them in time order
// for the first quarter of an hour, and longer ones stay readable as a time.
std::string RecordedPictureName(std::int64_t ms);

}  // namespace ddz::platform
