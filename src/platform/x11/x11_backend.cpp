#include "platform/x11/x11_backend.h"

#include <poll.h>

#include <chrono>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "diagnostics/diagnostics.h"
#include "platform/bands/band_cache.h"
#include "platform/x11/client_area_watch.h"
#include "platform/x11/damage_watch.h"
#include "platform/x11/monitors.h"
#include "platform/x11/screen_reader.h"
#include "platform/x11/window_manager.h"
#include "platform/x11/window_placement.h"
#include "platform/x11/window_search_watch.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/xcb_reply.h"

namespace ddz::platform {

using x11::GetReply;

namespace {

// X window ids are 32 bits wide; a larger handle names no window.
std::optional<xcb_window_t> XWindow(std::uint64_t handle) {
  if (handle == 0 || handle > std::numeric_limits<xcb_window_t>::max()) return std::nullopt;
  return static_cast<xcb_window_t>(handle);
}

// The bands of the area under capture, read from the screen. Each read also asks whether the
// window is still there, in the same round trip, so that a window gone mid-tick reads white
// instead of whatever the screen now shows in its place.
class CaptureSource : public BandSource {
 public:
  CaptureSource(x11::X11Connection& connection, x11::ScreenReader& reader)
      : connection_(connection), reader_(reader) {}

  void Aim(xcb_window_t window, Point origin, int width) {
    window_ = window;
    origin_ = origin;
    width_ = width;
  }

  bool ReadBand(int top, int rows, std::uint8_t* bgra) override {
    BandRead read{top, rows, bgra};
    ReadBands({&read, 1});
    return read.ok;
  }

  // All the bands in one round trip where shared memory holds them, with one question whether
  // the window is still there.
  void ReadBands(std::span<BandRead> reads) override {
    xcb_connection_t* c = connection_.get();
    const bool check = window_ != connection_.root();
    xcb_translate_coordinates_cookie_t alive{};
    if (check) alive = xcb_translate_coordinates(c, window_, connection_.root(), 0, 0);
    std::vector<x11::ScreenReader::Piece> pieces;
    for (const BandRead& read : reads) {
      pieces.push_back({origin_.x, origin_.y + read.top, width_, read.rows, read.bgra,
                        static_cast<std::size_t>(width_) * 4});
    }
    reader_.ReadMany(pieces);
    const bool there = !check || GetReply(xcb_translate_coordinates_reply, c, alive);
    for (std::size_t i = 0; i < reads.size(); ++i) reads[i].ok = there && pieces[i].ok;
    ReportFailures(there, pieces);
  }

 private:
  // A window gone mid-read is no fault, and a lost connection is reported as such: what is left
  // is the server refusing to give pixels of a window that is there, said once until a read
  // works again.
  void ReportFailures(bool there, std::span<const x11::ScreenReader::Piece> pieces) {
    if (!there || !connection_.Alive()) return;
    for (const x11::ScreenReader::Piece& piece : pieces) {
      if (piece.ok) continue;
      read_failed_.Warn("reading the screen over the game window failed (rows " +
                        std::to_string(piece.y) + " to " + std::to_string(piece.y + piece.h - 1) +
                        " of the screen): they read white until a read works again");
      return;
    }
    read_failed_.Clear();
  }

  x11::X11Connection& connection_;
  x11::ScreenReader& reader_;
  diagnostics::WarnOnce read_failed_;
  xcb_window_t window_ = XCB_NONE;
  Point origin_;
  int width_ = 0;
};

// A client area as a bracket reads it: which window, where on the screen, how large.
struct Aim {
  xcb_window_t window = XCB_NONE;
  Point origin;
  Size size;
  friend bool operator==(const Aim&, const Aim&) = default;
};

}  // namespace

// Bands one round trip may bring: about all a tick of the tracker looks at in the client's
// window.
constexpr int kBandsPerRoundTrip = 16;

struct X11Backend::State {
  State(std::unique_ptr<x11::X11Connection> c, X11Options o)
      : connection(std::move(c)),
        options(o),
        reader(*connection, o.use_shm, o.band_rows * kBandsPerRoundTrip),
        source(*connection, reader),
        damage(o.use_damage ? x11::DamageWatch::Start(*connection) : nullptr),
        placement(*connection, damage != nullptr),
        search(*connection, damage != nullptr) {}

