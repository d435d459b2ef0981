/*
 * Drives the player from a single-shot timer: Step has a scene painted into image_, copies it to
 * shown_ and restarts the timer with the wait it was given, while paintEvent draws shown_ whenever
 * Qt asks.
 */
#include "table_window.h"

#include <QApplication>
#include <QPainter>

#include "sim/table_layout.h"

namespace ddztable {

TableWindow::TableWindow(TableShow& show, double speed, std::function<void()> on_deal_begun)
    : player_(show, speed, std::move(on_deal_begun)) {
  setWindowTitle(QString::fromUtf8(ddzsim::kWindowCaption));
  setFixedSize(ddzsim::kClientWidth, ddzsim::kClientHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
  // This first step already fetches the scene after the lead-in, so on_deal_begun can run before
  // the constructor returns.
  Step();
}

void TableWindow::Step() {
  const std::optional<int> wait_ms = player_.Step(image_);
  if (player_.over()) {
    QApplication::quit();  // the last deal is over
    return;
  }
  // This QImage only borrows image_'s pixels; copy() gives shown_ its own, which the next step
  // cannot overwrite.
  shown_ = QImage(image_.bgra.data(), image_.width, image_.height, image_.width * 4,
                  QImage::Format_RGB32)
               .copy();
  update();
  if (wait_ms) timer_.start(*wait_ms);
}

void TableWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, shown_);
}

}  // namespace ddztable
