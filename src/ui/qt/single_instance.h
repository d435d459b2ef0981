// One counter per X display and user: the first start listens on a local socket named for the
// display, in a folder only the user can write; a later start of the same user on the same
// display finds it there, asks it to bring its windows to the front, and ends.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLocalServer;

namespace ddz::ui {

class SingleInstance {
 public:
  SingleInstance();
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another process of this user already runs as `name` on this display: it has been
  // asked to raise its windows, and this one should end. True when this process is now the one;
  // also when the socket could not be set up at all, its folder refused included (a warning says
  // why), since running unguarded beats not running. A socket left behind by a run that crashed,
  // or one whose other end is another user's, is taken over.
  bool Claim(const QString& name);

  // Told when a later start asks this instance to come to the front.
  void SetRaiseHandler(std::function<void()> on_raise) { on_raise_ = std::move(on_raise); }

  // Where the socket for `name` lives for this user and display: in $XDG_RUNTIME_DIR when that is
  // a private folder of the user's, else in <temporary folder>/<name>-<user id>, made private if
  // missing. Nothing, with why in `problem`, when that folder is missing, a link, another user's
  // or open to others.
  static std::optional<QString> SocketPath(const QString& name, std::string& problem);

 private:
  void AcceptPending();

  std::unique_ptr<QLocalServer> server_;
  std::function<void()> on_raise_;
};

}  // namespace ddz::ui
