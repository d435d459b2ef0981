// The game client's window on the window system this build is for: X11 on Linux, Win32 on
// Windows. ddz-track connects through here and never names a backend itself.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace ddz::platform {

struct LiveOptions {
  // Keep what was read from one tick to the next while nothing has drawn over it, where the
  // window system can tell; off reads afresh every tick (for measuring one way against the other).
  bool reuse_unchanged_reads = true;
};

class LivePlatform {
 public:
  virtual ~LivePlatform() = default;
  virtual Platform& platform() = 0;
  // False once the window system can no longer be reached (a lost X connection).
  virtual bool Connected() const = 0;
};

// Connects to the window system (on X11 the display $DISPLAY names). Null, with `error` saying
// why, when it cannot be reached or this build has no backend for it.
std::unique_ptr<LivePlatform> ConnectLivePlatform(const LiveOptions& options, std::string& error);

}  // namespace ddz::platform
