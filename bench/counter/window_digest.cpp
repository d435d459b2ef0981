// ddz_window_digest: a short fingerprint of what the screen shows over a block of a top-level
// window's client area, so that a script can tell whether that part of the window has changed.
//   ddz_window_digest CAPTION LEFT TOP WIDTH HEIGHT
// Exit status: 0 printed, 1 no such window, 2 bad arguments or no display.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/x11/x11_backend.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: ddz_window_digest CAPTION LEFT TOP WIDTH HEIGHT\n");
    return 2;
  }
  const int left = std::atoi(argv[2]);
  const int top = std::atoi(argv[3]);
  const int width = std::atoi(argv[4]);
  const int height = std::atoi(argv[5]);
  if (width <= 0 || height <= 0) return 2;
  std::string error;
  auto x = ddz::platform::X11Backend::Connect("", error);
  if (!x) {
    std::fprintf(stderr, "ddz_window_digest: %s\n", error.c_str());
    return 2;
  }
  const ddz::platform::WindowHandle window = x->FindTopLevelWindow(argv[1]);
  if (window == ddz::platform::kNoWindow) return 1;

  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4);
  {
    ddz::platform::CaptureBracket bracket(*x, window);
    x->Capture(left, top, width, height, bgra.data());
  }
  // FNV-1a over blue, green and red; the fourth byte carries nothing.
  std::uint64_t hash = 14695981039346656037ull;
  for (std::size_t i = 0; i < bgra.size(); ++i) {
    if (i % 4 == 3) continue;
    hash = (hash ^ bgra[i]) * 1099511628211ull;
  }
  std::printf("%016llx\n", static_cast<unsigned long long>(hash));
  return 0;
}
