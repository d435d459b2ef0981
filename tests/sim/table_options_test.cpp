// The stand-in's command line: what each option sets, the bounds of its numbers, and which of
// several wrong arguments is said (the first).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace ddztable {
namespace {

Options Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "ddz-table");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(TableOptions, EachOptionSetsItsField) {
  const Options none = Parse({});
  EXPECT_EQ(none.error, "");
  EXPECT_EQ(none.seed, 1U);
  EXPECT_FALSE(none.deals);
  EXPECT_EQ(none.speed, 1.0);
  EXPECT_EQ(none.frames_dir, "");
  EXPECT_EQ(none.truth_file, "");
  EXPECT_FALSE(none.hold_after_turns);
  EXPECT_EQ(none.draw_ms, 0);
  EXPECT_FALSE(none.misread_turn);
  EXPECT_FALSE(none.help);
  EXPECT_FALSE(none.version);

  const Options all =
      Parse({"--seed", "18446744073709551615", "--deals", "3", "--speed", "0.5", "--frames", "f",
             "--truth", "t.json", "--hold-after-turns", "4", "--draw-ms", "20", "--misread", "5"});
  EXPECT_EQ(all.error, "");
  EXPECT_EQ(all.seed, 18446744073709551615U);
  EXPECT_EQ(all.deals, 3);
  EXPECT_EQ(all.speed, 0.5);
  EXPECT_EQ(all.frames_dir, "f");
  EXPECT_EQ(all.truth_file, "t.json");
  EXPECT_EQ(all.hold_after_turns, 4);
  EXPECT_EQ(all.draw_ms, 20);
  EXPECT_EQ(all.misread_turn, 5);

  // Pictures to a folder are of one deal unless told otherwise.
  EXPECT_EQ(Parse({"--frames", "f"}).deals, 1);
  // The last of an option given twice counts.
  EXPECT_EQ(Parse({"--seed", "4", "--seed", "9"}).seed, 9U);
  // A value is the next argument, whatever it looks like.
  EXPECT_EQ(Parse({"--truth", "--seed"}).truth_file, "--seed");
  EXPECT_EQ(Parse({"--truth", "-hx"}).truth_file, "-hx");
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"-h"}).help);
  EXPECT_TRUE(Parse({"--version"}).version);
}

TEST(TableOptions, NumbersAtTheirBoundsAreTaken) {
  EXPECT_EQ(Parse({"--speed", "0.01"}).speed, 0.01);
  EXPECT_EQ(Parse({"--speed", "1000"}).speed, 1000);
  EXPECT_EQ(Parse({"--speed", "2"}).speed, 2);
  EXPECT_EQ(Parse({"--draw-ms", "0"}).draw_ms, 0);
  EXPECT_EQ(Parse({"--draw-ms", "1000"}).draw_ms, 1000);
  EXPECT_EQ(Parse({"--deals", "1"}).deals, 1);
  EXPECT_EQ(Parse({"--seed", "0"}).seed, 0U);
}

TEST(TableOptions, AWrongArgumentIsSaid) {
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--bogus"}, "unknown argument --bogus (see --help)"},
      {{"stray"}, "unknown argument stray (see --help)"},
      {{"--"}, "unknown argument -- (see --help)"},
      {{"-x"}, "unknown argument -x (see --help)"},
      {{"--seed"}, "--seed needs a value"},
      {{"--deals", "2", "--misread"}, "--misread needs a value"},
      {{"--seed", "x"}, "--seed takes a whole number"},
      {{"--seed", "-1"}, "--seed takes a whole number"},
      {{"--seed", "1.5"}, "--seed takes a whole number"},
      {{"--seed", ""}, "--seed takes a whole number"},
      {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
      {{"--deals", "0"}, "--deals takes a number of at least 1"},
      {{"--deals", "99999999999"}, "--deals takes a number of at least 1"},
      {{"--deals", "2x"}, "--deals takes a number of at least 1"},
      {{"--speed", "0.009"}, "--speed takes a factor between 0.01 and 1000"},
      {{"--speed", "1000.5"}, "--speed takes a factor between 0.01 and 1000"},
      {{"--speed", "inf"}, "--speed takes a factor between 0.01 and 1000"},
      {{"--speed", "nan"}, "--speed takes a factor between 0.01 and 1000"},
      {{"--speed", "fast"}, "--speed takes a factor between 0.01 and 1000"},
      {{"--speed", "2x"}, "--speed takes a factor between 0.01 and 1000"},
      // Numbers are written plainly: no blank, no plus, no hexadecimal.
      {{"--speed", " 2"}, "--speed takes a factor between 0.01 and 1000"},
      {{"--speed", "+2"}, "--speed takes a factor between 0.01 and 1000"},
      {{"--speed", "0x2"}, "--speed takes a factor between 0.01 and 1000"},
      {{"--deals", "+2"}, "--deals takes a number of at least 1"},
      // Nor is a value joined to its option, nor are short options run together.
      {{"--seed=5"}, "unknown argument --seed=5 (see --help)"},
      {{"--help=no"}, "unknown argument --help=no (see --help)"},
      {{"-hx"}, "unknown argument -hx (see --help)"},
      {{"--deals", "0", "-hx"}, "--deals takes a number of at least 1"},
      {{"-hx", "--deals", "0"}, "unknown argument -hx (see --help)"},
      {{"stray", "--seed=5"}, "unknown argument stray (see --help)"},
      {{"--hold-after-turns", "0"}, "--hold-after-turns takes a number of at least 1"},
      {{"--draw-ms", "-1"}, "--draw-ms takes milliseconds from 0 to 1000"},
      {{"--draw-ms", "1001"}, "--draw-ms takes milliseconds from 0 to 1000"},
      {{"--misread", "0"}, "--misread takes a turn of at least 1"},
      // The first wrong argument is said, wherever the others are.
      {{"--deals", "0", "--seed", "x"}, "--deals takes a number of at least 1"},
      {{"--bogus", "--seed", "x"}, "unknown argument --bogus (see --help)"},
      {{"--seed", "x", "--bogus"}, "--seed takes a whole number"},
      {{"stray", "--deals", "0"}, "unknown argument stray (see --help)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Parse(c.args).error, c.error) << c.args.front();
  }
}

// --help and --version answer when they come before the wrong argument (the main says them
// first), not after it: what follows a wrong argument is not read.
TEST(TableOptions, HelpIsSeenUpToTheFirstWrongArgument) {
  const Options before = Parse({"--help", "--bogus"});
  EXPECT_TRUE(before.help);
  EXPECT_EQ(before.error, "unknown argument --bogus (see --help)");
  EXPECT_FALSE(Parse({"--bogus", "--help"}).help);
  EXPECT_FALSE(Parse({"--deals", "0", "--version"}).version);
  EXPECT_TRUE(Parse({"--help", "-hx"}).help);
  EXPECT_FALSE(Parse({"-hx"}).help);
}

TEST(TableOptions, TheHelpNamesFramesOnlyWhereTheBuildWritesThem) {
  const std::string with = Usage(true);
  const std::string without = Usage(false);
  EXPECT_EQ(with.rfind("usage: ddz-table [--seed N] [--deals N] [--speed X] [--frames DIR]", 0), 0U)
      << with;
  EXPECT_NE(with.find("--frames DIR  write the deals' pictures"), std::string::npos);
  EXPECT_EQ(without.find("--frames"), std::string::npos) << without;
  EXPECT_EQ(VersionText(), std::string("ddz-table ") + DDZ_VERSION + "\n");
}

}  // namespace
}  // namespace ddztable
