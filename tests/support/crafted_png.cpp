#include "crafted_png.h"

#include <zlib.h>

#include <fstream>
#include <string_view>
#include <vector>

namespace ddz::testing {
namespace {

void PutBigEndian32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(v >> shift));
}

// Length, type, data and the CRC of type and data, as every PNG chunk is laid out.
void PutChunk(std::vector<unsigned char>& out, std::string_view type,
              const std::vector<unsigned char>& data) {
  PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typed_from = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc =
      crc32(crc32(0L, Z_NULL, 0), &out[typed_from], static_cast<uInt>(out.size() - typed_from));
  PutBigEndian32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool WritePngDeclaring(const std::string& path, std::uint32_t width, std::uint32_t height) {
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> header;
  PutBigEndian32(header, width);
  PutBigEndian32(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  PutChunk(png, "IHDR", header);

  // The start of the first row: its filter byte and some black pixels.
  const std::vector<unsigned char> row(1 + 3 * 64, 0);
  std::vector<unsigned char> deflated(compressBound(static_cast<uLong>(row.size())));
  uLongf deflated_size = static_cast<uLongf>(deflated.size());
  if (compress(deflated.data(), &deflated_size, row.data(), static_cast<uLong>(row.size())) !=
      Z_OK) {
    return false;
  }
  deflated.resize(deflated_size);
  PutChunk(png, "IDAT", deflated);
  PutChunk(png, "IEND", {});

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace ddz::testing
