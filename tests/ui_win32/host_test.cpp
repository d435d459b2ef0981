// The native Windows host under Wine: one popup window per scene, captioned and sized from it,
// layered on request; it shows what the painter paints and repaints what changed; pointer and
// close events reach the logic in its own units; tooltips come from the scene.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <thread>

#include "ui/raster/device_scale.h"
#include "ui/raster/scene_painter.h"
#include "ui/win32/scene_host.h"

namespace ddz::ui {
namespace {

using scene::Art;

// Every picture one flat opaque colour of its own, at its catalogue size.
class FlatPictures : public raster::PictureSource {
 public:
  const raster::Bitmap* Picture(scene::PictureId id, int dpi) override {
    if (!scene::IsValid(id)) return nullptr;
    const auto key = std::make_tuple(static_cast<int>(id.art), id.index, dpi);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
      const scene::Size size = raster::PictureDeviceSize(scene::PictureSize(id), dpi);
      const std::uint32_t colour =
          0xff000000u | (static_cast<std::uint32_t>(id.art) * 0x2f1b07u + id.index * 0x050b13u);
      it = cache_.emplace(key, raster::Bitmap(size.width, size.height, colour)).first;
    }
    return &it->second;
  }

 private:
  std::map<std::tuple<int, int, int>, raster::Bitmap> cache_;
};

enum class Kind { kMove, kPress, kRelease, kLeave, kClose };
struct Event {
  Kind kind;
  scene::Point at;
  friend bool operator==(const Event&, const Event&) = default;
};

class TestWindow : public scene::SceneWindow {
 public:
  scene::Scene& scene() override { return scene_; }
  std::string Caption() const override { return "VexoTest"; }
  void OnMouseMove(scene::Point p) override { events.push_back({Kind::kMove, p}); }
  void OnPress(scene::Point p) override { events.push_back({Kind::kPress, p}); }
  void OnRelease(scene::Point p) override { events.push_back({Kind::kRelease, p}); }
  void OnPointerLeave() override { events.push_back({Kind::kLeave, {}}); }
  void OnCloseRequest() override { events.push_back({Kind::kClose, {}}); }

  scene::Scene scene_{{161, 634}, {Art::kMainSkin, 0}};
  scene::ImageId card = scene_.Add("imgCard", 1, {10, 20}, {Art::kCardFace, 5}, true);
  scene::ImageId light = scene_.Add("imgLight", 1, {120, 30}, {Art::kLight, 1}, true);
  scene::ImageId star = scene_.Add("imgStar", 0, {100, 100}, {Art::kStar, 0}, false);
  std::vector<Event> events;
};

// Handles every message waiting, then waits a little for more until `done` or the deadline.
bool PumpUntil(const std::function<bool()>& done, int deadline_ms = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadline_ms);
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

// What the window shows on the screen, read back through its own device context.
raster::Bitmap ScreenPixels(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  raster::Bitmap out(r.right, r.bottom);
  HDC window_dc = GetDC(hwnd);
  HDC memory = CreateCompatibleDC(window_dc);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), out.width, -out.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(window_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, out.width, out.height, window_dc, 0, 0, SRCCOPY);
  GdiFlush();
  std::memcpy(out.pixels.data(), bits, out.pixels.size() * 4);
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(hwnd, window_dc);
  return out;
}

// Pixels that differ from the painter's picture of the scene, colour only.
int Differing(const raster::Bitmap& screen, const raster::Bitmap& expected) {
  if (screen.width != expected.width || screen.height != expected.height) return -1;
  int count = 0;
  for (size_t i = 0; i < screen.pixels.size(); ++i) {
    if ((screen.pixels[i] & 0xffffff) != (expected.pixels[i] & 0xffffff)) ++count;
  }
  return count;
}

class Win32Host : public ::testing::Test {
 protected:
  raster::Bitmap Expected() {
    const scene::Size size = raster::CanvasSize(window_.scene(), host_.Dpi());
    raster::Bitmap canvas(size.width, size.height);
    raster::PaintScene(window_.scene(), {0, 0, 161, 634}, host_.Dpi(), pictures_, canvas);
    return canvas;
  }

  // Shows the window and waits until the screen shows the scene as painted.
  bool ShowsScene() {
    return PumpUntil([&] { return Differing(ScreenPixels(host_.handle()), Expected()) == 0; });
  }

  FlatPictures pictures_;
  TestWindow window_;
  int syncs_ = 0;
  Win32SceneHost host_{window_, pictures_, [this] { ++syncs_; }, TaskBarEntry::kOwn};
};

