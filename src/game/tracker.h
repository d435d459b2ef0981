// Follows deals on the game window: the game start timer walks the start of a deal one phase per
// tick, the play timer watches the seat in turn for the end screen, a pass or a play, and the
// reset returns everything to waiting for the next table.
#pragma once

#include <functional>
#include <optional>

#include "clock/timer.h"
#include "game/deal_display.h"
#include "game/deal_model.h"
#include "game/settle.h"
#include "game/tally.h"
#include "guard/deal_guard.h"
#include "platform/platform.h"
#include "recognition/capture.h"

namespace ddz {

// Why a deal stopped being followed: a reset's reason, or the end of what was followed.
enum class DealEnd : int {
  kHandEmpty,      // a seat played its last card
  kGameEndScreen,  // the end-of-game screen showed
  kReadError,      // a read could not be made sense of
  kInputEnd,       // the program closed, or the recorded pictures ran out; never a reset's
  kRestart,        // the user restarted counting
  kWindowLost,     // the game window went away
};

// Why the game window cannot be read, in a few words for the log.
const char* ReadProblemText(platform::ReadProblem problem);

// Which row a read is for.
enum class RecogniseMode : int { kFaceUp = 0, kBaseCards = 1, kOwnHand = 2, kPlay = 3 };

class Tracker {
 public:
  Tracker(platform::Platform& platform, DealDisplay& display, DealWindows& windows);

  DealModel& model() { return model_; }
  const DealModel& model() const { return model_; }

  // The game window the ticks read; kNoWindow reads the whole screen.
  void SetGameWindow(platform::WindowHandle window) { game_window_ = window; }
  platform::WindowHandle game_window() const { return game_window_; }

  // What drives the tracker: the game window of a client with this layout was found (game start
  // runs, reading it as the layout says), the game window was lost (the deal is dropped and
  // nothing runs until it is found again), the user restarted counting (the deal is dropped and
  // game start runs again).
  void WindowFound(const ClientLayout& layout);
  void WindowLost();
  void Restart();

  // The game start timer and the play timer: each fires its tick handler. Only the tracker
  // switches them; a driver hands them to its clock (anything with Add(Timer&, handler)).
  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    clock.Add(tmrStart, [this] { OnStartTick(); });
    clock.Add(tmrEmit, [this] { OnEmitTick(); });
  }
  const Timer& StartTimer() const { return tmrStart; }
  const Timer& EmitTimer() const { return tmrEmit; }
  void OnStartTick();
  void OnEmitTick();

  // True when the last tick changed nothing and nothing has changed since: a tick over the same
  // pixels would do nothing either, so a live driver may let the ticks sleep until the screen
  // over the game window changes.
  bool Idle() const;
  // How many of the next ticks would, over the same pixels, only count another equal read of
  // a read that is settling, so that a live driver may let them pass unread while the screen
  // over the game window stays as it is; kRestUntilChange when Idle(). 0 when the next tick
  // must read.
  static constexpr int kRestUntilChange = 1 << 30;
  int RestableTicks() const;
  // Counts `ticks` ticks that passed unread over an unchanged screen, up to RestableTicks(), as
  // equal reads of the read that is settling.
  void CountRestedTicks(int ticks);

  // Told at the start of every reset, with the deal as it stood and why it ends.
  using ResetObserver = std::function<void(const DealModel&, DealEnd)>;
  void SetResetObserver(ResetObserver observer) { reset_observer_ = std::move(observer); }
  // Told when a deal's table has been recognised and its face-up card read.
  using DealStartObserver = std::function<void(const DealModel&)>;
  void SetDealStartObserver(DealStartObserver observer) {
    deal_start_observer_ = std::move(observer);
  }

  // Told when reading the game window's picture stops, changes why it cannot, or works again.
  using ReadProblemObserver =
      std::function<void(platform::ReadProblem was, platform::ReadProblem now)>;
  void SetReadProblemObserver(ReadProblemObserver observer) {
    read_problem_observer_ = std::move(observer);
  }
  // Told after every turn logged, plays and passes alike, with its index in the turn log.
  using TurnLoggedObserver = std::function<void(const DealModel&, int turn)>;
  void SetTurnLoggedObserver(TurnLoggedObserver observer) {
    turn_logged_observer_ = std::move(observer);
  }

