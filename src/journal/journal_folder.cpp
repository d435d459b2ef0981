/*
 * Joins the journal's own subfolders onto the user's data folder, or returns nothing when there is
 * none.
 */
#include "journal/journal_folder.h"

#include "diagnostics/user_folders.h"

namespace ddz::journal {

std::optional<std::filesystem::path> JournalFolder() {
  const std::optional<std::filesystem::path> data = UserFolderOf(UserFolder::kData);
  if (!data) return std::nullopt;
  return *data / "ddz-counter" / "journal";
}

}  // namespace ddz::journal
