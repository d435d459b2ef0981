#include "platform/picture/png_io.h"

#include <png.h>

#include <limits>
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

}  // namespace

std::optional<Size> PngSize(const std::string& path, std::string* error) {
  ImageGuard guard;
  if (png_image_begin_read_from_file(&guard.image, path.c_str()) == 0) {
    SetError(error, path + ": not a readable PNG (" + guard.image.message + ")");
    return std::nullopt;
  }
  return Size{static_cast<int>(guard.image.width), static_cast<int>(guard.image.height)};
}

std::optional<Picture> LoadPng(const std::string& path, std::string* error) {
  ImageGuard guard;
  png_image& image = guard.image;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    SetError(error, path + ": not a readable PNG (" + image.message + ")");
    return std::nullopt;
  }
  constexpr png_uint_32 kMaxSide = 1 << 15;
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    SetError(error, path + ": picture size out of range");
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
