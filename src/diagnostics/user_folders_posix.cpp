/*
 * Chooses a variable and a fallback below the home folder by kind, then takes the first that is
 * usable.
 */
#include <cstdlib>

#include "diagnostics/user_folders.h"

namespace ddz {

std::optional<std::filesystem::path> UserFolderOf(UserFolder kind) {
  const char* variable = "XDG_CONFIG_HOME";
  std::filesystem::path below_home = ".config";
  if (kind == UserFolder::kData) {
    variable = "XDG_DATA_HOME";
    below_home = std::filesystem::path(".local") / "share";
  } else if (kind == UserFolder::kState) {
    variable = "XDG_STATE_HOME";
    below_home = std::filesystem::path(".local") / "state";
  }
  // The slash test turns away empty values too: XDG_DATA_HOME=data with HOME=/home/u gives
  // /home/u/.local/share.
  if (const char* xdg = std::getenv(variable); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg);
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / below_home;
  }
  return std::nullopt;
}

}  // namespace ddz
