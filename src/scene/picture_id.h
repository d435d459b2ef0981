// Names a picture of the counter's artwork by its role, so that window logic can say what an image
// shows without any toolkit; the artwork catalogue turns a name into pixels at any scale.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>

#include "platform/geometry.h"

namespace ddz::scene {

using platform::Point;
using platform::Rect;
using platform::Size;

// The roles, in the order of the rows of picture_rows.inc, which also give each role's indices
// and sizes.
enum class Art : std::uint16_t {
#define DDZ_PICTURE(role, ...) role,
#include "scene/picture_rows.inc"
#undef DDZ_PICTURE
};

// A run of indices of one role that share a size.
struct IndexSpan {
  int first = 0;
  int last = -1;  // an empty run
  Size size;
};
constexpr IndexSpan Span(int first, int last, Size size) {
  return {first, last, size};
}
// A role of one picture: it takes any index.
constexpr IndexSpan Any(Size size) {
  return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), size};
}

// A role's row: its runs of indices (the most any role needs; the unused ones empty).
struct PictureRow {
  Art art = Art::kNone;
  std::array<IndexSpan, 4> spans{};
};

inline constexpr PictureRow kPictureRows[] = {
#define DDZ_PICTURE(role, ...) {Art::role, {{__VA_ARGS__}}},
#include "scene/picture_rows.inc"
#undef DDZ_PICTURE
};
inline constexpr int kArtCount = static_cast<int>(std::size(kPictureRows));

// Each run of a row has a size, and no index of a role falls in two of its runs (the second would
// never be seen).
constexpr bool RowsAreSound() {
  for (const PictureRow& row : kPictureRows) {
    for (std::size_t i = 0; i < row.spans.size(); ++i) {
      const IndexSpan& a = row.spans[i];
      if (a.first > a.last) continue;
      if (a.size.width <= 0 || a.size.height <= 0) return false;
      for (std::size_t j = i + 1; j < row.spans.size(); ++j) {
        const IndexSpan& b = row.spans[j];
        if (b.first <= b.last && a.first <= b.last && b.first <= a.last) return false;
      }
    }
  }
  return true;
}
static_assert(RowsAreSound(), "a picture row has a run without a size, or two runs that overlap");

// The last role; the catalogue has a picture for each role up to it.
inline constexpr Art kLastArt = static_cast<Art>(kArtCount - 1);

// The highest index any picture takes (the roles of one picture left aside).
constexpr int LastPictureIndex() {
  int last = 0;
  for (const PictureRow& row : kPictureRows) {
    for (const IndexSpan& span : row.spans) {
      if (span.last != std::numeric_limits<int>::max()) last = std::max(last, span.last);
    }
  }
  return last;
}
inline constexpr int kLastPictureIndex = LastPictureIndex();

struct PictureId {
  Art art = Art::kNone;
  int index = 0;
  friend bool operator==(const PictureId&, const PictureId&) = default;
};

// The kGlyph picture of a character: 0..9 the digits, 10 '-', 11 ':', 12 '/'; -1 for any other
// (its place stays empty).
constexpr int GlyphIndex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  switch (c) {
    case '-':
      return 10;
    case ':':
      return 11;
    case '/':
      return 12;
    default:
      return -1;
  }
}

// The picture's size in window pixels (at scale 1); {0, 0} for kNone or an index out of range.
Size PictureSize(PictureId id);

// A picture of `size` window pixels drawn at `scale` device pixels per window pixel: rounded up,
// a hair below a whole pixel counting as whole (1.25 * 160 is 200, not 200.0000001). Every
// artwork draws and every host sizes its pictures by this.
Size ScaledSize(Size size, double scale);

// Whether the catalogue has this picture.
inline bool IsValid(PictureId id) {
  const Size s = PictureSize(id);
  return s.width > 0 && s.height > 0;
}

}  // namespace ddz::scene
