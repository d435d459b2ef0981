#include "ui/qt/single_instance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QtGlobal>

#include "diagnostics/diagnostics.h"
#include "ui/qt/display_key.h"
#include "ui/qt/private_folder.h"

namespace ddz::ui {
namespace {

constexpr int kAnswerMs = 2000;
constexpr QByteArrayView kRaise = "raise\n";

// The display this process draws on, the same text however DISPLAY writes it; two displays are
// two sessions.
QString DisplayName() {
  QString display = qEnvironmentVariable("DISPLAY");
  if (!display.isEmpty()) display = QString::fromStdString(DisplayKey(display.toStdString()));
  if (display.isEmpty()) display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = QStringLiteral("none");
  static const QRegularExpression kOutsideFileNames(QStringLiteral("[^A-Za-z0-9_.-]"));
  return display.replace(kOutsideFileNames, QStringLiteral("_"));
}

// The user id of the process at the other end of a local socket; nothing when it cannot be told.
std::optional<uid_t> PeerUser(qintptr descriptor) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
    return std::nullopt;
  }
  return peer.uid;
}

bool SameUser(qintptr descriptor) {
  return PeerUser(descriptor) == ::geteuid();
}

enum class Answer { kNone, kRaised, kOtherUser };

// Asks a running instance listening at `path` to come to the front. Only a process of this user
// is believed: one of another user is told nothing.
Answer AskToRaise(const QString& path) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kAnswerMs)) return Answer::kNone;
  if (!SameUser(socket.socketDescriptor())) {
    socket.abort();
    return Answer::kOtherUser;
  }
  socket.write(kRaise.data(), kRaise.size());
  socket.waitForBytesWritten(kAnswerMs);
  socket.disconnectFromServer();
  return Answer::kRaised;
}

}  // namespace

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

std::optional<QString> SingleInstance::SocketPath(const QString& name, std::string& problem) {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || PrivateFolderProblem(QFile::encodeName(folder).toStdString())) {
    folder = QStringLiteral("%1/%2-%3").arg(QDir::tempPath(), name).arg(::geteuid());
    if (const std::optional<std::string> why =
            MakePrivateFolder(QFile::encodeName(folder).toStdString())) {
      problem = "the folder " + folder.toStdString() + " cannot hold the socket: " + *why;
      return std::nullopt;
    }
  }
  return QStringLiteral("%1/%2-%3.sock").arg(folder, name, DisplayName());
}

bool SingleInstance::Claim(const QString& name) {
  std::string problem;
  const std::optional<QString> found = SocketPath(name, problem);
  if (!found) {
    diagnostics::Warn("single instance: " + problem +
                      "; this counter runs without looking for another one already running on "
                      "this display");
    return true;
  }
  const QString& path = *found;
  // Two starts at the same moment: one claims, the other then finds it.
  QLockFile lock(path + QStringLiteral(".lock"));
  if (!lock.tryLock(kAnswerMs)) {
    diagnostics::Warn("single instance: " + path.toStdString() + " is locked");
  }

  const Answer answer = AskToRaise(path);
  if (answer == Answer::kRaised) return false;
  if (answer == Answer::kOtherUser) {
    diagnostics::Warn("single instance: " + path.toStdString() +
                      " is held by another user's process; taken over");
  }
  // Nobody of this user answered: whatever socket is there was left by a run that ended without
  // closing it, or is not ours to heed.
  QLocalServer::removeServer(path);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                   [this] { AcceptPending(); });
  if (!server_->listen(path)) {
    diagnostics::Warn("single instance: cannot listen on " + path.toStdString() + ": " +
                      server_->errorString().toStdString());
    server_.reset();
  }
  return true;
}

void SingleInstance::AcceptPending() {
  while (QLocalSocket* client = server_->nextPendingConnection()) {
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    if (!SameUser(client->socketDescriptor())) {
      client->abort();  // another user's process asks nothing of this one
      continue;
    }
    const auto read = [this, client] {
      while (client->canReadLine()) {
        if (client->readLine() == kRaise.toByteArray() && on_raise_) on_raise_();
      }
    };
    QObject::connect(client, &QLocalSocket::readyRead, client, read);
    read();  // what arrived before the connection was taken
  }
}

}  // namespace ddz::ui
