/*
 * Works out the configuration folder from the environment at each call, without touching the disk.
 */
#include <cstdlib>

#include "settings/user_config_folder.h"

namespace ddz {

std::optional<std::filesystem::path> UserConfigFolder() {
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory specification asks, and HOME
  // is tried next.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg);
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".config";
  }
  return std::nullopt;
}

}  // namespace ddz
