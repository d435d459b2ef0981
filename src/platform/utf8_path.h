// Paths as UTF-8 text and back, alike on every system. A path's narrow string is UTF-8 on Linux
// but in the ANSI code page on Windows, which cannot hold every name, so names given or shown
// as text go through these.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ddz::platform {

inline std::string Utf8Name(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return {name.begin(), name.end()};
}

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace ddz::platform
