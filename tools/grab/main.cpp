// ddz-grab: saves what the X screen shows, whole or over one top-level window found by its
// caption, as a PNG. For demos and the tests that look at what a person sees; not installed.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <iostream>
#include <string>

#include "platform/x11/x11_backend.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::cerr << "usage: ddz-grab OUT.png [--window CAPTION]\n";
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  int x = 0, y = 0, w = -1, h = -1;
  if (argc == 4) {
    std::string error;
    auto backend = ddz::platform::X11Backend::Connect("", error);
    if (!backend) {
      std::cerr << "ddz-grab: " << error << "\n";
      return 1;
    }
    const auto window = backend->FindTopLevelWindow(argv[3]);
    const auto rect = backend->WindowRect(window);
    if (window == ddz::platform::kNoWindow || !rect) {
      std::cerr << "ddz-grab: no window captioned " << argv[3] << "\n";
      return 1;
    }
    x = rect->left;
    y = rect->top;
    w = rect->width();
    h = rect->height();
  }
  // Physical pixels of the root window, whatever scale the desktop runs at.
  const QPixmap shot = screen->grabWindow(0, x, y, w, h);
  if (shot.isNull() || !shot.save(out, "PNG")) {
    std::cerr << "ddz-grab: could not save " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
