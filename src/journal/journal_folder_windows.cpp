#include <cstdlib>

#include "journal/journal_folder.h"

namespace ddz::journal {

std::optional<std::filesystem::path> JournalFolder() {
  // The wide form, so that a user name outside the ANSI code page survives.
  const wchar_t* app_data = _wgetenv(L"APPDATA");
  if (app_data == nullptr || *app_data == L'\0') return std::nullopt;
  std::filesystem::path folder(app_data);
  if (!folder.is_absolute()) return std::nullopt;
  return folder / L"ddz-counter" / L"journal";
}

}  // namespace ddz::journal
