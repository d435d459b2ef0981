// What the stand-in client's window shows at one moment of a deal, as plain data: the renderer
// turns it into pixels and the deal timeline produces one for every change.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "sim/cards.h"

namespace ddzsim {

enum class BaseCardsShown { kHidden, kFaceDown, kFaceUp };

struct TableScene {
  bool idle = false;            // no table at all (lobby): nothing else is drawn
  bool new_deal_table = false;  // the deal's table is up before play (the three table pixels match)
  Card face_up = 0;             // the face-up card, 0 = not shown
  BaseCardsShown base_shown = BaseCardsShown::kHidden;
  std::array<Card, 3> base{};
  int turn_mark_seat = -1;     // orange turn mark of the deal's start, -1 none
  int landlord_seat = -1;      // landlord mark (white base, yellow hat 16 px above), -1 none
  std::vector<Card> own_hand;  // seat 0's hand face up when non-empty, in shown order
  bool own_hand_from_landlord_origin = false;  // x 154 (20-card hand) instead of x 187
  std::array<int, 3> hand_counts{};  // cards each seat holds (decoration for the opponents)
  // What lies on each seat's place: nothing, its pass mark, or its latest played cards.
  std::array<std::optional<std::vector<Card>>, 3> seat_shows;  // empty vector = pass mark
  bool end_screen = false;
};

}  // namespace ddzsim
