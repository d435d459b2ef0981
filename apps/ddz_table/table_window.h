// The stand-in's window: captioned like the game client, its client area showing the table as
// the show goes on.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "show_player.h"

namespace ddztable {

class TableWindow : public QWidget {
 public:
  // `on_deal_begun` is told whenever the show starts a new deal.
  TableWindow(TableShow& show, double speed, std::function<void()> on_deal_begun);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Shows the scene now due and waits until the next one is.
  void Step();

  ShowPlayer player_;
  ddzsim::Image image_;
  QImage shown_;
  QTimer timer_;
};

}  // namespace ddztable
