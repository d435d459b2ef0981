// The cost of one play-timer tick's reads of the game window on Windows: the two end-screen
// probes, the pass probe and the 181 single-pixel probes of the right-hand opponent's scan line,
// read through the win32 backend (one BitBlt of the client area, or BitBlts of 16-row bands as
// the probes need them) against one 1 x 1 BitBlt per probe from the window's DC, as a counter
// without a tick bracket reads. Needs a window captioned like the game client (capture_tick.sh
// starts ddz-table.exe for it); prints microseconds per tick, wall and processor time.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32_backend.h"
#include "recognition/client_layout.h"
#include "win32/dib_surface.h"
#include "win32/gdi_handles.h"

namespace {

using ddz::platform::Win32Backend;
using ddz::platform::Win32Options;
using ddz::platform::WindowHandle;

// The probes of one tick, each a 1 x 1 block.
std::vector<ddz::platform::Point> TickProbes() {
  std::vector<ddz::platform::Point> probes;
  for (const ddz::PixelMark& mark : ddz::kClient153.game_end_pixels) probes.push_back(mark.at);
  probes.push_back(ddz::kClient153.pass_mark_points[1]);
  const ddz::ScanLine& line = ddz::kClient153.seat_scan_lines[1];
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

// One way of reading a tick, timed in rounds taken in turn with the other ways', so that a
// spell of other work on the machine weighs on every way alike.
struct Way {
  std::string name;
  std::function<void()> tick;
  std::function<int()> blits;     // BitBlts made so far
  std::vector<double> wall_us{};  // per tick, one entry a round
  double cpu_seconds = 0;
  int ticks = 0;
  int blits_at_start = 0;

  void Round(int n) {
    const double cpu_start = ProcessSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) tick();
    const std::chrono::duration<double, std::micro> wall = std::chrono::steady_clock::now() - start;
    wall_us.push_back(wall.count() / n);
    cpu_seconds += ProcessSeconds() - cpu_start;
    ticks += n;
  }
  double MedianWallUs() const {
    std::vector<double> sorted = wall_us;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  }
  double CpuUs() const { return cpu_seconds * 1e6 / ticks; }
  double BlitsPerTick() const { return static_cast<double>(blits() - blits_at_start) / ticks; }
};

constexpr int kRounds = 10;

}  // namespace

int main(int argc, char** argv) {
  const int ticks = argc > 1 ? std::atoi(argv[1]) : 500;
  Win32Backend finder;
  WindowHandle game = ddz::platform::kNoWindow;
  for (int i = 0; i < 200 && game == ddz::platform::kNoWindow; ++i) {
    game = finder.FindTopLevelWindow(ddz::kClient153.caption);
    if (game == ddz::platform::kNoWindow) Sleep(50);
  }
  if (game == ddz::platform::kNoWindow || ticks < 1) {
    std::fprintf(stderr, "usage: capture_tick_bench [TICKS], beside a game window\n");
    return 2;
  }
  const std::vector<ddz::platform::Point> probes = TickProbes();
  std::uint8_t pixel[4];
  std::uint32_t sum = 0;  // keeps the reads from being optimised away
  std::vector<Way> ways;

  // Through the backend, kept for the whole run as a tracker keeps it.
  struct Row {
    const char* name;
    int band_rows;
  };
  const Row rows[] = {{"win32 backend, one BitBlt of the client area", 0},
                      {"win32 backend, BitBlts of 16-row bands", 16},
                      {"win32 backend, BitBlts of 4-row bands", 4},
                      {"win32 backend, BitBlts of single rows", 1}};
  std::vector<std::unique_ptr<Win32Backend>> backends;
  for (const Row& row : rows) {
    Win32Backend& backend =
        *backends.emplace_back(std::make_unique<Win32Backend>(Win32Options{row.band_rows}));
    ways.push_back({row.name,
                    [&] {
                      ddz::platform::CaptureBracket tick(backend, game);
                      for (const ddz::platform::Point& p : probes) {
                        backend.Capture(p.x, p.y, 1, 1, pixel);
                        sum += pixel[0];
                      }
                    },
                    [&] { return backend.Blits(); }});
  }

  // What a bracket costs before any read: where the client area is, whether it shows, and the
  // window's DPI awareness taken and given back.
  Win32Backend bare;
  ways.push_back({"win32 backend, a bracket with no capture",
                  [&] { ddz::platform::CaptureBracket tick(bare, game); }, [] { return 0; }});

  // One BitBlt per probe into an 11 x 16 surface, through the window's DC held for the whole run
  // as the backend holds it.
  ddz::win32::DibSurface surface;
  surface.Resize({11, 16});
  const HWND hwnd = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(game));
  const ddz::win32::WindowDc dc(hwnd);
  int naive_blits = 0;
  ways.push_back({"one 1 x 1 BitBlt per probe",
                  [&] {
                    for (const ddz::platform::Point& p : probes) {
                      BitBlt(surface.dc(), 0, 0, 1, 1, dc.get(), p.x, p.y, SRCCOPY);
                      ++naive_blits;
                      surface.Flush();
                      sum += surface.bits()[0];
                    }
                  },
                  [&] { return naive_blits; }});

  for (Way& way : ways) {
    for (int i = 0; i < 20; ++i) way.tick();  // warm up
    way.blits_at_start = way.blits();
  }
  const int per_round = std::max(1, ticks / kRounds);
  for (int round = 0; round < kRounds; ++round) {
    for (Way& way : ways) way.Round(per_round);
  }

  std::printf(
      "%zu probes a tick, %d rounds of %d ticks each, taken in turn (microseconds per tick)\n",
      probes.size(), kRounds, per_round);
  std::printf("%-44s %12s %10s %12s\n", "reads", "wall median", "processor", "BitBlts/tick");
  for (const Way& way : ways) {
    std::printf("%-44s %12.1f %10.1f %12.1f\n", way.name.c_str(), way.MedianWallUs(), way.CpuUs(),
                way.BlitsPerTick());
  }
  const Way& naive = ways.back();
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    std::printf("one BitBlt per probe over the backend's %s: %.1f times the wall time\n",
                rows[i].name + std::string("win32 backend, ").size(),
                naive.MedianWallUs() / ways[i].MedianWallUs());
  }
  return sum == 0xffffffffu ? 1 : 0;
}
