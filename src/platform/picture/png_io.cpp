#include "platform/picture/png_io.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace ddz::platform {
namespace {

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// Frees the simplified-API state on every path out.
struct ImageGuard {
  png_image image{};
  ImageGuard() { image.version = PNG_IMAGE_VERSION; }
  ~ImageGuard() { png_image_free(&image); }
};

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// The width and height in the file's IHDR chunk, read as raw numbers before libpng sees them, so
// that sizes libpng itself would refuse (up to 2^31 - 1 a side) get the same answer. Nothing
// when the file does not start like a PNG; libpng then says what is wrong.
std::optional<std::array<std::uint32_t, 2>> DeclaredSize(const std::string& path) {
  std::array<unsigned char, 24> head{};  // signature, IHDR length and type, width, height
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  const std::string_view type(reinterpret_cast<const char*>(&head[12]), 4);
  if (png_sig_cmp(head.data(), 0, 8) != 0 || type != "IHDR") return std::nullopt;
  return std::array<std::uint32_t, 2>{BigEndian32(&head[16]), BigEndian32(&head[20])};
}

bool WithinBounds(std::uint64_t width, std::uint64_t height) {
  return width <= kMaxPngSide && height <= kMaxPngSide &&
         width * height <= static_cast<std::uint64_t>(kMaxPngPixels);
}

std::string TooLarge(const std::string& path, std::uint64_t width, std::uint64_t height) {
  return path + ": declares " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels, past the largest picture read (" + std::to_string(kMaxPngSide) +
         " pixels a side, " + std::to_string(kMaxPngPixels / (1024 * 1024)) + " megapixels)";
}

// Opens `path` for reading with libpng once its declared size is known to be within bounds.
bool BeginRead(const std::string& path, png_image& image, std::string* error) {
  if (const auto declared = DeclaredSize(path);
      declared && !WithinBounds((*declared)[0], (*declared)[1])) {
    SetError(error, TooLarge(path, (*declared)[0], (*declared)[1]));
    return false;
  }
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    SetError(error, path + ": not a readable PNG (" + image.message + ")");
    return false;
  }
  // The file may have changed since the look above: what libpng decodes is what counts.
  if (!WithinBounds(image.width, image.height)) {
    SetError(error, TooLarge(path, image.width, image.height));
    return false;
  }
  return true;
}

}  // namespace

std::optional<Size> PngSize(const std::string& path, std::string* error) {
  ImageGuard guard;
  if (!BeginRead(path, guard.image, error)) return std::nullopt;
  return Size{static_cast<int>(guard.image.width), static_cast<int>(guard.image.height)};
}

std::optional<Picture> LoadPng(const std::string& path, std::string* error) {
  ImageGuard guard;
  png_image& image = guard.image;
  if (!BeginRead(path, image, error)) return std::nullopt;
  if (image.width == 0 || image.height == 0) {
    SetError(error, path + ": declares an empty picture");
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;
  Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  if (png_image_finish_read(&image, nullptr, picture.bytes().data(), 0, nullptr) == 0) {
    SetError(error, path + ": broken PNG (" + image.message + ")");
    return std::nullopt;
  }
  // The fourth byte is the capture's reserved byte, not transparency.
  for (std::size_t i = 3; i < picture.bytes().size(); i += 4) picture.bytes()[i] = 0;
  return picture;
}

bool SavePng(const std::string& path, const Picture& picture, std::string* error) {
  if (picture.width() == 0) {
    SetError(error, path + ": empty picture");
    return false;
  }
  std::vector<std::uint8_t> bgr;
  bgr.reserve(picture.bytes().size() / 4 * 3);
  for (std::size_t i = 0; i < picture.bytes().size(); i += 4) {
    bgr.insert(bgr.end(), picture.bytes().begin() + static_cast<std::ptrdiff_t>(i),
               picture.bytes().begin() + static_cast<std::ptrdiff_t>(i + 3));
  }
  ImageGuard guard;
  png_image& image = guard.image;
  image.width = static_cast<png_uint_32>(picture.width());
  image.height = static_cast<png_uint_32>(picture.height());
  image.format = PNG_FORMAT_BGR;
  if (png_image_write_to_file(&image, path.c_str(), 0, bgr.data(), 0, nullptr) == 0) {
    SetError(error, path + ": cannot write PNG (" + image.message + ")");
    return false;
  }
  return true;
}

}  // namespace ddz::platform
