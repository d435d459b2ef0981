#include "platform/x11/x11_backend.h"

#include <poll.h>
#include <xcb/xcb.h>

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
#include "platform/x11/window_pixmap.h"
#include "platform/x11/window_placement.h"
#include "platform/x11/window_search_watch.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/xcb_reply.h"

namespace ddz::platform {

using x11::GetReply;

namespace {

// The server gives a window's id to another window once it is destroyed (a program that ends
// and starts again may get the same ids): a handle carries, above the 32 bits of the id, how many
// times the window last found under that id has been seen destroyed, so that a game window
// closed and opened again between two searches is another handle.
class Handles {
 public:
  WindowHandle Of(xcb_window_t window) {
    if (window == XCB_NONE) return kNoWindow;
    if (window != found_) {
      found_ = window;
      destroyed_ = 0;
    }
    return (static_cast<WindowHandle>(destroyed_) << 32) | window;
  }
  // The window `handle` names, unless it has been destroyed since it was handed out.
  std::optional<xcb_window_t> Window(WindowHandle handle) const {
    const auto window = static_cast<xcb_window_t>(handle & 0xFFFFFFFFU);
    const auto destroyed = static_cast<std::uint32_t>(handle >> 32);
    if (window == XCB_NONE || destroyed != (window == found_ ? destroyed_ : 0U)) {
      return std::nullopt;
    }
    return window;
  }
  void Take(const xcb_generic_event_t& event) {
    if ((event.response_type & 0x7f) != XCB_DESTROY_NOTIFY) return;
    if (reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == found_) ++destroyed_;
  }

 private:
  xcb_window_t found_ = XCB_NONE;
  std::uint32_t destroyed_ = 0;
};

// The bands of the area under capture, read from the window's own picture or from the screen.
// Each read also asks whether the window is still there, in the same round trip, so that a
// window gone mid-tick reads white instead of whatever now shows in its place.
class CaptureSource : public BandSource {
 public:
  CaptureSource(x11::X11Connection& connection, x11::ScreenReader& reader)
      : connection_(connection), reader_(reader) {}

  // Bands of `width` pixels from (origin.x, origin.y + top) of `from`, which shows `window`.
  void Aim(xcb_window_t window, const x11::ScreenReader::Drawable& from, Point origin, int width) {
    window_ = window;
    from_ = from;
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
    reader_.ReadMany(from_, pieces);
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
      const bool screen = from_.id == connection_.root();
      read_failed_.Warn(std::string("reading ") +
                        (screen ? "the screen over the game window" : "the game window's picture") +
                        " failed (rows " + std::to_string(piece.y) + " to " +
                        std::to_string(piece.y + piece.h - 1) + " of the " +
                        (screen ? "screen" : "picture") +
                        "): they read white until a read works again");
      return;
    }
    read_failed_.Clear();
  }

  x11::X11Connection& connection_;
  x11::ScreenReader& reader_;
  diagnostics::WarnOnce read_failed_;
  xcb_window_t window_ = XCB_NONE;
  x11::ScreenReader::Drawable from_{};
  Point origin_;
  int width_ = 0;
};

// A client area as a bracket reads it: which window, from which drawable (the screen, or the
// window's own picture) at which place of it, how large.
struct Aim {
  xcb_window_t window = XCB_NONE;
  xcb_drawable_t from = XCB_NONE;
  Size extent;  // of `from`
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
        events(damage != nullptr),
        placement(*connection, events),
        search(*connection, events) {
    if (!o.use_composite) return;
    std::string why;
    picture = x11::WindowPixmap::Start(*connection, why);
    if (!picture) {
      diagnostics::Warn(why +
                        ": the game window is read from the screen, so counting stops while it is "
                        "covered, minimised or partly off the screen");
    }
  }

  // Whether drawings over what `aim` reads are reported, so that its bands may serve again.
  bool Watched(const Aim& aim) const {
    if (aim.from == connection->root()) return damage != nullptr;
    return window_damage != nullptr && window_damage->drawable() == aim.window;
  }

  // Drops the held bands whose rows `drawn` (in the coordinates of `from`) crosses. A drawing
  // across rows of which no band is held changes nothing the last bracket looked at, and so
  // wakes nothing: without a game window the whole screen is under capture, and the counter's
  // own windows repaint their banner several times a second in rows the start's checks never
  // look at. What is drawn on the screen over a game window read through its own picture does
  // not touch that picture.
  void ForgetDrawn(xcb_drawable_t from, const Rect& drawn) {
    if (!held || held->from != from) return;
    const Rect area{held->origin.x, held->origin.y, held->origin.x + held->size.width,
                    held->origin.y + held->size.height};
    if (drawn.right <= area.left || drawn.left >= area.right || drawn.bottom <= area.top ||
        drawn.top >= area.bottom) {
      return;
    }
    if (cache.Forget(drawn.top - area.top, drawn.bottom - area.top)) changed = true;
  }

