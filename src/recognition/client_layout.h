// What the counter knows of the game client's window: its caption and client size, and where
// and in which colours it draws what the counter reads, in pixels of its client area, down to the
// sample points of a card's index glyph. One value per client (`ClientLayout`); this client's is
// `kClient153`. The game window's tracker chooses it when it finds the window and hands it to
// the tracker, whose capture buffer carries it to every detector and reader.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "platform/geometry.h"
#include "recognition/cards.h"
#include "recognition/colour_bounds.h"

namespace ddz {

// One point per seat: 0 own seat, 1 right opponent, 2 left opponent.
using SeatPoints = std::array<platform::Point, 3>;

// The line along which a seat's latest play shows, first and last x inclusive.
struct ScanLine {
  int first_x;
  int last_x;
  int y;
};

// Face value a glyph template gives for a joker; the joker's colour decides which one.
inline constexpr int kJokerFace = 16;

enum class Ink : std::uint8_t { kAny, kDark, kLight };

// How a face's index glyph reads at the glyph's sample points a..j.
struct FaceTemplate {
  int face;
  std::array<Ink, 10> ink;
};

// The glyph's size and the capture buffer's: no client's glyph is larger.
inline constexpr int kMaxGlyphWidth = 11;
inline constexpr int kMaxGlyphHeight = 16;

struct ClientLayout {
  // The caption of the client's top-level window, matched exactly.
  const char* caption;
  // The size of its client area, which it never changes: a window of the caption with another
  // is some other program's (a folder, a chat window named after the game).
  platform::Size client_size;
  // Where the client opens its window when it starts: a window found there is put back at the
  // place the player last had it.
  platform::Point opening_position;

  // --- The start of a deal ---
  // The pixels that show a new deal's table, tested in this order.
  std::array<PixelMark, 3> new_table_pixels;
  // Light once the base cards are turned face up.
  PixelMark base_cards_face_up_pixel;
  // Dark once the hands are laid out.
  PixelMark hands_laid_out_pixel;
  // The mark of the seat that moves first.
  SeatPoints turn_mark_points;
  ColourBounds turn_mark_colour;
  // The landlord mark: a base with a hat straight above it.
  SeatPoints landlord_base_points;
  int landlord_hat_above_base;
  SeatPoints landlord_hat_points;
  ColourBounds landlord_base_colour;
  ColourBounds landlord_hat_colour;
  // The first index glyph of each row the game start reads (its top-left pixel).
  platform::Point face_up_glyph;
  platform::Point base_cards_glyph;
  platform::Point landlord_hand_glyph;  // own seat holds 20 cards
  platform::Point farmer_hand_glyph;    // own seat holds 17 cards

  // --- Play ---
  // The mark of a seat that passed.
  SeatPoints pass_mark_points;
  ColourBounds pass_mark_colour;
  // The end-of-game screen: every pixel, tested in this order.
  std::array<PixelMark, 2> game_end_pixels;
  // Where each seat's latest play shows.
  std::array<ScanLine, 3> seat_scan_lines;

  // --- Cards ---
  int card_pitch;       // played cards, the face-up card and the own hand
  int base_card_pitch;  // the three base cards at the start
  // A card's left border column lies this far left of its index glyph; its face starts one
  // pixel right of the border.
  int glyph_right_of_border;
  // From the card's lower border row up to the glyph's top.
  int glyph_above_lower_border;
  ColourBounds card_border_colour;
  ColourBounds card_face_colour;
  ColourBounds lower_border_colour;
  // What a row reader takes for the next card's border one pitch on: anything else ends the row.
  ColourBounds next_card_border_colour;
  // The index glyph, and the suit's pip block at an offset from the glyph's corner.
  int glyph_width;
  int glyph_height;
  platform::Point pip_offset;
  int pip_width;
  int pip_height;
  // Glyph and pip ink: a blue byte in this range reads dark.
  ByteRange dark_ink;
  // The big joker's glyph shows this colour at this pixel of the glyph; the small joker's does not.
  PixelMark big_joker_ink;
  // The glyph's sample points a..j, as offsets from its top-left pixel, and the templates in the
  // order they are tried: the first whose tests all hold decides; none read as 15.
  std::array<platform::Point, 10> glyph_points;
  std::array<FaceTemplate, 14> face_templates;
  // The pip-block pixel whose lightness names each suit, in the order they are tested.
  std::array<std::pair<platform::Point, Suit>, 4> suit_points;

