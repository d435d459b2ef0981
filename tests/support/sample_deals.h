// Scripted deals that several tests follow.
#pragma once

#include "deal_script.h"

namespace ddz::testing {

// An opponent (seat 1) is landlord; a rocket, a bomb, known cards played, passes of every seat,
// and the landlord's last play empties its hand.
DealScript FarmerDeal();
// The own seat is landlord: the hand of 20 is read from x 154; five turns, no end of hand.
DealScript LandlordDeal();

}  // namespace ddz::testing
