// What the main window's line says, when hovered, of the files that cannot be written: which
// file, where, and why in the player's words.
#pragma once

#include <string>
#include <vector>

#include "diagnostics/write_troubles.h"

namespace ddz::board {

// Empty for no troubles.
std::string WriteTroubleText(const std::vector<diagnostics::WriteTrouble>& troubles);

}  // namespace ddz::board
