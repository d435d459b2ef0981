// PNG files through stb_image and stb_image_write, for builds without libpng (Windows). Paths go
// to stb as UTF-8, which it turns into wide names on Windows.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/png/png_file.h"
#include "platform/png/png_header.h"
#include "platform/utf8_path.h"

#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_WINDOWS_UTF8
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#define STBIW_WINDOWS_UTF8
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace ddz::platform {
namespace {

static_assert(STBI_MAX_DIMENSIONS == kMaxPngSide);

std::string Reason() {
  const char* why = stbi_failure_reason();
  return why != nullptr ? why : "unknown failure";
}

// The size in the file's header once the file is known to be a PNG within the bounds.
std::optional<Size> CheckedSize(const std::filesystem::path& path, std::string* error) {
  if (const auto declared = ReadDeclaredPngSize(path);
      declared && !PngSizeWithinBounds(declared->width, declared->height)) {
    SetPngError(error, PngTooLarge(path, declared->width, declared->height));
    return std::nullopt;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info(Utf8Name(path).c_str(), &width, &height, &channels) == 0) {
    SetPngError(error, Utf8Name(path) + ": not a readable PNG (" + Reason() + ")");
    return std::nullopt;
  }
  if (!PngSizeWithinBounds(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height))) {
    SetPngError(error, PngTooLarge(path, static_cast<std::uint64_t>(width),
                                   static_cast<std::uint64_t>(height)));
    return std::nullopt;
  }
  return Size{width, height};
}

struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::optional<Size> PngSize(const std::filesystem::path& path, std::string* error) {
  return CheckedSize(path, error);
}

std::optional<Picture> LoadPng(const std::filesystem::path& path, std::string* error) {
  const std::optional<Size> size = CheckedSize(path, error);
  if (!size) return std::nullopt;
  if (size->width == 0 || size->height == 0) {
    SetPngError(error, Utf8Name(path) + ": declares an empty picture");
    return std::nullopt;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  const std::unique_ptr<stbi_uc, StbFree> rgba(
      stbi_load(Utf8Name(path).c_str(), &width, &height, &channels, 4));
  if (!rgba) {
    SetPngError(error, Utf8Name(path) + ": broken PNG (" + Reason() + ")");
    return std::nullopt;
  }
  // The file may have changed since the header was read: what was decoded is what counts.
  if (!PngSizeWithinBounds(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height))) {
    SetPngError(error, PngTooLarge(path, static_cast<std::uint64_t>(width),
                                   static_cast<std::uint64_t>(height)));
    return std::nullopt;
  }
  Picture picture(width, height);
  std::uint8_t* out = picture.bytes().data();
  const std::size_t bytes = picture.bytes().size();
  for (std::size_t i = 0; i < bytes; i += 4) {
    out[i] = rgba.get()[i + 2];
    out[i + 1] = rgba.get()[i + 1];
    out[i + 2] = rgba.get()[i];
    out[i + 3] = 0;  // the capture's reserved byte, not transparency
  }
  return picture;
}

namespace {

std::vector<std::uint8_t> RgbOf(const Picture& picture) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(picture.bytes().size() / 4 * 3);
  const std::vector<std::uint8_t>& bgra = picture.bytes();
  for (std::size_t i = 0; i < bgra.size(); i += 4) {
    rgb.push_back(bgra[i + 2]);
    rgb.push_back(bgra[i + 1]);
    rgb.push_back(bgra[i]);
  }
  return rgb;
}

}  // namespace

std::vector<std::uint8_t> EncodePngFast(const Picture& picture, std::string* error) {
  if (picture.width() == 0) {
    SetPngError(error, "empty picture");
    return {};
  }
  const std::vector<std::uint8_t> rgb = RgbOf(picture);
  // stb's quickest: no row filter (it otherwise tries all five on every row) and its lowest
  // deflate effort (it raises anything below 5 to 5). Its settings are globals: put back after.
  const int level = stbi_write_png_compression_level;
  const int filter = stbi_write_force_png_filter;
  stbi_write_png_compression_level = 1;
  stbi_write_force_png_filter = 0;
  int length = 0;
  unsigned char* png = stbi_write_png_to_mem(rgb.data(), picture.width() * 3, picture.width(),
                                             picture.height(), 3, &length);
  stbi_write_png_compression_level = level;
  stbi_write_force_png_filter = filter;
  if (png == nullptr) {
    SetPngError(error, "cannot encode PNG");
    return {};
  }
  std::vector<std::uint8_t> out(png, png + length);
  STBIW_FREE(png);
  return out;
}

bool SavePng(const std::filesystem::path& path, const Picture& picture, std::string* error) {
  if (picture.width() == 0) {
    SetPngError(error, Utf8Name(path) + ": empty picture");
    return false;
  }
  const std::vector<std::uint8_t> rgb = RgbOf(picture);
  if (stbi_write_png(Utf8Name(path).c_str(), picture.width(), picture.height(), 3, rgb.data(),
                     picture.width() * 3) == 0) {
    SetPngError(error, Utf8Name(path) + ": cannot write PNG");
    return false;
  }
  return true;
}

}  // namespace ddz::platform
