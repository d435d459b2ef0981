// The Debian package this build makes, unpacked into a scratch root with dpkg-deb (never installed
// on the machine) and used from there as a user would: its control fields, where its files land,
// its manual pages and desktop entry, and the installed programs running with nothing of the
// build tree.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::vector<std::string> kPrograms = {"ddz-counter", "ddz-table", "ddz-track"};
const std::vector<int> kIconSizes = {16, 24, 32, 48, 64, 128, 256};

struct Ran {
  int status = -1;  // -1 when the command did not start or end in time
  std::string out;  // standard output and error together
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A shell command line, its error stream caught with its output.
Ran Shell(const std::string& command, std::chrono::milliseconds limit = 120s) {
  const ddz::testing::Finished run =
      ddz::testing::RunToEnd({"/bin/sh", "-c", "exec 2>&1; " + command}, limit);
  return {run.status.value_or(-1), run.out};
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

// The package names of a Depends field, first alternatives, without versions.
std::set<std::string> DependencyNames(const std::string& field) {
  std::set<std::string> names;
  std::istringstream in(field);
  for (std::string item; std::getline(in, item, ',');) {
    std::istringstream words(item);
    std::string name;
    words >> name;
    if (!name.empty()) names.insert(name);
  }
  return names;
}

// Width and height from a PNG file's header; {0, 0} when it is not a PNG.
std::pair<int, int> PngSize(const fs::path& path) {
  const std::string bytes = ReadFile(path);
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  const auto be32 = [&bytes](std::size_t at) {
    int v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

// The value of `key` in a desktop entry's main group.
std::string DesktopValue(const std::string& entry, const std::string& key) {
  std::istringstream in(entry);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return {};
}

// The long options a program's --help text names.
std::set<std::string> LongOptions(const std::string& help) {
  std::set<std::string> options;
  for (std::size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
    std::size_t end = at + 2;
    while (end < help.size() &&
           (std::isalnum(static_cast<unsigned char>(help[end])) || help[end] == '-')) {
      ++end;
    }
    if (end > at + 2) options.insert(help.substr(at, end - at));
    at = end - 2;
  }
  return options;
}

class InstalledPackage : public ::testing::Test {
 protected:
  // The package is built and unpacked once for all cases.
  static void SetUpTestSuite() {
    // What the installed programs load must come from the system, not from the build.
    ::unsetenv("LD_LIBRARY_PATH");
    work_ = fs::path(DDZ_TEST_TMP) / "work";
    fs::remove_all(work_);
    fs::create_directories(work_ / "out");
    const Ran cpack = Shell(std::string(DDZ_CPACK) + " -G DEB --config " + DDZ_CPACK_CONFIG +
                                " -B " + Quoted(work_ / "out"),
                            600s);
    for (const auto& entry : fs::directory_iterator(work_ / "out")) {
      if (entry.path().extension() == ".deb") deb_ = entry.path();
    }
    if (cpack.status != 0 || deb_.empty()) {
      setup_error_ = "cpack failed:\n" + cpack.out;
      return;
    }
    root_ = work_ / "root";
    const Ran unpacked = Shell("dpkg-deb -x " + Quoted(deb_) + " " + Quoted(root_));
    if (unpacked.status != 0) setup_error_ = "dpkg-deb -x failed:\n" + unpacked.out;
  }

  void SetUp() override { ASSERT_TRUE(setup_error_.empty()) << setup_error_; }

  static std::string Field(const std::string& name) {
    return Trimmed(Shell("dpkg-deb -f " + Quoted(deb_) + " " + name).out);
  }
  static fs::path Installed(const std::string& relative) { return root_ / "usr" / relative; }

  static fs::path work_;
  static fs::path deb_;
  static fs::path root_;
  static std::string setup_error_;
};

fs::path InstalledPackage::work_;
fs::path InstalledPackage::deb_;
fs::path InstalledPackage::root_;
std::string InstalledPackage::setup_error_;

TEST_F(InstalledPackage, ControlFieldsNameThePackageAndEverythingItNeeds) {
  EXPECT_EQ(Field("Package"), "ddz-counter");
  EXPECT_EQ(Field("Version"), DDZ_VERSION);
  EXPECT_EQ(Field("Section"), "x11");
  EXPECT_EQ(Field("Architecture"), Trimmed(Shell("dpkg --print-architecture").out));
  EXPECT_NE(Field("Maintainer").find('@'), std::string::npos) << Field("Maintainer");
  EXPECT_EQ(deb_.filename().string(),
            "ddz-counter_" + std::string(DDZ_VERSION) + "_" + Field("Architecture") + ".deb");

  const std::set<std::string> depends = DependencyNames(Field("Depends"));
  // Read off the programs by dpkg-shlibdeps, and loaded at run time without linking.
  for (const char* name :
       {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libpng16-16",
        "libxcb1", "libxcb-shm0", "qt6-qpa-plugins", "fonts-wqy-microhei", "fonts-dejavu-core"}) {
    EXPECT_TRUE(depends.count(name)) << name << " missing from Depends: " << Field("Depends");
  }
  // Every dependency is a package of this release: the build machine has each one installed, or
  // one that provides it (libspdlog1.10 provides the libspdlog1.10-fmt9 its shlibs name).
  const std::string installed =
      Shell("dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\\n'").out;
  const auto is_installed = [&installed](const std::string& name) {
    std::istringstream lines(installed);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("ii ", 0) != 0) continue;
      const auto bar = line.find('|');
      const auto second = line.find('|', bar + 1);
      if (line.substr(bar + 1, second - bar - 1) == name) return true;
      if (DependencyNames(line.substr(second + 1)).count(name)) return true;
    }
    return false;
  };
  for (const std::string& name : depends) EXPECT_TRUE(is_installed(name)) << name;
}

TEST_F(InstalledPackage, EveryFileLandsInItsPlaceAndNothingElseIsInstalled) {
  std::set<std::string> expected;
  for (const std::string& program : kPrograms) {
    expected.insert("usr/bin/" + program);
    expected.insert("usr/share/man/man1/" + program + ".1.gz");
  }
  for (const int size : kIconSizes) {
    const std::string n = std::to_string(size);
    expected.insert("usr/share/icons/hicolor/" + n + "x" + n + "/apps/ddz-counter.png");
  }
  expected.insert("usr/share/applications/ddz-counter.desktop");
  expected.insert("usr/share/doc/ddz-counter/copyright");
  expected.insert("usr/share/doc/ddz-counter/changelog.gz");
  expected.insert("usr/share/doc/ddz-counter/journal.md");
  expected.insert("usr/share/doc/ddz-counter/journal.schema.json");

  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), root_).string());
  }
  EXPECT_EQ(files, expected);

  // Owned by root, programs executable by all, nothing writable but by the owner.
  std::istringstream listing(Shell("dpkg-deb -c " + Quoted(deb_)).out);
  for (std::string line; std::getline(listing, line);) {
    std::istringstream fields(line);
    std::string mode, owner, size, date, time, path;
    fields >> mode >> owner >> size >> date >> time >> path;
    EXPECT_EQ(owner, "root/root") << line;
    const bool program = path.rfind("./usr/bin/", 0) == 0 && path != "./usr/bin/";
    const char* want = mode[0] == 'd' ? "drwxr-xr-x" : program ? "-rwxr-xr-x" : "-rw-r--r--";
    EXPECT_EQ(mode, want) << line;
  }
}

