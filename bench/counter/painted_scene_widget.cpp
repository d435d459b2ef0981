/*
 * Counts and measures paints in paintEvent; the other two methods deliver events and compare the
 * count before and after.
 */
#include "painted_scene_widget.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <chrono>

namespace ddz::bench {

void PaintedSceneWidget::paintEvent(QPaintEvent* event) {
  const auto start = std::chrono::steady_clock::now();
  SceneWidget::paintEvent(event);
  const auto end = std::chrono::steady_clock::now();
  last_paint_event_seconds_ = std::chrono::duration<double>(end - start).count();
  ++paints_;
  last_paint_area_ = 0;
  // A region's rectangles never overlap, so 10 x 10 and 5 x 2 add up to 110.
  for (const QRect& r : event->region()) last_paint_area_ += 1LL * r.width() * r.height();
}

bool PaintedSceneWidget::PaintPending() {
  const int before = paints_;
  // Other kinds of queued event stay queued.
  QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
  return paints_ > before;
}

bool PaintedSceneWidget::ShowAndWaitForFirstPaint() {
  const int before = paints_;
  show();
  // Milliseconds; processEvents() does not wait for events, so the loop spins until then.
  const QDeadlineTimer deadline(5000);
  while (paints_ == before && !deadline.hasExpired()) QCoreApplication::processEvents();
  return paints_ > before;
}

}  // namespace ddz::bench
