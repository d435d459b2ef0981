/*
 * Registers real window classes and finds out what the system kept, by messaging a window or
 * querying the class. The tests use different class names, because a repeated name succeeds but
 * keeps the first registration.
 */
#include "win32/window_class.h"

#include <gtest/gtest.h>

namespace ddz::win32 {
namespace {

// Messages from WM_APP up are left to applications, so the system sends none that would be counted
// by mistake.
constexpr UINT kPing = WM_APP + 7;
int g_pings = 0;

LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kPing) {
    ++g_pings;
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK OtherProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

TEST(RegisterWindowClass, RegistersOnceAndKeepsTheFirstProcedure) {
  constexpr wchar_t kName[] = L"DdzWin32HelpersTestClass";
  EXPECT_TRUE(RegisterWindowClass({kName, &CountingProc}));
  EXPECT_TRUE(RegisterWindowClass({kName, &OtherProc}));
  // HWND_MESSAGE makes a message-only window, which is never shown.
  HWND window = CreateWindowExW(0, kName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  g_pings = 0;
  // The window belongs to this thread, so the procedure has run by the time the call returns.
  SendMessageW(window, kPing, 0, 0);
  EXPECT_EQ(g_pings, 1);
  DestroyWindow(window);
}

TEST(RegisterWindowClass, GivesTheArrowCursorWhenAsked) {
  struct Case {
    const wchar_t* name;
    bool arrow;
  };
  for (const Case c : {Case{L"DdzWin32HelpersArrow", true}, Case{L"DdzWin32HelpersBare", false}}) {
    ASSERT_TRUE(RegisterWindowClass({c.name, &OtherProc, c.arrow}));
    WNDCLASSEXW info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), c.name, &info));
    EXPECT_EQ(info.hCursor, c.arrow ? LoadCursorW(nullptr, IDC_ARROW) : nullptr);
  }
}

}  // namespace
}  // namespace ddz::win32
