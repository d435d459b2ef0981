// Writes a table show as pictures named by the millisecond they appear at, and its truth.
#pragma once

#include <string>

#include "table_show.h"

namespace ddztable {

// Renders every scene of `show` into DIR/<milliseconds>.png (times divided by `speed`). False,
// with a one-line reason in `error`, when a file cannot be written.
bool WriteFrames(TableShow& show, double speed, const std::string& dir, std::string* error);

// Writes the show's truth as JSON. False, with a reason, when the file cannot be written.
bool WriteTruth(const TableShow& show, const std::string& path, std::string* error);

// The real time of a show time at `speed`. The idle lead-in keeps its length whatever the speed:
// it is there for a counter to find the window, which takes up to a second.
std::int64_t ScaledMs(std::int64_t ms, double speed);

}  // namespace ddztable
