// ddz-torn-probe: how often a capture of the stand-in's window mixes two of its pictures. It
// captures the whole client area again and again while ddz-table plays a deal, the way a tick
// reads it (bands of rows read one after another), and checks each capture against every picture
// the stand-in draws for that deal: a capture that no single picture matches is torn. The first
// few torn captures are saved as PNG. Not installed; run under with_xvfb.sh beside ddz-table.
//   ddz-torn-probe SEED BAND_ROWS TOLERANCE OUT_DIR [SECONDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/png/png_file.h"
#include "platform/x11/x11_backend.h"
#include "recognition/client_layout.h"
#include "sim/game.h"
#include "sim/renderer.h"
#include "sim/timeline.h"

namespace {

// Whether row `y` of the capture is row `y` of `image`, within `tolerance` per colour byte.
bool RowMatches(const std::vector<std::uint8_t>& capture, const ddzsim::Image& image, int y,
                int tolerance) {
  const std::size_t first = static_cast<std::size_t>(y) * image.width * 4;
  for (std::size_t i = first; i < first + static_cast<std::size_t>(image.width) * 4; ++i) {
    if (i % 4 != 3 && std::abs(int{capture[i]} - int{image.bgra[i]}) > tolerance) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: ddz-torn-probe SEED BAND_ROWS TOLERANCE OUT_DIR [SECONDS]\n");
    return 2;
  }
  const int seed = std::atoi(argv[1]);
  ddz::platform::X11Options options;
  options.band_rows = std::max(1, std::atoi(argv[2]));
  const int tolerance = std::atoi(argv[3]);
  const std::string out = argv[4];
  const int seconds = argc > 5 ? std::atoi(argv[5]) : 60;

  std::string error;
  auto backend = ddz::platform::X11Backend::Connect("", error, options);
  if (!backend) {
    std::fprintf(stderr, "ddz-torn-probe: %s\n", error.c_str());
    return 1;
  }
  std::vector<ddzsim::Image> drawn;
  for (const ddzsim::TimedScene& timed : ddzsim::DealTimeline(ddzsim::PlayGame(seed))) {
    drawn.push_back(ddzsim::RenderTable(timed.scene));
  }
  ddz::platform::WindowHandle window = ddz::platform::kNoWindow;
  for (int i = 0; i < 250 && window == ddz::platform::kNoWindow; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    window = backend->FindTopLevelWindow(ddz::kClient153.caption);
  }
  const int w = ddzsim::kClientWidth;
  const int h = ddzsim::kClientHeight;
  std::vector<std::uint8_t> capture(static_cast<std::size_t>(w) * h * 4);
  int captures = 0;
  int torn = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < end &&
         backend->FindTopLevelWindow(ddz::kClient153.caption) == window) {
    {
      ddz::platform::CaptureBracket bracket(*backend, window);
      if (backend->CaptureArea() != ddz::platform::Size{w, h}) continue;
      for (int y = 0; y < h; ++y) {
        backend->Capture(0, y, w, 1, capture.data() + static_cast<std::size_t>(y) * w * 4);
      }
    }
    ++captures;
    const bool whole = std::any_of(drawn.begin(), drawn.end(), [&](const ddzsim::Image& image) {
      for (int y = 0; y < h; ++y) {
        if (!RowMatches(capture, image, y, tolerance)) return false;
      }
      return true;
    });
    if (whole) continue;
    // The first row from which the capture no longer matches the picture its top row matches.
    int split = -1;
    for (const ddzsim::Image& image : drawn) {
      if (!RowMatches(capture, image, 0, tolerance)) continue;
      int y = 0;
      while (y < h && RowMatches(capture, image, y, tolerance)) ++y;
      split = std::max(split, y);
    }
    std::printf("capture %d is torn: its top matches a picture down to row %d\n", captures, split);
    if (torn < 3) {
      const ddz::platform::Picture picture(w, h, capture);
      ddz::platform::SavePng(out + "/torn-" + std::to_string(torn) + ".png", picture, &error);
    }
    ++torn;
  }
  std::printf("%d captures, %d torn (bands of %d rows, tolerance %d)\n", captures, torn,
              options.band_rows, tolerance);
  return 0;
}
