// The live platform of Windows builds: the win32 backend. The window system is always there, so
// the connection never fails nor is lost.
#include "platform/live/live_platform.h"
#include "platform/win32/win32_backend.h"

namespace ddz::platform {
namespace {

class LiveWin32 : public LivePlatform {
 public:
  Platform& platform() override { return backend_; }
  bool Connected() const override { return true; }

 private:
  Win32Backend backend_;
};

}  // namespace

std::unique_ptr<LivePlatform> ConnectLivePlatform(const LiveOptions&, std::string&) {
  return std::make_unique<LiveWin32>();
}

}  // namespace ddz::platform
