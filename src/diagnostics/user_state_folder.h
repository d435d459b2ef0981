// The folder where a user's programs keep state that is not settings (logs): $XDG_STATE_HOME
// (else ~/.local/state) on Linux, %LOCALAPPDATA% on Windows. Nothing when the environment names
// none.
#pragma once

#include <filesystem>
#include <optional>

namespace ddz::diagnostics {

std::optional<std::filesystem::path> UserStateFolder();

}  // namespace ddz::diagnostics
