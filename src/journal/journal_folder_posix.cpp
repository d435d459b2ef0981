#include <cstdlib>

#include "journal/journal_folder.h"

namespace ddz::journal {

std::optional<std::filesystem::path> JournalFolder() {
  std::filesystem::path data;
  // A relative $XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    data = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    data = std::filesystem::path(home) / ".local" / "share";
  } else {
    return std::nullopt;
  }
  return data / "ddz-counter" / "journal";
}

}  // namespace ddz::journal
