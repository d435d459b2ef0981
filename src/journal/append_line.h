// Appending one line to a file as a single write: the file is made when missing, a last line
// left without its end (a write torn by a crash) is ended first, and the data is flushed to the
// disk before returning.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ddz::journal {

// Empty on success, else what failed.
std::string AppendLine(const std::filesystem::path& file, std::string_view line);

}  // namespace ddz::journal
