/*
 * Writes pictures into one byte buffer and finds them again by id and dpi. WriteArtPack reserves a
 * table of fixed-size entries, then appends each deflated picture and records where it landed.
 * Open checks the table alone and keeps views into the caller's bytes, so a damaged picture shows
 * up only in Load, which inflates one picture per call. The Put and Get helpers mirror each other
 * and must change together.
 */
#include "ui/raster/art_pack.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace ddz::raster {
namespace {

constexpr char kMagic[8] = {'D', 'D', 'Z', 'P', 'A', 'C', 'K', '1'};
constexpr size_t kHeaderSize = sizeof(kMagic) + 4;
constexpr size_t kEntrySize = 20;

void Put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void Put32At(std::vector<std::uint8_t>& out, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = (v >> (8 * i)) & 0xff;
}

int Get16(const std::uint8_t* p) {
  return p[0] | (p[1] << 8);
}

std::uint32_t Get32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The pixels as little-endian bytes, whatever the machine.
std::vector<std::uint8_t> PixelBytes(const Bitmap& bitmap) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(bitmap.pixels.size() * 4);
  for (const std::uint32_t p : bitmap.pixels) {
    for (int i = 0; i < 4; ++i) bytes.push_back((p >> (8 * i)) & 0xff);
  }
  return bytes;
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw) {
  // compressBound gives the worst-case size; compress2 then overwrites `size` with the bytes
  // really written, which the resize below trims to.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
    return {};
  }
  out.resize(size);
  return out;
}

// Past every index any role takes (card codes run to 54).
constexpr int kNoRoleIndex = 1000;

}  // namespace

scene::PictureId PackedId(scene::PictureId id) {
  // Probes with an index no indexed role accepts: if the id is still valid, the role ignores its
  // index, and all its ids fold to index 0.
  const bool takes_index = !scene::IsValid({id.art, kNoRoleIndex});
  return takes_index ? id : scene::PictureId{id.art, 0};
}

std::vector<std::uint8_t> WriteArtPack(const std::vector<PackPicture>& pictures) {
  std::vector<std::uint8_t> out(kMagic, kMagic + sizeof(kMagic));
  // The table is sized before any data is appended, so out.size() is the next picture's offset.
  // With two pictures the data starts at 12 + 2 * 20 = 52; if the first deflates to 100 bytes, the
  // second starts at 152.
  out.resize(kHeaderSize + kEntrySize * pictures.size());
  Put32At(out, sizeof(kMagic), static_cast<std::uint32_t>(pictures.size()));
  for (size_t i = 0; i < pictures.size(); ++i) {
    const PackPicture& p = pictures[i];
    const std::vector<std::uint8_t> deflated = Deflate(PixelBytes(p.bitmap));
    const size_t at = kHeaderSize + kEntrySize * i;
    std::vector<std::uint8_t> entry;
    // The id is written as given, while Load searches by PackedId, so a role without an index must
    // come in at index 0 to be found.
    Put16(entry, static_cast<int>(p.id.art));
    Put16(entry, p.id.index);
    Put16(entry, p.dpi);
    Put16(entry, p.bitmap.width);
    Put16(entry, p.bitmap.height);
    Put16(entry, 0);
    std::copy(entry.begin(), entry.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    Put32At(out, at + 12, static_cast<std::uint32_t>(out.size()));
    Put32At(out, at + 16, static_cast<std::uint32_t>(deflated.size()));
    out.insert(out.end(), deflated.begin(), deflated.end());
  }
  return out;
}

std::optional<ArtPack> ArtPack::Open(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
    error = "not an art pack";
    return std::nullopt;
  }
  const std::uint32_t count = Get32(bytes.data() + sizeof(kMagic));
  // Dividing the room left avoids overflow from multiplying an untrusted count. With 51 bytes, (51
  // - 12) / 20 = 1, so a count of 2 is refused.
  if (count > (bytes.size() - kHeaderSize) / kEntrySize) {
    error = "the art pack's table is cut short";
    return std::nullopt;
  }
  ArtPack pack;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t* e = bytes.data() + kHeaderSize + kEntrySize * i;
    const std::uint32_t offset = Get32(e + 12);
    const std::uint32_t size = Get32(e + 16);
    // The offset is tested first so that the subtraction cannot wrap below zero.
    if (offset > bytes.size() || size > bytes.size() - offset) {
      error = "an art pack entry points past the pack's end";
      return std::nullopt;
    }
    pack.entries_.push_back({{static_cast<scene::Art>(Get16(e)), Get16(e + 2)},
                             Get16(e + 4),
                             Get16(e + 6),
                             Get16(e + 8),
                             bytes.subspan(offset, size)});
  }
  return pack;
}

std::vector<int> ArtPack::Dpis() const {
  std::vector<int> dpis;
  for (const Entry& e : entries_) dpis.push_back(e.dpi);
  // std::unique drops only neighbouring duplicates, so the sort must come first.
  std::sort(dpis.begin(), dpis.end());
  dpis.erase(std::unique(dpis.begin(), dpis.end()), dpis.end());
  return dpis;
}

std::optional<Bitmap> ArtPack::Load(scene::PictureId id, int dpi) const {
  id = PackedId(id);
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.id == id && e.dpi == dpi; });
  if (it == entries_.end()) return std::nullopt;
  Bitmap bitmap(it->width, it->height);
  std::vector<std::uint8_t> raw(bitmap.pixels.size() * 4);
  uLongf size = static_cast<uLongf>(raw.size());
  // `size` goes in as the room in `raw` and comes back as the bytes inflated. A stream too long
  // for the entry's width and height fails in uncompress, and one too short fails the size
  // comparison.
  if (uncompress(raw.data(), &size, it->data.data(), static_cast<uLong>(it->data.size())) != Z_OK ||
      size != raw.size()) {
    return std::nullopt;
  }
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = Get32(raw.data() + 4 * i);
  return bitmap;
}

}  // namespace ddz::raster
