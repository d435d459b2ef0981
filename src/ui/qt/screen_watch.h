// Tells when the screens change: one added or taken away, or one's size or free area changed (a
// monitor unplugged, a panel moved), so that windows left off every screen are brought back.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QScreen;

namespace ddz::ui {

class ScreenWatch : public QObject {
 public:
  // `on_change` runs from the event loop once a burst of changes is over: a monitor going away
  // tells of its screen, of the screens left and of the primary one, each on its own.
  explicit ScreenWatch(std::function<void()> on_change);

 private:
  void Watch(QScreen* screen);

  std::function<void()> on_change_;
  QTimer settle_;
};

}  // namespace ddz::ui
