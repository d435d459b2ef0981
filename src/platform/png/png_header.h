// What both PNG readers check before they decode: the size a file's header declares, against the
// bounds in png_file.h, with the same one-line reasons.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ddz::platform {

struct DeclaredPngSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The width and height in the file's IHDR chunk, read as raw numbers before any decoder sees
// them, so that sizes a decoder would itself refuse (up to 2^31 - 1 a side) get the same answer.
// Nothing when the file does not start like a PNG; the decoder then says what is wrong.
std::optional<DeclaredPngSize> ReadDeclaredPngSize(const std::filesystem::path& path);

bool PngSizeWithinBounds(std::uint64_t width, std::uint64_t height);

// "<path>: declares W x H pixels, past the largest picture read (...)".
std::string PngTooLarge(const std::filesystem::path& path, std::uint64_t width,
                        std::uint64_t height);

// Stores `text` in `error` when the caller asked for a reason.
inline void SetPngError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

}  // namespace ddz::platform
