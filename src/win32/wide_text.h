// Text as the wide-character Windows functions take it: the program's UTF-8 (captions, names,
// tooltips) as UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace ddz::win32 {

// UTF-16 of UTF-8 `text`; invalid sequences become U+FFFD.
std::wstring WideFromUtf8(std::string_view text);

}  // namespace ddz::win32
