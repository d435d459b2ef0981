// The one toolkit window of the counter: shows any window logic's scene in a frameless, fixed-size
// window, hands it the pointer and close events, and does for it what a WindowHost does (place,
// show, raise, drag). It holds no game logic.
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

#include "scene/scene_window.h"
#include "scene/window_host.h"
#include "ui/qt/qt_clock.h"

namespace ddz::ui {

// Whether the window has an entry of its own in the desktop's task bar. The counter shows one
// entry, its main window's; its other windows are tool windows beside it.
enum class TaskBarEntry { kOwn, kNone };

class SceneWidget : public QWidget, public scene::WindowHost {
 public:
  // `window` and `clock` must outlive the widget. The clock is synced after every event handed
  // to the logic.
  SceneWidget(scene::SceneWindow& window, QtClock& clock, TaskBarEntry task_bar);
  ~SceneWidget() override;

  // WindowHost, in logical pixels (the desktop's, before any high-DPI scale).
  scene::Point CursorPos() override;
  scene::Point Position() override;
  void MoveTo(scene::Point top_left) override;
  // Each screen's available geometry, the primary first.
  std::vector<scene::Rect> WorkAreas() override;
  // A screen keeps its corner where X has it and scales distances from there.
  scene::Point ToScreenPixels(scene::Point p) override;
  scene::Point FromScreenPixels(scene::Point p) override;
  void Show() override;
  void Hide() override;
  bool IsShown() const override;
  void Raise() override;
  void MakeLayered() override;
  // Hands a left-button drag to the window manager once the held pointer first moves, anchored
  // where the press was; follows the pointer itself for other buttons, or where no manager takes
  // the move. Either way the moves and the release of the drag are the drag's: the logic sees the
  // pointer again from the first move after it. A press released before it moved (a tap) was a
  // press and a release: the logic has both and nothing goes on following the pointer. Does
  // nothing while no button is held.
  void StartDrag() override;

  // Whether the window is following the pointer by itself (a drag with another button than the
  // left one, or no window manager took it).
  bool IsDraggingItself() const { return dragging_itself_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Repaints what the scene says changed.
  void RepaintDamage();
  // The picture at the current scale, rendered once per scale.
  const QImage& Picture(scene::PictureId id, qreal scale);
  void DrawPicture(QPainter& painter, scene::PictureId id, const scene::Rect& bounds, qreal scale);
  void EndOwnDrag();
  // Follows the pointer from the press on, holding it so that moves off the window still arrive.
  void StartOwnDrag();
  // Whether a window manager will take a left-button drag; if so, where the press was on the
  // screen is kept for it.
  bool WindowManagerWillMove();
  void HandDragToWindowManager();
  void CancelWindowManagerMove();

  scene::SceneWindow& window_;
  QtClock& clock_;
  std::map<std::pair<int, int>, QImage> pictures_;
  qreal pictures_scale_ = 0;

  // Where the last press was in the window, so that a drag started by it keeps the pointer on
  // that spot of the window even when the pointer has moved on by the time it starts. Taken
  // from the press itself, not from the window's place as Qt knows it, which a window manager's
  // late word about a window just shown can leave wrong for a moment.
  QPointF press_local_;
  bool button_down_ = false;
  // A drag this window carries out itself: the pointer's offset from the window's corner.
  bool dragging_itself_ = false;
  QPointF drag_offset_;
  // A left-button drag waits for the held pointer's first move before the window manager is
  // asked, so that a tap is never taken for a drag; the press's place on the screen, in the
  // screen's pixels.
  bool move_pending_ = false;
  QPoint press_on_screen_;
  // The window manager is moving the window; the press's release belongs to the move.
  bool system_move_ = false;
};

}  // namespace ddz::ui
