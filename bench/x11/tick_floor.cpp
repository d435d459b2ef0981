// The processor time a live tracker spends on waking up alone: the play timer's 20 ms ticks and
// the one-second window timers, driven as ddz-track --live drives them, each tick doing nothing.
// live_cpu_share.sh runs it beside the deals as the floor under the tracker's own share. Runs
// until SIGTERM or SIGINT, then prints the processor seconds it used.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <limits>

#include "clock/real_time.h"
#include "clock/virtual_clock.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnStop(int) {
  g_stop = 1;
}

}  // namespace

int main() {
  std::signal(SIGTERM, OnStop);
  std::signal(SIGINT, OnStop);
  ddz::Timer play{20, true};
  ddz::Timer find{1000, true};
  ddz::Timer place{1000, true};
  ddz::VirtualClock clock;
  clock.Add(find, [] {});
  clock.Add(place, [] {});
  clock.Add(play, [] {});
  ddz::RunInRealTime(clock, std::numeric_limits<std::int64_t>::max() / 2,
                     [] { return g_stop == 0; });

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double used = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  std::printf("%.3f\n", used);
  return 0;
}