  // Opens the cache over `aim`, keeping the bands held for it when nothing moved and drawings
  // over it are reported.
  void OpenOver(const Aim& aim) {
    const bool screen = aim.from == connection->root();
    if (events && screen && !damage) damage = x11::DamageWatch::Start(*connection, XCB_NONE, true);
    if (!screen) damage.reset();
    const bool watched = Watched(aim);
    if (watched && held == aim) {
      cache.Resume();
    } else {
      cache.Start(aim.size, options.band_rows);
    }
    held.reset();
    if (watched) held = aim;
    source.Aim(aim.window, {aim.from, aim.extent.width, aim.extent.height}, aim.origin,
               aim.size.width);
  }

  // The game window read through its own picture: named again when the server has given the
  // window a new one (it was shown, hidden, reparented or resized) or it is another window; a
  // move or a change of stacking keeps the picture. Nothing when there is no Composite or the
  // window's picture cannot be named; the screen is read then.
  // Without DAMAGE no event tells of a new picture: it is named again at every bracket.
  std::optional<Aim> PictureAim(xcb_window_t window, const x11::ClientArea& area) {
    if (!picture) return std::nullopt;
    const int border = picture->border();
    const Size inside{picture->size().width - 2 * border, picture->size().height - 2 * border};
    if (!events || picture->window() != window || picture->pixmap() == XCB_NONE ||
        inside != area.size || named_at_changes != placement.shown_changes()) {
      named_at_changes = placement.shown_changes();
      // Drawings are watched from the redirection on, so that none after the picture is read
      // goes unseen; redirecting repaints the whole window, which is not watched.
      const bool redirected = picture->window() == window || picture->Redirect(window);
      if (redirected && events && (!window_damage || window_damage->drawable() != window)) {
        window_damage = x11::DamageWatch::Start(*connection, window, true);
      }
      if (!redirected || !picture->Name()) {
        picture_refused.Warn(
            "the game window's own picture could not be named (Composite): it is read from the "
            "screen, so it must stay uncovered and on the screen");
        return std::nullopt;
      }
      picture_refused.Clear();
    }
    return Aim{window,
               picture->pixmap(),
               picture->size(),
               {picture->border(), picture->border()},
               area.size};
  }

  // The whole screen, its bands kept like a window's.
  Aim ScreenAim(xcb_window_t window, Point origin, Size size) const {
    const x11::X11Connection& c = *connection;
    return Aim{window, c.root(), {c.screen_width(), c.screen_height()}, origin, size};
  }

  std::unique_ptr<x11::X11Connection> connection;
  X11Options options;
  x11::ScreenReader reader;
  CaptureSource source;
  BandCache cache;
  // On the screen, while the screen is read: reading the game window's own picture, it would
  // only report every drawing twice.
  std::unique_ptr<x11::DamageWatch> damage;
  bool events;  // DAMAGE is to be had: what changed is learnt from events, else read afresh
  x11::ClientAreaWatch placement;              // with DAMAGE, from events between round trips
  x11::WindowSearchWatch search;               // with DAMAGE, kept while events say it holds
  std::unique_ptr<x11::WindowPixmap> picture;  // null: no Composite, the screen is read
  diagnostics::WarnOnce picture_refused;
  diagnostics::WarnOnce no_keep_above;
  std::unique_ptr<x11::DamageWatch> window_damage;  // on the window read through its picture
  int named_at_changes = 0;  // the placement's shown_changes() when the picture was named
  std::optional<Aim> held;   // the area the cache's bands were read over
  bool changed = true;       // since the last bracket: drawn over, moved, or not known to be still
  ReadProblem problem = ReadProblem::kNone;
  bool last_failed = false;  // a band of the last bracket could not be read
  Handles handles;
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
                                           : "every tick reads afresh (no DAMAGE)") +
                    "; " +
                    (backend->ReadsWindowPictures()
                         ? "the game window's own picture read (Composite)"
                         : "the game window read from the screen"));
  return backend;
}

X11Backend::X11Backend(std::unique_ptr<State> state) : state_(std::move(state)) {}
X11Backend::~X11Backend() = default;

bool XcbConnectionBroken(xcb_connection_t* connection) {
  return connection == nullptr || xcb_connection_has_error(connection) != 0;
}

