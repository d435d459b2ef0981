/*
 * Runs a real counter and a real table on an X desktop, works them with xdotool, and compares what
 * the screen shows with pictures drawn from a scene. The constructor lays out the folder,
 * environment and saved window places, which have to be there before StartCounter launches the
 * counter. Windows are found by caption through WindowRect, on which grabbing and pointing both
 * rest. Scene coordinates are multiplied by the desktop's scale to reach screen pixels, and places
 * to be saved are divided by it. ExpectedCell and CellOf cut their pieces by the same rectangle,
 * so MeanDifference can compare them pixel by pixel.
 */
#include "counter_on_desktop.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "art/catalogue.h"
#include "test_dir.h"

namespace ddz::testing {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An unset variable means a scale of 1. The value has to be a number above zero, since saved
// places are divided by it.
double DesktopScale() {
  const char* value = std::getenv("QT_SCALE_FACTOR");
  return value != nullptr ? std::atof(value) : 1.0;
}

// std::system gives a wait status, not the exit code, so the code is unpacked here. A command that
// did not exit normally gives -1.
int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// One folder per scale: the scales' runs may go on side by side.
fs::path ScaleFolder() {
  const char* scale = std::getenv("QT_SCALE_FACTOR");
  return fs::path(DDZ_TEST_TMP) / ("desktop-scale" + std::string(scale != nullptr ? scale : "1"));
}

}  // namespace

CounterOnDesktop::CounterOnDesktop() : dir_(FreshTestDir(ScaleFolder())) {
  // StartCounter runs this copy, not the binary where it was built.
  fs::copy_file(DDZ_COUNTER_BIN, dir_ / "ddz-counter");
  // The counter keeps its journal of deals, reads the player's record and writes its log in the
  // test's folder.
  setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
  // These are set in the test's own process, for the programs it starts to inherit, and replace
  // any values already there.
  setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
  // The game window goes to the right of the counter's, which grows on a scaled desktop.
  SettingsFile settings(settings_path());
  settings.CreateIfMissing();
  // This place is given in screen pixels, unlike the two below, which go through twips_at.
  settings.Write(SettingsRecord::kGameWindow, {700, 8});
  // The history and replay windows under the game window (screen pixels 700 to 1706 by 8 to
  // 637), away from where the pointer rests, and far enough right that the main window dragged
  // 200 pixels to the right does not meet their edges (a window manager holds one window's edge
  // at another's).
  const auto twips_at = [](int screen_x, int screen_y) {
    // A record holds 15 twips to an unscaled pixel: at scale 2, screen x 560 becomes 280 and is
    // saved as 4200. The 16-bit fields end at 32767, so an unscaled coordinate may not pass 2184.
    const double s = DesktopScale();
    return PosRecord{static_cast<std::int16_t>(std::lround(screen_x / s) * 15),
                     static_cast<std::int16_t>(std::lround(screen_y / s) * 15)};
  };
  settings.Write(SettingsRecord::kHistoryWindow, twips_at(560, 660));
  settings.Write(SettingsRecord::kReplayWindow, twips_at(560, 1060));
  // The count strip starts closed; a test that wants it calls OpenStrip before starting the
  // counter.
  PreferencesFile(preferences_path()).SetInt("count_strip.open", 0);
  std::string error;
  x11_ = platform::X11Backend::Connect("", error);
  // The pointer starts away from the window.
  RunCommand("xdotool mousemove 1200 1000");
}

// SIGKILL leaves the counter no chance to save anything on its way out, so a test that checks what
// is saved at exit has to close the counter itself first.
CounterOnDesktop::~CounterOnDesktop() {
  if (counter_) counter_->Signal(SIGKILL);
  if (table_) table_->Signal(SIGKILL);
}

void CounterOnDesktop::PlaceInsight(platform::Point screen, bool open) {
  Place("insight_window", screen, open);
}

void CounterOnDesktop::PlaceRecord(platform::Point screen, bool open) {
  Place("record_window", screen, open);
}

// Saves a place given in screen pixels as whole unscaled pixels, not twips: x 300 at scale 1.5 is
// saved as 200.
void CounterOnDesktop::Place(const std::string& window, platform::Point screen, bool open) {
  const double s = DesktopScale();
  PreferencesFile preferences(preferences_path());
  preferences.SetInt(window + ".x", static_cast<int>(std::lround(screen.x / s)));
  preferences.SetInt(window + ".y", static_cast<int>(std::lround(screen.y / s)));
  preferences.SetInt(window + ".open", open ? 1 : 0);
}

void CounterOnDesktop::OpenStrip() {
  PreferencesFile preferences(preferences_path());
  preferences.SetInt("count_strip.open", 1);
  preferences.SetInt("count_strip.docked", 1);
}

// Returns at once with the table still running, whereas PlayDeals waits for it to end.
void CounterOnDesktop::StartTable(int seed, int turns) {
  table_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{DDZ_TABLE_BIN, "--seed", std::to_string(seed), "--deals", "1",
                               "--hold-after-turns", std::to_string(turns)},
      (dir_ / "table.out").string());
}

// The caption is anchored at both ends so that a longer title containing it does not count. It is
// read as a pattern inside shell quotes, so it should be plain letters.
bool Visible(const std::string& caption) {
  return RunCommand("xdotool search --onlyvisible --name '^" + caption + "$' >/dev/null") == 0;
}

