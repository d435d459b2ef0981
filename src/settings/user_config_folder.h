// The folder where a user's programs keep their settings: $XDG_CONFIG_HOME (else ~/.config) on
// Linux, %APPDATA% on Windows. Nothing when the environment names none.
#pragma once

#include <filesystem>
#include <optional>

namespace ddz {

std::optional<std::filesystem::path> UserConfigFolder();

}  // namespace ddz
