// UTF-8 text (the logic's captions and tooltips) as the wide-character Windows calls take it.
#pragma once

#include <string>
#include <string_view>

namespace ddz::ui {

std::wstring Wide(std::string_view utf8);

}  // namespace ddz::ui
