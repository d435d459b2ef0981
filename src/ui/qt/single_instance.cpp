#include "ui/qt/single_instance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QtGlobal>

namespace ddz::ui {
namespace {

constexpr int kAnswerMs = 2000;
constexpr QByteArrayView kRaise = "raise\n";

// The display this process draws on; two displays are two sessions.
QString DisplayName() {
  QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = QStringLiteral("none");
  static const QRegularExpression kOutsideFileNames(QStringLiteral("[^A-Za-z0-9_.-]"));
  return display.replace(kOutsideFileNames, QStringLiteral("_"));
}

// Asks a running instance listening at `path` to come to the front; false when none answers.
bool AskToRaise(const QString& path) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kAnswerMs)) return false;
  socket.write(kRaise.data(), kRaise.size());
  socket.waitForBytesWritten(kAnswerMs);
  socket.disconnectFromServer();
  return true;
}

}  // namespace

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

QString SingleInstance::SocketPath(const QString& name) {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::tempPath();
  return QStringLiteral("%1/%2-%3-%4.sock")
      .arg(folder, name, QString::number(getuid()), DisplayName());
}

bool SingleInstance::Claim(const QString& name) {
  const QString path = SocketPath(name);
  // Two starts at the same moment: one claims, the other then finds it.
  QLockFile lock(path + QStringLiteral(".lock"));
  if (!lock.tryLock(kAnswerMs)) qWarning("single instance: %s is locked", qPrintable(path));

  if (AskToRaise(path)) return false;

  // Nobody answered: whatever socket is there was left by a run that ended without closing it.
  QLocalServer::removeServer(path);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                   [this] { AcceptPending(); });
  if (!server_->listen(path)) {
    qWarning("single instance: cannot listen on %s: %s", qPrintable(path),
             qPrintable(server_->errorString()));
    server_.reset();
  }
  return true;
}

void SingleInstance::AcceptPending() {
  while (QLocalSocket* client = server_->nextPendingConnection()) {
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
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
