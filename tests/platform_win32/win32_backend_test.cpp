// The win32 backend against windows of the test's own: found by their whole caption, placed on
// top, and read back cell by cell against the pattern they paint, white outside the client area
// and wherever the window has gone or is not shown. Runs under Wine (tests/wine/) as on Windows;
// DDZ_SCREEN_DEPTH names the display's depth when it is not 24 or 32 bits.
#include "platform/win32/win32_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_process_windows.h"
#include "pattern_window.h"
#include "platform/win32/window_dpi_scope.h"

namespace ddz::testing {
namespace {

using platform::Bgr;
using platform::kWhite;
using platform::Size;
using platform::Win32Backend;
using platform::WindowHandle;

constexpr Size kClient{230, 140};
// Captions with the game's characters, so that the search is made with the whole UTF-16 text.
constexpr const char* kCaption = "斗地主1.53 pattern";
constexpr const wchar_t* kWideCaption = L"斗地主1.53 pattern";

// On a 16-bit display 5 bits of red and blue are kept: a byte may land up to 8 off.
int Tolerance() {
  const char* depth = std::getenv("DDZ_SCREEN_DEPTH");
  return depth != nullptr && std::atoi(depth) == 16 ? 8 : 0;
}

bool Near(Bgr a, Bgr b) {
  const int t = Tolerance();
  return std::abs(a.b - b.b) <= t && std::abs(a.g - b.g) <= t && std::abs(a.r - b.r) <= t;
}

WindowHandle Handle(HWND hwnd) {
  return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(hwnd));
}

// The block at (x, y) as the capture gives it, one colour per pixel.
std::vector<Bgr> Block(Win32Backend& backend, int x, int y, int w, int h) {
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(w) * h * 4, 0x5a);
  backend.Capture(x, y, w, h, bgra.data());
  std::vector<Bgr> pixels;
  for (std::size_t i = 0; i < bgra.size(); i += 4)
    pixels.push_back({bgra[i], bgra[i + 1], bgra[i + 2]});
  return pixels;
}

