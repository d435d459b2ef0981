/*
 * Compares WideFromUtf8 with the expected UTF-16 over a table of inputs.
 */
#include "win32/wide_text.h"

#include <gtest/gtest.h>

namespace ddz::win32 {
namespace {

struct Case {
  const char* what;
  std::string_view utf8;
  std::wstring_view utf16;
};

TEST(WideFromUtf8, GivesUtf16) {
  // For the pair, 0x1F0A1 - 0x10000 = 0xF0A1; its upper ten bits, 0x3C, give D83C and its lower
  // ten, 0xA1, give DCA1.
  const Case cases[] = {
      {"empty", "", L""},
      {"ascii", "ddz-counter", L"ddz-counter"},
      {"the client's caption", "斗地主1.53", L"\u6597\u5730\u4e3b1.53"},
      {"past the basic plane: a surrogate pair", "\U0001F0A1", L"\xD83C\xDCA1"},
      {"an invalid byte",
       "a\xff"
       "b",
       L"a\uFFFDb"},
      {"a zero byte inside", std::string_view("a\0b", 3), std::wstring_view(L"a\0b", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WideFromUtf8(c.utf8), c.utf16) << c.what;
  }
}

}  // namespace
}  // namespace ddz::win32
