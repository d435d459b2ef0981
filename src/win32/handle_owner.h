// An owner for a Windows handle: gives it back with `Release` when it is replaced and when the
// owner goes, on every path out.
#pragma once

namespace ddz::win32 {

// `Release` is called with the handle held, never with a null one.
template <typename Handle, typename Release>
class HandleOwner {
 public:
  HandleOwner() = default;
  explicit HandleOwner(Handle handle) : handle_(handle) {}
  ~HandleOwner() { Reset(); }
  HandleOwner(const HandleOwner&) = delete;
  HandleOwner& operator=(const HandleOwner&) = delete;

  Handle get() const { return handle_; }
  void Reset(Handle handle = nullptr) {
    if (handle_ != nullptr) Release{}(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

}  // namespace ddz::win32
