// The live platform of Linux builds: the X11 backend.
#include "platform/live/live_platform.h"
#include "platform/x11/x11_backend.h"

namespace ddz::platform {
namespace {

class LiveX11 : public LivePlatform {
 public:
  explicit LiveX11(std::unique_ptr<X11Backend> backend) : backend_(std::move(backend)) {}
  Platform& platform() override { return *backend_; }
  bool Connected() const override { return backend_->Connected(); }

 private:
  std::unique_ptr<X11Backend> backend_;
};

}  // namespace

std::unique_ptr<LivePlatform> ConnectLivePlatform(const LiveOptions& options, std::string& error) {
  X11Options x11;
  // The caller's choice to keep unchanged reads travels on as use_damage, the one field set here;
  // the rest of x11 keeps its defaults.
  x11.use_damage = options.reuse_unchanged_reads;
  std::unique_ptr<X11Backend> backend = X11Backend::Connect("", error, x11);
  // Stopping here leaves error as Connect set it and keeps LiveX11 from holding null, which its
  // methods would dereference unchecked.
  if (!backend) return nullptr;
  return std::make_unique<LiveX11>(std::move(backend));
}

}  // namespace ddz::platform