TEST_F(InstalledPackage, ProgramsAreStrippedAndSearchNoBuildFolderForLibraries) {
  for (const std::string& program : kPrograms) {
    const fs::path path = Installed("bin/" + program);
    const Ran dynamic = Shell("readelf -d " + Quoted(path));
    ASSERT_EQ(dynamic.status, 0) << dynamic.out;
    EXPECT_EQ(dynamic.out.find("PATH"), std::string::npos) << program << " has a library path:\n"
                                                           << dynamic.out;
    EXPECT_EQ(Shell("readelf -S " + Quoted(path)).out.find(".debug_info"), std::string::npos)
        << program << " is not stripped";
  }
}

TEST_F(InstalledPackage, IconsAreTheSizesTheirFoldersSay) {
  for (const int size : kIconSizes) {
    const std::string n = std::to_string(size);
    const fs::path icon = Installed("share/icons/hicolor/" + n + "x" + n + "/apps/ddz-counter.png");
    EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
  }
}

TEST_F(InstalledPackage, TheDesktopEntryIsValidAndNamesTheInstalledProgramAndIcon) {
  const fs::path entry_path = Installed("share/applications/ddz-counter.desktop");
  const Ran validated = Shell("desktop-file-validate " + Quoted(entry_path));
  EXPECT_EQ(validated.status, 0);
  EXPECT_EQ(validated.out, "") << "desktop-file-validate";

  const std::string entry = ReadFile(entry_path);
  const std::string exec = DesktopValue(entry, "Exec");
  EXPECT_TRUE(fs::is_regular_file(Installed("bin/" + exec.substr(0, exec.find(' '))))) << exec;
  const std::string icon = DesktopValue(entry, "Icon");
  // 48 x 48 is the size every icon theme must have.
  EXPECT_TRUE(fs::is_regular_file(Installed("share/icons/hicolor/48x48/apps/" + icon + ".png")))
      << icon;
}

TEST_F(InstalledPackage, ManualPagesRenderCleanlyAndCoverEveryOption) {
  for (const std::string& program : kPrograms) {
    // Found by name, as `man ddz-counter` finds it once installed.
    const Ran rendered = Shell("env LC_ALL=C.UTF-8 MANWIDTH=80 man --nh --nj -M " +
                               Quoted(Installed("share/man")) + " " + program);
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_NE(rendered.out.find(program + " - "), std::string::npos) << rendered.out;
    for (const char* section : {"SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS"}) {
      EXPECT_NE(rendered.out.find(section), std::string::npos) << program << ": " << section;
    }
    const Ran help = Shell(Quoted(Installed("bin/" + program)) + " --help");
    ASSERT_EQ(help.status, 0) << help.out;
    for (const std::string& option : LongOptions(help.out)) {
      EXPECT_NE(rendered.out.find(option), std::string::npos)
          << program << "'s page does not mention " << option;
    }
    // groff's own complaints about the page, as lintian looks for them.
    const fs::path page = Installed("share/man/man1/" + program + ".1.gz");
    const Ran warnings =
        Shell("env LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " + Quoted(page) + " >/dev/null");
    EXPECT_EQ(warnings.out, "") << program;
  }
}

