// The folder where the journal of deals is kept: $XDG_DATA_HOME/ddz-counter/journal (else
// ~/.local/share/ddz-counter/journal) on Linux, %APPDATA%\ddz-counter\journal on Windows.
#pragma once

#include <filesystem>
#include <optional>

namespace ddz::journal {

// Nothing when the environment names no such place.
std::optional<std::filesystem::path> JournalFolder();

}  // namespace ddz::journal