  // Drops the held bands whose rows `drawn` (screen coordinates) crosses. A drawing across rows
  // of which no band is held changes nothing the last bracket looked at, and so wakes nothing:
  // without a game window the whole screen is under capture, and the counter's own windows
  // repaint their banner several times a second in rows the start's checks never look at.
  void ForgetDrawn(const Rect& drawn) {
    const Rect area{held->origin.x, held->origin.y, held->origin.x + held->size.width,
                    held->origin.y + held->size.height};
    if (drawn.right <= area.left || drawn.left >= area.right || drawn.bottom <= area.top ||
        drawn.top >= area.bottom) {
      return;
    }
    if (cache.Forget(drawn.top - area.top, drawn.bottom - area.top)) changed = true;
  }

  // Opens the cache over `aim`, keeping the bands held for it when nothing moved.
  void OpenOver(const Aim& aim) {
    if (damage && held == aim) {
      cache.Resume();
    } else {
      cache.Start(aim.size, options.band_rows);
    }
    if (damage) held = aim;
  }

  std::unique_ptr<x11::X11Connection> connection;
  X11Options options;
  x11::ScreenReader reader;
  CaptureSource source;
  BandCache cache;
  std::unique_ptr<x11::DamageWatch> damage;  // null: every bracket reads afresh
  x11::ClientAreaWatch placement;            // with DAMAGE, from events between round trips
  x11::WindowSearchWatch search;             // with DAMAGE, kept while events say it holds
  std::optional<Aim> held;                   // the area the cache's bands were read over
  bool changed = true;  // since the last bracket: drawn over, moved, or not known to be still
  Point cursor;
};

std::unique_ptr<X11Backend> X11Backend::Connect(const std::string& display_name, std::string& error,
                                                X11Options options) {
  auto connection = x11::X11Connection::Open(display_name, error);
  if (!connection) return nullptr;
  std::unique_ptr<X11Backend> backend(
      new X11Backend(std::make_unique<State>(std::move(connection), options)));
  const x11::X11Connection& c = *backend->state_->connection;
  diagnostics::Info("X display: screen " + std::to_string(c.screen_number()) + " of " +
                    std::to_string(c.screen_width()) + "x" + std::to_string(c.screen_height()) +
                    ", depth " + std::to_string(c.depth()) + "; pixels read through " +
                    (backend->UsesSharedMemory() ? "shared memory (MIT-SHM)" : "replies") + "; " +
                    (backend->UsesDamage() ? "changes learnt from DAMAGE"
                                           : "every tick reads afresh (no DAMAGE)"));
  return backend;
}

X11Backend::X11Backend(std::unique_ptr<State> state) : state_(std::move(state)) {}
X11Backend::~X11Backend() = default;

bool X11Backend::Connected() const {
  return state_->connection->Alive();
}
bool X11Backend::UsesSharedMemory() const {
  return state_->reader.uses_shm();
}
bool X11Backend::UsesDamage() const {
  return state_->damage != nullptr;
}
int X11Backend::ServerReads() const {
  return state_->reader.reads();
}
int X11Backend::PixelRoundTrips() const {
  return state_->reader.round_trips();
}
int X11Backend::PlaceQueries() const {
  return state_->placement.queries();
}
int X11Backend::WindowSearches() const {
  return state_->search.searches();
}

WindowHandle X11Backend::FindTopLevelWindow(std::string_view caption) {
  x11::X11Connection& c = *state_->connection;
  if (!c.Alive()) return kNoWindow;
  TakeEvents();
  return state_->search.Find(caption);
}

std::optional<Rect> X11Backend::WindowRect(WindowHandle window) {
  const auto w = XWindow(window);
  if (!w || !state_->connection->Alive()) return std::nullopt;
  TakeEvents();
  return state_->placement.OuterRect(*w);
}

void X11Backend::MoveAndKeepOnTop(WindowHandle window, int x, int y) {
  x11::X11Connection& c = *state_->connection;
  const auto w = XWindow(window);
  if (!w || !c.Alive()) return;
  x11::MoveAndRaise(c, x11::DetectWindowManager(c), *w, x, y);
}

std::vector<Rect> X11Backend::MonitorWorkAreas() {
  return x11::MonitorWorkAreas(*state_->connection);
}

Point X11Backend::CursorPos() {
  x11::X11Connection& c = *state_->connection;
  if (!c.Alive()) return state_->cursor;
  auto pointer = GetReply(xcb_query_pointer_reply, c.get(), xcb_query_pointer(c.get(), c.root()));
  if (pointer) state_->cursor = Point{pointer->root_x, pointer->root_y};
  return state_->cursor;
}

void X11Backend::TakeEvents() {
  State& s = *state_;
  bool drawn = false;
  s.connection->DrainEvents([&s, &drawn](const xcb_generic_event_t& event) {
    if (!s.damage) return;
    s.search.Take(event);
    if (s.placement.Take(event)) {
      s.changed = true;
      return;
    }
    const std::optional<Rect> rect = s.damage->Changed(event);
    if (!rect) return;
    drawn = true;
    if (s.held) s.ForgetDrawn(*rect);
  });
  if (drawn) s.damage->Clear();
}

void X11Backend::BeginCapture(WindowHandle window) {
  State& s = *state_;
  x11::X11Connection& c = *s.connection;
  const auto w = XWindow(window);
  s.changed = true;
  if (!c.Alive() || (window != kNoWindow && !w)) {
    s.held.reset();
    s.cache.Start({}, s.options.band_rows);
    return;
  }
  TakeEvents();
  if (window == kNoWindow) {  // the whole screen, its bands kept like a window's
    const Aim aim{c.root(), {0, 0}, {c.screen_width(), c.screen_height()}};
    s.source.Aim(aim.window, aim.origin, aim.size.width);
    s.OpenOver(aim);
    s.changed = !s.held;
    return;
  }
  const int queries = s.placement.queries();
  const std::optional<x11::ClientArea> area = s.placement.Locate(*w);
  // After a round trip, every drawing the server did before it answered has been reported, ahead
  // of the answer: the held bands showing anything older are dropped too.
  if (s.placement.queries() != queries) TakeEvents();
  // A window that has gone, or is not on the screen (minimised, withdrawn), gives nothing.
  if (!area) {
    s.held.reset();
    s.cache.Start({}, s.options.band_rows);
    return;
  }
  const Aim aim{*w, area->origin, area->size};
  s.source.Aim(aim.window, aim.origin, aim.size.width);
  s.OpenOver(aim);
  s.changed = !s.held;
}

void X11Backend::EndCapture() {
  State& s = *state_;
  // A band whose read failed is read again by the next bracket, which may then see more.
  if (s.cache.failed_bands() > 0) s.changed = true;
  s.cache.Close();
}

bool X11Backend::ScreenChangedSinceCapture() {
  State& s = *state_;
  if (!s.damage || !s.held || !s.connection->Alive()) return true;
  TakeEvents();
  return s.changed;
}

int X11Backend::EventFd() const {
  return xcb_get_file_descriptor(state_->connection->get());
}

void X11Backend::WaitForScreenChange(int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  pollfd events{xcb_get_file_descriptor(state_->connection->get()), POLLIN, 0};
  while (!ScreenChangedSinceCapture()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return;
    // Interrupted by a signal, or the stream broke: the caller looks again.
    if (poll(&events, 1, static_cast<int>(left)) <= 0) return;
    if ((events.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;
  }
}

Size X11Backend::CaptureArea() const {
  return state_->cache.area();
}

void X11Backend::Capture(int x, int y, int w, int h, std::uint8_t* bgra) {
  state_->cache.Copy(x, y, w, h, bgra, state_->source);
}

}  // namespace ddz::platform