TEST_F(InstalledPackage, TheInstalledTrackerFollowsPicturesTheStandInRecorded) {
  const fs::path frames = work_ / "frames";
  const fs::path truth = work_ / "truth.json";
  const Ran table = Shell(std::string(DDZ_TABLE_BIN) + " --seed 5 --frames " + Quoted(frames) +
                          " --truth " + Quoted(truth));
  ASSERT_EQ(table.status, 0) << table.out;
  const fs::path tracked = work_ / "tracked.json";
  const Ran track = Shell(Quoted(Installed("bin/ddz-track")) + " --json " + Quoted(frames) + " > " +
                          Quoted(tracked));
  ASSERT_EQ(track.status, 0) << track.out;

  const nlohmann::json expected = nlohmann::json::parse(ReadFile(truth));
  nlohmann::json followed = nlohmann::json::parse(ReadFile(tracked));
  ASSERT_EQ(followed["deals"].size(), 1U);
  for (auto& deal : followed["deals"]) {
    deal.erase("start_ms");
    deal.erase("end_ms");
    EXPECT_EQ(deal["warnings"], nlohmann::json::array());  // the truth knows of no misread
    deal.erase("warnings");
  }
  EXPECT_EQ(followed, expected);
}

TEST_F(InstalledPackage, TheInstalledCounterAnswersWithoutADisplay) {
  // Each program tells its version, without a display.
  for (const std::string& program : kPrograms) {
    const Ran version =
        Shell("env -u DISPLAY " + Quoted(Installed("bin/" + program)) + " --version");
    EXPECT_EQ(version.status, 0) << program;
    EXPECT_EQ(version.out, program + " " + std::string(DDZ_VERSION) + "\n");
  }
  const fs::path counter = Installed("bin/ddz-counter");
  const Ran bad = Shell("env -u DISPLAY " + Quoted(counter) + " --colour");
  EXPECT_EQ(bad.status, 2) << bad.out;
  const Ran no_display = Shell("env -u DISPLAY " + Quoted(counter));
  EXPECT_EQ(no_display.status, 1) << no_display.out;
  EXPECT_NE(no_display.out.find("display"), std::string::npos) << no_display.out;
}

// An installed counter keeps its window places per user, never beside itself in bin/, even when
// its folder is writable (as it is to root, who runs these tests in CI).
TEST_F(InstalledPackage, TheInstalledCounterKeepsItsSettingsInTheUsersConfigFolder) {
  if (std::getenv("DISPLAY") == nullptr)
    GTEST_SKIP() << "needs a display (tests/platform_x11/with_xvfb.sh)";
  const fs::path home = work_ / "home";
  const fs::path config = work_ / "config";
  struct Case {
    std::string config_env;  // XDG_CONFIG_HOME, or an empty one to unset it
    fs::path settings;
  };
  for (const Case& c : {Case{config.string(), config / "ddz-counter" / "DDZsetup.qrt"},
                        Case{"", home / ".config" / "ddz-counter" / "DDZsetup.qrt"}}) {
    fs::remove_all(home);
    fs::remove_all(config);
    fs::create_directories(home);
    std::vector<std::string> argv = {"/usr/bin/env", "HOME=" + home.string()};
    if (c.config_env.empty()) {
      argv.insert(argv.begin() + 1, {"-u", "XDG_CONFIG_HOME"});
    } else {
      argv.push_back("XDG_CONFIG_HOME=" + c.config_env);
    }
    argv.push_back(Installed("bin/ddz-counter").string());
    ddz::testing::ChildProcess counter(argv, (work_ / "counter.out").string());
    ASSERT_TRUE(counter.started());
    // The counter writes the file as it starts; it is up once the file is there.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    std::optional<int> ended;
    while (!fs::exists(c.settings) && std::chrono::steady_clock::now() < deadline &&
           !(ended = counter.Wait(100ms))) {
    }
    ASSERT_FALSE(ended) << "the counter ended with status " << *ended << ":\n"
                        << ReadFile(work_ / "counter.out");
    counter.Signal(SIGTERM);
    EXPECT_EQ(counter.Wait(20s), 0) << ReadFile(work_ / "counter.out");
    ASSERT_TRUE(fs::exists(c.settings)) << c.settings;
    // The four records of window places.
    EXPECT_EQ(fs::file_size(c.settings), 16U);
    EXPECT_FALSE(fs::exists(Installed("bin/DDZsetup.qrt")));
  }
}

}  // namespace
