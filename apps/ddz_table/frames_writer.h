// Writes a table show as pictures named by the millisecond they appear at.
#pragma once

#include <string>

#include "table_show.h"

namespace ddztable {

// Renders every scene of `show` into DIR/<milliseconds>.png (times divided by `speed`). False,
// with a one-line reason in `error`, when a file cannot be written.
bool WriteFrames(TableShow& show, double speed, const std::string& dir, std::string* error);

}  // namespace ddztable
