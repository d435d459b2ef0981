// Checks of a counter window as the screen shows it: which cells of a screenshot differ from
// what a scene says, waiting for a window to show a scene, and the slack a scaled desktop needs.
#pragma once

#include <QImage>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "counter_on_desktop.h"
#include "scene/scene.h"
#include "settings/settings_file.h"

namespace ddz::testing {

using CellPick = std::function<bool(const scene::SceneImage&)>;

// A cell counts as showing its picture when it is within this mean difference per channel; a
// card against the bare panel, or one count against another, differ by far more.
double Tolerance();
// At a fractional scale a window's place in the desktop's own pixels is rounded: a saved and
// restored place may differ by one screen pixel, a record by one desktop pixel (15 twips).
int PixelSlack();

// The cells of `expected` picked by `pick` that the screenshot does not show as expected.
std::vector<std::string> Mismatches(const QImage& shot, const scene::Scene& expected,
                                    const CellPick& pick);

// Waits until the window of `caption` shows every picked cell as `expected` says; the cells
// still wrong at the deadline, with the last screenshot saved beside the test's files.
std::vector<std::string> WaitForCells(CounterOnDesktop& desk, const scene::Scene& expected,
                                      const CellPick& pick, std::chrono::seconds limit,
                                      const std::string& caption = "VexoMain");
// As WaitForCells, and the cells must still be right a while later: a window passing through the
// expected state on its way to another does not count.
std::vector<std::string> WaitForSteadyCells(CounterOnDesktop& desk, const scene::Scene& expected,
                                            const CellPick& pick, std::chrono::seconds limit,
                                            const std::string& caption = "VexoMain");

std::string Joined(const std::vector<std::string>& names);

// Waits for `done`, checking every 100 ms.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

// A window's place in the desktop's own pixels, as a settings record holds it (twips).
PosRecord TwipsOf(const platform::Rect& rect);
void ExpectSameRecord(PosRecord saved, PosRecord expected);

}  // namespace ddz::testing
