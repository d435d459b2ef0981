// PNG files through libpng's simplified API; the fast encoder through its full API, which alone
// lets the deflate level be chosen.
#include <png.h>
#include <zlib.h>

#include <csetjmp>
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

// libpng's errors end in a longjmp back to EncodeRows; the message is kept for the caller.
[[noreturn]] void OnEncodeError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void OnEncodeWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto& out = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out.insert(out.end(), data, data + length);
}

void NoFlush(png_structp) {}

// The write itself, with no C++ object of its own for the longjmp of an error to skip. The rows
// are the picture's blue-green-red-reserved pixels: libpng swaps to RGB and drops the fourth byte.
bool EncodeRows(png_structp png, png_infop info, const Picture& picture, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()),
               static_cast<png_uint_32>(picture.height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_write_info(png, info);
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePngFast(const Picture& picture, std::string* error) {
  if (picture.width() == 0) {
    SetPngError(error, "empty picture");
    return {};
  }
  std::string why;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, OnEncodeError, OnEncodeWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  std::vector<std::uint8_t> out;
  std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height()));
  // libpng reads the rows only.
  auto* pixels = const_cast<png_bytep>(picture.bytes().data());
  for (std::size_t y = 0; y < rows.size(); ++y) {
    rows[y] = pixels + y * static_cast<std::size_t>(picture.width()) * 4;
  }
  bool written = false;
  if (info != nullptr) {
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    written = EncodeRows(png, info, picture, rows.data());
  }
  png_destroy_write_struct(&png, &info);
  if (!written) {
    SetPngError(error,
                "cannot encode PNG (" + (why.empty() ? std::string("no memory") : why) + ")");
    return {};
  }
  return out;
}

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
