#include "table_picture.h"

#include <array>

#include "recognition/card_row.h"
#include "recognition/client_layout.h"
#include "recognition/detectors.h"
#include "recognition/glyph_templates.h"

namespace ddz::testing {

std::string GlyphInkOf(int face) {
  // Points:                         abcdefghij
  static const std::array<const char*, 15> kInk = {
      "LLDLLLLLDL",  // 3
      "DLLLDLLLDL",  // 4
      "LDLLLLLLDL",  // 5
      "DDDLLLLLLL",  // 6
      "LLLLLLLLDL",  // 7
      "DLDLLLDLLL",  // 8
      "DLLDLLLLDL",  // 9
      "DLLLLLLLLL",  // 10
      "LLLLLLLLDD",  // J
      "LLLLLLLLLL",  // Q
      "DLDLLLLLLL",  // K
      "DDLLLLLLLL",  // A
      "LLLDLLLDLL",  // 2
      "LLLLLDLLLL",  // joker
  };
  return kInk.at(static_cast<std::size_t>(face - 3));
}

void PaintGlyph(Picture& picture, Point origin, const std::string& ink, Bgr colour) {
  picture.Fill(
      {origin.x, origin.y, origin.x + kClient153.glyph_width, origin.y + kClient153.glyph_height},
      platform::kWhite);
  for (std::size_t p = 0; p < kClient153.glyph_points.size(); ++p) {
    if (ink.at(p) == 'D') {
      picture.Set(origin.x + kClient153.glyph_points[p].x, origin.y + kClient153.glyph_points[p].y,
                  colour);
    }
  }
}

void PaintPip(Picture& picture, Point origin, int slot, Bgr colour) {
  const Point pip{origin.x + kClient153.pip_offset.x, origin.y + kClient153.pip_offset.y};
  picture.Fill({pip.x, pip.y, pip.x + kClient153.pip_width, pip.y + kClient153.pip_height},
               platform::kWhite);
  for (std::size_t i = 0; i < kClient153.suit_points.size(); ++i) {
    const bool light = static_cast<int>(i) + 1 == slot;
    const Point p = kClient153.suit_points[i].first;
    picture.Set(pip.x + p.x, pip.y + p.y, light ? platform::kWhite : colour);
  }
}

TablePicture::TablePicture(int width, int height, Bgr background)
    : picture_(width, height, background) {}

TablePicture& TablePicture::Dot(Point p, Bgr colour) {
  picture_.Set(p.x, p.y, colour);
  return *this;
}

TablePicture& TablePicture::Card(Point glyph, CardCode code) {
  const int left = glyph.x - kClient153.glyph_right_of_border;
  const int top = glyph.y - kCardTopAboveGlyph;
  const int bottom = glyph.y + kClient153.glyph_above_lower_border;
  picture_.Fill({left, top, left + kCardWidth, bottom}, platform::kWhite);
  picture_.Fill({left, top, left + 1, bottom + 1}, platform::kBlack);
  picture_.Fill({left + 1, bottom, left + kCardWidth, bottom + 1}, kLowerBorder);
  const bool joker = code >= kSmallJoker;
  const bool red =
      code == kBigJoker || (!joker && (CardSuitOf(code) == 2 || CardSuitOf(code) == 0));
  const Bgr ink = red ? kRedInk : kBlackInk;
  PaintGlyph(picture_, glyph, GlyphInkOf(joker ? kJokerFace : CardRankOf(code)), ink);
  if (!joker) PaintPip(picture_, glyph, (code - 1) % 4 + 1, ink);
  return *this;
}

TablePicture& TablePicture::Row(Point glyph, std::span<const CardCode> codes, int pitch) {
  for (CardCode code : codes) {
    Card(glyph, code);
    glyph.x += pitch;
  }
  return *this;
}

TablePicture& TablePicture::Table() {
  Dot(kClient153.new_table_pixels[0].at, {30, 80, 160});
  Dot(kClient153.new_table_pixels[1].at, {120, 100, 40});
  return Dot(kClient153.new_table_pixels[2].at, platform::kWhite);
}

TablePicture& TablePicture::TurnMark(int seat) {
  return Dot(kClient153.turn_mark_points[static_cast<std::size_t>(seat)], {35, 180, 230});
}

TablePicture& TablePicture::FaceUp(CardCode code) {
  return Card(kClient153.face_up_glyph, code);
}

TablePicture& TablePicture::BaseCards(std::span<const CardCode> codes) {
  Row(kClient153.base_cards_glyph, codes, kClient153.base_card_pitch);
  return Dot(kClient153.base_cards_face_up_pixel.at, platform::kWhite);
}

TablePicture& TablePicture::LandlordMark(int seat) {
  const auto s = static_cast<std::size_t>(seat);
  Dot(kClient153.landlord_base_points[s], platform::kWhite);
  return Dot(kClient153.landlord_hat_points[s], {0, 230, 240});
}

TablePicture& TablePicture::OwnHand(std::span<const CardCode> codes, bool own_seat_is_landlord) {
  Row(own_seat_is_landlord ? kClient153.landlord_hand_glyph : kClient153.farmer_hand_glyph, codes,
      kClient153.card_pitch);
  return Dot(kClient153.hands_laid_out_pixel.at, {40, 40, 40});
}

TablePicture& TablePicture::PassMark(int seat) {
  return Dot(kClient153.pass_mark_points[static_cast<std::size_t>(seat)], {10, 160, 30});
}

Point TablePicture::PlayGlyph(int seat) {
  const ScanLine& line = kClient153.seat_scan_lines[static_cast<std::size_t>(seat)];
  // Border 10 pixels into the line; the scan line crosses the card below its pip, and the own
  // seat's cards stay clear of the own hand.
  const int glyph_above_line = seat == 0 ? 100 : 34;
  return Point{line.first_x + 10 + kClient153.glyph_right_of_border, line.y - glyph_above_line};
}

TablePicture& TablePicture::Play(int seat, std::span<const CardCode> codes) {
  return Row(PlayGlyph(seat), codes, kClient153.card_pitch);
}

TablePicture& TablePicture::GameEnd() {
  Dot(kClient153.game_end_pixels[0].at, {60, 10, 230});
  return Dot(kClient153.game_end_pixels[1].at, {60, 220, 230});
}

}  // namespace ddz::testing
