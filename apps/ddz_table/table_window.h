// The stand-in's window: captioned like the game client, its client area showing the table as
// the show goes on.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "sim/renderer.h"
#include "table_show.h"

namespace ddztable {

class TableWindow : public QWidget {
 public:
  // `on_deal_begun` is told whenever the show starts a new deal.
  TableWindow(TableShow& show, double speed, std::function<void()> on_deal_begun);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Shows the next scene and waits until the one after it is due.
  void Step();

  TableShow& show_;
  double speed_;
  std::function<void()> on_deal_begun_;
  ddzsim::Image image_;
  QImage shown_;
  QTimer timer_;
  std::optional<ShownScene> next_;
  int deals_seen_ = 0;
};

}  // namespace ddztable
