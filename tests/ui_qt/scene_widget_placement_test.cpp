// Where the window is: MoveTo and Position agree with the X server, and a press on the body drags
// the window with the real pointer, by itself when no window manager runs, a left-button drag
// handed to the window manager when one does and any other button's followed by the window
// itself. Either way the pointer is free afterwards and the logic sees it again; a tap on the body
// is a press and a release, and nothing follows the pointer after it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "host_test_support.h"
#include "test_scene_window.h"
#include "x_test_display.h"

namespace ddz::ui::test {
namespace {

bool WindowManagerRuns() {
  const char* wm = std::getenv("DDZ_X11_WM");
  return wm != nullptr && *wm != '\0';
}

class SceneWidgetPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.drag_host = &widget_;
    ASSERT_TRUE(ShowAndWait(widget_));
    start_ = widget_.pos();
    window_.events.clear();
  }
  void TearDown() override {
    for (const char* button : {"1", "2", "3"}) Xdotool({"mouseup", button});
  }

  // Presses a button (X's number, the left one unless told) at window pixel `at` and waits for
  // the logic to see it.
  void PressAt(scene::Point at, const QString& button = "1") {
    ASSERT_TRUE(MovePointerTo(ScreenPixelOf(widget_, at)));
    ASSERT_TRUE(Xdotool({"mousedown", button}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !window_.events.empty() && window_.events.back().kind == EventKind::kPress; },
        kWaitMs));
  }

  // After the drag: nothing holds the pointer, and the logic gets moves and clicks again.
  void ExpectThePointerIsFree() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return QWidget::mouseGrabber() == nullptr; }, kWaitMs));
    EXPECT_FALSE(widget_.IsDraggingItself());
    window_.events.clear();
    const scene::Point card{20, 30};  // a click here does not drag
    ASSERT_TRUE(MovePointerTo(ScreenPixelOf(widget_, card)));
    ASSERT_TRUE(Xdotool({"click", "1"}));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return window_.events.size() >= 2 &&
                 window_.events.back() == RoutedEvent{EventKind::kRelease, card};
        },
        kWaitMs));
    EXPECT_NE(std::find(window_.events.begin(), window_.events.end(),
                        RoutedEvent{EventKind::kMove, card}),
              window_.events.end());
  }

  TestSceneWindow window_;
  QtClock clock_;
  RecordingSceneWidget widget_{window_, clock_, TaskBarEntry::kOwn};
  QPoint start_;
};

TEST_F(SceneWidgetPlacement, MoveToPutsTheWindowWherePositionThenSays) {
  // With or without a manager, and on a scaled screen: the place the logic asks for is where the
  // window shows, in device pixels, and what Position reports.
  testing::XTestDisplay display;
  ASSERT_TRUE(display.ok());
  const qreal scale = widget_.devicePixelRatioF();
  for (const scene::Point at : {scene::Point{300, 200}, scene::Point{0, 0}, scene::Point{41, 7}}) {
    SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
    widget_.MoveTo(at);
    const QPoint wanted = QPoint(at.x, at.y) * scale;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          const auto rect = display.ClientRect(static_cast<xcb_window_t>(widget_.winId()));
          return rect && QPoint(rect->left, rect->top) == wanted;
        },
        kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget_.Position() == at; }, kWaitMs));
  }
}

TEST_F(SceneWidgetPlacement, WithoutAWindowManagerTheWindowFollowsThePointerItself) {
  if (WindowManagerRuns()) GTEST_SKIP() << "for a display without a window manager";
  const scene::Point body{50, 300};
  PressAt(body);
  EXPECT_TRUE(widget_.IsDraggingItself());
  EXPECT_EQ(QWidget::mouseGrabber(), &widget_);

  // Off the window's old place and past its edge: the grab keeps the moves coming.
  const QPoint delta{230, 140};
  ASSERT_TRUE(MovePointerTo(ScreenPixelOf(widget_, body) + delta * widget_.devicePixelRatioF()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return widget_.pos() == start_ + delta; }, kWaitMs))
      << "window at " << widget_.x() << "," << widget_.y();
  ASSERT_TRUE(Xdotool({"mouseup", "1"}));
  // The moves and the release belong to the drag, not to the logic.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !widget_.IsDraggingItself(); }, kWaitMs));
  EXPECT_EQ(window_.events.back(), (RoutedEvent{EventKind::kPress, body}));
  EXPECT_EQ(widget_.pos(), start_ + delta);
  ExpectThePointerIsFree();
}

