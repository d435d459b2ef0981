#include "sample_deals.h"

namespace ddz::testing {

DealScript FarmerDeal() {
  DealScript d;
  d.face_up = 17;        // 7 of spades
  d.base = {50, 53, 8};  // 2 of hearts, small joker, 4 of diamonds
  d.first_turn = 0;
  d.landlord = 1;
  d.own_hand = {1, 2, 5, 6, 9, 10, 13, 14, 18, 19, 22, 25, 26, 29, 30, 33, 34};
  d.turns = {
      {1, {4, 3}},
      {2, {}},
      {0, {5}},
      {1, {54, 53}},  // rocket: the two other seats pass
      {2, {}},
      {0, {}},
      {1, {48, 47, 46, 8}},
      {2, {40, 39, 38, 37}},  // bomb
      {0, {}},
      {1, {}},
      {2, {17}},
      {0, {34}},
      {1, {50}},
      {2, {}},
      {0, {}},
      {1, {44, 43, 42, 41, 52, 51, 32, 31, 28, 27, 49}},  // the landlord's last 11 cards
  };
  return d;
}

DealScript LandlordDeal() {
  DealScript d;
  d.face_up = 41;
  d.base = {54, 9, 32};
  d.first_turn = 2;
  d.landlord = 0;
  d.own_hand = {1, 5, 6, 9, 13, 17, 21, 25, 29, 32, 33, 37, 41, 45, 46, 49, 50, 52, 53, 54};
  d.turns = {
      {0, {1}}, {1, {8}}, {2, {12}}, {0, {}}, {1, {44, 43, 40, 39, 36}},
  };
  return d;
}

DealScript StartOnly(int first_turn, int landlord) {
  DealScript d;
  d.face_up = 30;
  d.base = {12, 16, 20};
  d.first_turn = first_turn;
  d.landlord = landlord;
  for (CardCode c = 21; c < 21 + (landlord == 0 ? 20 : 17); ++c) d.own_hand.push_back(c);
  return d;
}

}  // namespace ddz::testing