// The point is in scene units from the window's corner. The pauses give the window time to notice
// the pointer before the press, and keep press and release apart.
void CounterOnDesktop::ClickAt(const std::string& caption, scene::Point p) {
  EXPECT_TRUE(PointerTo(caption, p)) << "no window \"" << caption << "\" to click in";
  std::this_thread::sleep_for(400ms);
  ButtonDown();
  std::this_thread::sleep_for(100ms);
  ButtonUp();
}

std::optional<int> CounterOnDesktop::PlayDeals(int seed, int deals, double speed,
                                               const fs::path& truth, std::chrono::seconds limit) {
  table_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{DDZ_TABLE_BIN, "--seed", std::to_string(seed), "--deals",
                               std::to_string(deals), "--speed", std::to_string(speed), "--truth",
                               truth.string()},
      (dir_ / "table.out").string());
  return table_->Wait(limit);
}

bool CounterOnDesktop::StartCounter() {
  counter_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{(dir_ / "ddz-counter").string()}, (dir_ / "counter.out").string());
  // A hundred tries 100 ms apart give the main window about ten seconds to appear.
  for (int i = 0; i < 100; ++i) {
    if (MainWindowRect()) {
      std::this_thread::sleep_for(300ms);  // its first paint
      return true;
    }
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

// The window is looked up afresh at each call, so the answer follows a window that was moved,
// closed or restarted.
std::optional<platform::Rect> CounterOnDesktop::WindowRect(const std::string& caption) {
  if (!x11_) return std::nullopt;
  const platform::WindowHandle w = x11_->FindTopLevelWindow(caption);
  if (w == platform::kNoWindow) return std::nullopt;
  return x11_->WindowRect(w);
}

// Gives a null image when there is no such window. The picture is cut from the whole screen, so
// anything lying over the window is in it too.
QImage CounterOnDesktop::GrabWindow(const std::string& caption) {
  const auto rect = WindowRect(caption);
  if (!rect) return {};
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen->grabWindow(0, rect->left, rect->top, rect->width(), rect->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Only the offset is scaled, as the window's corner is already in screen pixels: with the corner
// at 560 and scale 1.5, a point at x 10 lands on 575.
bool CounterOnDesktop::PointerTo(const std::string& caption, scene::Point p) {
  const auto rect = WindowRect(caption);
  if (!rect) return false;
  const double s = DesktopScale();
  RunCommand("xdotool mousemove " +
             std::to_string(rect->left + static_cast<int>(std::lround(p.x * s))) + " " +
             std::to_string(rect->top + static_cast<int>(std::lround(p.y * s))));
  return true;
}

void CounterOnDesktop::ButtonDown(int button) {
  RunCommand("xdotool mousedown " + std::to_string(button));
}

void CounterOnDesktop::ButtonUp(int button) {
  RunCommand("xdotool mouseup " + std::to_string(button));
}

namespace {

// The cell's rectangle in device pixels, widened to whole ones: x 5 and width 9 at scale 1.5 span
// 7.5 to 21, which becomes 7 to 21.
QRect CellRect(const scene::SceneImage& image, double scale) {
  const QRectF r(image.pos.x * scale, image.pos.y * scale, image.size.width * scale,
                 image.size.height * scale);
  return r.toAlignedRect();
}

}  // namespace

// Draws what the screen should show at one image's place. If that image is hidden, the result is
// whatever else is shown there.
QImage ExpectedCell(const scene::Scene& scene, scene::ImageId id, double scale) {
  const QImage skin = art::Render(scene.background(), scale);
  QImage window(skin.size(), QImage::Format_RGB32);
  // With the ratio set, the painter works in scene units, so positions below are passed unscaled.
  window.setDevicePixelRatio(scale);
  QPainter painter(&window);
  painter.drawImage(QPointF(0, 0), skin);
  // Everything shown that overlaps the cell, back to front.
  const scene::SceneImage& cell = scene.image(id);
  const QRect cell_rect = CellRect(cell, scale);
  for (const scene::SceneImage& image : scene.images()) {
    if (!image.shown || image.picture == scene::PictureId{}) continue;
    if (!CellRect(image, scale).intersects(cell_rect)) continue;
    painter.drawImage(QPointF(image.pos.x, image.pos.y), art::Render(image.picture, scale));
  }
  painter.end();
  QImage out = window.copy(cell_rect);
  out.setDevicePixelRatio(1);
  return out;
}

// The shift is in device pixels and is added after scaling. Parts that fall outside the shot come
// back as zero pixels, and the size stays that of the cell.
QImage CellOf(const QImage& shot, const scene::SceneImage& image, double scale,
              scene::Point shift) {
  return shot.copy(CellRect(image, scale).translated(shift.x, shift.y));
}

// The mean difference per colour channel, from 0 to 255: one pixel off by 30 in red alone, in a 10
// by 10 image, gives 30 / 300 = 0.1. Null images or unequal sizes give a huge value, so that no
// tolerance lets them pass.
double MeanDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 1e9;
  // Both are brought to 32-bit pixels because the rows are read as QRgb below.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double total = 0;
  for (int row = 0; row < x.height(); ++row) {
    const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      total += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
               std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
  }
  return total / (3.0 * x.width() * x.height());
}

}  // namespace ddz::testing
