// ddz-track's command line, run as the program: --help and --version, and every refusal said
// on one line of standard error with status 2, the first wrong argument being the one said.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_to_end.h"

namespace ddz::testing {
namespace {

// What one finished run of ddz-track left behind: its exit status and all it wrote.
struct Said {
  int status;
  std::string out, err;  // without the carriage returns of a Windows console
};

// Runs the built program to its end with these arguments. A run that gives no status is reported
// as -1, which no test here expects, so it fails the check of the status.
Said Track(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {DDZ_TRACK_BIN};
  argv.insert(argv.end(), args.begin(), args.end());
  Finished run = RunToEnd(argv);
  // The expected texts end their lines with a plain newline, so one set of them serves every
  // platform once the carriage returns are gone.
  for (std::string* text : {&run.out, &run.err}) std::erase(*text, '\r');
  return {run.status.value_or(-1), std::move(run.out), std::move(run.err)};
}

TEST(TrackCommandLine, HelpAndVersion) {
  for (const char* help : {"--help", "-h"}) {
    const Said said = Track({help});
    EXPECT_EQ(said.status, 0) << help;
    // Only the first line of the usage is pinned, by a match at position 0. The rest is looked at
    // just for its exit status paragraph, which has to start a line.
    EXPECT_EQ(said.out.rfind("usage: ddz-track [--json [--insight]] [--journal FILE] DIR\n", 0), 0U)
        << said.out;
    EXPECT_NE(said.out.find("\nExit status: 0 on success;"), std::string::npos);
    EXPECT_EQ(said.err, "");
  }
  const Said version = Track({"--version"});
  EXPECT_EQ(version.status, 0);
  // The version is compared whole, so not a word may follow it.
  EXPECT_EQ(version.out, std::string("ddz-track ") + DDZ_TRACK_VERSION + "\n");
  // Each answers as soon as it is reached: what follows is not read.
  EXPECT_EQ(Track({"--help", "--bogus"}).status, 0);
  // With both options given the first one wins: the version alone here, and the usage in the
  // reversed order below.
  EXPECT_EQ(Track({"--version", "--help"}).out, version.out);
  EXPECT_EQ(Track({"--help", "--version"}).out.rfind("usage: ddz-track", 0), 0U);
}

// Every case needs status 2, nothing on standard output and exactly one line on standard error.
// The whole text is compared, newline included, so a second complaint or an added usage text would
// fail.
TEST(TrackCommandLine, AWrongCommandLineIsSaidOnOneLine) {
  // Several cases fix which complaint wins. A value is judged as it is read, before the options
  // are weighed against each other: --deals alone is told of its missing number, not of the
  // missing --live. Likewise --record-cap 5 with a folder is told of --live first, and only with
  // --live given is it told that it needs --record.
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus (see --help)"},
      {{"-5"}, "unknown option -5 (see --help)"},
      {{"-"}, "unknown option - (see --help)"},
      {{"--json=no", "dir"}, "unknown option --json=no (see --help)"},
      {{"--journal=j", "dir"}, "unknown option --journal=j (see --help)"},
      {{"-hx"}, "unknown option -hx (see --help)"},
      {{"-12"}, "unknown option -12 (see --help)"},
      {{"--", "dir"}, "unknown option -- (see --help)"},
      {{"--journal"}, "--journal takes a file"},
      {{"--journal", "a", "--journal", "b"}, "--journal once only (see --help)"},
      {{"--live", "--record"}, "--record takes a folder"},
      {{"--deals"}, "--deals takes a number of at least 1"},
      {{"--live", "--deals", "0"}, "--deals takes a number of at least 1"},
      {{"--live", "--deals", "2.5"}, "--deals takes a number of at least 1"},
      {{"--live", "--deals", "99999999999"}, "--deals takes a number of at least 1"},
      {{"--live", "--deals", "+2"}, "--deals takes a number of at least 1"},
      {{"--live", "--deals", " 2"}, "--deals takes a number of at least 1"},
      {{"--live", "--seconds", "0"}, "--seconds takes a positive number"},
      {{"--live", "--seconds", "-1"}, "--seconds takes a positive number"},
      {{"--live", "--seconds", "soon"}, "--seconds takes a positive number"},
      {{"--live", "--seconds", "inf"}, "--seconds takes a positive number"},
      {{"--live", "--seconds", "nan"}, "--seconds takes a positive number"},
      {{"--live", "--record", "r", "--record-cap", "0"},
       "--record-cap takes a number of megabytes"},
      {{"--record", "r", "dir"}, "--record goes with --live (see --help)"},
      {{"--record-cap", "5", "dir"}, "--record goes with --live (see --help)"},
      {{"--live", "--record-cap", "5"}, "--record-cap goes with --record (see --help)"},
      {{"a", "b"}, "one folder only (see --help)"},
      {{"--insight", "dir"}, "--insight goes with --json (see --help)"},
      {{"--json", "--journal", "j", "--deals", "2"},
       "reading journals takes --json only (see --help)"},
      {{"--live", "dir"}, "--live reads the screen, not a folder (see --help)"},
      {{"--deals", "3", "dir"}, "--deals, --seconds, --verbose and --no-damage go with --live"},
      {{"--verbose", "dir"}, "--deals, --seconds, --verbose and --no-damage go with --live"},
      {{}, "no folder given (see --help)"},
      {{""}, "no folder given (see --help)"},
      // The first wrong argument is said, and what follows it is not read.
      {{"--bogus", "--help"}, "unknown option --bogus (see --help)"},
      {{"--bogus", "--deals", "0"}, "unknown option --bogus (see --help)"},
      {{"--deals", "0", "--bogus"}, "--deals takes a number of at least 1"},
      {{"--journal", "a", "--journal", "b", "--deals", "x"}, "--journal once only (see --help)"},
  };
  for (const auto& c : cases) {
    // The case with no arguments has no first one to name it by.
    const std::string what = c.args.empty() ? "nothing" : c.args.front();
    const Said said = Track(c.args);
    EXPECT_EQ(said.status, 2) << what;
    // The program's name is put in front here, so the table holds only what follows it.
    EXPECT_EQ(said.err, "ddz-track: " + c.says + "\n") << what;
    EXPECT_EQ(said.out, "") << what;
  }
}

}  // namespace
}  // namespace ddz::testing
