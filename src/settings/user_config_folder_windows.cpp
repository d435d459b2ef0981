#include <cstdlib>

#include "settings/user_config_folder.h"

namespace ddz {

std::optional<std::filesystem::path> UserConfigFolder() {
  // The wide form, so that a user name outside the ANSI code page survives.
  const wchar_t* app_data = _wgetenv(L"APPDATA");
  if (app_data == nullptr || *app_data == L'\0') return std::nullopt;
  std::filesystem::path folder(app_data);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

}  // namespace ddz
