// The largest single allocation made through operator new since the last reset: how a test sees
// that reading keeps its memory bounded whatever it is given.
#pragma once

#include <cstddef>

namespace ddz::testing {

void ResetLargestAllocation();
std::size_t LargestAllocation();

}  // namespace ddz::testing
