// Reading a horizontal row of face-up cards: each card's index glyph and suit pip, then a probe
// for the next card's dark border one pitch to the right, until the row ends. The glyph, pip and
// border places are the client layout's, which the capture carries.
#pragma once

#include <array>
#include <cstdint>

#include "recognition/capture.h"
#include "recognition/cards.h"

namespace ddz {

// The cards of one read, in reading order (left to right). Holds CardCodes after the read; the
// tally may turn them into ranks in place. Slots past `count` hold 0.
struct CardList {
  static constexpr int kCapacity = 50;
  std::array<std::int16_t, kCapacity> cards{};
  int count = 0;

  void Clear() {
    cards.fill(0);
    count = 0;
  }
  std::int16_t& operator[](int i) { return cards[static_cast<std::size_t>(i)]; }
  std::int16_t operator[](int i) const { return cards[static_cast<std::size_t>(i)]; }
  friend bool operator==(const CardList&, const CardList&) = default;
};

enum class RowResult : std::uint8_t {
  kRead,
  kTooManyCards,        // the row went on past the list's capacity
  kCoordinateOverflow,  // the row ran past the 16-bit coordinate range
};

// Reads the row whose first index glyph has its top-left pixel at (x, y). `read` is emptied
// first; `last_card` gets the card read last. On any result but kRead the list is left as far
// as it got and the caller drops it.
[[nodiscard]] RowResult ReadCardRow(Capture& capture, int x, int y, int pitch, CardList& read,
                                    CardCode& last_card);

// One card: glyph at (x, y) and the pip block under it. A suit no pip test decides is taken as
// diamonds, the last one tested, so the code always names a card of the face read.
[[nodiscard]] RowResult ReadOneCard(Capture& capture, int x, int y, CardCode& card);

}  // namespace ddz
