// Reading and writing pictures as PNG files (through libpng).
#pragma once

#include <optional>
#include <string>

#include "platform/picture/picture.h"

namespace ddz::platform {

// The picture in the PNG file at `path`, converted to 8-bit colour; nothing, with a one-line
// reason in `error`, when the file cannot be read or is not a PNG.
std::optional<Picture> LoadPng(const std::string& path, std::string* error = nullptr);

// The size a PNG file declares, read from its header only; nothing, with a reason, when the file
// cannot be read or is not a PNG.
std::optional<Size> PngSize(const std::string& path, std::string* error = nullptr);

// Writes `picture` as an 8-bit RGB PNG. False, with a reason in `error`, on failure.
bool SavePng(const std::string& path, const Picture& picture, std::string* error = nullptr);

}  // namespace ddz::platform
