// One counter per user session: the first start listens on a local socket named for the user and
// the display; a later start finds it there, asks it to bring its windows to the front, and ends.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace ddz::ui {

class SingleInstance {
 public:
  SingleInstance();
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another process of this session already runs as `name`: it has been asked to
  // raise its windows, and this one should end. True when this process is now the one; also when
  // the socket could not be set up at all (a warning says why), since running unguarded beats not
  // running. A socket left behind by a run that crashed is taken over.
  bool Claim(const QString& name);

  // Told when a later start asks this instance to come to the front.
  void SetRaiseHandler(std::function<void()> on_raise) { on_raise_ = std::move(on_raise); }

  // Where the socket for `name` lives in this session: the user's runtime folder (else the
  // temporary folder), in a file named for the user id and the display.
  static QString SocketPath(const QString& name);

 private:
  void AcceptPending();

  std::unique_ptr<QLocalServer> server_;
  std::function<void()> on_raise_;
};

}  // namespace ddz::ui
