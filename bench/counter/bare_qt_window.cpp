// A bare Qt window of the counter's main window's size, woken by one timer: what Qt's loop and
// its paint cost on this machine without any of the counter's work, for bare_qt_share.sh.
//   ddz_bare_qt_window PERIOD_MS [paint]
// With "paint", each tick asks for a repaint of a 12 x 12 corner, the size of the counter's star.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), blink_ ? Qt::red : Qt::yellow);
    blink_ = !blink_;
  }

 private:
  bool blink_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::atoi(argv[1]) <= 0) return 2;
  // As the counter does: its few small repaints cost less sent as pixels than through shared
  // memory.
  qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  BareWindow window;
  window.setWindowTitle("BareQtWindow");
  window.setFixedSize(161, 634);
  window.show();
  const bool paint = argc > 2 && std::strcmp(argv[2], "paint") == 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (paint) window.update(0, 0, 12, 12);
  });
  timer.start(std::atoi(argv[1]));
  return QApplication::exec();
}
