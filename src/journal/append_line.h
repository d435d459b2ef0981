// Appending one line to a file as a single write: the file is made when missing, a last line
// left without its end (a write torn by a crash) is ended first, and the data is flushed to the
// disk before returning. A write that fails part way (a full disk) is taken back, so the file
// ends as it was and the next line is not glued to a torn one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ddz::journal {

struct AppendFailure {
  std::string step;  // "open", "write", ...
  std::error_code error;
};

// Nothing on success, else what failed.
std::optional<AppendFailure> AppendLine(const std::filesystem::path& file, std::string_view line);

}  // namespace ddz::journal