TEST_F(Win32Host, AFramelessWindowCaptionedAndSizedFromTheScene) {
  HWND hwnd = host_.handle();
  ASSERT_NE(hwnd, nullptr);
  wchar_t caption[32] = {};
  GetWindowTextW(hwnd, caption, 32);
  EXPECT_EQ(std::wstring(caption), L"VexoTest");
  const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  EXPECT_EQ(style & WS_POPUP, WS_POPUP);
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), 0);
  EXPECT_FALSE(host_.IsShown());
  RECT r{};
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.right - r.left, raster::ToDevice(161, host_.Dpi()));
  EXPECT_EQ(r.bottom - r.top, raster::ToDevice(634, host_.Dpi()));
}

TEST_F(Win32Host, MakeLayeredGivesAnOpaqueLayeredWindow) {
  EXPECT_EQ(GetWindowLongPtrW(host_.handle(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  host_.MakeLayered();
  EXPECT_NE(GetWindowLongPtrW(host_.handle(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(host_.handle(), nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(flags & LWA_ALPHA, static_cast<DWORD>(LWA_ALPHA));
}

TEST_F(Win32Host, PlacesShowsAndHidesInTheLogicsUnits) {
  host_.MoveTo({40, 30});
  EXPECT_EQ(host_.Position(), (scene::Point{40, 30}));
  host_.Show();
  EXPECT_TRUE(host_.IsShown());
  host_.Hide();
  EXPECT_FALSE(host_.IsShown());
}

TEST_F(Win32Host, TheScreenShowsTheSceneThroughEachChange) {
  host_.MoveTo({0, 0});
  host_.Show();
  ASSERT_TRUE(ShowsScene()) << Differing(ScreenPixels(host_.handle()), Expected());
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"card hidden", [&] { window_.scene().SetShown(window_.card, false); }},
      {"star shown", [&] { window_.scene().SetShown(window_.star, true); }},
      {"light re-pictured",
       [&] {
         window_.scene().SetPicture(window_.light, {Art::kLight, 2});
       }},
      {"star moved",
       [&] {
         window_.scene().MoveTo(window_.star, {30, 400});
       }},
  };
  for (const auto& [name, apply] : changes) {
    SCOPED_TRACE(name);
    const raster::Bitmap before = Expected();
    apply();
    ASSERT_NE(Differing(before, Expected()), 0) << "the change must show";
    EXPECT_TRUE(ShowsScene()) << Differing(ScreenPixels(host_.handle()), Expected());
  }
}

TEST_F(Win32Host, PointerAndCloseEventsReachTheLogic) {
  HWND hwnd = host_.handle();
  const auto at = [&](int x, int y) {
    return MAKELPARAM(raster::ToDevice(x, host_.Dpi()), raster::ToDevice(y, host_.Dpi()));
  };
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, at(12, 34));
  SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, at(20, 40));
  SendMessageW(hwnd, WM_RBUTTONUP, 0, at(21, 41));
  SendMessageW(hwnd, WM_MBUTTONDOWN, MK_MBUTTON, at(5, 6));
  SendMessageW(hwnd, WM_MBUTTONUP, 0, at(5, 6));
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  const std::vector<Event> expected = {{Kind::kMove, {12, 34}},    {Kind::kPress, {20, 40}},
                                       {Kind::kRelease, {21, 41}}, {Kind::kPress, {5, 6}},
                                       {Kind::kRelease, {5, 6}},   {Kind::kClose, {}}};
  EXPECT_EQ(window_.events, expected);
  // The clock was synced after each event, and the close left the window to the logic.
  EXPECT_EQ(syncs_, 6);
  EXPECT_TRUE(IsWindow(hwnd));
}

// Wine gives every monitor one dpi and never moves a window between scales, so the system's
// messages for such a move are sent here by hand.
TEST_F(Win32Host, AMoveToAMonitorOfAnotherScaleRepaintsAtItsDpiInTheLogicsUnits) {
  HWND hwnd = host_.handle();
  host_.MoveTo({0, 0});
  host_.Show();
  ASSERT_TRUE(ShowsScene());
  // Asked for its size at 150%, the window answers the scene's, not its own size scaled.
  SIZE size{};
  EXPECT_TRUE(SendMessageW(hwnd, WM_GETDPISCALEDSIZE, 144, reinterpret_cast<LPARAM>(&size)));
  EXPECT_EQ(size.cx, 242);  // 161 * 1.5, rounded
  EXPECT_EQ(size.cy, 951);
  RECT suggested{30, 40, 30 + 241, 40 + 950};
  SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(host_.Dpi(), 144);
  RECT r{};
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.left, 30);
  EXPECT_EQ(r.top, 40);
  EXPECT_EQ(r.right - r.left, 242);
  EXPECT_EQ(r.bottom - r.top, 951);
  EXPECT_TRUE(ShowsScene()) << Differing(ScreenPixels(hwnd), Expected());
  // The pointer in window pixels at 100%: device 30, 45 is window 20, 30.
  SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(30, 45));
  ASSERT_FALSE(window_.events.empty());
  EXPECT_EQ(window_.events.back(), (Event{Kind::kRelease, {20, 30}}));
  // The cursor against the window's corner, as the hover zones test it: 90, 150 device pixels
  // into the window are 60, 100 of its own.
  ASSERT_TRUE(SetCursorPos(30 + 90, 40 + 150));
  const scene::Point cursor = host_.CursorPos();
  const scene::Point corner = host_.Position();
  EXPECT_EQ(cursor.x - corner.x, 60);
  EXPECT_EQ(cursor.y - corner.y, 100);
}

TEST_F(Win32Host, TheTooltipAsksTheSceneForTheTextUnderThePointer) {
  window_.scene().SetTooltip(window_.card, "黑桃A");
  host_.MoveTo({0, 0});
  host_.Show();
  ASSERT_TRUE(ShowsScene());
  // The tooltip control the host made for its window.
  HWND tooltip = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM out) {
        wchar_t name[64] = {};
        GetClassNameW(w, name, 64);
        if (std::wstring(name) == TOOLTIPS_CLASSW) *reinterpret_cast<HWND*>(out) = w;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&tooltip));
  ASSERT_NE(tooltip, nullptr);
  const auto text_at = [&](int x, int y) {
    POINT p{raster::ToDevice(x, host_.Dpi()), raster::ToDevice(y, host_.Dpi())};
    ClientToScreen(host_.handle(), &p);
    SetCursorPos(p.x, p.y);
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = tooltip;
    info.hdr.code = TTN_GETDISPINFOW;
    SendMessageW(host_.handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    return std::wstring(info.lpszText != nullptr ? info.lpszText : L"(none)");
  };
  EXPECT_EQ(text_at(20, 30), L"黑桃A");
  EXPECT_EQ(text_at(80, 300), L"");  // bare skin has no tip
}