  // 1 when the colour byte reads as dark ink, else 0. Callers compare the result with 1 and 0.
  constexpr int IsDark(std::uint8_t b) const { return dark_ink.Holds(b) ? 1 : 0; }
};

namespace client153 {

inline constexpr ColourBounds kLight = {.b = {201, 255}, .g = {201, 255}, .r = {201, 255}};
inline constexpr SeatPoints kLandlordBase = {{{405, 491}, {771, 146}, {31, 146}}};
inline constexpr int kHatAboveBase = 16;

// A template from its inks at a..j: D dark, L light, _ either.
constexpr FaceTemplate Glyph(int face, const char (&ink)[11]) {
  FaceTemplate t{face, {}};
  for (std::size_t i = 0; i < t.ink.size(); ++i) {
    t.ink[i] = ink[i] == 'D' ? Ink::kDark : ink[i] == 'L' ? Ink::kLight : Ink::kAny;
  }
  return t;
}

}  // namespace client153

// The client captioned "斗地主1.53".
inline constexpr ClientLayout kClient153 = {
    .caption = "斗地主1.53",
    .client_size = {960, 600},
    .opening_position = {237, 164},
    .new_table_pixels = {{
        {{360, 98}, {.b = {11, 49}, .g = {61, 99}, .r = {141, 179}}},
        {{400, 184}, {.b = {51, 255}, .g = kAnyByte, .r = {0, 49}}},
        {{400, 322}, client153::kLight},
    }},
    .base_cards_face_up_pixel = {{284, 174}, {.b = {201, 255}, .g = kAnyByte, .r = kAnyByte}},
    .hands_laid_out_pixel = {{400, 174}, {.b = {0, 99}, .g = kAnyByte, .r = kAnyByte}},
    .turn_mark_points = {{{619, 322}, {655, 227}, {165, 227}}},
    .turn_mark_colour = {.b = {21, 49}, .g = {151, 209}, .r = {201, 255}},
    .landlord_base_points = client153::kLandlordBase,
    .landlord_hat_above_base = client153::kHatAboveBase,
    .landlord_hat_points =
        [] {
          SeatPoints hat = client153::kLandlordBase;
          for (platform::Point& p : hat) p.y -= client153::kHatAboveBase;
          return hat;
        }(),
    .landlord_base_colour = client153::kLight,
    .landlord_hat_colour = {.b = {0, 19}, .g = {201, 255}, .r = {171, 255}},
    .face_up_glyph = {368, 214},
    .base_cards_glyph = {287, 177},
    .landlord_hand_glyph = {154, 358},
    .farmer_hand_glyph = {187, 358},
    .pass_mark_points = {{{444, 464}, {700, 125}, {110, 125}}},
    .pass_mark_colour = {.b = {0, 29}, .g = {101, 255}, .r = {0, 59}},
    .game_end_pixels = {{
        {{789, 17}, {.b = {31, 99}, .g = kAnyByte, .r = {201, 255}}},
        {{549, 89}, {.b = {31, 99}, .g = {201, 255}, .r = {201, 255}}},
    }},
    .seat_scan_lines = {{
        {240, 360, 330},  // own seat
        {460, 640, 214},  // right opponent
        {1, 140, 214},    // left opponent
    }},
    .card_pitch = 22,
    .base_card_pitch = 86,
    .glyph_right_of_border = 4,
    .glyph_above_lower_border = 109,
    // The left border is pure black, the face white, the lower border dark.
    .card_border_colour = {.b = {0, 0}, .g = {0, 0}, .r = {0, 0}},
    .card_face_colour = {.b = {231, 255}, .g = {231, 255}, .r = {231, 255}},
    .lower_border_colour = {.b = {0, 100}, .g = {0, 100}, .r = {0, 100}},
    .next_card_border_colour = {.b = kAnyByte, .g = kAnyByte, .r = {0, 9}},
    .glyph_width = 11,
    .glyph_height = 16,
    .pip_offset = {1, 21},
    .pip_width = 11,
    .pip_height = 5,
    // Red and black ink both read dark.
    .dark_ink = {0, 149},
    .big_joker_ink = {{4, 11}, {.b = kAnyByte, .g = kAnyByte, .r = {201, 255}}},
    .glyph_points =
        {{{2, 8}, {4, 2}, {4, 7}, {4, 9}, {4, 10}, {4, 11}, {5, 1}, {5, 15}, {7, 8}, {9, 0}}},
    // clang-format off
    .face_templates = {{
        //                          a..j
        client153::Glyph(kJokerFace, "LL_L_D____"),
        client153::Glyph(15,         "LL_D___D__"),
        client153::Glyph(14,         "DDLL______"),
        client153::Glyph(13,         "DLD___L___"),
        client153::Glyph(12,         "LL_L____L_"),
        client153::Glyph(11,         "LL___L___D"),
        client153::Glyph(10,         "DLL_____L_"),
        client153::Glyph(9,          "DLLD______"),
        client153::Glyph(8,          "DLD___D___"),
        client153::Glyph(7,          "LLL____L__"),
        client153::Glyph(6,          "DDDL______"),
        client153::Glyph(5,          "L_L_____DL"),
        client153::Glyph(4,          "DLL_D_____"),
        client153::Glyph(3,          "LLDL______"),
    }},
    // clang-format on
    .suit_points = {{{{3, 0}, Suit::kSpades},
                     {{4, 0}, Suit::kHearts},
                     {{1, 3}, Suit::kClubs},
                     {{0, 4}, Suit::kDiamonds}}},
};
static_assert(kClient153.glyph_width <= kMaxGlyphWidth &&
              kClient153.glyph_height <= kMaxGlyphHeight);

// Every client the counter can follow, in the order their windows are searched for.
inline constexpr std::array<const ClientLayout*, 1> kClientLayouts = {&kClient153};

}  // namespace ddz
