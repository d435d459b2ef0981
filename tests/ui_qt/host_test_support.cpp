/*
 * Lets tests set what a widget painted against what the screen shows, and steer it with real
 * pointer input. The waits run the Qt event loop and give up after kWaitMs.
 */
#include "host_test_support.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <cmath>

namespace ddz::ui::test {

void RecordingSceneWidget::paintEvent(QPaintEvent* event) {
  paints.push_back(event->region());
  SceneWidget::paintEvent(event);
}

bool ShowAndWait(RecordingSceneWidget& widget, QPoint at) {
  widget.move(at);
  widget.show();
  // The waits run one after the other, so a failure can take nearly 10 seconds.
  return QTest::qWaitForWindowExposed(&widget, kWaitMs) &&
         QTest::qWaitFor([&] { return !widget.paints.empty(); }, kWaitMs);
}

bool WaitForPaint(RecordingSceneWidget& widget, size_t paints_before) {
  // Take the count before making the change, or its paint may already be included.
  return QTest::qWaitFor([&] { return widget.paints.size() > paints_before; }, kWaitMs);
}

QImage GrabFromScreen(const QWidget& widget) {
  QImage image = widget.screen()->grabWindow(widget.winId()).toImage();
  return image.convertToFormat(QImage::Format_RGB32);
}

QPoint ScreenPixelOf(const QWidget& widget, scene::Point p) {
  const qreal scale = widget.devicePixelRatioF();
  // At scale 1.5, x() 100 and p.x 1 give 151.5, hence pixel 152; 151 would lie before the corner.
  return {static_cast<int>(std::ceil((widget.x() + p.x) * scale)),
          static_cast<int>(std::ceil((widget.y() + p.y) * scale))};
}

bool Xdotool(const QStringList& args) {
  // Blocks until xdotool exits; failing to start or crashing gives a negative code, so also false.
  return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

bool MovePointerTo(QPoint at) {
  // By way of the pixel beside it: xdotool waits for a move that never comes when the pointer is
  // already where it is sent.
  return Xdotool({"mousemove", QString::number(at.x() + 1), QString::number(at.y()), "mousemove",
                  "--sync", QString::number(at.x()), QString::number(at.y())});
}

}  // namespace ddz::ui::test
