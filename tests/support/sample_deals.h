// Scripted deals that several tests follow.
#pragma once

#include "deal_script.h"

namespace ddz::testing {

// An opponent (seat 1) is landlord; a rocket, a bomb, known cards played, passes of every seat,
// and the landlord's last play empties its hand.
DealScript FarmerDeal();
// Only the start of a deal: face-up card 30, base cards 12, 16, 20, and an own hand of the 17
// (20 for the landlord) codes from 21 up; no turns.
DealScript StartOnly(int first_turn, int landlord);

// The own seat is landlord: the hand of 20 is read from x 154; five turns, no end of hand.
DealScript LandlordDeal();

}  // namespace ddz::testing
