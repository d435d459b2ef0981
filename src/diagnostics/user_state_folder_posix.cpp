#include <cstdlib>

#include "diagnostics/user_state_folder.h"

namespace ddz::diagnostics {

std::optional<std::filesystem::path> UserStateFolder() {
  // A relative $XDG_STATE_HOME is invalid and ignored, as the base directory rules ask.
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg);
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "state";
  }
  return std::nullopt;
}

}  // namespace ddz::diagnostics
