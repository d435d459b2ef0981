// A small window logic for the host's tests: a main-window-sized scene with a few images of known
// pictures and tooltips, and a record of every event the host hands in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene/scene_window.h"
#include "scene/window_host.h"

namespace ddz::ui::test {

enum class EventKind { kMove, kPress, kRelease, kClose };

struct RoutedEvent {
  EventKind kind;
  scene::Point at;
  friend bool operator==(const RoutedEvent&, const RoutedEvent&) = default;
};

class TestSceneWindow : public scene::SceneWindow {
 public:
  TestSceneWindow();

  scene::Scene& scene() override { return scene_; }
  std::string Caption() const override { return "VexoTest"; }
  void OnMouseMove(scene::Point p) override { Record(EventKind::kMove, p); }
  // A press on bare background drags the window when a host is attached, as the counter's
  // windows do.
  void OnPress(scene::Point p) override;
  void OnRelease(scene::Point p) override { Record(EventKind::kRelease, p); }
  void OnCloseRequest() override { Record(EventKind::kClose, {}); }

  std::vector<RoutedEvent> events;
  // Called after each event is recorded.
  std::function<void(EventKind)> on_event;
  scene::WindowHost* drag_host = nullptr;

  // Lowest first: a card face, a grey face over part of it, a light, a star, a hidden rank face,
  // a count straddling the bottom edge, and a press zone with no picture.
  scene::ImageId card, grey_over_card, light, star, hidden_rank, edge_count, hotspot;

 private:
  void Record(EventKind kind, scene::Point p);

  scene::Scene scene_;
};

}  // namespace ddz::ui::test
