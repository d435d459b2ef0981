// PNG files through libpng's simplified API.
#include <png.h>

#include <cstdint>
#include <vector>

#include "platform/png/png_file.h"
#include "platform/png/png_header.h"
#include "platform/utf8_path.h"

namespace ddz::platform {
namespace {

// Frees the simplified-API state on every path out.
struct ImageGuard {
  png_image image{};
  ImageGuard() { image.version = PNG_IMAGE_VERSION; }
  ~ImageGuard() { png_image_free(&image); }
};

// Opens `path` for reading with libpng once its declared size is known to be within bounds.
bool BeginRead(const std::filesystem::path& path, png_image& image, std::string* error) {
  if (const auto declared = ReadDeclaredPngSize(path);
      declared && !PngSizeWithinBounds(declared->width, declared->height)) {
    SetPngError(error, PngTooLarge(path, declared->width, declared->height));
    return false;
  }
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    SetPngError(error, Utf8Name(path) + ": not a readable PNG (" + image.message + ")");
    return false;
  }
  // The file may have changed since the look above: what libpng decodes is what counts.
  if (!PngSizeWithinBounds(image.width, image.height)) {
    SetPngError(error, PngTooLarge(path, image.width, image.height));
    return false;
  }
  return true;
}

}  // namespace

std::optional<Size> PngSize(const std::filesystem::path& path, std::string* error) {
  ImageGuard guard;
  if (!BeginRead(path, guard.image, error)) return std::nullopt;
  return Size{static_cast<int>(guard.image.width), static_cast<int>(guard.image.height)};
}

std::optional<Picture> LoadPng(const std::filesystem::path& path, std::string* error) {
  ImageGuard guard;
  png_image& image = guard.image;
  if (!BeginRead(path, image, error)) return std::nullopt;
  if (image.width == 0 || image.height == 0) {
    SetPngError(error, Utf8Name(path) + ": declares an empty picture");
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;
  Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  if (png_image_finish_read(&image, nullptr, picture.bytes().data(), 0, nullptr) == 0) {
    SetPngError(error, Utf8Name(path) + ": broken PNG (" + image.message + ")");
    return std::nullopt;
  }
  // The fourth byte is the capture's reserved byte, not transparency.
  for (std::size_t i = 3; i < picture.bytes().size(); i += 4) picture.bytes()[i] = 0;
  return picture;
}

bool SavePng(const std::filesystem::path& path, const Picture& picture, std::string* error) {
  if (picture.width() == 0) {
    SetPngError(error, Utf8Name(path) + ": empty picture");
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
    SetPngError(error, Utf8Name(path) + ": cannot write PNG (" + image.message + ")");
    return false;
  }
  return true;
}

}  // namespace ddz::platform
