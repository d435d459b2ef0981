// The platform on stored pictures: one simulated game window whose client area shows, at each
// moment, the picture a timeline puts on screen. Used by the tests and by offline tracking.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/picture/timeline.h"
#include "platform/platform.h"

namespace ddz::platform {

class PictureBackend : public Platform {
 public:
  // `now` tells the current time in milliseconds; the timeline is read at that time.
  explicit PictureBackend(std::function<std::int64_t()> now);

  Timeline& timeline() { return timeline_; }

  // The simulated game window: present or not, its caption, and its outer rectangle. A window
  // shown again is the same window unless `new_window` says it is another one.
  void ShowGameWindow(std::string caption, Rect outer, bool new_window = false);
  void CloseGameWindow();
  // The simulated game window minimised (nothing of it can be read) or shown again.
  void SetMinimised(bool minimised) { minimised_ = minimised; }
  // What a capture reads while no game window is given (the desktop). Empty: all white.
  void SetDesktop(Picture desktop) { desktop_ = std::move(desktop); }
  void SetCursorPos(Point p) { cursor_ = p; }
  // Client-area size used before the first picture (when the window shows black).
  void SetClientSize(Size size) { client_size_ = size; }
  // The monitors' work areas MonitorWorkAreas gives; none at first.
  void SetMonitorWorkAreas(std::vector<Rect> areas) { work_areas_ = std::move(areas); }

  // What the counter asked of the window system, for checks.
  const std::vector<Point>& moves() const { return moves_; }
  int captures() const { return captures_; }
  bool capturing() const { return bracket_open_; }

  WindowHandle FindTopLevelWindowWhere(std::string_view caption,
                                       const WindowFilter& accept) override;
  std::optional<Rect> WindowRect(WindowHandle window) override;
  void MoveAndKeepOnTop(WindowHandle window, int x, int y) override;
  Point CursorPos() override { return cursor_; }
  void BeginCapture(WindowHandle window) override;
  void EndCapture() override;
  Size CaptureArea() const override;
  ReadProblem CaptureProblem() const override { return problem_; }
  void Capture(int x, int y, int w, int h, std::uint8_t* bgra) override;
  std::vector<Rect> MonitorWorkAreas() override { return work_areas_; }

 private:
  bool IsGameWindow(WindowHandle window) const { return present_ && window == handle_; }
  // The size of what the window shows now: its picture, else the black before the first.
  Size ShownSize() const;

  std::function<std::int64_t()> now_;
  Timeline timeline_;
  bool present_ = false;
  bool minimised_ = false;
  ReadProblem problem_ = ReadProblem::kNone;  // of the open bracket
  WindowHandle handle_ = 1;
  std::string caption_;
  Rect outer_;
  Picture desktop_;
  Picture black_;  // what the window shows before its first picture
  Size client_size_{960, 600};
  Point cursor_;
  std::vector<Point> moves_;
  std::vector<Rect> work_areas_;
  // The picture read by the open bracket.
  const Picture* source_ = nullptr;
  bool bracket_open_ = false;
  int captures_ = 0;
};

}  // namespace ddz::platform
