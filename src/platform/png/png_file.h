// Reading and writing pictures as PNG files. Linux builds use libpng, Windows builds stb_image;
// both read the header before decoding, so no file makes the reader hold more than the bounds
// below allow.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture/picture.h"

namespace ddz::platform {

// The largest picture the reader decodes. The game client's area is under 2000 x 2000 (4
// megapixels); 16 megapixels leave room for a whole 4K screen while a decoded picture stays
// within 64 MB, whatever size a file declares.
inline constexpr int kMaxPngSide = 16384;
inline constexpr std::int64_t kMaxPngPixels = std::int64_t{16} * 1024 * 1024;

// The picture in the PNG file at `path`, converted to 8-bit colour; nothing, with a one-line
// reason in `error`, when the file cannot be read, is not a PNG or declares a size past the
// bounds above.
std::optional<Picture> LoadPng(const std::filesystem::path& path, std::string* error = nullptr);

// The size a PNG file declares, read from its header only; nothing, with a reason, when the file
// cannot be read, is not a PNG or declares a size past the bounds above.
std::optional<Size> PngSize(const std::filesystem::path& path, std::string* error = nullptr);

// Writes `picture` as an 8-bit RGB PNG. False, with a reason in `error`, on failure.
bool SavePng(const std::filesystem::path& path, const Picture& picture,
             std::string* error = nullptr);

// `picture` as the bytes of an 8-bit RGB PNG file made as fast as the writer can (no row
// filters, the quickest deflate level it offers), for pictures written while a program runs;
// empty, with a reason in `error`, on failure.
std::vector<std::uint8_t> EncodePngFast(const Picture& picture, std::string* error = nullptr);

}  // namespace ddz::platform