  // How many equal reads in a row count, at each timer's interval.
  int StartSettleReads() const { return SettleReads(tmrStart.interval_ms); }
  int PlaySettleReads() const { return SettleReads(tmrEmit.interval_ms); }

 private:
  // What a tick may change: everything a later tick over the same pixels depends on.
  struct TickState {
    DealModel model;
    Reading settling;
    int settle_seen = 0;
    Reading watched;
    Reading grown_settling;
    int grown_seen = 0;
    bool start_on = false;
    bool emit_on = false;
    platform::WindowHandle window = platform::kNoWindow;
    platform::ReadProblem read_problem = platform::ReadProblem::kNone;
    friend bool operator==(const TickState&, const TickState&) = default;
  };
  TickState State() const;
  // Runs one tick of a timer and records whether it changed anything and whether only a settle
  // that has not counted yet moved on.
  template <typename Tick>
  void RunTick(Tick tick);
  void StartTick();
  void EmitTick();
  // Whether this tick can read the game window's picture. While it cannot, a tick does nothing
  // else: the main window says why and the log names it once. A deal followed meanwhile gets a
  // warning when reading works again, for the turns that may have gone by unseen; it is never
  // ended by what could not be read.
  bool PictureReadable();
  void ReadProblemChanged(platform::ReadProblem problem);

  // The row at (x, y) as read this tick; the deal is not touched. `where` tells the seat or
  // phase it was read for.
  Reading ReadRow(int x, int y, RecogniseMode mode, int where);
  // Hands a read over by mode. False when it was a failed read; the deal has then been reset.
  [[nodiscard]] bool ApplyRead(const Reading& reading, RecogniseMode mode);
  // A start read that has settled over this timer's ticks (an own hand short of its seat's cards
  // over a longer wait); nothing while it has not.
  bool SettledStartRead(int x, int y, RecogniseMode mode, Reading& reading);
  void TablePhase();
  void FirstTurnPhase();
  void BaseCardsPhase();
  void LandlordPhase();
  void OwnHandPhase();
  void ScanForPlay();
  // Logs a play that has settled, the deal standing as `before` (with the guard as it stood
  // then), and watches its row until the next turn counts.
  void CountPlay(const Reading& play, const DealModel& before, const guard::DealGuard& guard);
  void AfterPlay();
  // Reads the row of the play last counted again: true when it has grown from the cards counted
  // and the play has been logged again in full.
  bool PlayGrew();
  // Hands a play read as codes to the tally and the turns it logged to the guard. False on a
  // misread; the caller resets the deal.
  [[nodiscard]] bool LogPlay();
  // Checks the turns logged from `first` on and tells the observers of them.
  void TurnsLogged(int first);
  // Adds the guard's warnings to the deal and tells the observer of each.
  void AddWarnings(std::vector<guard::Warning>& warnings);
  // Ends the deal being followed and clears every display of it. Game start runs again when
  // `startAgain` is set.
  void ResetGame(bool startAgain, DealEnd reason);

  Timer tmrStart{50, true};
  Timer tmrEmit{20, false};
  platform::Platform& platform_;
  DealDisplay& display_;
  DealWindows& windows_;
  platform::WindowHandle game_window_ = platform::kNoWindow;
  DealModel model_;
  Tally tally_;
  Capture capture_;
  SettleGate settle_;
  ResetObserver reset_observer_;
  DealStartObserver deal_start_observer_;
  TurnLoggedObserver turn_logged_observer_;
  ReadProblemObserver read_problem_observer_;
  guard::DealGuard guard_;
  // The play last counted, until the next turn counts. A client that stalls part way through
  // painting a play shows its first cards for as long as it stalls, and they may settle: the
  // row that grows from them, settled in its turn, is the whole play, logged in their place.
  struct PlayWatch {
    DealModel before;  // the deal before the play was logged
    guard::DealGuard guard_before;
    Reading counted;
    SettleGate grown;
  };
  std::optional<PlayWatch> watch_;
  platform::ReadProblem read_problem_ = platform::ReadProblem::kNone;
  // The turn from which a deal followed could not be seen, while reading has stopped.
  std::optional<int> unseen_from_;
  // The state the last tick left, when it changed nothing but the settle count.
  std::optional<TickState> rest_after_;
  bool only_counted_ = false;  // the last tick counted another equal read, changing nothing else
};

}  // namespace ddz
