#include "ui/qt/screen_watch.h"

#include <QGuiApplication>
#include <QScreen>

namespace ddz::ui {
namespace {

// How long after the last change the windows are checked: Qt tells of one monitor's going in
// several signals, and only after the last does every screen stand as it will.
constexpr int kSettleMs = 100;

}  // namespace

ScreenWatch::ScreenWatch(std::function<void()> on_change) : on_change_(std::move(on_change)) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] {
    if (on_change_) on_change_();
  });
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr) return;
  const auto changed = [this] { settle_.start(); };
  connect(app, &QGuiApplication::screenAdded, this, [this, changed](QScreen* screen) {
    Watch(screen);
    changed();
  });
  connect(app, &QGuiApplication::screenRemoved, this, changed);
  connect(app, &QGuiApplication::primaryScreenChanged, this, changed);
  for (QScreen* screen : QGuiApplication::screens()) Watch(screen);
}

void ScreenWatch::Watch(QScreen* screen) {
  const auto changed = [this] { settle_.start(); };
  connect(screen, &QScreen::geometryChanged, this, changed);
  connect(screen, &QScreen::availableGeometryChanged, this, changed);
}

}  // namespace ddz::ui
