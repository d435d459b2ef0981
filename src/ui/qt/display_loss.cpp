#include "ui/qt/display_loss.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>
#include <stdexcept>

namespace ddz::ui {
namespace {

DisplayLoss* g_watch = nullptr;
QtMessageHandler g_previous = nullptr;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (g_previous != nullptr) g_previous(type, context, message);
  // Qt's own end on a broken connection is on the event loop's thread; a warning from another
  // thread must not run the program's close steps beside it.
  if (g_watch != nullptr && type != QtDebugMsg && type != QtInfoMsg &&
      QCoreApplication::instance() != nullptr &&
      QThread::currentThread() == QCoreApplication::instance()->thread()) {
    g_watch->CheckAfterWarning();
  }
}

}  // namespace

DisplayLoss::DisplayLoss(std::function<bool()> broken, std::function<void()> on_lost)
    : broken_(std::move(broken)), on_lost_(std::move(on_lost)) {
  if (g_watch != nullptr) throw std::logic_error("DisplayLoss: one at a time");
  g_watch = this;
  g_previous = qInstallMessageHandler(OnQtMessage);
}

DisplayLoss::~DisplayLoss() {
  qInstallMessageHandler(g_previous);
  g_previous = nullptr;
  g_watch = nullptr;
}

void DisplayLoss::Lost() {
  if (ran_) return;
  ran_ = true;
  on_lost_();
}

void DisplayLoss::CheckAfterWarning() {
  if (!ran_ && broken_()) Lost();
}

}  // namespace ddz::ui
