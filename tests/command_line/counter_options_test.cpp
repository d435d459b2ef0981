// The counter's command line: what each option sets, the recording's options and their order,
// and what the program answers (help, version, or the wrong argument with status 2).
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "counter_start.h"
#include "options.h"

namespace ddzcounter {
namespace {

// Runs ParseOptions as main would, with the program's name at index 0 and the given arguments
// after it. The arguments are taken by value because argv holds pointers into these very strings.
Options Parse(std::vector<std::string> args) {
  // The name goes in before the pointers are gathered: an insertion later would move the strings
  // and leave argv pointing at the wrong places.
  args.insert(args.begin(), "ddz-counter");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(CounterOptions, EachOptionSetsItsField) {
  const Options none = Parse({});
  EXPECT_EQ(none.error, "");
  EXPECT_FALSE(none.help || none.version || none.verbose || none.no_journal);
  EXPECT_FALSE(none.record);
  // The cap has its default of 500 even when nothing is recorded.
  EXPECT_EQ(none.record_cap_mb, 500);

  // The cap stands before --record on purpose: whether the two go together can be judged only once
  // the whole line is read.
  const Options all = Parse({"--verbose", "--no-journal", "--record-cap", "20", "--record", "d"});
  EXPECT_EQ(all.error, "");
  EXPECT_TRUE(all.verbose);
  EXPECT_TRUE(all.no_journal);
  EXPECT_EQ(all.record, "d");
  EXPECT_EQ(all.record_cap_mb, 20);

  // Naming a folder leaves the cap at its default.
  EXPECT_EQ(Parse({"--record", "d"}).record_cap_mb, 500);
  // A repeated --record is no error, and the last folder counts.
  EXPECT_EQ(Parse({"--record", "a", "--record", "b"}).record, "b");
  // A folder is the next argument, whatever it looks like.
  EXPECT_EQ(Parse({"--record", "--verbose"}).record, "--verbose");
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"-h"}).help);
  EXPECT_TRUE(Parse({"--version"}).version);
}

// Each wrong line is matched with its whole message. A cap has to be a number from end to end, so
// 5MB is refused, and so is 99999999999, which is too large for a 32-bit int.
TEST(CounterOptions, AWrongArgumentIsSaid) {
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--bogus"}, "unknown argument: --bogus (see --help)"},
      {{"stray"}, "unknown argument: stray (see --help)"},
      {{"-v"}, "unknown argument: -v (see --help)"},
      {{"--record"}, "--record takes a folder (see --help)"},
      {{"--record-cap", "5"}, "--record-cap goes with --record (see --help)"},
      {{"--record", "d", "--record-cap"}, "--record-cap takes a number of megabytes (see --help)"},
      {{"--record", "d", "--record-cap", "0"},
       "--record-cap takes a number of megabytes (see --help)"},
      {{"--record", "d", "--record-cap", "-3"},
       "--record-cap takes a number of megabytes (see --help)"},
      {{"--record", "d", "--record-cap", "5MB"},
       "--record-cap takes a number of megabytes (see --help)"},
      {{"--record", "d", "--record-cap", "99999999999"},
       "--record-cap takes a number of megabytes (see --help)"},
      // A wrong cap is said rather than its want of --record.
      {{"--record-cap", "x"}, "--record-cap takes a number of megabytes (see --help)"},
      {{"--verbose=yes"}, "unknown argument: --verbose=yes (see --help)"},
      {{"--record=d"}, "unknown argument: --record=d (see --help)"},
      {{"-hv"}, "unknown argument: -hv (see --help)"},
      // The first wrong argument is said.
      {{"--bogus", "--record"}, "unknown argument: --bogus (see --help)"},
      {{"--bogus", "--other"}, "unknown argument: --bogus (see --help)"},
      {{"--record", "d", "--record-cap", "0", "--bogus"},
       "--record-cap takes a number of megabytes (see --help)"},
  };
  for (const auto& c : cases) {
    // The label is the first argument, so every case here needs at least one.
    EXPECT_EQ(Parse(c.args).error, c.error) << c.args.front();
  }
}

// What the program does with its command line before it looks for a display.
TEST(CounterOptions, TheAnswerToTheCommandLine) {
  const PlatformNotes notes{"this X display", "~/.config", "~/.local/share", "~/.local/state",
                            "each user and display"};
  // A status of nullopt means the program should go on and start. out_starts is only the beginning
  // of standard output, since the usage text is long, while err is all of standard error.
  const struct {
    std::vector<std::string> args;
    std::optional<int> status;
    std::string out_starts, err;
  } cases[] = {
      {{}, std::nullopt, "", ""},
      {{"--help"}, 0, "usage: ddz-counter [--verbose]", ""},
      {{"--version"}, 0, std::string("ddz-counter ") + DDZ_VERSION + "\n", ""},
      {{"--help", "--version"}, 0, "usage: ddz-counter", ""},
      // A wrong argument outweighs a --help anywhere.
      {{"--help", "--bogus"}, 2, "", "ddz-counter: unknown argument: --bogus (see --help)\n"},
      {{"--bogus", "--version"}, 2, "", "ddz-counter: unknown argument: --bogus (see --help)\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    // The standard streams write into local buffers during the call. Both old buffers go back
    // before the first check and before out and err are destroyed, as the streams would otherwise
    // point at dead buffers.
    std::streambuf* const old_out = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const old_err = std::cerr.rdbuf(err.rdbuf());
    const std::optional<int> status = AnswerCommandLine(Parse(c.args), notes);
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_err);
    const std::string what = c.args.empty() ? "nothing" : c.args.front();
    EXPECT_EQ(status, c.status) << what;
    // rfind from position 0 can match only at the start, so this asks whether the output begins
    // with out_starts.
    EXPECT_EQ(out.str().rfind(c.out_starts, 0), 0U) << what << ": " << out.str();
    // An empty beginning matches any output, so silence is checked separately.
    if (c.out_starts.empty()) {
      EXPECT_EQ(out.str(), "") << what;
    }
    EXPECT_EQ(err.str(), c.err) << what;
  }
}

// Five different made-up words fill the notes, and each is looked for together with the words
// around it. Two notes swapped in the usage text would therefore fail, though both words were
// still there.
TEST(CounterOptions, TheHelpSaysThePlatformsPlaces) {
  const std::string usage = Usage({"DESKTOP", "SETTINGS", "JOURNAL", "LOG", "INSTANCE"});
  for (const char* note : {"on DESKTOP,", "else in SETTINGS;", "YYYY-MM.jsonl in JOURNAL.",
                           "written to LOG,", "One counter runs for INSTANCE:"}) {
    EXPECT_NE(usage.find(note), std::string::npos) << note << " in\n" << usage;
  }
  EXPECT_NE(usage.find("--record-cap MB  stop recording"), std::string::npos);
}

}  // namespace
}  // namespace ddzcounter
