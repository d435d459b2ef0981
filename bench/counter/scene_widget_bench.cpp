// The Qt host's side of the main window on the offscreen platform: the update requests a play of
// twenty cards makes, the paint of what it damaged, and a new main window's first paint.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "board_play.h"
#include "painted_scene_widget.h"
#include "ui/qt/qt_clock.h"

namespace ddz::bench {
namespace {

// The main window shown and painted once, as the counter has it while it follows a deal.
struct ShownMainWindow {
  ShownMainWindow() { shown = widget.ShowAndWaitForFirstPaint(); }

  // Puts the board back to before the play and paints that, so that only the play is left to
  // paint.
  void Rearm() {
    play.Rearm();
    widget.PaintPending();
  }

  NoMainWindowActions actions;
  board::MainWindow window{actions};
  ui::QtClock clock;
  PaintedSceneWidget widget{window, clock, ui::TaskBarEntry::kOwn};
  BoardPlay play{window};
  bool shown = false;
};

// Windows whose plays are timed together between two pauses of the timer, so that the pause,
// dearer than reading a clock, weighs little against the plays.
constexpr int kWindows = 8;

// From the tally's first call to the last of the widget's update() calls the scene's changes
// lead to. The repaints they queue are carried out while the timer is paused.
void BM_SceneWidgetUpdateRequestsOfPlay(benchmark::State& state) {
  std::array<std::unique_ptr<ShownMainWindow>, kWindows> windows;
  for (auto& w : windows) {
    w = std::make_unique<ShownMainWindow>();
    if (!w->shown) state.SkipWithError("a main window was never painted");
  }
  bool applied = true;
  bool repainted = true;
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& w : windows) w->Rearm();
    state.ResumeTiming();
    for (auto& w : windows) applied = w->play.Apply() && applied;
    state.PauseTiming();
    for (auto& w : windows) repainted = w->widget.PaintPending() && repainted;
    state.ResumeTiming();
  }
  if (!applied || !repainted) state.SkipWithError("a play was not taken or led to no repaint");
  state.counters["play_cpu"] = benchmark::Counter(
      kWindows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Painting eight windows back and then their plays takes some forty times as long as the timed
// part: a short timed run still times a few thousand plays.
BENCHMARK(BM_SceneWidgetUpdateRequestsOfPlay)->MinTime(0.05);

// The repaint a play's update requests queued: the widget paints the damaged region into the
// window's backing store. in_paint_event is the part spent in the widget's own drawing.
void BM_SceneWidgetPaintOfPlayDamage(benchmark::State& state) {
  ShownMainWindow w;
  if (!w.shown) state.SkipWithError("the main window was never painted");
  double in_paint_event = 0;
  bool painted = true;
  for (auto _ : state) {
    state.PauseTiming();
    w.Rearm();
    const bool applied = w.play.Apply();
    state.ResumeTiming();
    painted = w.widget.PaintPending() && applied && painted;
    in_paint_event += w.widget.last_paint_event_seconds();
  }
  if (!painted) state.SkipWithError("a play was not taken or led to no repaint");
  state.counters["in_paint_event"] =
      benchmark::Counter(in_paint_event, benchmark::Counter::kAvgIterations);
  state.counters["painted_px"] = static_cast<double>(w.widget.last_paint_area());
  state.counters["window_px"] = static_cast<double>(w.widget.width() * w.widget.height());
}
// Qt's raster engine hands large fills to its pool threads: their time counts too.
BENCHMARK(BM_SceneWidgetPaintOfPlayDamage)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.1)
    ->MeasureProcessCPUTime();

// A new main window from its scene to the end of its first paint: the scene built, the widget
// made, its artwork rendered and the whole window painted. The toolkit is already running and
// its process-wide caches are warm; bench/counter/startup_time.sh times a cold start.
void BM_MainWindowFirstPaint(benchmark::State& state) {
  NoMainWindowActions actions;
  bool painted = true;
  long long painted_px = 0;
  for (auto _ : state) {
    auto window = std::make_unique<board::MainWindow>(actions);
    auto clock = std::make_unique<ui::QtClock>();
    auto widget = std::make_unique<PaintedSceneWidget>(*window, *clock, ui::TaskBarEntry::kOwn);
    painted = widget->ShowAndWaitForFirstPaint() && painted;
    state.PauseTiming();
    painted_px = widget->last_paint_area();
    widget.reset();
    state.ResumeTiming();
  }
  if (!painted) state.SkipWithError("a main window was never painted");
  state.counters["painted_px"] = static_cast<double>(painted_px);
}
BENCHMARK(BM_MainWindowFirstPaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace ddz::bench