TEST_F(SceneWidgetPlacement, AWindowManagerMovesTheWindowWithThePointer) {
  if (!WindowManagerRuns()) GTEST_SKIP() << "for a display with a window manager";
  const scene::Point body{50, 300};
  PressAt(body);
  EXPECT_FALSE(widget_.IsDraggingItself());

  // The manager takes the move over once it has read the window's request; moves before that
  // go unseen, so the pointer wiggles at its goal until the window is there. The manager moves
  // its frame and tells the window where it is only when the move ends, so the test asks the X
  // server.
  const qreal scale = widget_.devicePixelRatioF();
  const QPoint delta{230, 140};
  const QPoint goal = ScreenPixelOf(widget_, body) + delta * scale;
  const QPoint arrival = (start_ + delta) * scale;
  testing::XTestDisplay display;
  ASSERT_TRUE(display.ok());
  const auto on_screen = [&] {
    const auto rect = display.ClientRect(static_cast<xcb_window_t>(widget_.winId()));
    return rect ? QPoint(rect->left, rect->top) : QPoint(-1, -1);
  };
  const bool arrived = QTest::qWaitFor(
      [&] {
        MovePointerTo(goal + QPoint(1, 1));
        MovePointerTo(goal);
        return on_screen() == arrival;
      },
      kWaitMs);
  EXPECT_TRUE(arrived) << "window at " << on_screen().x() << "," << on_screen().y();
  ASSERT_TRUE(Xdotool({"mouseup", "1"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return widget_.pos() == start_ + delta; }, kWaitMs))
      << "window at " << widget_.x() << "," << widget_.y();
  EXPECT_EQ(window_.events.back(), (RoutedEvent{EventKind::kPress, body}));
  ExpectThePointerIsFree();
}

TEST_F(SceneWidgetPlacement, ATapOnTheBodyIsAPressAndAReleaseAndNothingFollowsThePointer) {
  if (!WindowManagerRuns()) GTEST_SKIP() << "for a display with a window manager";
  testing::XTestDisplay display;
  ASSERT_TRUE(display.ok());
  const auto on_screen = [&] {
    const auto rect = display.ClientRect(static_cast<xcb_window_t>(widget_.winId()));
    return rect ? QPoint(rect->left, rect->top) : QPoint(-1, -1);
  };
  const scene::Point body{50, 300};
  for (int tap = 0; tap < 3; ++tap) {
    SCOPED_TRACE("tap " + std::to_string(tap));
    ASSERT_TRUE(MovePointerTo(ScreenPixelOf(widget_, body)));
    QTest::qWait(50);
    const QPoint before = on_screen();
    window_.events.clear();
    // Pressed and released while this loop is busy: both wait in the queue when the press is
    // handled, as with a quick tap on a loaded machine.
    ASSERT_TRUE(Xdotool({"mousedown", "1", "mouseup", "1"}));
    const std::vector<RoutedEvent> want = {{EventKind::kPress, body}, {EventKind::kRelease, body}};
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.events.size() >= 2; }, kWaitMs));
    EXPECT_EQ(window_.events, want);
    // With the button up, the pointer moves on alone.
    ASSERT_TRUE(Xdotool({"mousemove_relative", "--", "40", "30"}));
    QTest::qWait(300);
    EXPECT_EQ(on_screen(), before) << "the window follows the pointer after a tap";
    ASSERT_TRUE(Xdotool({"click", "1"}));  // would end a move left running, and so show it
    QTest::qWait(200);
  }
  ExpectThePointerIsFree();
}

TEST_F(SceneWidgetPlacement, WithAWindowManagerOtherButtonsAreFollowedByTheWindowItself) {
  // A manager asked by Qt for a move of the left button would go on moving after another button
  // is up, and tell the window its place only later: the window moves itself, so where Qt says it
  // is stays where the X server has it.
  if (!WindowManagerRuns()) GTEST_SKIP() << "for a display with a window manager";
  testing::XTestDisplay display;
  ASSERT_TRUE(display.ok());
  const qreal scale = widget_.devicePixelRatioF();
  const auto on_screen = [&] {
    const auto rect = display.ClientRect(static_cast<xcb_window_t>(widget_.winId()));
    return rect ? QPoint(rect->left, rect->top) : QPoint(-1, -1);
  };
  const scene::Point body{50, 300};
  // There and back, so that the window stays on the screen.
  const std::vector<std::pair<QString, QPoint>> drags = {{"2", {230, 140}}, {"3", {-230, -140}}};
  for (const auto& [button, delta] : drags) {
    SCOPED_TRACE("button " + button.toStdString());
    const QPoint start = widget_.pos();
    window_.events.clear();
    PressAt(body, button);
    EXPECT_TRUE(widget_.IsDraggingItself());
    EXPECT_EQ(QWidget::mouseGrabber(), &widget_);

    ASSERT_TRUE(MovePointerTo(ScreenPixelOf(widget_, body) + delta * scale));
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget_.pos() == start + delta; }, kWaitMs))
        << "window at " << widget_.x() << "," << widget_.y();
    ASSERT_TRUE(Xdotool({"mouseup", button}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !widget_.IsDraggingItself(); }, kWaitMs));
    EXPECT_EQ(window_.events.back(), (RoutedEvent{EventKind::kPress, body}));
    EXPECT_EQ(widget_.pos(), start + delta);
    EXPECT_TRUE(QTest::qWaitFor([&] { return on_screen() == (start + delta) * scale; }, kWaitMs))
        << "on the screen at " << on_screen().x() << "," << on_screen().y();
    ExpectThePointerIsFree();
    // The pointer moved on with the button up: the window stays.
    ASSERT_TRUE(MovePointerTo(ScreenPixelOf(widget_, body) + QPoint(40, 30)));
    QTest::qWait(200);
    EXPECT_EQ(on_screen(), (start + delta) * scale);
    EXPECT_EQ(widget_.pos(), start + delta);
  }
}

}  // namespace
}  // namespace ddz::ui::test
