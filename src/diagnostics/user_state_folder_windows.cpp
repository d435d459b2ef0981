#include <cstdlib>

#include "diagnostics/user_state_folder.h"

namespace ddz::diagnostics {

std::optional<std::filesystem::path> UserStateFolder() {
  // The wide form, so that a user name outside the ANSI code page survives.
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  if (local == nullptr || *local == L'\0') return std::nullopt;
  std::filesystem::path folder(local);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

}  // namespace ddz::diagnostics
