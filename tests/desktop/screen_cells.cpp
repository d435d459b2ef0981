/*
 * Compares a window's screenshot with an expected scene cell by cell, repeating until they agree
 * or time runs out. Mismatches judges one screenshot, WaitForCells grabs and judges in a loop, and
 * WaitForSteadyCells runs that loop twice with a pause between. An empty list of names means
 * success throughout. DesktopScale governs the expected cells, the tolerated difference and the
 * pixel slack alike.
 */
#include "screen_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace ddz::testing {

using namespace std::chrono_literals;

double Tolerance() {
  return DesktopScale() == 1.0 ? 0.5 : 4.0;
}

int PixelSlack() {
  // Whole scales such as 1 or 2 give 0; 1.5 gives 1, which makes Mismatches try 3 by 3 offsets for
  // a cell instead of one.
  return DesktopScale() == std::floor(DesktopScale()) ? 0 : 1;
}

std::vector<std::string> Mismatches(const QImage& shot, const scene::Scene& expected,
                                    const CellPick& pick) {
  std::vector<std::string> wrong;
  const double scale = DesktopScale();
  const auto& images = expected.images();
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (!pick(images[i])) continue;
    const QImage want = ExpectedCell(expected, static_cast<scene::ImageId>(i), scale);
    // At a fractional scale an image's edge falls between screen pixels, and which one it is
    // rounded to is the painter's choice: a cell may sit one pixel off.
    double d = 1e9;
    for (int dx = -PixelSlack(); dx <= PixelSlack(); ++dx) {
      for (int dy = -PixelSlack(); dy <= PixelSlack(); ++dy) {
        // The smallest difference over the offsets counts, so a match at one of them is enough.
        d = std::min(d, MeanDifference(CellOf(shot, images[i], scale, {dx, dy}), want));
      }
    }
    if (d > Tolerance()) {
      wrong.push_back(images[i].name + "(" + std::to_string(images[i].index) + ") by " +
                      std::to_string(d));
    }
  }
  return wrong;
}

std::vector<std::string> WaitForCells(CounterOnDesktop& desk, const scene::Scene& expected,
                                      const CellPick& pick, std::chrono::seconds limit,
                                      const std::string& caption) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Stays the result when no grab yields an image, so that an empty list cannot mean that nothing
  // was seen.
  std::vector<std::string> wrong{"no screenshot"};
  QImage shot;
  for (;;) {
    shot = desk.GrabWindow(caption);
    if (!shot.isNull()) {
      wrong = Mismatches(shot, expected, pick);
      if (wrong.empty()) return wrong;
    }
    // Tested after the grab, so a limit of 0s still gives one full comparison; the second look in
    // WaitForSteadyCells relies on this.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(200ms);
  }
  if (!shot.isNull()) {
    shot.save(QString::fromStdString((desk.dir() / ("last-shot-" + caption + ".png")).string()));
  }
  return wrong;
}

std::vector<std::string> WaitForSteadyCells(CounterOnDesktop& desk, const scene::Scene& expected,
                                            const CellPick& pick, std::chrono::seconds limit,
                                            const std::string& caption) {
  std::vector<std::string> wrong = WaitForCells(desk, expected, pick, limit, caption);
  if (!wrong.empty()) return wrong;
  std::this_thread::sleep_for(2s);  // more than six turns of the stand-in
  return WaitForCells(desk, expected, pick, 0s, caption);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += n + " ";
  return out;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(100ms);
  }
  // A last check past the deadline, so that a condition met during the final sleep still counts.
  return done();
}

PosRecord TwipsOf(const platform::Rect& rect) {
  const double s = DesktopScale();
  // Rounding to a whole pixel comes before the factor 15: left 151 at scale 1.5 is 100.67, becomes
  // 101 and is held as 1515.
  return {static_cast<std::int16_t>(std::lround(rect.left / s) * 15),
          static_cast<std::int16_t>(std::lround(rect.top / s) * 15)};
}

void ExpectSameRecord(PosRecord saved, PosRecord expected) {
  EXPECT_NEAR(saved.x, expected.x, 15 * PixelSlack());
  EXPECT_NEAR(saved.y, expected.y, 15 * PixelSlack());
}

}  // namespace ddz::testing
