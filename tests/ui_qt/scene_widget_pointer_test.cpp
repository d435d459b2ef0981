// The host hands the pointer and close requests to the window logic in window pixels, shows the
// scene's tooltips, and lets the clock see any timer the logic switched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <cstdlib>
#include <string>

#include "host_test_support.h"
#include "test_scene_window.h"
#include "x_test_display.h"

namespace ddz::ui::test {
namespace {

class SceneWidgetPointer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShowAndWait(widget_));
    window_.events.clear();
  }

  TestSceneWindow window_;
  QtClock clock_;
  RecordingSceneWidget widget_{window_, clock_, TaskBarEntry::kOwn};
};

struct Gesture {
  Qt::MouseButton button;
  QPoint press, move, release;
};

TEST_F(SceneWidgetPointer, SyntheticEventsArriveInWindowPixels) {
  const std::vector<Gesture> gestures = {
      {Qt::LeftButton, {15, 25}, {16, 30}, {17, 31}},
      {Qt::RightButton, {0, 633}, {160, 633}, {160, 1}},  // corners ({0, 0} means the centre)
      {Qt::MiddleButton, {130, 310}, {5, 600}, {100, 2}},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.button);
    window_.events.clear();
    QTest::mousePress(&widget_, g.button, {}, g.press);
    QTest::mouseMove(&widget_, g.move);
    QTest::mouseRelease(&widget_, g.button, {}, g.release);
    const std::vector<RoutedEvent> want = {
        {EventKind::kPress, {g.press.x(), g.press.y()}},
        {EventKind::kMove, {g.move.x(), g.move.y()}},
        {EventKind::kRelease, {g.release.x(), g.release.y()}},
    };
    EXPECT_EQ(window_.events, want);
  }
}

TEST_F(SceneWidgetPointer, TheRealPointerArrivesInWindowPixelsAtAnyScale) {
  // Through the X server, where positions are device pixels of a possibly scaled screen.
  const scene::Point at{37, 101};
  ASSERT_TRUE(MovePointerTo(ScreenPixelOf(widget_, at)));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return !window_.events.empty() &&
               window_.events.back() == RoutedEvent{EventKind::kMove, at};
      },
      kWaitMs));

  window_.events.clear();
  ASSERT_TRUE(Xdotool({"click", "3"}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window_.events.size() >= 2; }, kWaitMs));
  const std::vector<RoutedEvent> want = {{EventKind::kPress, at}, {EventKind::kRelease, at}};
  EXPECT_EQ(window_.events, want);
}

TEST_F(SceneWidgetPointer, ACloseRequestGoesToTheLogicAndLeavesTheWindowUp) {
  EXPECT_FALSE(widget_.close());
  EXPECT_EQ(window_.events, (std::vector<RoutedEvent>{{EventKind::kClose, {}}}));
  EXPECT_TRUE(widget_.isVisible());
}

TEST_F(SceneWidgetPointer, TheClockSeesTimersSwitchedByAnyEvent) {
  Timer timer{10, false};
  int ticks = 0;
  clock_.Add(timer, [&] { ++ticks; });
  const std::vector<std::pair<EventKind, std::function<void()>>> cases = {
      {EventKind::kMove,
       [&] {
         QTest::mouseMove(&widget_, {50, 300});
       }},
      {EventKind::kPress,
       [&] {
         QTest::mousePress(&widget_, Qt::LeftButton, {}, {50, 300});
       }},
      {EventKind::kRelease,
       [&] {
         QTest::mouseRelease(&widget_, Qt::LeftButton, {}, {50, 300});
       }},
      {EventKind::kClose, [&] { widget_.close(); }},
  };
  for (const auto& [kind, send] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    timer.enabled = false;
    clock_.Sync();
    ticks = 0;
    window_.on_event = [&, wanted = kind](EventKind k) {
      if (k == wanted) timer.enabled = true;
    };
    send();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, kWaitMs));
  }
  window_.on_event = nullptr;
}

// The text a person reads in the tooltip.
QString ReadTooltip() {
  const QString text = QToolTip::text();
  if (!Qt::mightBeRichText(text)) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

TEST_F(SceneWidgetPointer, TooltipsAreTheTopmostShownImagesAsWritten) {
  struct Case {
    QPoint at;
    QString shown;  // empty: no tooltip
  };
  const std::vector<Case> cases = {
      {{12, 22}, "five of clubs"},   // the card
      {{40, 60}, "nine, played"},    // the grey face over the card
      {{125, 35}, "<b>3</b> left"},  // markup is text, not formatting
      {{125, 305}, "a zone"},        // a zone with no picture
      {{25, 205}, ""},               // a hidden image's tooltip does not show
      {{80, 400}, ""},               // background
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    QHelpEvent help(QEvent::ToolTip, c.at, widget_.mapToGlobal(c.at));
    QApplication::sendEvent(&widget_, &help);
    if (c.shown.isEmpty()) {
      EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, kWaitMs));
    } else {
      EXPECT_TRUE(QToolTip::isVisible());
      EXPECT_EQ(ReadTooltip(), c.shown);
    }
  }
}

TEST_F(SceneWidgetPointer, TooltipsShowWhileAnotherProgramsWindowHasTheFocus) {
  // During play the game window has the keyboard, not the counter.
  const char* wm = std::getenv("DDZ_X11_WM");
  if (wm == nullptr || *wm == '\0') GTEST_SKIP() << "for a display with a window manager";
  testing::XTestDisplay display;
  ASSERT_TRUE(display.ok());
  const xcb_window_t other = display.CreateWindow({900, 100, 1200, 400}, "VexoOther");
  ASSERT_TRUE(display.WaitViewable(other));
  ASSERT_TRUE(Xdotool({"windowactivate", "--sync", QString::number(other)}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !widget_.isActiveWindow(); }, kWaitMs))
      << "the other window did not take the focus";

  // The real pointer comes to rest over the card, as a player's does.
  const scene::Point card{12, 22};
  ASSERT_TRUE(MovePointerTo(ScreenPixelOf(widget_, card)));
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, kWaitMs));
  EXPECT_EQ(ReadTooltip(), "five of clubs");
  EXPECT_FALSE(widget_.isActiveWindow());
  display.Destroy(other);
}

}  // namespace
}  // namespace ddz::ui::test
