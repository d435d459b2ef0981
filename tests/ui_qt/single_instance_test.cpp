// One counter per user session: a second start finds the first, which comes to the front; a
// socket left by a crashed run does not block the next start; another display is another session.
#include "ui/qt/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <cstring>

namespace ddz::ui {
namespace {

constexpr int kWaitMs = 5000;

// A name no other test run on this machine uses.
QString UniqueName(const char* test) {
  return QStringLiteral("ddz-ui-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(test);
}

TEST(SingleInstance, ALaterStartRaisesTheFirstAndGivesWay) {
  const QString name = UniqueName("raise");
  SingleInstance first;
  int raises = 0;
  first.SetRaiseHandler([&] { ++raises; });
  ASSERT_TRUE(first.Claim(name));

  SingleInstance second;
  EXPECT_FALSE(second.Claim(name));
  EXPECT_TRUE(QTest::qWaitFor([&] { return raises == 1; }, kWaitMs));
  SingleInstance third;
  EXPECT_FALSE(third.Claim(name));
  EXPECT_TRUE(QTest::qWaitFor([&] { return raises == 2; }, kWaitMs));
}

TEST(SingleInstance, ASocketLeftByACrashedRunIsTakenOver) {
  const QString name = UniqueName("stale");
  const QByteArray path = QFile::encodeName(SingleInstance::SocketPath(name));
  // What a killed instance leaves: the socket file, with nobody listening.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(static_cast<size_t>(path.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(path)));

  SingleInstance next;
  int raises = 0;
  next.SetRaiseHandler([&] { ++raises; });
  EXPECT_TRUE(next.Claim(name));
  // And it is really there for the start after it.
  SingleInstance later;
  EXPECT_FALSE(later.Claim(name));
  EXPECT_TRUE(QTest::qWaitFor([&] { return raises == 1; }, kWaitMs));
}

TEST(SingleInstance, AnotherDisplayIsAnotherSession) {
  const QString name = UniqueName("displays");
  const QByteArray display = qgetenv("DISPLAY");
  SingleInstance on_first_display;
  ASSERT_TRUE(on_first_display.Claim(name));
  qputenv("DISPLAY", display + "9");
  SingleInstance on_other_display;
  EXPECT_TRUE(on_other_display.Claim(name));
  qputenv("DISPLAY", display);
}

}  // namespace
}  // namespace ddz::ui
