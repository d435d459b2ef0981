// The stand-in's truth as a file: what a correct counter must report for the deals shown.
#pragma once

#include <string>

#include "table_show.h"

namespace ddztable {

// Writes the show's truth as JSON to `path`, a UTF-8 name. False, with a reason, when the file
// cannot be written.
bool WriteTruth(const TableShow& show, const std::string& path, std::string* error);

}  // namespace ddztable
