// An owner for a kernel object's handle (a mutex, an event), closed when the owner goes.
#pragma once

#include <windows.h>

#include "win32/handle_owner.h"

namespace ddz::win32 {

struct CloseKernelHandle {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};

using KernelHandle = HandleOwner<HANDLE, CloseKernelHandle>;

}  // namespace ddz::win32
