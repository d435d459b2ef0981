// A toolkit window as the window logic sees it, held in memory: where the window and the cursor
// are, whether it shows, and what was asked of it.
#pragma once

#include "scene/window_host.h"

namespace ddz::testing {

class FakeWindowHost : public scene::WindowHost {
 public:
  scene::Point cursor;
  scene::Point position;
  bool shown = false;
  bool layered = false;
  int drags = 0;
  int raises = 0;
  int cursor_asks = 0;                  // how often the cursor's place was asked for
  std::vector<scene::Rect> work_areas;  // what WorkAreas gives

  scene::Point CursorPos() override {
    ++cursor_asks;
    return cursor;
  }
  scene::Point Position() override { return position; }
  void MoveTo(scene::Point top_left) override { position = top_left; }
  std::vector<scene::Rect> WorkAreas() override { return work_areas; }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  bool IsShown() const override { return shown; }
  void Raise() override { ++raises; }
  void MakeLayered() override { layered = true; }
  void StartDrag() override { ++drags; }
};

// A toolkit window whose cursor is the screen's, the same for every window.
class ScreenHost : public FakeWindowHost {
 public:
  explicit ScreenHost(const scene::Point& screen_cursor) : screen_cursor_(screen_cursor) {}
  scene::Point CursorPos() override { return screen_cursor_; }

 private:
  const scene::Point& screen_cursor_;
};

}  // namespace ddz::testing
