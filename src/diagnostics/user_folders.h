// The folders where a user's programs keep their files, by kind, as each system names them: on
// Linux the base directory variables ($XDG_CONFIG_HOME, $XDG_DATA_HOME, $XDG_STATE_HOME, else
// ~/.config, ~/.local/share, ~/.local/state; a relative one is invalid and passed over), on
// Windows %APPDATA% for settings and data and %LOCALAPPDATA% for state, read in their wide form so
// that a user name outside the ANSI code page survives. Nothing when the environment names none.
#pragma once

#include <filesystem>
#include <optional>

namespace ddz {

enum class UserFolder {
  kConfig,  // settings
  kData,    // what the user keeps (the journal)
  kState,   // what is kept for the user's sake (logs)
};

std::optional<std::filesystem::path> UserFolderOf(UserFolder kind);

}  // namespace ddz
