/*
 * Takes a PNG's declared size from its first 24 bytes without decoding, tests sizes against the
 * side and pixel limits, and words the refusal for one that fails.
 */
#include "platform/png/png_header.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

#include "platform/png/png_file.h"
#include "platform/utf8_path.h"

namespace ddz::platform {
namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian32(const unsigned char* p) {
  // Each byte is widened before its shift, so the top one never lands in a signed int's sign bit:
  // 00 00 07 80 gives 7 * 256 + 128 = 1920.
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

}  // namespace

std::optional<DeclaredPngSize> ReadDeclaredPngSize(const std::filesystem::path& path) {
  std::array<unsigned char, 24> head{};  // signature, IHDR length and type, width, height
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened or is shorter than 24 bytes ends here.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  const std::string_view type(reinterpret_cast<const char*>(&head[12]), 4);
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin()) || type != "IHDR") {
    return std::nullopt;
  }
  return DeclaredPngSize{BigEndian32(&head[16]), BigEndian32(&head[20])};
}

bool PngSizeWithinBounds(std::uint64_t width, std::uint64_t height) {
  // The sides come first, so the product of two bounded values cannot wrap. A zero side passes;
  // LoadPng refuses it itself.
  return width <= kMaxPngSide && height <= kMaxPngSide &&
         width * height <= static_cast<std::uint64_t>(kMaxPngPixels);
}

std::string PngTooLarge(const std::filesystem::path& path, std::uint64_t width,
                        std::uint64_t height) {
  return Utf8Name(path) + ": declares " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels, past the largest picture read (" + std::to_string(kMaxPngSide) +
         " pixels a side, " + std::to_string(kMaxPngPixels / (1024 * 1024)) + " megapixels)";
}

}  // namespace ddz::platform
