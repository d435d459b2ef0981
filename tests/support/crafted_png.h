// PNG files written byte by byte, for feeding the reader headers no honest encoder writes.
#pragma once

#include <cstdint>
#include <string>

namespace ddz::testing {

// Writes a small, well-formed PNG file whose header declares a `width` x `height` 8-bit RGB
// picture, followed by a few bytes of image data: far fewer than the declared size needs.
// False when the file cannot be written.
bool WritePngDeclaring(const std::string& path, std::uint32_t width, std::uint32_t height);

}  // namespace ddz::testing