// The tooltip control of the host's window.
HWND TooltipOf(HWND owner) {
  struct Search {
    HWND owner;
    HWND found;
  } search{owner, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM out) {
        auto* s = reinterpret_cast<Search*>(out);
        wchar_t name[64] = {};
        GetClassNameW(w, name, 64);
        if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(w, GW_OWNER) == s->owner) {
          s->found = w;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST_F(Win32Host, TheTooltipShowsWhileAnotherWindowIsInTheForeground) {
  // During play the game window has the keyboard, not the counter.
  window_.scene().SetTooltip(window_.card, "黑桃A");
  host_.MoveTo({0, 0});
  host_.Show();
  ASSERT_TRUE(ShowsScene());
  HWND tooltip = TooltipOf(host_.handle());
  ASSERT_NE(tooltip, nullptr);
  HWND other = CreateWindowExW(0, L"STATIC", L"VexoOther", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400,
                               100, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  SetForegroundWindow(other);
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other; }));

  // The pointer comes to rest over the card, by way of the pixel beside it.
  POINT p{raster::ToDevice(20, host_.Dpi()), raster::ToDevice(30, host_.Dpi())};
  ClientToScreen(host_.handle(), &p);
  SetCursorPos(p.x + 1, p.y);
  PumpUntil([] { return false; }, 100);
  SetCursorPos(p.x, p.y);
  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(tooltip) != FALSE; }))
      << "no tooltip while another window is in front";
  EXPECT_EQ(GetForegroundWindow(), other);
  DestroyWindow(other);
}

TEST_F(Win32Host, ThePointerLeavingTheWindowReachesTheLogic) {
  host_.MoveTo({0, 0});
  host_.Show();
  ASSERT_TRUE(ShowsScene());
  POINT inside{raster::ToDevice(80, host_.Dpi()), raster::ToDevice(300, host_.Dpi())};
  ClientToScreen(host_.handle(), &inside);
  SetCursorPos(inside.x, inside.y);
  ASSERT_TRUE(PumpUntil(
      [&] { return !window_.events.empty() && window_.events.back().kind == Kind::kMove; }));
  // Straight off the window, with no move over it on the way.
  SetCursorPos(inside.x + 600, inside.y);
  EXPECT_TRUE(PumpUntil(
      [&] { return !window_.events.empty() && window_.events.back().kind == Kind::kLeave; }));
}

}  // namespace
}  // namespace ddz::ui
