/*
 * Reads one wide variable by kind and answers nothing when it is unset, empty or not an absolute
 * path.
 */
#include <cstdlib>

#include "diagnostics/user_folders.h"

namespace ddz {

std::optional<std::filesystem::path> UserFolderOf(UserFolder kind) {
  const wchar_t* value = _wgetenv(kind == UserFolder::kState ? L"LOCALAPPDATA" : L"APPDATA");
  if (value == nullptr || *value == L'\0') return std::nullopt;
  std::filesystem::path folder(value);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

}  // namespace ddz
