/*
 * Converts in two passes: one call measures, the next fills a string of that length.
 */
#include "ui/win32/wide_text.h"

#include <windows.h>

namespace ddz::ui {

std::wstring Wide(std::string_view utf8) {
  // MultiByteToWideChar fails on a size of 0, so empty text ends here.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring out(static_cast<size_t>(std::max(length, 0)), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), length);
  return out;
}

}  // namespace ddz::ui
