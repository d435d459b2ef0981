#include "ui/qt/scene_widget.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "art/catalogue.h"

#ifdef DDZ_X11_WINDOW_MANAGER_MOVE
#include <QtGui/qguiapplication_platform.h>

#include "platform/x11/window_manager_move.h"
#endif

namespace ddz::ui {
namespace {

QRect ToQRect(const scene::Rect& r) {
  return QRect(r.left, r.top, r.width(), r.height());
}

// The window pixel under a pointer position (Qt hands a widget whole window pixels, rounded from
// the device pixel on a scaled screen).
scene::Point ScenePoint(const QPointF& p) {
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

Qt::WindowFlags FlagsFor(TaskBarEntry task_bar) {
  Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
  if (task_bar == TaskBarEntry::kNone) flags |= Qt::Tool;
  return flags;
}

QIcon AppIcon() {
  QIcon icon;
  for (const qreal scale : {1.0, 2.0}) {
    QImage image = art::Render({scene::Art::kAppIcon, 0}, scale);
    if (image.isNull()) continue;
    image.setDevicePixelRatio(1);  // an icon of each pixel size, for the desktop to pick from
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

SceneWidget::SceneWidget(scene::SceneWindow& window, QtClock& clock, TaskBarEntry task_bar)
    : QWidget(nullptr, FlagsFor(task_bar)), window_(window), clock_(clock) {
  const scene::Size size = window_.scene().size();
  setFixedSize(size.width, size.height);
  setWindowTitle(QString::fromStdString(window_.Caption()));
  setWindowIcon(AppIcon());
  // Every pixel comes from the scene's pictures: nothing for the toolkit to clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  // The game window has the keyboard during play, not the counter: its tips must show all the
  // same.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  window_.scene().SetChangeListener([this] { RepaintDamage(); });
  RepaintDamage();
}

SceneWidget::~SceneWidget() {
  window_.scene().SetChangeListener(nullptr);
  EndOwnDrag();
}

void SceneWidget::RepaintDamage() {
  for (const scene::Rect& r : window_.scene().TakeDamage()) update(ToQRect(r));
}

const QImage& SceneWidget::Picture(scene::PictureId id, qreal scale) {
  if (scale != pictures_scale_) {
    pictures_.clear();
    pictures_scale_ = scale;
  }
  const std::pair<int, int> key{static_cast<int>(id.art), id.index};
  auto it = pictures_.find(key);
  if (it == pictures_.end()) it = pictures_.emplace(key, art::Render(id, scale)).first;
  return it->second;
}

void SceneWidget::DrawPicture(QPainter& painter, scene::PictureId id, const scene::Rect& bounds,
                              qreal scale) {
  const QImage& picture = Picture(id, scale);
  if (picture.isNull()) return;
  // The picture from its top-left corner, never past the image's own rectangle: that rectangle
  // is all the scene repaints when the image changes.
  const scene::Size natural = scene::PictureSize(id);
  const qreal width = std::min(bounds.width(), natural.width);
  const qreal height = std::min(bounds.height(), natural.height);
  painter.drawImage(QRectF(bounds.left, bounds.top, width, height), picture,
                    QRectF(0, 0, width * scale, height * scale));
}

void SceneWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The scale of what is painted into: the screen's backing store, or any pixmap the window is
  // rendered into.
  const qreal scale = painter.paintEngine()->paintDevice()->devicePixelRatioF();
  const scene::Scene& scene = window_.scene();
  const scene::Rect whole{0, 0, scene.size().width, scene.size().height};
  // One rectangle of the region at a time: clipped to a rectangle, the raster engine copies
  // pictures row by row, where a clip of several rectangles would send every picture through
  // its span fills, which hand a tall one to a pool of threads and wake each of them.
  for (const QRect& dirty : event->region()) {
    painter.setClipRect(dirty);
    if (!scene::IsValid(scene.background())) painter.fillRect(dirty, Qt::black);
    DrawPicture(painter, scene.background(), whole, scale);
    for (const scene::SceneImage& image : scene.images()) {
      if (image.shown && dirty.intersects(ToQRect(image.bounds()))) {
        DrawPicture(painter, image.picture, image.bounds(), scale);
      }
    }
  }
}

bool SceneWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const scene::Scene& scene = window_.scene();
  const scene::Point at = ScenePoint(help->pos());
  const QString text = QString::fromStdString(scene.TooltipAt(at));
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  // Shown as written, and only while the pointer stays over the image that has it.
  const QString shown = Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
  QToolTip::showText(help->globalPos(), shown, this,
                     ToQRect(scene.image(*scene.TopmostAt(at)).bounds()));
  return true;
}

void SceneWidget::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_itself_) {
    if (event->buttons() != Qt::NoButton) {
      move((event->globalPosition() - drag_offset_).toPoint());
      return;
    }
    EndOwnDrag();  // the button went up where this window did not see it
  }
  if (move_pending_) {
    if (event->buttons().testFlag(Qt::LeftButton)) {
      HandDragToWindowManager();
      return;
    }
    move_pending_ = false;  // the button went up where this window did not see it
  }
  if (system_move_) {
    // Until the window manager has the pointer, moves still come here; they are the move's.
    if (event->buttons() != Qt::NoButton) return;
    system_move_ = false;  // the move is over, its release taken by the manager
  }
  window_.OnMouseMove(ScenePoint(event->position()));
  clock_.Sync();
}

void SceneWidget::mousePressEvent(QMouseEvent* event) {
  // The left button went up where this window did not see it (it is up, or pressed anew): no
  // drag waits.
  if (event->button() == Qt::LeftButton || !event->buttons().testFlag(Qt::LeftButton)) {
    move_pending_ = false;
  }
  // Another button during a drag, or before it has begun: the drag has the pointer.
  if (dragging_itself_ || move_pending_) return;
  system_move_ = false;
  press_local_ = event->position();
  window_.OnPress(ScenePoint(event->position()));
  clock_.Sync();
}

void SceneWidget::mouseReleaseEvent(QMouseEvent* event) {
  // The release that ends a drag belongs to the drag, as when a window manager moves a window;
  // the logic sees the pointer again from the next move.
  if (dragging_itself_) {
    if (event->buttons() == Qt::NoButton) EndOwnDrag();
    return;
  }
  // Released before it moved: a tap, the press's release and no drag.
  move_pending_ = false;
  if (system_move_) {
    // The manager has not taken the pointer, or this release would be its: it would wait for
    // one that has already come.
    system_move_ = false;
    CancelWindowManagerMove();
    return;
  }
  window_.OnRelease(ScenePoint(event->position()));
  clock_.Sync();
}

void SceneWidget::leaveEvent(QEvent* event) {
  window_.OnPointerLeave();
  clock_.Sync();
  QWidget::leaveEvent(event);
}

void SceneWidget::closeEvent(QCloseEvent* event) {
  // The logic decides what closing means: it hides the window or ends the program.
  event->ignore();
  window_.OnCloseRequest();
  clock_.Sync();
}

void SceneWidget::hideEvent(QHideEvent* event) {
  EndOwnDrag();
  move_pending_ = false;
  QWidget::hideEvent(event);
}

scene::Point SceneWidget::CursorPos() {
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

scene::Point SceneWidget::Position() {
  return {pos().x(), pos().y()};
}

void SceneWidget::MoveTo(scene::Point top_left) {
  move(top_left.x, top_left.y);
}

std::vector<scene::Rect> SceneWidget::WorkAreas() {
  std::vector<scene::Rect> areas;
  const QScreen* primary = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect a = screen->availableGeometry();
    const scene::Rect area{a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
    if (screen == primary) {
      areas.insert(areas.begin(), area);
    } else {
      areas.push_back(area);
    }
  }
  return areas;
}

scene::Point SceneWidget::ToScreenPixels(scene::Point p) {
  const QScreen* screen = QGuiApplication::screenAt(QPoint(p.x, p.y));
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return p;
  const QPoint origin = screen->geometry().topLeft();
  const qreal scale = screen->devicePixelRatio();
  return {origin.x() + static_cast<int>(std::lround((p.x - origin.x()) * scale)),
          origin.y() + static_cast<int>(std::lround((p.y - origin.y()) * scale))};
}

scene::Point SceneWidget::FromScreenPixels(scene::Point p) {
  // The screen whose pixels hold the point: its corner, and its size scaled up.
  const QScreen* found = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect g = screen->geometry();
    const qreal scale = screen->devicePixelRatio();
    const QRect pixels(g.topLeft(), QSize(static_cast<int>(std::lround(g.width() * scale)),
                                          static_cast<int>(std::lround(g.height() * scale))));
    if (pixels.contains(p.x, p.y)) {
      found = screen;
      break;
    }
  }
  if (found == nullptr) return p;
  const QPoint origin = found->geometry().topLeft();
  const qreal scale = found->devicePixelRatio();
  return {origin.x() + static_cast<int>(std::lround((p.x - origin.x()) / scale)),
          origin.y() + static_cast<int>(std::lround((p.y - origin.y()) / scale))};
}

void SceneWidget::Show() {
  show();
}

void SceneWidget::Hide() {
  hide();
}

bool SceneWidget::IsShown() const {
  return isVisible();
}

void SceneWidget::Raise() {
  // A minimised window is brought back first: raised while minimised it would stay out of sight.
  if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  raise();
  activateWindow();
}

void SceneWidget::MakeLayered() {
  // Nothing to switch on: the window is frameless from the start and paints every pixel opaque
  // from its pictures, so the window manager and any compositor show it exactly as drawn.
}

void SceneWidget::StartDrag() {
  if (dragging_itself_ || system_move_ || move_pending_) return;
  const Qt::MouseButtons held = QGuiApplication::mouseButtons();
  if (held == Qt::NoButton) return;  // no held button to follow
  // Only a left-button drag goes to the window manager. Qt asks the manager for a move of
  // button 1 whatever button is held, and a manager that waits for that button's release (as
  // openbox does) goes on moving the window after the real button is up and tells the window
  // where it is only when the move ends: the window's place as Qt knows it, and as the logic
  // saves it, would stay the old one. Other buttons are followed by the window itself.
  if (held == Qt::LeftButton && WindowManagerWillMove()) return;
  // Another button, or no window manager to hand the move to.
  StartOwnDrag();
}

void SceneWidget::StartOwnDrag() {
  drag_offset_ = press_local_;
  dragging_itself_ = true;
  grabMouse();
}

#ifdef DDZ_X11_WINDOW_MANAGER_MOVE
namespace {

xcb_connection_t* XConnection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

bool SceneWidget::WindowManagerWillMove() {
  xcb_connection_t* connection = XConnection();
  if (connection == nullptr) return false;
  const auto window = static_cast<xcb_window_t>(winId());
  if (!platform::x11::WindowManagerMoves(connection, window)) return false;
  // The press's own pixel of the window, where the server has the window now. Qt's own
  // hand-off names the place of the last pointer event it read for the window, which after the
  // pointer has been elsewhere is where it last left: the window then jumps by the whole way
  // the pointer went since.
  const qreal scale = devicePixelRatioF();
  const auto at = platform::x11::RootPointOf(
      connection, window, static_cast<int>(std::lround(press_local_.x() * scale)),
      static_cast<int>(std::lround(press_local_.y() * scale)));
  if (!at) return false;
  press_on_screen_ = QPoint(at->x, at->y);
  move_pending_ = true;
  return true;
}

void SceneWidget::HandDragToWindowManager() {
  move_pending_ = false;
  xcb_connection_t* connection = XConnection();
  if (connection == nullptr) return;
  platform::x11::AskWindowManagerToMove(connection, static_cast<xcb_window_t>(winId()),
                                        {press_on_screen_.x(), press_on_screen_.y()},
                                        platform::x11::kLeftButton);
  system_move_ = true;
}

void SceneWidget::CancelWindowManagerMove() {
  if (xcb_connection_t* connection = XConnection()) {
    platform::x11::CancelWindowManagerMove(connection, static_cast<xcb_window_t>(winId()));
  }
}
#else
// Without the X calls: Qt's own hand-off, at once.
bool SceneWidget::WindowManagerWillMove() {
  QWindow* handle = windowHandle();
  if (handle == nullptr || !handle->startSystemMove()) return false;
  system_move_ = true;
  return true;
}

void SceneWidget::HandDragToWindowManager() {
  move_pending_ = false;
}

void SceneWidget::CancelWindowManagerMove() {}
#endif

void SceneWidget::EndOwnDrag() {
  if (!dragging_itself_) return;
  dragging_itself_ = false;
  releaseMouse();
}

}  // namespace ddz::ui