bool X11Backend::Connected() const {
  return state_->connection->Alive();
}
bool X11Backend::UsesSharedMemory() const {
  return state_->reader.uses_shm();
}
bool X11Backend::UsesDamage() const {
  return state_->events;
}
bool X11Backend::ReadsWindowPictures() const {
  return state_->picture != nullptr;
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

WindowHandle X11Backend::FindTopLevelWindowWhere(std::string_view caption,
                                                 const WindowFilter& accept) {
  x11::X11Connection& c = *state_->connection;
  if (!c.Alive()) return kNoWindow;
  TakeEvents();
  State& s = *state_;
  if (!accept) return s.handles.Of(s.search.Find(caption));
  return s.handles.Of(s.search.Find(caption, [&](xcb_window_t window) {
    xcb_connection_t* xc = c.get();
    auto geometry = GetReply(xcb_get_geometry_reply, xc, xcb_get_geometry(xc, window));
    return geometry && accept(window, Size{geometry->width, geometry->height});
  }));
}

std::optional<Rect> X11Backend::WindowRect(WindowHandle window) {
  const auto w = state_->handles.Window(window);
  if (!w || !state_->connection->Alive()) return std::nullopt;
  TakeEvents();
  return state_->placement.OuterRect(*w);
}

void X11Backend::MoveAndKeepOnTop(WindowHandle window, int x, int y) {
  x11::X11Connection& c = *state_->connection;
  const auto w = state_->handles.Window(window);
  if (!w || !c.Alive()) return;
  const x11::WindowManager wm = x11::DetectWindowManager(c);
  if (wm.present && !wm.state_above) {
    state_->no_keep_above.Warn(
        "the window manager cannot keep a window above the others (no _NET_WM_STATE_ABOVE): the "
        "game window is raised, not kept on top; counting goes on");
  }
  x11::MoveAndRaise(c, wm, *w, x, y);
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
  bool window_drawn = false;
  s.connection->DrainEvents([&s, &drawn, &window_drawn](const xcb_generic_event_t& event) {
    if (!s.events) return;
    s.handles.Take(event);
    s.search.Take(event);
    if (s.placement.Take(event)) {
      s.changed = true;
      return;
    }
    if (const std::optional<Rect> rect = s.damage ? s.damage->Changed(event) : std::nullopt) {
      drawn = true;
      s.ForgetDrawn(s.connection->root(), *rect);
      return;
    }
    if (!s.window_damage) return;
    if (const std::optional<Rect> rect = s.window_damage->Changed(event)) {
      window_drawn = true;
      // The window's reports are of its inside; its picture holds its border too.
      if (s.picture && s.picture->window() == s.window_damage->drawable()) {
        const int b = s.picture->border();
        s.ForgetDrawn(s.picture->pixmap(),
                      {rect->left + b, rect->top + b, rect->right + b, rect->bottom + b});
      }
    }
  });
  if (drawn && s.damage) s.damage->Clear();
  if (window_drawn) s.window_damage->Clear();
}

void X11Backend::BeginCapture(WindowHandle window) {
  State& s = *state_;
  x11::X11Connection& c = *s.connection;
  const auto w = state_->handles.Window(window);
  s.changed = true;
  s.problem = ReadProblem::kNone;
  if (!c.Alive() || (window != kNoWindow && !w)) {
    s.held.reset();
    s.cache.Start({}, s.options.band_rows);
    if (window != kNoWindow) s.problem = ReadProblem::kGone;
    return;
  }
  TakeEvents();
  if (window == kNoWindow) {
    s.OpenOver(s.ScreenAim(c.root(), {0, 0}, {c.screen_width(), c.screen_height()}));
    s.changed = !s.held;
    return;
  }
  const int queries = s.placement.queries();
  const std::optional<x11::ClientArea> area = s.placement.Locate(*w);
  const bool placed = s.placement.queries() != queries;
  // After a round trip, every drawing the server did before it answered has been reported, ahead
  // of the answer: the held bands showing anything older are dropped too.
  if (placed) TakeEvents();
  // A window that has gone, or is not on the screen (minimised, withdrawn), gives nothing.
  if (!area) {
    s.held.reset();
    s.cache.Start({}, s.options.band_rows);
    s.problem = s.placement.gone() ? ReadProblem::kGone : ReadProblem::kNotShown;
    return;
  }
  const xcb_pixmap_t named_before = s.picture ? s.picture->pixmap() : XCB_NONE;
  std::optional<Aim> aim = s.PictureAim(*w, *area);
  // Naming waits for a reply, ahead of which come the reports of drawings into the window since
  // it was redirected: the picture about to be read holds them already.
  if (aim && aim->from != named_before) TakeEvents();
  if (!aim) {
    aim = s.ScreenAim(*w, area->origin, area->size);
    const bool inside = area->origin.x >= 0 && area->origin.y >= 0 &&
                        area->origin.x + area->size.width <= c.screen_width() &&
                        area->origin.y + area->size.height <= c.screen_height();
    if (!inside) s.problem = ReadProblem::kOffScreen;
  }
  if (s.last_failed && s.problem == ReadProblem::kNone) s.problem = ReadProblem::kFailed;
  s.OpenOver(*aim);
  s.changed = !s.held;
}

void X11Backend::EndCapture() {
  State& s = *state_;
  // A band whose read failed is read again by the next bracket, which may then see more.
  s.last_failed = s.cache.failed_bands() > 0;
  if (s.last_failed) s.changed = true;
  s.cache.Close();
}

ReadProblem X11Backend::CaptureProblem() const {
  return state_->problem;
}

bool X11Backend::ScreenChangedSinceCapture() {
  State& s = *state_;
  if (!s.events || !s.held || !s.connection->Alive()) return true;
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
