// What the host's tests share: a scene widget that records the regions it paints, showing a
// window and waiting for it, grabbing what the screen shows, and moving the real pointer.
#pragma once

#include <QImage>
#include <QRegion>
#include <QStringList>
#include <vector>

#include "scene/scene.h"
#include "ui/qt/scene_widget.h"

namespace ddz::ui::test {

inline constexpr int kWaitMs = 5000;

class RecordingSceneWidget : public SceneWidget {
 public:
  using SceneWidget::SceneWidget;
  // The region of every paint, in window pixels.
  std::vector<QRegion> paints;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Places the widget at `at`, shows it and waits until it is on screen and painted; false when it
// did not get there.
bool ShowAndWait(RecordingSceneWidget& widget, QPoint at = {100, 100});
// Runs the event loop until the widget has painted once more than `paints_before` times.
bool WaitForPaint(RecordingSceneWidget& widget, size_t paints_before);

// The window's pixels as the X server holds them, in device pixels.
QImage GrabFromScreen(const QWidget& widget);

// The device pixel of the screen where a pointer lands in window pixel `p`: the first one at or
// after its top-left corner (Qt rounds a pointer's position to whole window pixels).
QPoint ScreenPixelOf(const QWidget& widget, scene::Point p);

// Runs xdotool against the test's display; false when it failed.
bool Xdotool(const QStringList& args);
// Moves the real pointer to device pixel `at` of the screen and waits until it is there.
bool MovePointerTo(QPoint at);

}  // namespace ddz::ui::test