// Checks a captured block against the pattern inside a client area of `client` pixels and white
// outside it.
void ExpectBlock(Win32Backend& backend, Size client, int x, int y, int w, int h) {
  const std::vector<Bgr> block = Block(backend, x, y, w, h);
  int wrong = 0;
  for (int dy = 0; dy < h; ++dy) {
    for (int dx = 0; dx < w; ++dx) {
      const int px = x + dx;
      const int py = y + dy;
      const bool inside = px >= 0 && py >= 0 && px < client.width && py < client.height;
      const Bgr want = inside ? PatternAt(px, py) : kWhite;
      const Bgr got = block[static_cast<std::size_t>(dy * w + dx)];
      if (!(inside ? Near(got, want) : got == want) && ++wrong <= 3) {
        ADD_FAILURE() << "block (" << x << ", " << y << ", " << w << ", " << h << ") pixel (" << px
                      << ", " << py << "): got " << int{got.b} << "," << int{got.g} << ","
                      << int{got.r} << " want " << int{want.b} << "," << int{want.g} << ","
                      << int{want.r};
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "block (" << x << ", " << y << ", " << w << ", " << h << ")";
}

void ExpectBlock(Win32Backend& backend, int x, int y, int w, int h) {
  ExpectBlock(backend, kClient, x, y, w, h);
}

// Checks the whole of a client area of `client` pixels, a band at a time.
void ExpectClientArea(Win32Backend& backend, Size client) {
  for (int y = 0; y < client.height; y += 16) ExpectBlock(backend, client, 0, y, client.width, 16);
}

bool AllWhite(const std::vector<Bgr>& pixels) {
  for (const Bgr& p : pixels) {
    if (p != kWhite) return false;
  }
  return true;
}

TEST(Win32Backend, FindsAWindowByItsWholeCaptionOnly) {
  PatternWindow window(kWideCaption, kClient);
  ASSERT_NE(window.hwnd(), nullptr);
  Win32Backend backend;
  EXPECT_EQ(backend.FindTopLevelWindow(kCaption), Handle(window.hwnd()));
  for (const char* other : {"斗地主1.53", "斗地主1.53 pattern ", "1.53 pattern"}) {
    EXPECT_EQ(backend.FindTopLevelWindow(other), platform::kNoWindow) << other;
  }
  window.Destroy();
  EXPECT_EQ(backend.FindTopLevelWindow(kCaption), platform::kNoWindow);
}

// Another program's window of the caption (a folder named like the game) is passed over by a
// search that asks for the client's size, whichever of the two is on top.
TEST(Win32Backend, ASearchByClientSizePassesOverAWindowOfAnotherSize) {
  const Size other_size{kClient.width + 40, kClient.height - 30};
  for (const bool game_first : {true, false}) {
    PatternWindow first(kWideCaption, game_first ? kClient : other_size);
    PatternWindow second(kWideCaption, game_first ? other_size : kClient, 300, 200);
    ASSERT_NE(first.hwnd(), nullptr);
    ASSERT_NE(second.hwnd(), nullptr);
    const HWND game = game_first ? first.hwnd() : second.hwnd();
    Win32Backend backend;
    std::vector<Size> asked;
    const WindowHandle found =
        backend.FindTopLevelWindowWhere(kCaption, [&](WindowHandle, Size client) {
          asked.push_back(client);
          return client == kClient;
        });
    EXPECT_EQ(found, Handle(game)) << "game opened first: " << game_first;
    EXPECT_NE(std::find(asked.begin(), asked.end(), kClient), asked.end());
    EXPECT_EQ(backend.FindTopLevelWindowWhere(kCaption, [](WindowHandle, Size) { return false; }),
              platform::kNoWindow);
  }
}

TEST(Win32Backend, ReadsTheClientAreaCellByCellWithOneBlitPerBracket) {
  PatternWindow window(kWideCaption, kClient);
  ASSERT_NE(window.hwnd(), nullptr);
  Win32Backend backend({.band_rows = 0});
  const WindowHandle handle = backend.FindTopLevelWindow(kCaption);
  for (int bracket = 0; bracket < 2; ++bracket) {
    const int blits = backend.Blits();
    platform::CaptureBracket tick(backend, handle);
    EXPECT_EQ(backend.CaptureArea(), kClient);
    // The shapes the counter reads (1 x 1, 11 x 16, 11 x 5), at the corners and inside.
    ExpectBlock(backend, 0, 0, 1, 1);
    ExpectBlock(backend, kClient.width - 1, kClient.height - 1, 1, 1);
    ExpectBlock(backend, 17, 9, 11, 16);
    ExpectBlock(backend, 150, 101, 11, 5);
    ExpectClientArea(backend, kClient);
    EXPECT_EQ(backend.Blits() - blits, 1) << "every read of a tick comes from one BitBlt";
  }
}

TEST(Win32Backend, ReadsOnlyTheBandsTheCapturesNeed) {
  PatternWindow window(kWideCaption, kClient);
  Win32Backend backend;  // bands of 16 rows
  platform::CaptureBracket tick(backend, backend.FindTopLevelWindow(kCaption));
  ExpectBlock(backend, 3, 20, 11, 16);   // rows 20..35: bands 1 and 2
  ExpectBlock(backend, 100, 130, 1, 1);  // band 8
  ExpectBlock(backend, 50, 33, 11, 5);   // band 2 again
  EXPECT_EQ(backend.Blits(), 3);
}

TEST(Win32Backend, WithNoWindowReadsTheScreen) {
  PatternWindow window(kWideCaption, kClient, 120, 90);
  ASSERT_NE(window.hwnd(), nullptr);
  POINT origin{0, 0};
  ClientToScreen(window.hwnd(), &origin);
  Win32Backend backend;
  // The screen shows a window's drawing once the window system has put it there: under Wine,
  // when the thread next handles its messages.
  const auto read = [&] {
    platform::CaptureBracket tick(backend, platform::kNoWindow);
    EXPECT_EQ(backend.CaptureArea(),
              (Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
    return Block(backend, origin.x + 40, origin.y + 30, 11, 16);
  };
  std::vector<Bgr> block;
  PumpUntil([&] {
    block = read();
    return Near(block[0], PatternAt(40, 30));
  });
  for (int dy = 0; dy < 16; ++dy) {
    for (int dx = 0; dx < 11; ++dx) {
      EXPECT_TRUE(Near(block[static_cast<std::size_t>(dy * 11 + dx)], PatternAt(40 + dx, 30 + dy)))
          << "client pixel (" << 40 + dx << ", " << 30 + dy << ")";
    }
  }
}

TEST(Win32Backend, BlocksReachingPastTheClientAreaReadWhiteThere) {
  PatternWindow window(kWideCaption, kClient);
  Win32Backend backend;
  platform::CaptureBracket tick(backend, backend.FindTopLevelWindow(kCaption));
  const int w = kClient.width;
  const int h = kClient.height;
  struct Case {
    int x, y, w, h;
  };
  for (const Case& c :
       {Case{-5, 10, 11, 16}, Case{w - 3, 0, 11, 16}, Case{10, h - 2, 11, 5}, Case{-4, -3, 11, 16},
        Case{w - 6, h - 10, 11, 16}, Case{-30, -30, 11, 16}, Case{w, 0, 1, 1}, Case{0, h, 1, 1}}) {
    ExpectBlock(backend, c.x, c.y, c.w, c.h);
  }
}

TEST(Win32Backend, AWindowGoneOrNotShownReadsWhite) {
  // Each fate comes to a window read once before, whose device context the backend holds.
  enum class Fate { kDestroyedBefore, kDestroyedInTheTick, kMinimised, kHidden };
  for (Fate fate :
       {Fate::kDestroyedBefore, Fate::kDestroyedInTheTick, Fate::kMinimised, Fate::kHidden}) {
    SCOPED_TRACE(static_cast<int>(fate));
    PatternWindow window(kWideCaption, kClient);
    Win32Backend backend;
    const WindowHandle handle = backend.FindTopLevelWindow(kCaption);
    ASSERT_NE(handle, platform::kNoWindow);
    {
      platform::CaptureBracket before(backend, handle);
      ExpectBlock(backend, 0, 0, 11, 16);
    }
    if (fate == Fate::kDestroyedBefore) window.Destroy();
    if (fate == Fate::kMinimised) ShowWindow(window.hwnd(), SW_MINIMIZE);
    if (fate == Fate::kHidden) ShowWindow(window.hwnd(), SW_HIDE);
    PumpMessages();
    {
      platform::CaptureBracket tick(backend, handle);
      if (fate == Fate::kDestroyedInTheTick) window.Destroy();
      EXPECT_TRUE(AllWhite(Block(backend, 0, 0, 11, 16)));
      EXPECT_TRUE(AllWhite(Block(backend, 100, 100, 1, 1)));
    }
    if (fate == Fate::kMinimised || fate == Fate::kHidden) {
      ShowWindow(window.hwnd(), SW_SHOWNOACTIVATE);
      ShowWindow(window.hwnd(), SW_RESTORE);
      UpdateWindow(window.hwnd());
      PumpMessages();
      platform::CaptureBracket shown_again(backend, handle);
      ExpectBlock(backend, 17, 9, 11, 16);
    }
    if (fate == Fate::kDestroyedBefore || fate == Fate::kDestroyedInTheTick) {
      EXPECT_EQ(backend.WindowRect(handle), std::nullopt);
      backend.MoveAndKeepOnTop(handle, 10, 10);  // survives a window that has gone
    }
  }
  Win32Backend backend;
  platform::CaptureBracket tick(backend, WindowHandle{0xdead0000});  // never a window
  EXPECT_EQ(backend.CaptureArea(), Size{});
  EXPECT_TRUE(AllWhite(Block(backend, 0, 0, 11, 16)));
}

// The game client is another program: its window read bracket after bracket through one device
// context while it keeps its size, wherever it is moved; through a new one once its client area
// changes size; white once the program has ended.
TEST(Win32Backend, FollowsAnotherProgramsWindowAsItMovesResizesAndEnds) {
  ChildProcess other(
      {DDZ_PATTERN_WINDOW_EXE, std::to_string(kClient.width), std::to_string(kClient.height)});
  ASSERT_TRUE(other.started());
  Win32Backend backend;
  WindowHandle handle = platform::kNoWindow;
  PumpUntil(
      [&] {
        return (handle = backend.FindTopLevelWindow(kOtherProgramCaption)) != platform::kNoWindow;
      },
      10000);
  ASSERT_NE(handle, platform::kNoWindow);
  const HWND hwnd = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
  // Reads the whole client area once it is `client` pixels large and painted (the other program
  // paints in its own time).
  const auto read_until_shown = [&](Size client) {
    PumpUntil(
        [&] {
          platform::CaptureBracket tick(backend, handle);
          const Size area = backend.CaptureArea();
          const std::vector<Bgr> corner = Block(backend, client.width - 1, client.height - 1, 1, 1);
          return area == client && Near(corner[0], PatternAt(client.width - 1, client.height - 1));
        },
        10000);
    platform::CaptureBracket tick(backend, handle);
    EXPECT_EQ(backend.CaptureArea(), client);
    ExpectClientArea(backend, client);
  };

  read_until_shown(kClient);
  const int taken = backend.DeviceContextsTaken();
  for (int bracket = 0; bracket < 3; ++bracket) {
    platform::CaptureBracket tick(backend, handle);
    ExpectClientArea(backend, kClient);
  }
  EXPECT_EQ(backend.DeviceContextsTaken(), taken) << "the context is kept while nothing changes";

  SetWindowPos(hwnd, nullptr, 310, 190, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpUntil([&] {
    const std::optional<platform::Rect> rect = backend.WindowRect(handle);
    return rect && rect->left == 310 && rect->top == 190;
  });
  read_until_shown(kClient);
  EXPECT_EQ(backend.DeviceContextsTaken(), taken) << "a window moved keeps its context";

  constexpr Size kLarger{262, 171};
  RECT frame{0, 0, kLarger.width, kLarger.height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)), FALSE, 0);
  SetWindowPos(hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  read_until_shown(kLarger);
  EXPECT_GT(backend.DeviceContextsTaken(), taken) << "a resized window's context is taken anew";

  PostMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(other.Wait(std::chrono::seconds(10)), std::optional<int>(0));
  platform::CaptureBracket tick(backend, handle);
  EXPECT_EQ(backend.CaptureArea(), Size{});
  EXPECT_TRUE(AllWhite(Block(backend, 0, 0, 11, 16)));
}

TEST(Win32Backend, MovesTheWindowAndKeepsItAboveOthers) {
  PatternWindow window(kWideCaption, kClient, 300, 200);
  Win32Backend backend;
  const WindowHandle handle = backend.FindTopLevelWindow(kCaption);
  const std::optional<platform::Rect> before = backend.WindowRect(handle);
  ASSERT_TRUE(before.has_value());
  EXPECT_EQ(before->left, 300);
  EXPECT_EQ(before->top, 200);
  backend.MoveAndKeepOnTop(handle, 175, 8);
  // A window manager may answer an earlier placement of the window first.
  std::optional<platform::Rect> after;
  PumpUntil([&] {
    after = backend.WindowRect(handle);
    return after && after->left == 175 && after->top == 8;
  });
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ((platform::Point{after->left, after->top}), (platform::Point{175, 8}));
  EXPECT_EQ(after->width(), before->width());
  EXPECT_EQ(after->height(), before->height());
  EXPECT_NE(GetWindowLongW(window.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST(Win32Backend, GivesTheCursorPosition) {
  ASSERT_TRUE(SetCursorPos(123, 77));
  Win32Backend backend;
  EXPECT_EQ(backend.CursorPos(), (platform::Point{123, 77}));
}

// A client read by a reader of another DPI awareness: at any display scaling the capture takes
// the client area at the size the client draws it, pixel for pixel. Run at several LogPixels
// settings of the prefix (tests/wine/). Wine does not stretch a client that is not DPI aware
// (the first case reads the same with or without the reader taking the client's awareness), but
// it does give a reader that is not aware the area of an aware client scaled down (the second
// and third cases fail unless the reader takes the client's awareness).
TEST(Win32Backend, ReadsAClientInItsOwnPixelsWhateverEitherSidesDpiAwareness) {
  if (!platform::win32::HasPerThreadDpiAwareness()) GTEST_SKIP() << "no per-thread DPI awareness";
  struct Case {
    const char* name;
    DPI_AWARENESS_CONTEXT client;
    DPI_AWARENESS_CONTEXT reader;
  };
  for (const Case& c : {Case{"unaware client", DPI_AWARENESS_CONTEXT_UNAWARE,
                             DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE},
                        Case{"per-monitor client", DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE,
                             DPI_AWARENESS_CONTEXT_UNAWARE},
                        Case{"system-aware client", DPI_AWARENESS_CONTEXT_SYSTEM_AWARE,
                             DPI_AWARENESS_CONTEXT_UNAWARE}}) {
    SCOPED_TRACE(c.name);
    PatternWindow window(kWideCaption, kClient, 60, 40, c.client);
    ASSERT_NE(window.hwnd(), nullptr);
    const DPI_AWARENESS_CONTEXT previous = SetThreadDpiAwarenessContext(c.reader);
    RECT seen{};
    GetClientRect(window.hwnd(), &seen);
    std::printf(
        "%s at system DPI %u: its client area seen by the reader's own awareness is "
        "%ld x %ld\n",
        c.name, GetDpiForSystem(), seen.right, seen.bottom);
    Win32Backend backend;
    {
      platform::CaptureBracket tick(backend, backend.FindTopLevelWindow(kCaption));
      EXPECT_TRUE(backend.ReadsInWindowDpi());
      EXPECT_EQ(backend.CaptureArea(), kClient);
      ExpectClientArea(backend, kClient);
    }
    SetThreadDpiAwarenessContext(previous);
  }
}

}  // namespace
}  // namespace ddz::testing
