// The counter's native Windows window: shows any window logic's scene in a frameless (WS_POPUP)
// window, hands it the pointer and close events, shows its tooltips, and does for it what a
// WindowHost does (place, show, raise, the layered opaque look, a drag). It holds no game logic.
//
// The window is per-monitor dpi aware: it paints the scene at its monitor's dpi from the art
// pack's pictures and changes size and pictures when it moves to a monitor of another scale,
// while everything the logic sees (pointer points, positions, cursor) stays in its own 100%
// units.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "scene/scene_window.h"
#include "scene/window_host.h"
#include "ui/raster/bitmap.h"
#include "ui/raster/pack_pictures.h"
#include "ui/win32/monitor_units.h"
#include "win32/dib_surface.h"
#include "win32/gdi_handles.h"

namespace ddz::ui {

// Whether the window has a button of its own in the task bar. The counter shows one, its main
// window's; its other windows are tool windows beside it.
enum class TaskBarEntry { kOwn, kNone };

class Win32SceneHost : public scene::WindowHost {
 public:
  // `window` and `pictures` must outlive the host. `after_event` runs after every event handed to
  // the logic (the clock's Sync). The window starts hidden.
  Win32SceneHost(scene::SceneWindow& window, raster::PictureSource& pictures,
                 std::function<void()> after_event, TaskBarEntry task_bar);
  ~Win32SceneHost() override;
  Win32SceneHost(const Win32SceneHost&) = delete;
  Win32SceneHost& operator=(const Win32SceneHost&) = delete;

  HWND handle() const { return hwnd_; }
  // The window class of every scene window, for finding one by class and caption.
  static const wchar_t* ClassName();
  // The dpi the scene is painted at: its monitor's.
  int Dpi() const { return dpi_; }
  // Called when the session ends (log off, shut down) while this window is up: the program's
  // close steps must run before the call returns.
  void SetEndSessionHandler(std::function<void()> on_end) { on_end_session_ = std::move(on_end); }
  // Called when the monitors change (WM_DISPLAYCHANGE) or a task bar moves (the work area's
  // WM_SETTINGCHANGE): top-level windows are told each, so one window's handler serves all.
  void SetMonitorChangeHandler(std::function<void()> on_change) {
    on_monitors_changed_ = std::move(on_change);
  }
  // Called when this window receives `message` (a registered window message).
  void SetMessageHandler(UINT message, std::function<void()> handler);

  // WindowHost, in the logic's units (window pixels at 100%).
  scene::Point CursorPos() override;
  scene::Point Position() override;
  void MoveTo(scene::Point top_left) override;
  // Each monitor's work area (less its task bar), the primary first.
  std::vector<scene::Rect> WorkAreas() override;
  // Device pixels of the monitor the point lies on, and back.
  scene::Point ToScreenPixels(scene::Point p) override;
  scene::Point FromScreenPixels(scene::Point p) override;
  void Show() override;
  void Hide() override;
  bool IsShown() const override;
  void Raise() override;
  void MakeLayered() override;
  // A press of the left button hands the move to the system, as a press on a caption would; any
  // other button is followed by the window itself until it goes up. Either way the release ends
  // the drag and is not the logic's. Does nothing while no button is held.
  void StartDrag() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

  // Notes what the scene says changed and asks for it to be painted.
  void TakeSceneDamage();
  // Paints the noted changes into the back buffer.
  void PaintPending();
  void OnPaint();
  // Resizes the window, the back buffer and the tooltip's font for `dpi` and paints the whole
  // scene afresh.
  void UseDpi(int dpi);
  scene::Size DeviceSize(int dpi) const;
  MonitorArea WindowMonitor() const;
  scene::Point ScenePointOf(LPARAM lparam) const;
  void OnButtonDown(LPARAM lparam);
  void OnButtonUp(LPARAM lparam, WPARAM held);
  void OnMouseMove(LPARAM lparam, WPARAM held);
  void EndOwnDrag();
  void CreateTooltip();
  // The tooltip's area (the whole window) and its font for the window's dpi.
  void UpdateTooltipArea();
  void AfterEvent();

  scene::SceneWindow& window_;
  raster::PictureSource& pictures_;
  std::function<void()> after_event_;
  std::function<void()> on_end_session_;
  std::function<void()> on_monitors_changed_;
  std::vector<std::pair<UINT, std::function<void()>>> message_handlers_;
  HWND hwnd_ = nullptr;
  HWND tooltip_ = nullptr;
  win32::Font tooltip_font_;
  int dpi_ = 96;

  // The window's pixels at its dpi, painted from the scene as it changes, and their copy in a DIB
  // section that is copied to the screen where the window needs painting.
  raster::Bitmap canvas_;
  win32::DibSurface buffer_;
  // Window rectangles changed since the back buffer was last painted.
  std::vector<scene::Rect> pending_;

  // The tooltip's text and the image it belongs to (-1 none).
  std::wstring tooltip_text_;
  int tooltip_image_ = -1;

  // A drag the window carries out itself: the pointer's offset from the window's corner, in
  // device pixels.
  bool dragging_itself_ = false;
  POINT drag_offset_{};
  // The release of a drag the system carried out may still arrive; it is the drag's.
  bool swallow_release_ = false;
  // The system tells the window when the pointer leaves it (WM_MOUSELEAVE), once per request.
  bool tracking_leave_ = false;
};

}  // namespace ddz::ui
