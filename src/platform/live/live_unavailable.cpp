// The live platform of a build that has no backend for its window system: every connection is
// refused with a reason, and the offline modes still work.
#include "platform/live/live_platform.h"

namespace ddz::platform {

std::unique_ptr<LivePlatform> ConnectLivePlatform(const LiveOptions&, std::string& error) {
  error = "reading a live window is not available in this build";
  return nullptr;
}

}  // namespace ddz::platform
