/*
 * Collects the monitors' work areas, the primary's first, through a callback that gets the result
 * vector as its LPARAM.
 */
#include "platform/win32/monitor_work_areas.h"

#include <windows.h>

namespace ddz::platform::win32 {
namespace {

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM out) {
  MONITORINFO info{};
  // GetMonitorInfoW fails unless the size is set.
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;  // gone meanwhile: the others still count
  auto& areas = *reinterpret_cast<std::vector<Rect>*>(out);
  const Rect work{info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
  // Put in front wherever it turns up: A, primary, B ends as primary, A, B.
  if ((info.dwFlags & MONITORINFOF_PRIMARY) != 0) {
    areas.insert(areas.begin(), work);
  } else {
    areas.push_back(work);
  }
  return TRUE;
}

}  // namespace

std::vector<Rect> MonitorWorkAreas() {
  std::vector<Rect> areas;
  EnumDisplayMonitors(nullptr, nullptr, &AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

}  // namespace ddz::platform::win32
