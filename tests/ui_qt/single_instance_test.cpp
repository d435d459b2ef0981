// One counter per display and user: a second start finds the first, which comes to the front,
// however DISPLAY names the display; a socket left by a crashed run does not block the next start;
// another display is another session; the socket's folder must be the user's alone, and a socket
// whose other end is another user's is not believed.
#include "ui/qt/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ui/qt/display_key.h"
#include "ui/qt/private_folder.h"

namespace ddz::ui {
namespace {

namespace fs = std::filesystem;

constexpr int kWaitMs = 5000;
constexpr uid_t kNobody = 65534;

// A name no other test run on this machine uses.
QString UniqueName(const char* test) {
  return QStringLiteral("ddz-ui-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(test);
}

// Sets an environment variable for the scope, then puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<QByteArray>& value)
      : name_(name),
        old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
    Put(value);
  }
  ~ScopedEnv() { Put(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Put(const std::optional<QByteArray>& value) {
    if (value) {
      qputenv(name_, *value);
    } else {
      qunsetenv(name_);
    }
  }
  const char* name_;
  std::optional<QByteArray> old_;
};

// Binds a listening socket at `path`; the descriptor, -1 when that failed.
int ListenAt(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return -1;
  std::memcpy(address.sun_path, path.data(), path.size());
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(fd, 4) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Each test with a temporary folder of its own and no runtime folder, so the socket's folder is
// the counter's own one in it.
class SingleInstanceTest : public ::testing::Test {
 protected:
  SingleInstanceTest()
      : tmp_env_("TMPDIR", QFile::encodeName(tmp_.path())), runtime_env_("XDG_RUNTIME_DIR", {}) {}

  // The folder the counter's socket for `name` goes in.
  std::string OwnFolder(const QString& name) const {
    return QFile::encodeName(tmp_.path()).toStdString() + "/" + name.toStdString() + "-" +
           std::to_string(::geteuid());
  }
  std::string Path(const QString& name) const {
    std::string problem;
    const std::optional<QString> path = SingleInstance::SocketPath(name, problem);
    EXPECT_TRUE(path.has_value()) << problem;
    return path ? QFile::encodeName(*path).toStdString() : std::string();
  }

  QTemporaryDir tmp_;

 private:
  ScopedEnv tmp_env_;
  ScopedEnv runtime_env_;
};

TEST_F(SingleInstanceTest, ALaterStartRaisesTheFirstAndGivesWay) {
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
  // In the counter's own folder, which only this user may enter.
  EXPECT_EQ(fs::path(Path(name)).parent_path(), OwnFolder(name));
  EXPECT_EQ(PrivateFolderProblem(OwnFolder(name)), std::nullopt);
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedRunIsTakenOver) {
  const QString name = UniqueName("stale");
  const std::string path = Path(name);
  // What a killed instance leaves: the socket file, with nobody listening.
  const int fd = ListenAt(path);
  ASSERT_GE(fd, 0);
  ::close(fd);
  ASSERT_TRUE(fs::exists(fs::symlink_status(path)));

  SingleInstance next;
  int raises = 0;
  next.SetRaiseHandler([&] { ++raises; });
  EXPECT_TRUE(next.Claim(name));
  // And it is really there for the start after it.
  SingleInstance later;
  EXPECT_FALSE(later.Claim(name));
  EXPECT_TRUE(QTest::qWaitFor([&] { return raises == 1; }, kWaitMs));
}

TEST_F(SingleInstanceTest, EveryNameOfTheDisplayIsOneSessionAndAnotherDisplayAnother) {
  const QByteArray display = qgetenv("DISPLAY");
  ASSERT_TRUE(display.startsWith(':')) << "the test display is a local one: " << display.data();
  const QByteArray number = display.mid(1).split('.').front();
  struct Case {
    QByteArray display;
    bool same;
  };
  const Case cases[] = {
      {":" + number, true},           {":" + number + ".0", true},
      {"unix:" + number, true},       {"unix:" + number + ".0", true},
      {":0" + number, true},          {":" + number + "9", false},
      {"localhost:" + number, false},
  };
  const QString name = UniqueName("displays");
  SingleInstance first;
  {
    const ScopedEnv on("DISPLAY", ":" + number);
    ASSERT_TRUE(first.Claim(name));
  }
  for (const Case& c : cases) {
    const ScopedEnv on("DISPLAY", c.display);
    SingleInstance later;
    EXPECT_EQ(later.Claim(name), !c.same) << c.display.data();
  }
}

TEST(DisplayKey, OneKeyForEveryWayOfWritingADisplay) {
  struct Case {
    const char* display;
    const char* key;
  };
  const Case cases[] = {
      {":0", ":0"},
      {":0.0", ":0"},
      {":0.1", ":0"},
      {"unix:0", ":0"},
      {"unix:0.0", ":0"},
      {"unix/:0", ":0"},
      {":007", ":7"},
      {":12.0", ":12"},
      {"localhost:10.0", "localhost:10"},
      {"tcp/example.org:2.0", "example.org:2"},
      {"[::1]:3", "[::1]:3"},
      {"node::1", "node::1"},
      // No display name: kept as it is.
      {"", ""},
      {"garbage", "garbage"},
      {":x", ":x"},
      {":1.y", ":1.y"},
      {":", ":"},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayKey(c.display), c.key) << '"' << c.display << '"';
}

TEST(PrivateFolder, OnlyAFolderOfTheUsersOwnWithModeSevenHundred) {
  QTemporaryDir tmp;
  const fs::path root = QFile::encodeName(tmp.path()).toStdString();
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;  // what is at the path before it is made
    const char* problem;                         // a part of the problem said; null for none
  };
  const Case cases[] = {
      {"missing, so made", [](const fs::path&) {}, nullptr},
      {"already there", [](const fs::path& p) { ::mkdir(p.c_str(), 0700); }, nullptr},
      {"open to others",
       [](const fs::path& p) {
         ::mkdir(p.c_str(), 0700);
         ::chmod(p.c_str(), 0755);
       },
       "mode is 0755"},
      {"a link to a folder of the user's",
       [&root](const fs::path& p) {
         ::mkdir((root / "target").c_str(), 0700);
         fs::create_directory_symlink(root / "target", p);
       },
       "a link"},
      {"a file",
       [](const fs::path& p) { QFile(QString::fromStdString(p)).open(QIODevice::WriteOnly); },
       "not a folder"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path path = root / ("case" + std::to_string(n++));
    c.plant(path);
    const std::optional<std::string> problem = MakePrivateFolder(path.string());
    if (c.problem == nullptr) {
      EXPECT_EQ(problem, std::nullopt) << c.what;
      EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all) << c.what;
    } else {
      ASSERT_TRUE(problem.has_value()) << c.what;
      EXPECT_NE(problem->find(c.problem), std::string::npos) << c.what << ": " << *problem;
    }
  }
}

TEST_F(SingleInstanceTest, AFolderPlantedAsALinkIsNotUsedAndTheCounterRunsAlone) {
  const QString name = UniqueName("link");
  // Another user's folder, made to look like the counter's own through a link.
  const fs::path elsewhere = fs::path(QFile::encodeName(tmp_.path()).toStdString()) / "planted";
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
  fs::create_directory_symlink(elsewhere, OwnFolder(name));
  std::string problem;
  EXPECT_EQ(SingleInstance::SocketPath(name, problem), std::nullopt);
  EXPECT_NE(problem.find("a link"), std::string::npos) << problem;

  SingleInstance first;
  EXPECT_TRUE(first.Claim(name));
  SingleInstance second;
  EXPECT_TRUE(second.Claim(name)) << "each runs alone, unguarded";
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing was made in the planted folder";
}

// Another user's folder and socket can be planted only by root.
TEST_F(SingleInstanceTest, AnotherUsersFolderIsNotUsed) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting a folder of another user needs root";
  const QString name = UniqueName("their-folder");
  const std::string folder = OwnFolder(name);
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
  std::string problem;
  EXPECT_EQ(SingleInstance::SocketPath(name, problem), std::nullopt);
  EXPECT_NE(problem.find("user id 65534"), std::string::npos) << problem;
  SingleInstance first;
  EXPECT_TRUE(first.Claim(name));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(SingleInstanceTest, ASocketListenedOnByAnotherUserIsNotBelievedButTakenOver) {
  if (::geteuid() != 0) GTEST_SKIP() << "a process of another user can be started only by root";
  const QString name = UniqueName("their-socket");
  const std::string path = Path(name);
  // The other user's process listens in a folder it may write, then its socket is put where the
  // counter's would be.
  const fs::path open_folder = fs::path(QFile::encodeName(tmp_.path()).toStdString()) / "open";
  ASSERT_EQ(::chmod(QFile::encodeName(tmp_.path()).constData(), 0755), 0);
  ASSERT_EQ(::mkdir(open_folder.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(open_folder.c_str(), 0777), 0);
  const std::string theirs = (open_folder / "s").string();
  int ready[2];
  int hold[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(hold), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only calls that are safe after a fork: the listener lives until the test closes `hold`.
    ::close(ready[0]);
    ::close(hold[1]);
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(1);
    const int fd = ListenAt(theirs);
    const char ok = fd >= 0 ? 'y' : 'n';
    if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
    char end;
    while (::read(hold[0], &end, 1) > 0) {
    }
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(hold[0]);
  char ok = 'n';
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(ok, 'y');
  ASSERT_EQ(::rename(theirs.c_str(), path.c_str()), 0);

  SingleInstance first;
  int raises = 0;
  first.SetRaiseHandler([&] { ++raises; });
  EXPECT_TRUE(first.Claim(name)) << "took another user's socket for a running counter";
  SingleInstance second;
  EXPECT_FALSE(second.Claim(name)) << "the first did not take the socket's place over";
  EXPECT_TRUE(QTest::qWaitFor([&] { return raises == 1; }, kWaitMs));

  ::close(hold[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
}

}  // namespace
}  // namespace ddz::ui
