/*
 * Builds the list of screen rectangles a window can be placed in, asking the server afresh on each
 * call. RandrMonitors supplies the active monitors, or an empty list that MonitorWorkAreas
 * replaces with the whole screen. WorkArea then supplies one rectangle for the current desktop,
 * and each monitor is intersected with it. Failure at either step only makes the result coarser; a
 * lost connection alone gives an empty list.
 */
#include "platform/x11/monitors.h"

#include <xcb/randr.h>

#include <algorithm>
#include <optional>

#include "diagnostics/diagnostics.h"
#include "platform/x11/xcb_reply.h"

namespace ddz::platform::x11 {
namespace {

// RandR's monitor list came with version 1.5.
constexpr std::uint32_t kMonitorsMajor = 1;
constexpr std::uint32_t kMonitorsMinor = 5;

// One static object serves all calls, so the warning's state outlasts a single listing.
diagnostics::WarnOnce& ListFailed() {
  static diagnostics::WarnOnce warned;
  return warned;
}

bool HasMonitorList(xcb_connection_t* c) {
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
  if (randr == nullptr || randr->present == 0) return false;
  auto version = GetReply(xcb_randr_query_version_reply, c,
                          xcb_randr_query_version(c, kMonitorsMajor, kMonitorsMinor));
  // Versions compare by major number first: 1.4 fails, while 1.5 and 2.0 pass.
  return version &&
         (version->major_version > kMonitorsMajor ||
          (version->major_version == kMonitorsMajor && version->minor_version >= kMonitorsMinor));
}

std::vector<Rect> RandrMonitors(X11Connection& connection) {
  xcb_connection_t* c = connection.get();
  std::vector<Rect> monitors;
  if (!HasMonitorList(c)) return monitors;  // an older server: one monitor, the screen
  auto reply = GetReply(xcb_randr_get_monitors_reply, c,
                        xcb_randr_get_monitors(c, connection.root(), /*get_active=*/1));
  if (!reply) {
    ListFailed().Warn(
        "the X server did not list its RandR monitors: its screen is taken as one monitor when "
        "windows are brought onto it");
    return monitors;
  }
  ListFailed().Clear();
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem > 0;
       xcb_randr_monitor_info_next(&it)) {
    const xcb_randr_monitor_info_t& m = *it.data;
    const Rect r{m.x, m.y, m.x + m.width, m.y + m.height};
    // An empty rectangle could hold no window; if every entry is skipped, the caller falls back to
    // the whole screen.
    if (r.width() <= 0 || r.height() <= 0) continue;
    if (m.primary != 0) {
      // Going in at the front puts the primary first wherever the server lists it; the others keep
      // their order.
      monitors.insert(monitors.begin(), r);
    } else {
      monitors.push_back(r);
    }
  }
  return monitors;
}

// The current desktop's work area, when the window manager says it.
std::optional<Rect> WorkArea(X11Connection& connection) {
  xcb_ewmh_connection_t* ewmh = connection.ewmh();
  const int screen = connection.screen_number();
  std::uint32_t desktop = 0;
  if (xcb_ewmh_get_current_desktop_reply(ewmh, xcb_ewmh_get_current_desktop(ewmh, screen), &desktop,
                                         nullptr) == 0) {
    // Without an answer about the current desktop, the first desktop's work area is used.
    desktop = 0;
  }
  xcb_ewmh_get_workarea_reply_t areas{};
  if (xcb_ewmh_get_workarea_reply(ewmh, xcb_ewmh_get_workarea(ewmh, screen), &areas, nullptr) ==
      0) {
    return std::nullopt;
  }
  // The reply's list is the reply itself, freed once on every path.
  std::optional<Rect> area;
  if (areas.workarea_len > 0) {
    // The index is clamped to the list: desktop 3 with a single entry reads entry 0. The length
    // check above keeps the unsigned subtraction from wrapping.
    const xcb_ewmh_geometry_t& g = areas.workarea[std::min(desktop, areas.workarea_len - 1)];
    area = Rect{static_cast<int>(g.x), static_cast<int>(g.y), static_cast<int>(g.x + g.width),
                static_cast<int>(g.y + g.height)};
  }
  // The entry g refers to lies in the reply's memory, so its numbers are copied into area before
  // this frees it.
  xcb_ewmh_get_workarea_reply_wipe(&areas);
  return area;
}

}  // namespace

std::vector<Rect> MonitorWorkAreas(X11Connection& connection) {
  if (!connection.Alive()) return {};
  std::vector<Rect> monitors = RandrMonitors(connection);
  if (monitors.empty()) {
    monitors.push_back({0, 0, connection.screen_width(), connection.screen_height()});
  }
  if (const std::optional<Rect> work = WorkArea(connection)) {
    for (Rect& m : monitors) {
      // The overlap of the two: a monitor 0 to 1080 high and a work area ending at 1040 give a
      // bottom of 1040. Where they do not meet, width or height comes out zero or negative.
      const Rect cut{std::max(m.left, work->left), std::max(m.top, work->top),
                     std::min(m.right, work->right), std::min(m.bottom, work->bottom)};
      // A monitor the work area leaves out altogether keeps its whole size.
      if (cut.width() > 0 && cut.height() > 0) m = cut;
    }
  }
  return monitors;
}

}  // namespace ddz::platform::x11
