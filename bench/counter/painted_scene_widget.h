// The Qt host's scene widget with its paints counted, so that a benchmark can tell when a paint
// has happened and how much of the window it covered.
#pragma once

#include <QPaintEvent>

#include "ui/qt/scene_widget.h"

namespace ddz::bench {

class PaintedSceneWidget : public ui::SceneWidget {
 public:
  using SceneWidget::SceneWidget;

  int paints() const { return paints_; }
  // Pixels repainted by the last paint, counted once where its rectangles overlap.
  long long last_paint_area() const { return last_paint_area_; }
  // Time the last paint spent in the scene widget's own drawing, without the toolkit's work
  // around it (the backing store, the region, the flush).
  double last_paint_event_seconds() const { return last_paint_event_seconds_; }

  // Hands the widget the queued repaint of what has been marked for update, as the event loop
  // would, and paints it into the window's backing store. False when nothing was painted.
  bool PaintPending();
  // Shows the widget and runs the event loop until its first paint has completed. False when it
  // has not come within a few seconds.
  bool ShowAndWaitForFirstPaint();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int paints_ = 0;
  long long last_paint_area_ = 0;
  double last_paint_event_seconds_ = 0;
};

}  // namespace ddz::bench
