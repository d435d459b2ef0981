// The cost of one play-timer tick's reads of the game window on Windows: the two end-screen
// probes, the pass probe and the 181 single-pixel probes of the right-hand opponent's scan line,
// read through the win32 backend (one BitBlt of the client area, or BitBlts of 16-row bands as
// the probes need them) against one 1 x 1 BitBlt per probe from the window's DC, as a counter
// without a tick bracket reads. Needs a window captioned like the game client (capture_tick.sh
// starts ddz-table.exe for it); prints microseconds per tick, wall and processor time.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/dib_surface.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/win32_backend.h"
#include "recognition/client_layout.h"

namespace {

using ddz::platform::Win32Backend;
using ddz::platform::WindowHandle;

// The probes of one tick, each a 1 x 1 block.
std::vector<ddz::platform::Point> TickProbes() {
  std::vector<ddz::platform::Point> probes;
  for (const ddz::PixelMark& mark : ddz::kGameEndPixels) probes.push_back(mark.at);
  probes.push_back(ddz::kPassMarkPoints[1]);
  const ddz::ScanLine& line = ddz::kSeatScanLines[1];
  for (int x = line.first_x; x <= line.last_x; ++x) probes.push_back({x, line.y});
  return probes;
}

double ProcessSeconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  const auto seconds = [](const FILETIME& t) {
    return static_cast<double>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                               t.dwLowDateTime) /
           1e7;
  };
  return seconds(kernel) + seconds(user);
}

struct Result {
  double wall_us;
  double cpu_us;
};

// Runs `tick` `ticks` times after a few to warm up.
Result Measure(int ticks, const std::function<void()>& tick) {
  for (int i = 0; i < 20; ++i) tick();
  const double cpu_start = ProcessSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < ticks; ++i) tick();
  const std::chrono::duration<double, std::micro> wall = std::chrono::steady_clock::now() - start;
  return {wall.count() / ticks, (ProcessSeconds() - cpu_start) * 1e6 / ticks};
}

}  // namespace

int main(int argc, char** argv) {
  const int ticks = argc > 1 ? std::atoi(argv[1]) : 500;
  Win32Backend finder;
  WindowHandle game = ddz::platform::kNoWindow;
  for (int i = 0; i < 200 && game == ddz::platform::kNoWindow; ++i) {
    game = finder.FindTopLevelWindow(ddz::kGameCaption);
    if (game == ddz::platform::kNoWindow) Sleep(50);
  }
  if (game == ddz::platform::kNoWindow || ticks < 1) {
    std::fprintf(stderr, "usage: capture_tick_bench [TICKS], beside a game window\n");
    return 2;
  }
  const std::vector<ddz::platform::Point> probes = TickProbes();
  std::uint8_t pixel[4];
  std::uint32_t sum = 0;  // keeps the reads from being optimised away

  const auto through_backend = [&](int band_rows) {
    Win32Backend backend({.band_rows = band_rows});
    const int blits = backend.Blits();
    const Result r = Measure(ticks, [&] {
      ddz::platform::CaptureBracket tick(backend, game);
      for (const ddz::platform::Point& p : probes) {
        backend.Capture(p.x, p.y, 1, 1, pixel);
        sum += pixel[0];
      }
    });
    return std::make_pair(r, static_cast<double>(backend.Blits() - blits) / (ticks + 20));
  };
  struct Row {
    const char* name;
    int band_rows;
  };
  const Row rows[] = {{"win32 backend, one BitBlt of the client area", 0},
                      {"win32 backend, BitBlts of 16-row bands", 16},
                      {"win32 backend, BitBlts of 4-row bands", 4},
                      {"win32 backend, BitBlts of single rows", 1}};
  std::vector<std::pair<Result, double>> results;
  for (const Row& row : rows) results.push_back(through_backend(row.band_rows));

  // What a bracket costs before any read: where the client area is, whether it shows, and the
  // window's DPI awareness taken and given back.
  Win32Backend bare;
  const Result bracket_alone =
      Measure(ticks, [&] { ddz::platform::CaptureBracket tick(bare, game); });

  // One BitBlt per probe into an 11 x 16 surface, through the window's DC held for the whole run
  // as the backend holds it.
  ddz::platform::win32::DibSurface surface;
  surface.Resize({11, 16});
  const HWND hwnd = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(game));
  const ddz::platform::win32::WindowDc dc(hwnd);
  const Result naive = Measure(ticks, [&] {
    for (const ddz::platform::Point& p : probes) {
      BitBlt(surface.dc(), 0, 0, 1, 1, dc.get(), p.x, p.y, SRCCOPY);
      surface.Flush();
      sum += surface.bits()[0];
    }
  });

  std::printf("%zu probes a tick, %d ticks each (microseconds per tick)\n", probes.size(), ticks);
  std::printf("%-44s %10s %10s %12s\n", "reads", "wall", "processor", "BitBlts/tick");
  for (std::size_t i = 0; i < results.size(); ++i) {
    std::printf("%-44s %10.1f %10.1f %12.1f\n", rows[i].name, results[i].first.wall_us,
                results[i].first.cpu_us, results[i].second);
  }
  std::printf("%-44s %10.1f %10.1f %12.1f\n", "win32 backend, a bracket with no capture",
              bracket_alone.wall_us, bracket_alone.cpu_us, 0.0);
  std::printf("%-44s %10.1f %10.1f %12.1f\n", "one 1 x 1 BitBlt per probe", naive.wall_us,
              naive.cpu_us, static_cast<double>(probes.size()));
  for (std::size_t i = 0; i < results.size(); ++i) {
    std::printf("one BitBlt per probe over the backend's %s: %.1f times the wall time\n",
                rows[i].name + std::string("win32 backend, ").size(),
                naive.wall_us / results[i].first.wall_us);
  }
  return sum == 0xffffffffu ? 1 : 0;
}
