#include "table_window.h"

#include <QApplication>
#include <QPainter>

#include "frames_writer.h"
#include "sim/table_layout.h"

namespace ddztable {

TableWindow::TableWindow(TableShow& show, double speed, std::function<void()> on_deal_begun)
    : show_(show), speed_(speed), on_deal_begun_(std::move(on_deal_begun)) {
  setWindowTitle(QString::fromUtf8(ddzsim::kWindowCaption));
  setFixedSize(ddzsim::kClientWidth, ddzsim::kClientHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
  next_ = show_.Next();
  Step();
}

void TableWindow::Step() {
  if (!next_) {
    if (!show_.held()) QApplication::quit();  // the last deal is over
    return;
  }
  ddzsim::RenderTable(next_->scene, image_);
  shown_ = QImage(image_.bgra.data(), image_.width, image_.height, image_.width * 4,
                  QImage::Format_RGB32)
               .copy();
  update();
  const std::int64_t now = next_->at_ms;
  next_ = show_.Next();
  if (!next_ && show_.held()) return;  // the table stays as it is
  if (show_.deals_begun() != deals_seen_) {
    deals_seen_ = show_.deals_begun();
    if (on_deal_begun_) on_deal_begun_();
  }
  const std::int64_t until = next_ ? next_->at_ms : show_.end_ms();
  timer_.start(
      static_cast<int>(std::max<std::int64_t>(1, ScaledMs(until, speed_) - ScaledMs(now, speed_))));
}

void TableWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, shown_);
}

}  // namespace ddztable
