/*
 * Looks up two user32 functions once per process, in a function-local static that the free
 * functions and the scope share. A scope's constructor switches the calling thread and keeps the
 * awareness it replaced. The destructor puts that one back, so it has to run on the same thread,
 * and nested scopes have to end in reverse order.
 */
#include "platform/win32/window_dpi_scope.h"

namespace ddz::platform::win32 {
namespace {

using GetWindowContextFn = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
using SetThreadContextFn = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);

struct DpiFunctions {
  GetWindowContextFn get_window_context = nullptr;
  SetThreadContextFn set_thread_context = nullptr;
};

template <typename Fn>
Fn Lookup(HMODULE module, const char* name) {
  // Through the generic function type, which converts to any other without a warning.
  using Generic = void (*)();
  return reinterpret_cast<Fn>(reinterpret_cast<Generic>(GetProcAddress(module, name)));
}

const DpiFunctions& Functions() {
  static const DpiFunctions functions = [] {
    DpiFunctions f;
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return f;
    f.get_window_context = Lookup<GetWindowContextFn>(user32, "GetWindowDpiAwarenessContext");
    f.set_thread_context = Lookup<SetThreadContextFn>(user32, "SetThreadDpiAwarenessContext");
    return f;
  }();
  return functions;
}

}  // namespace

bool HasPerThreadDpiAwareness() {
  const DpiFunctions& f = Functions();
  // Either one missing counts as no support, so callers that checked this may call both pointers.
  return f.get_window_context != nullptr && f.set_thread_context != nullptr;
}

DPI_AWARENESS_CONTEXT WindowDpiContext(HWND window) {
  if (window == nullptr || !HasPerThreadDpiAwareness()) return nullptr;
  return Functions().get_window_context(window);  // null for no such window
}

WindowDpiScope::WindowDpiScope(DPI_AWARENESS_CONTEXT context) {
  if (context == nullptr || !HasPerThreadDpiAwareness()) return;
  // A refused context returns null, which leaves previous_ null and makes the destructor do
  // nothing.
  previous_ = Functions().set_thread_context(context);
}

WindowDpiScope::~WindowDpiScope() {
  if (previous_ != nullptr) Functions().set_thread_context(previous_);
}

}  // namespace ddz::platform::win32
